#pragma once
// The one wait of a program: it blocks on every input source the program has (the terminal,
// standard input, and whichever devices it uses) until one of them delivers an event or the
// time-out passes. Devices register their sources; programs wait through the screen
// library's wrappers.
namespace platform {

class EventSource {
 public:
  virtual ~EventSource() = default;
  // The descriptor to watch for input; -1 when there is none now.
  virtual int descriptor() const = 0;
  // The longest the wait may block for this source's own sake (a key sequence half read,
  // say); -1 for no limit.
  virtual int deadlineMs() const { return -1; }
  // Called after every wake-up, with the descriptor's poll events (0 when it was not the
  // one ready, or the wake-up was a time-out or a signal). True when an event came out.
  virtual bool service(short revents) = 0;
};

void addEventSource(EventSource& source);
void removeEventSource(EventSource& source);

// Waits until a source delivers an event, or timeoutMs passes (0: only what is there
// already, -1: no limit); any time-out but 0 runs beforeBlocking first. True when an event was
// delivered. With no source at all it returns false at once, whatever the time-out.
bool waitForEvents(int timeoutMs);

// What must happen before the program blocks (the display shows what was drawn, graphics
// shows its picture): each device adds its hook once, and they run in that order. Waits
// that may block, delays and child starts call beforeBlocking.
void addBeforeBlocking(void (*hook)());
void beforeBlocking();

}  // namespace platform
