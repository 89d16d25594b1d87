#pragma once
// Text files of "name = value" lines (platform.cfg, aircraft.pro): blank lines and lines
// beginning with '#' are skipped; the line, its name and its value lose blanks, tabs and CR
// at both ends. What the names mean and which are refused is the reader's own.
#include <string_view>

namespace common {

struct NameValueLine {
  int number = 0;          // from 1, skipped lines counted
  std::string_view text;   // the whole line
  bool hasEquals = false;  // false: no '=', name and value empty
  std::string_view name;
  std::string_view value;
};

class NameValueLines {
 public:
  explicit NameValueLines(std::string_view text) : rest_(text) {}
  // The next line that is neither blank nor a comment; false at the end of the text.
  bool next(NameValueLine& line);

 private:
  std::string_view rest_;
  int number_ = 0;
};

}  // namespace common
