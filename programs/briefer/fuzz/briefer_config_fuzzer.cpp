// Feeds arbitrary bytes to the configuration reader: every field stays within its buffer,
// and the speed and port are positive.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "briefer/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto config =
      briefer::parseBrieferConfig(std::string_view(reinterpret_cast<const char*>(data), size));
  if (config.phoneNumber.size() > briefer::kPhoneNumberMax ||
      config.baudText.size() > briefer::kBaudTextMax ||
      config.portText.size() > briefer::kPortTextMax)
    std::abort();
  for (const auto& text : config.autoSend)
    if (text.size() > briefer::kAutoSendMax) std::abort();
  if (briefer::lineSpeedOf(config) <= 0 || briefer::portNumberOf(config) <= 0) std::abort();
  return 0;
}
