#include "tools/databuild/csv_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace databuild {

namespace {

std::string lineText(std::size_t line) { return "line " + std::to_string(line); }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // a byte order mark some exports begin with
// Far above any file of the subscription (the largest is tens of megabytes).
constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;
// A whole record always fits in a block behind the unread rest of the one before.
static_assert(CsvTable::kBlock > 2 * (CsvTable::kMaxLine + 2));

// What ends the plain bytes of an unquoted field.
constexpr bool endsPlainBytes(char c) { return c == ',' || c == '\n' || c == '\r' || c == '"'; }

constexpr const char* kTooLong = "longer than 65536 bytes";
static_assert(CsvTable::kMaxLine == 65536, "kTooLong names the bound");

}  // namespace

bool CsvTable::parse(std::string_view text, const std::string& name, std::string& error) {
  name_ = name;
  file_.reset();
  data_ = text;
  atEnd_ = true;
  fileSize_ = 0;
  return readHeader(error);
}

bool CsvTable::read(const std::string& path, std::string& error) {
  name_ = path;
  file_.reset(std::fopen(path.c_str(), "rb"));
  data_ = {};
  atEnd_ = false;
  fileBytes_ = 0;
  if (!file_) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  fileSize_ = ::fstat(fileno(file_.get()), &st) == 0 && st.st_size > 0
                  ? static_cast<std::size_t>(st.st_size)
                  : 0;
  if (!buffer_) buffer_.reset(new char[kBlock]);
  while (data_.size() < kUtf8Mark.size() && !atEnd_)
    if (!fill(error)) return false;
  return readHeader(error);
}

// The header is the first record; its fields name the columns.
bool CsvTable::readHeader(std::string& error) {
  line_ = 1;
  header_.clear();
  if (data_.starts_with(kUtf8Mark)) data_.remove_prefix(kUtf8Mark.size());
  if (!readRecord(error)) {
    if (error.empty()) error = name_ + ": no header line";
    return false;
  }
  for (int c = 0; c < static_cast<int>(fields_.size()); ++c) header_.emplace_back(at(c));
  // A column named twice would be read from whichever comes first.
  for (int c = 0; c < static_cast<int>(header_.size()); ++c)
    if (column(header_[c]) != c) {
      error = name_ + ": line 1: the column " + header_[c] + " is named twice";
      header_.clear();
      return false;
    }
  return true;
}

bool CsvTable::next(std::string& error) {
  error.clear();
  const std::size_t recordLine = line_;
  if (!readRecord(error)) return false;
  if (fields_.size() != header_.size()) {
    error = name_ + ": " + lineText(recordLine) + ": " + std::to_string(fields_.size()) +
            " fields where the header has " + std::to_string(header_.size());
    return false;
  }
  return true;
}

// The record at the front of data_ into fields_, reading more of the file when it
// goes on past what is read; false at the end, or on a fault (error says what and where).
bool CsvTable::readRecord(std::string& error) {
  for (;;) {
    if (data_.empty() && !atEnd_ && !fill(error)) return false;
    if (data_.empty() && atEnd_) return false;
    std::size_t used = 0, line = line_;
    const char* fault = nullptr;
    switch (scanRecord(used, line, fault)) {
      case Scan::record:
        recordBytes_ = used;
        data_.remove_prefix(used);
        line_ = line + 1;
        return true;
      case Scan::fault:
        error = name_ + ": " + lineText(line) + ": " + fault;
        atEnd_ = true;
        data_ = {};
        return false;
      case Scan::more:
        if (!fill(error)) return false;
        break;
    }
  }
}

// Moves the unread bytes to the front of the buffer and reads more after them; false on a
// read error or a file too large (error says which). At the end of the file atEnd_ is set.
bool CsvTable::fill(std::string& error) {
  char* buffer = buffer_.get();
  const std::size_t kept = data_.size();
  if (kept > 0) std::memmove(buffer, data_.data(), kept);
  const std::size_t n = std::fread(buffer + kept, 1, kBlock - kept, file_.get());
  data_ = std::string_view(buffer, kept + n);
  fileBytes_ += n;
  if (n == 0) {
    atEnd_ = true;
    if (std::ferror(file_.get())) {
      error = "cannot read " + name_ + ": " + std::strerror(errno);
      return false;
    }
  }
  if (fileBytes_ > kMaxFileBytes) {
    error = name_ + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
            " MB, not a file of the subscription";
    atEnd_ = true;
    data_ = {};
    return false;
  }
  return true;
}

