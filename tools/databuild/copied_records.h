#pragma once
// Records of a CsvTable copied out of its buffer, every field of each, so that another thread
// may read them while the table reads on: record(i).at(column) as the table gave it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/databuild/csv_table.h"

namespace databuild {

class CopiedRecords {
 public:
  class Record {
   public:
    std::string_view at(int column) const {
      const std::size_t field = first_ + static_cast<std::size_t>(column);
      const std::size_t from = field == 0 ? 0 : records_->ends_[field - 1];
      return std::string_view(records_->bytes_).substr(from, records_->ends_[field] - from);
    }

   private:
    friend class CopiedRecords;
    Record(const CopiedRecords* records, std::size_t first) : records_(records), first_(first) {}
    const CopiedRecords* records_;
    std::size_t first_;  // its first field's place in ends_
  };

  // Copies the record table read last.
  void add(const CsvTable& table) {
    columns_ = table.columns();
    for (int c = 0; c < static_cast<int>(columns_); ++c) {
      bytes_ += table.at(c);
      ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
  }
  std::size_t size() const { return columns_ == 0 ? 0 : ends_.size() / columns_; }
  Record record(std::size_t i) const { return Record(this, i * columns_); }
  // Room for about this many records of this many bytes each.
  void reserve(std::size_t records, std::size_t bytes, std::size_t columns) {
    bytes_.reserve(records * bytes);
    ends_.reserve(records * columns);
  }

 private:
  std::size_t columns_ = 0;
  std::string bytes_;                // the fields, one after another
  std::vector<std::uint32_t> ends_;  // where each field ends in bytes_
};

}  // namespace databuild
