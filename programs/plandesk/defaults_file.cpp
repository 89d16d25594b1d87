#include "plandesk/defaults_file.h"

#include <cstdio>
#include <string>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/text_fields.h"
#include "plandesk/defaults_layout.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/console.h"
#include "screen/cells.h"

using screen::SaveRect, screen::RestoreRect;

using common::File;
using common::unableToWrite;
using common::writeWholeFile;

namespace plandesk {

using defaults_layout::Entry;
using defaults_layout::kEntries;
using defaults_layout::keptWidth;
using defaults_layout::Shown;
using defaults_layout::Stored;

namespace {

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

// A value read from the file as start-up shows it in its field (values read are never wider
// than their fields).
std::string shown(const Entry& e, const std::string& value) {
  const size_t width = static_cast<size_t>(formField(e.field).width());
  const std::string blanks(value.size() < width ? width - value.size() : 0, ' ');
  switch (e.shown) {
    case Shown::RightAligned:
      return blanks + value;
    case Shown::LeftAligned:
      return value + blanks;
    case Shown::AsRead:
      break;
  }
  return value;
}

}  // namespace

std::string storedValue(FieldIndex field, std::string cells) {
  for (char& c : cells)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  std::string value = common::trimTrailing(cells);
  if (defaults_layout::entryOf(field)->stored == Stored::Word) {
    // Start-up right-justifies some fields: their leading blanks are no part of the value.
    value.erase(0, value.find_first_not_of(' '));
    for (char& c : value)
      if (c == ' ') c = '_';
  }
  return value.empty() ? "!" : value;
}

DefaultValues parseDefaults(std::FILE* file) {
  DefaultValues values;
  for (const Entry& e : kEntries) {
    std::string& value = values.of(e.field);
    if (e.stored == Stored::Line) {
      skipRestOfLine(file);
      value = readLine(file, keptWidth(e));
    } else if (!readWord(file, keptWidth(e), value)) {
      break;
    }
  }
  return values;
}

std::string formatDefaults(const DefaultValues& values) {
  std::string text;
  for (const Entry& e : kEntries) text += values.of(e.field) + e.end;
  return text;
}

void readDefaults() {
  File file(common::openForReading(kDefaultsFile));
  if (!file) return;
  const DefaultValues values = parseDefaults(file.get());
  for (const Entry& e : kEntries) {
    const FormField& f = formField(e.field);
    writeAt(f.row, f.firstCol, shown(e, values.of(e.field)), kDataAttr);
  }
}

void writeDefaults() {
  DefaultValues values;
  for (const Entry& e : kEntries) values.of(e.field) = storedValue(e.field, readField(e.field));
  const bool written = static_cast<bool>(writeWholeFile(kDefaultsFile, formatDefaults(values)));
  if (!written) showRow25Notice(unableToWrite(kDefaultsFile));
  homeField();
  // Unsaved values are still changed: leaving asks again.
  shell().defaultsChanged = !written;
}

}  // namespace plandesk
