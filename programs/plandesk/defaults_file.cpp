#include "plandesk/defaults_file.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "screen/cells.h"

using screen::SaveRect, screen::RestoreRect;

using common::File;
using common::strfmt;
using common::unableToWrite;
using common::writeWholeFile;

namespace plandesk {

namespace {

constexpr int kWordFields[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
constexpr size_t kPlanText3Kept = 26;

bool isSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One blank-separated word, as "%s" reads it; only the first maxKept characters are kept.
bool readWord(std::FILE* file, size_t maxKept, std::string& word) {
  int c;
  do c = std::getc(file);
  while (c != EOF && isSpace(c));
  if (c == EOF) return false;
  word.clear();
  for (; c != EOF && !isSpace(c); c = std::getc(file))
    if (word.size() < maxKept) word += static_cast<char>(c);
  if (c != EOF) std::ungetc(c, file);
  return true;
}

void skipRestOfLine(std::FILE* file) {
  int c;
  do c = std::getc(file);
  while (c != EOF && c != '\n');
}

// At most maxKept characters of the next line, without its line end.
std::string readLine(std::FILE* file, size_t maxKept) {
  std::string line;
  int c;
  while (line.size() < maxKept && (c = std::getc(file)) != EOF && c != '\n')
    line += static_cast<char>(c);
  while (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF, CR CR LF
  return line;
}

// The display format of each field's value.
std::string shown(int field, const std::string& value) {
  const char* v = value.c_str();
  switch (field) {
    case 6:
      return strfmt("%3s", v);
    case 8:
      return strfmt("%-8.8s", v);
    case 9:
      return strfmt("%1.1s", v);
    case 10:
      return strfmt("%3s", v);
    case 11:
      return strfmt("%4s", v);
    case 12:
      return strfmt("%-6s", v);
    case 13:
      return strfmt("%-.27s", v);
    case 14:
      return strfmt("%-.12s", v);
    default:
      return value;
  }
}

}  // namespace

std::string storedValue(int field, std::string cells) {
  for (char& c : cells)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  std::string value = common::trimTrailing(cells);
  if (field != kPlanText3) {
    // Start-up right-justifies some fields: their leading blanks are no part of the value.
    value.erase(0, value.find_first_not_of(' '));
    for (char& c : value)
      if (c == ' ') c = '_';
  }
  return value.empty() ? "!" : value;
}

DefaultValues parseDefaults(std::FILE* file) {
  DefaultValues values;
  bool more = true;
  for (int field : kWordFields) {
    if (!more) break;
    more = readWord(file, static_cast<size_t>(formField(field).width()), values.of(field));
  }
  if (more) {
    skipRestOfLine(file);
    values.of(kPlanText3) = readLine(file, kPlanText3Kept);
  }
  return values;
}

std::string formatDefaults(const DefaultValues& values) {
  std::string text;
  for (int field = 4; field <= 12; ++field) text += values.of(field) + " ";
  text += "\r\n" + values.of(14) + "\r\n" + values.of(13) + "\r\n";
  return text;
}

void readDefaults() {
  File file(common::openForReading(kDefaultsFile));
  if (!file) return;
  DefaultValues values = parseDefaults(file.get());
  for (int field = DefaultValues::kFirstField; field <= DefaultValues::kLastField; ++field) {
    const FormField& f = formField(field);
    writeAt(f.row, f.firstCol, shown(field, values.of(field)), kDataAttr);
  }
}

void writeDefaults() {
  DefaultValues values;
  for (int field = DefaultValues::kFirstField; field <= DefaultValues::kLastField; ++field)
    values.of(field) = storedValue(field, readField(field));
  const bool written = static_cast<bool>(writeWholeFile(kDefaultsFile, formatDefaults(values)));
  if (!written) showRow25Notice(unableToWrite(kDefaultsFile));
  homeField();
  // Unsaved values are still changed: leaving asks again.
  shell().defaultsChanged = !written;
}

}  // namespace plandesk
