#pragma once
// The receive interrupt as a thread: it waits on the device and a wake descriptor, stores
// what arrives into the ring with its flow control, sends XOFF when the ring asks, and
// records a hang-up. A full ring stops it reading until the taker makes room.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/serial/link_clock.h"
#include "platform/serial/receive_ring.h"

namespace platform::serial {

class LinkReader {
 public:
  ~LinkReader() { stop(); }

  // Starts the thread over the open device fd (path for messages). False with error when
  // the thread's descriptors cannot be had.
  bool start(int fd, const std::string& path, const LinkSettings& settings, ReceiveRing& ring,
             std::string& error);
  // Stops and joins the thread; the hang-up record stays until forgetLoss or the next start.
  void stop();
  void forgetLoss();

  // The taker made room: a reader stopped by a full ring reads again.
  void roomFreed();

  // Sends the XOFF or XON the ring's count now calls for. Either side calls it when the ring
  // says one looks due; one side at a time, so the peer sees them in the order decided.
  void settleFlow();

  // Readable after bytes arrived or the line hung up, until clearEvents.
  int eventDescriptor() const { return eventFd_; }
  void clearEvents();

  // Waits until done() holds or the deadline passes; done is looked at after every arrival,
  // every XON or XOFF and a hang-up. Returns done() at the end.
  bool waitFor(LinkClock::time_point deadline, const std::function<bool()>& done);

  // When the other side's XOFF last stopped a line that was not stopped.
  LinkClock::time_point heldSince() const {
    return LinkClock::time_point(LinkClock::duration(heldSince_.load()));
  }

  bool hungUp() const { return hungUp_.load(); }
  std::string lossReason() const;
  // Records that the line is gone, by the errno of the read or write that found it (also a
  // failed write on the program's side); EIO and a hang-up read as "the device hung up".
  void markHungUp(int error);

 private:
  void run();
  void signal();
  void sendControl(uint8_t byte);

  int fd_ = -1;
  std::string path_;
  LinkSettings settings_;
  ReceiveRing* ring_ = nullptr;
  std::thread thread_;
  int wakeFd_ = -1;
  int eventFd_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> stalled_{false};
  std::atomic<bool> hungUp_{false};
  std::atomic<LinkClock::rep> heldSince_{0};
  std::mutex flowMutex_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::string reason_;
};

}  // namespace platform::serial
