#include "platform/base/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text/name_value_lines.h"

namespace platform {

namespace {

struct KnownSetting {
  const char* name;
  const char* defaultValue;  // "" where the device chooses (README lists its choice)
};

// Every name the suite knows. The devices that read them own their values' meaning.
constexpr KnownSetting kKnown[] = {
    {"printer", ""},
    {"serial1", "/dev/ttyS0"},
    {"serial2", "/dev/ttyS1"},
    {"graphics", ""},
    {"weather_service", "https://aviationweather.gov/api/data"},
    {"weather_connect_timeout", "10"},
    {"weather_timeout", "30"},
};

const KnownSetting* known(std::string_view name) {
  for (const KnownSetting& k : kKnown)
    if (name == k.name) return &k;
  return nullptr;
}

// Built by appending: GCC 12 misreads "literal" + a temporary string as an overlapping copy.
std::string quoted(std::string_view s) {
  std::string out = "\"";
  out += s;
  out += '"';
  return out;
}

// Shown in a message: at most 40 characters, each byte outside printable ASCII as \xNN, so
// the message stays on its line and cannot drive the terminal.
std::string shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  if (s.size() > 40) out += "...";
  return out;
}

struct Loaded {
  bool done = false;
  SettingsText text;
};
Loaded gLoaded;

// A settings file is a few lines; anything longer is not one.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// The file's text, or an error. Opened without blocking and read only when it is a regular
// file, so that a FIFO or a device of that name cannot hang or flood the start.
void load() {
  if (gLoaded.done) return;
  gLoaded.done = true;
  const std::string name = kSettingsFile;
  int fd = ::open(kSettingsFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat link;
    // A link to nothing is a file meant but missing, not "no file".
    if (error == ENOENT && ::lstat(kSettingsFile, &link) == 0)
      gLoaded.text.error = name + ": a symbolic link to a missing file";
    else if (error != ENOENT)
      gLoaded.text.error = name + ": " + std::strerror(error);
    return;  // no file: the defaults
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    gLoaded.text.error = name + ": not a regular file";
  } else if (size_t(st.st_size) > kMaxSettingsBytes) {
    gLoaded.text.error = name + ": too large for a settings file";
  } else {
    std::string text(size_t(st.st_size), '\0');
    ssize_t n = ::read(fd, text.data(), text.size());
    if (n < 0)
      gLoaded.text.error = name + ": " + std::strerror(errno);
    else
      gLoaded.text = parseSettings(std::string_view(text.data(), size_t(n)), kSettingsFile);
  }
  ::close(fd);
}

}  // namespace

SettingsText parseSettings(std::string_view text, std::string_view fileName) {
  SettingsText out;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    out.error = std::string(fileName) + " line " + std::to_string(lineNumber) + ": " + why;
    out.settings.clear();
    return out;
  };
  common::NameValueLines lines(text);
  common::NameValueLine line;
  while (lines.next(line)) {
    lineNumber = line.number;
    if (!line.hasEquals) return fail(quoted(shown(line.text)) + " is not \"name = value\"");
    const std::string_view name = line.name;
    const std::string_view value = line.value;
    if (name.empty()) return fail("a setting without a name");
    if (!known(name)) return fail("unknown setting \"" + shown(name) + "\"");
    if (value.empty()) return fail(quoted(name) + " without a value");
    for (const Setting& s : out.settings)
      if (s.name == name) return fail(quoted(name) + " is set twice");
    out.settings.push_back(Setting{std::string(name), std::string(value), lineNumber});
  }
  return out;
}

std::string setting(std::string_view name) {
  checkSettings();
  for (const Setting& s : gLoaded.text.settings)
    if (s.name == name) return s.value;
  const KnownSetting* k = known(name);
  return k ? k->defaultValue : "";
}

std::string settingLine(std::string_view name) {
  checkSettings();
  for (const Setting& s : gLoaded.text.settings)
    if (s.name == name) return std::string(kSettingsFile) + " line " + std::to_string(s.line);
  return "";
}

void checkSettings() {
  load();
  if (gLoaded.text.error.empty()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", gLoaded.text.error.c_str());
  std::exit(255);
}

void forgetSettings() { gLoaded = Loaded{}; }

}  // namespace platform
