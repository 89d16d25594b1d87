/*
 * Reads the graphics setting into a kind, a directory or an error, and tells whether the session
 * has a display. The value is trimmed and split into its first word and the rest, and only
 * headless may have a rest. Bad input gives the kind Invalid with a line to show, never an
 * exception of its own.
 */
#include "platform/graphics/graphics_setting.h"

#include <cstdlib>

namespace platform::graphics {

namespace {

// The kind is left at its default, which is Invalid.
GraphicsSetting invalid(std::string error) {
  GraphicsSetting s;
  s.error = std::move(error);
  return s;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A value as it may be shown: control characters as '?', at most 40 characters.
std::string shown(std::string_view s) {
  // The cut counts bytes, so a long value cannot flood the one-line message.
  std::string out(s.substr(0, 40));
  // The cast keeps bytes from 128 up from counting as negative, and so as control characters,
  // where char is signed.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < ' ' || c == 127) c = '?';
  return out;
}

}  // namespace

GraphicsSetting parseGraphicsSetting(std::string_view value, bool /*displayPresent*/) {
  value = trimmed(value);
  const std::string_view word = value.substr(0, value.find_first_of(" \t"));
  // "headless  my dir" gives the word "headless" and the rest "my dir": blanks inside the
  // directory name are kept.
  const std::string_view rest = trimmed(value.substr(word.size()));
  if (value.empty()) return {GraphicsSetting::Auto, "", ""};
  if (word == "window" && rest.empty()) return {GraphicsSetting::Window, "", ""};
  if (word == "headless") {
    if (rest.empty())
      return invalid("graphics = headless needs a directory: \"graphics = headless DIR\"");
    return {GraphicsSetting::Headless, std::string(rest), ""};
  }
  if (word == "terminal" && rest.empty()) return {GraphicsSetting::Terminal, "", ""};
  if (word == "auto" && rest.empty()) return {GraphicsSetting::Auto, "", ""};
  // Also reached by a known word with something after it, such as "window big".
  return invalid("graphics = " + shown(value) +
                 " is not a graphics target: use \"window\", \"terminal\", \"headless DIR\" or "
                 "\"auto\" in platform.cfg");
}

bool sessionHasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    if (v && *v) return true;
  }
  return false;
}

}  // namespace platform::graphics
