#pragma once
// A strict reader of comma-separated files as RFC 4180 defines them: a header row naming the
// columns, then records of as many fields; a field may be quoted ("a, b" and "say ""x""" keep
// their commas and quotes), lines end in CR LF or LF, a blank value is an empty field, and a
// UTF-8 byte order mark before the header is skipped.
// Anything else (a quote inside an unquoted field, text after a closing quote, an unclosed
// quote, a record with another number of fields, a header naming a column twice) is refused
// with the file and line named.
//
// Records are read one at a time through a buffer of bounded size, so memory does not grow
// with the file: a record longer than kMaxLine bytes (its line end left out) is refused.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/file_io.h"

namespace databuild {

class CsvTable {
 public:
  static constexpr std::size_t kMaxLine = 65536;
  // A file is read in blocks this large.
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  // Reads the header of text (which must outlive the reading), named name in messages; false
  // with error when it is not strict CSV or there is none. The records then follow with next().
  bool parse(std::string_view text, const std::string& name, std::string& error);
  // Opens the file at path and reads its header; a file over 512 MB is refused as it is read.
  bool read(const std::string& path, std::string& error);
  // The next record; false at the end and on a fault, which error then names (else empty).
  bool next(std::string& error);
  // About how many records the file holds, for the room of what is read from them: its size
  // over the bytes of the record next() read last, with some to spare, but never more than
  // records of one byte a field would make. 0 for a text given to parse().
  std::size_t recordsEstimate() const;

  const std::string& name() const { return name_; }
  std::size_t columns() const { return header_.size(); }
  // The header name of a column.
  std::string_view header(int column) const { return header_[static_cast<std::size_t>(column)]; }
  // The index of the column with this header name, -1 when there is none.
  int column(std::string_view header) const;
  // The field of the record next() read last; valid until it reads another.
  std::string_view at(int column) const { return fields_[static_cast<std::size_t>(column)]; }

 private:
  enum class Scan { record, more, fault };
  bool readHeader(std::string& error);
  bool readRecord(std::string& error);
  Scan scanRecord(std::size_t& used, std::size_t& line, const char*& fault);
  bool fill(std::string& error);

  std::string name_;
  common::File file_;
  std::unique_ptr<char[]> buffer_;  // a file's bytes as read; data_ is its unread part
  std::string_view data_;           // the unread bytes: of the buffer, or of a parsed text
  std::size_t fileBytes_ = 0;
  std::size_t fileSize_ = 0;     // as the file was opened
  std::size_t recordBytes_ = 0;  // of the record read last, with its line end
  bool atEnd_ = true;            // nothing more to read after data_
  std::size_t line_ = 1;
  std::vector<std::string> header_;
  // The current record's fields as they stand in the bytes read (a quoted one without its
  // quotes); only a quoted one holding a doubled quote is copied, into text_ with the quotes
  // taken out (text_ keeps room for a whole record, so never moves).
  std::vector<std::string_view> fields_;
  std::string text_;
};

// The columns a reader needs, looked up by name once: a missing one is refused with the file
// and column named.
class CsvColumns {
 public:
  CsvColumns(const CsvTable& table, std::string& error) : table_(table), error_(error) {}
  // The column's index; records the error (the first only) and gives -1 when it is missing.
  int need(std::string_view header);
  bool ok() const { return error_.empty(); }

 private:
  const CsvTable& table_;
  std::string& error_;
};

}  // namespace databuild
