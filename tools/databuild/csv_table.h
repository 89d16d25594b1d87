#pragma once
// A strict reader of comma-separated files as RFC 4180 defines them: a header row naming the
// columns, then records of as many fields; a field may be quoted ("a, b" and "say ""x""" keep
// their commas and quotes), lines end in CR LF or LF, a blank value is an empty field, and a
// UTF-8 byte order mark before the header is skipped.
// Anything else (a quote inside an unquoted field, text after a closing quote, an unclosed
// quote, a record with another number of fields, a header naming a column twice) is refused
// with the file and line named.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace databuild {

class CsvTable {
 public:
  // Parses text, named name in messages; false with error when it is not strict CSV or has
  // no header.
  bool parse(std::string_view text, const std::string& name, std::string& error);
  // Reads and parses the file at path; one over 512 MB is refused.
  bool read(const std::string& path, std::string& error);

  const std::string& name() const { return name_; }
  std::size_t rows() const { return columns_ == 0 ? 0 : fields_.size() / columns_ - 1; }
  std::size_t columns() const { return columns_; }
  // The header name of a column.
  std::string_view header(int column) const { return field(static_cast<std::size_t>(column)); }
  // The index of the column with this header name, -1 when there is none.
  int column(std::string_view header) const;
  // The field of row (0 is the first record after the header) and column.
  std::string_view at(std::size_t row, int column) const;

 private:
  std::string_view field(std::size_t index) const {
    return std::string_view(text_).substr(fields_[index].first, fields_[index].second);
  }

  std::string name_;
  std::string text_;  // every field's text, one after another
  std::vector<std::pair<std::size_t, std::size_t>>
      fields_;  // offset and length in text_, row by row
  std::size_t columns_ = 0;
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
