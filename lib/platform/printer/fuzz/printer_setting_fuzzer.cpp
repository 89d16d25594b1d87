// Feeds arbitrary bytes to the settings parser as platform.cfg and each printer value it
// yields to the target parser: no crash, every message one line of printable ASCII, and a
// target either valid with its place or refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/settings.h"
#include "platform/printer/target_setting.h"

using platform::printer::TargetSetting;

namespace {

void requireOneLine(const std::string& message) {
  for (char c : message)
    if (c == '\n' || c == '\r') std::abort();
}

void requirePrintable(const std::string& message) {
  for (char c : message)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) std::abort();
}

void checkTarget(std::string_view value) {
  for (bool lpOnPath : {false, true}) {
    const TargetSetting t = platform::printer::parseTargetSetting(value, lpOnPath);
    if (t.kind == TargetSetting::Invalid && t.error.empty()) std::abort();
    if ((t.kind == TargetSetting::Pdf || t.kind == TargetSetting::File) &&
        (t.place.empty() || t.place.size() >= 4096))
      std::abort();
    if (t.kind == TargetSetting::Command && t.argv.empty()) std::abort();
    if (t.kind == TargetSetting::Cups && !t.place.empty() && t.place.front() == '-') std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::SettingsText parsed = platform::parseSettings(text, "platform.cfg");
  if (!parsed.error.empty()) {
    requireOneLine(parsed.error);
    requirePrintable(parsed.error);
    if (!parsed.settings.empty()) std::abort();
  }
  for (const platform::Setting& s : parsed.settings) {
    if (s.line < 1 || s.value.empty()) std::abort();
    if (s.name == "printer") checkTarget(s.value);
  }
  checkTarget(text);  // the bytes as a value of their own
  return 0;
}
