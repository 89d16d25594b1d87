#include "tools/databuild/csv_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/text/file_io.h"

namespace databuild {

namespace {

std::string lineText(std::size_t line) { return "line " + std::to_string(line); }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // a byte order mark some exports begin with
// Far above any file of the subscription (the largest is tens of megabytes).
constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;

// A line end at `at` (CR LF or LF): its length, else 0. A lone CR is no line end.
std::size_t lineEndAt(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '\n') return 1;
  if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n') return 2;
  return 0;
}

// The quoted field opening at text[i] into out: i ends past its closing quote, line counts the
// line feeds inside it. Its fault, or nullptr (line is the opening one for an unclosed field).
const char* readQuotedField(std::string_view text, std::size_t& i, std::size_t& line,
                            std::string& out) {
  const std::size_t opened = line;
  ++i;
  for (;;) {
    if (i >= text.size()) {
      line = opened;
      return "a quoted field is not closed";
    }
    char c = text[i];
    if (c == '"') {
      if (i + 1 < text.size() && text[i + 1] == '"') {
        out += '"';
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    if (c == '\n') ++line;
    out += c;
    ++i;
  }
  if (i < text.size() && text[i] != ',' && lineEndAt(text, i) == 0)
    return "text after a closing quote";
  return nullptr;
}

// The unquoted field at text[i] into out, up to its comma or line end. Its fault, or nullptr.
const char* readUnquotedField(std::string_view text, std::size_t& i, std::string& out) {
  while (i < text.size() && text[i] != ',' && lineEndAt(text, i) == 0) {
    if (text[i] == '"') return "a quote inside an unquoted field";
    if (text[i] == '\r') return "a carriage return without a line feed";
    out += text[i++];
  }
  return nullptr;
}

}  // namespace

bool CsvTable::parse(std::string_view text, const std::string& name, std::string& error) {
  name_ = name;
  text_.clear();
  fields_.clear();
  columns_ = 0;
  text_.reserve(text.size());
  std::size_t i = text.substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0;
  std::size_t line = 1, recordLine = 1;
  std::size_t fieldsInRecord = 0;
  auto fail = [&](const std::string& what) {
    error = name + ": " + lineText(line) + ": " + what;
    fields_.clear();
    columns_ = 0;
    return false;
  };
  auto endRecord = [&]() {
    if (columns_ == 0) {
      columns_ = fieldsInRecord;
    } else if (fieldsInRecord != columns_) {
      error = name + ": " + lineText(recordLine) + ": " + std::to_string(fieldsInRecord) +
              " fields where the header has " + std::to_string(columns_);
      return false;
    }
    fieldsInRecord = 0;
    return true;
  };
  while (i < text.size()) {
    // One field starts at i.
    std::size_t start = text_.size();
    if (const char* fault = text[i] == '"' ? readQuotedField(text, i, line, text_)
                                           : readUnquotedField(text, i, text_))
      return fail(fault);
    fields_.emplace_back(start, text_.size() - start);
    ++fieldsInRecord;
    if (i < text.size() && text[i] == ',') {
      ++i;
      // A comma at the very end of the text or of a line leaves one more, empty, field.
      if (i == text.size() || lineEndAt(text, i) != 0) {
        fields_.emplace_back(text_.size(), 0);
        ++fieldsInRecord;
      }
    }
    if (std::size_t n = lineEndAt(text, i); n != 0 || i == text.size()) {
      i += n;
      if (!endRecord()) {
        fields_.clear();
        columns_ = 0;
        return false;
      }
      ++line;
      recordLine = line;
    }
  }
  if (columns_ == 0) {
    error = name + ": no header line";
    return false;
  }
  // A column named twice would be read from whichever comes first.
  for (std::size_t c = 0; c < columns_; ++c)
    if (column(field(c)) != static_cast<int>(c)) {
      error = name + ": line 1: the column " + std::string(field(c)) + " is named twice";
      fields_.clear();
      columns_ = 0;
      return false;
    }
  return true;
}

bool CsvTable::read(const std::string& path, std::string& error) {
  common::File f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string content;
  char block[1 << 16];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f.get())) > 0;) {
    if (content.size() + n > kMaxFileBytes) {
      error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
              " MB, not a file of the subscription";
      return false;
    }
    content.append(block, n);
  }
  if (std::ferror(f.get())) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  return parse(content, path, error);
}

int CsvTable::column(std::string_view header) const {
  for (std::size_t c = 0; c < columns_; ++c)  // the header is the first record
    if (field(c) == header) return static_cast<int>(c);
  return -1;
}

std::string_view CsvTable::at(std::size_t row, int column) const {
  return field((row + 1) * columns_ + static_cast<std::size_t>(column));
}

int CsvColumns::need(std::string_view header) {
  int c = table_.column(header);
  if (c < 0 && error_.empty()) error_ = table_.name() + ": no column " + std::string(header);
  return c;
}

}  // namespace databuild