// Scans the record at the front of data_: its fields into fields_ (and text_), used the bytes it
// takes with its line end, line the line it ends on (or its fault's). `more` when data_ ends
// before the record does and the file goes on.
CsvTable::Scan CsvTable::scanRecord(std::size_t& used, std::size_t& line, const char*& fault) {
  const std::string_view d = data_;
  const bool final = atEnd_;
  if (text_.capacity() < kMaxLine) text_.reserve(kMaxLine);
  text_.clear();
  fields_.clear();
  // The length of a line end (CR LF or LF) at i, else 0; -1 when the bytes read cannot tell.
  // A lone CR is no line end.
  auto lineEndAt = [&](std::size_t i) -> int {
    if (i < d.size() && d[i] == '\n') return 1;
    if (i < d.size() && d[i] == '\r') {
      if (i + 1 < d.size()) return d[i + 1] == '\n' ? 2 : 0;
      return final ? 0 : -1;
    }
    return i == d.size() && !final ? -1 : 0;
  };
  auto refuse = [&](const char* what) {
    fault = what;
    return Scan::fault;
  };
  std::size_t i = 0;
  for (;;) {
    // One field starts at i.
    if (i < d.size() && d[i] == '"') {
      // Its bytes as they stand between the quotes, unless a doubled quote makes them a copy
      // in text_ from there on.
      const std::size_t from = i + 1;
      std::size_t start = std::string::npos;  // where its copy begins in text_
      const std::size_t opened = line;
      for (++i;;) {
        // The bytes up to a quote or a line feed in one piece.
        const std::size_t run = i;
        for (const std::size_t limit = std::min(d.size(), kMaxLine);
             i < limit && d[i] != '"' && d[i] != '\n';)
          ++i;
        if (start != std::string::npos) text_.append(d.data() + run, i - run);
        if (i >= d.size()) {
          if (!final) return Scan::more;
          line = opened;
          return refuse("a quoted field is not closed");
        }
        if (i >= kMaxLine) return refuse(kTooLong);
        if (d[i] == '\n') {
          ++line;
          if (start != std::string::npos) text_ += '\n';
          ++i;
          continue;
        }
        if (i + 1 == d.size() && !final) return Scan::more;
        if (i + 1 < d.size() && d[i + 1] == '"') {
          if (i + 1 >= kMaxLine) return refuse(kTooLong);
          if (start == std::string::npos) {
            start = text_.size();
            text_.append(d.data() + from, i - from);
          }
          text_ += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      const int end = lineEndAt(i);
      if (end < 0) return Scan::more;
      if (i < d.size() && d[i] != ',' && end == 0) return refuse("text after a closing quote");
      if (start == std::string::npos)
        fields_.push_back(d.substr(from, i - 1 - from));
      else
        fields_.emplace_back(text_.data() + start, text_.size() - start);
    } else {
      // Its plain bytes in one piece, then what stopped them.
      std::size_t stop = i;
      for (const std::size_t limit = std::min(d.size(), kMaxLine);
           stop < limit && !endsPlainBytes(d[stop]);)
        ++stop;
      const std::string_view field = d.substr(i, stop - i);
      i = stop;
      if (i == d.size() && !final) return Scan::more;
      if (i < d.size() && d[i] != ',') {
        const int end = lineEndAt(i);
        if (end < 0) return Scan::more;
        if (end == 0) {
          if (d[i] == '"') return refuse("a quote inside an unquoted field");
          if (d[i] == '\r') return refuse("a carriage return without a line feed");
          return refuse(kTooLong);
        }
      }
      fields_.push_back(field);
    }
    if (i < d.size() && d[i] == ',') {
      if (i >= kMaxLine) return refuse(kTooLong);
      ++i;
      const int end = lineEndAt(i);
      if (end < 0) return Scan::more;
      // A comma at the very end of the file or of a line leaves one more, empty, field.
      if (end == 0 && i < d.size()) continue;
      fields_.emplace_back();
    }
    const int end = lineEndAt(i);
    if (end < 0) return Scan::more;
    used = i + static_cast<std::size_t>(end);
    return Scan::record;
  }
}

std::size_t CsvTable::recordsEstimate() const {
  if (fileSize_ == 0 || recordBytes_ == 0 || header_.empty()) return 0;
  const std::size_t spared = fileSize_ / recordBytes_ + fileSize_ / recordBytes_ / 4 + 1;
  return std::min(spared, fileSize_ / header_.size() + 1);
}

int CsvTable::column(std::string_view header) const {
  for (std::size_t c = 0; c < header_.size(); ++c)
    if (header_[c] == header) return static_cast<int>(c);
  return -1;
}

int CsvColumns::need(std::string_view header) {
  int c = table_.column(header);
  if (c < 0 && error_.empty()) error_ = table_.name() + ": no column " + std::string(header);
  return c;
}

}  // namespace databuild
