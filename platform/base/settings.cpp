#include "platform/base/settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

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
    {"graphics", "auto"},
};

const KnownSetting* known(std::string_view name) {
  for (const KnownSetting& k : kKnown)
    if (name == k.name) return &k;
  return nullptr;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Shown in a message: control characters as '?', at most 40 characters.
std::string shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
  if (s.size() > 40) out += "...";
  return out;
}

struct Loaded {
  bool done = false;
  SettingsText text;
};
Loaded gLoaded;

void load() {
  if (gLoaded.done) return;
  gLoaded.done = true;
  std::ifstream in(kSettingsFile, std::ios::binary);
  if (!in) return;  // no file: the defaults
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    gLoaded.text.error = std::string(kSettingsFile) + ": cannot be read";
    return;
  }
  gLoaded.text = parseSettings(text, kSettingsFile);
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
  while (!text.empty()) {
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      return fail("\"" + shown(line) + "\" is not \"name = value\"");
    std::string_view name = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    if (name.empty()) return fail("a setting without a name");
    if (!known(name)) return fail("unknown setting \"" + shown(name) + "\"");
    if (value.empty()) return fail("\"" + std::string(name) + "\" without a value");
    for (const Setting& s : out.settings)
      if (s.name == name) return fail("\"" + std::string(name) + "\" is set twice");
    out.settings.push_back(Setting{std::string(name), std::string(value)});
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

void checkSettings() {
  load();
  if (gLoaded.text.error.empty()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", gLoaded.text.error.c_str());
  std::exit(255);
}

void forgetSettings() { gLoaded = Loaded{}; }

}  // namespace platform
