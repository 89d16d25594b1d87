#pragma once
// The device settings of the working directory: "platform.cfg", lines "name = value",
// "#" comments and blank lines. A missing file means every default. Each device reads the
// names it owns; the table of names and defaults is settings.cpp's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr const char* kSettingsFile = "platform.cfg";

struct Setting {
  std::string name;
  std::string value;
  int line = 0;  // in the file, for a device's message about the value
};

struct SettingsText {
  std::vector<Setting> settings;  // as given, in file order
  std::string error;              // "" when every line was good
};

// Parses the text of a settings file named fileName (for the message). A name may be given
// once; a value runs from the first non-blank after "=" to the last non-blank of the line.
// An error names the file and the line: "platform.cfg line 3: unknown setting "printr"".
SettingsText parseSettings(std::string_view text, std::string_view fileName);

// The value of a setting: the file's when it names it, else the default ("" when the
// device decides). The file is read once, at the first call (or by checkSettings).
std::string setting(std::string_view name);

// "platform.cfg line 3" for the line that set `name`; "" when the file does not set it.
std::string settingLine(std::string_view name);

// Reads the settings file now. On a bad file it writes the error on standard error and
// ends the program with status 255, before it does anything else.
void checkSettings();

// For tests: forget what was read, so the next call reads the file again.
void forgetSettings();

}  // namespace platform
