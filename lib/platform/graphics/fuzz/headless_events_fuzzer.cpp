// Feeds arbitrary bytes to the headless target's events-file reader: every event read must
// be one the target can deliver.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/graphics/headless/headless_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::graphics;
  // The length is passed along, so zero bytes in the input do not end the text early.
  const EventScript script = parseEvents({reinterpret_cast<const char*>(data), size});
  // A script has either an error or events, never both; an empty input has neither.
  if (!script.error.empty() && !script.events.empty()) std::abort();
  for (const HeadlessEvent& e : script.events) {
    switch (e.kind) {
      case HeadlessEvent::Key:
        // 0 is what keyWordOfName() returns for an unknown name, so it must not reach an event.
        if (e.word == 0) std::abort();
        break;
      case HeadlessEvent::Text:
        if (e.text.empty()) std::abort();
        for (char c : e.text)
          if (c < ' ' || c > '~') std::abort();
        break;
      case HeadlessEvent::Click:
        if (e.buttons < 1 || e.buttons > 3) std::abort();
        // A click carries a position too, so it goes through the same bounds check as a move.
        [[fallthrough]];
      case HeadlessEvent::Move:
        if (e.x < 0 || e.x >= kWidth || e.y < 0 || e.y >= kHeight) std::abort();
        break;
    }
  }
  return 0;
}
