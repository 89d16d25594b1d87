#pragma once
// Whitespace-separated fields read forward from a position of a chart file, as the C
// library's scanf conversions take them ("%s", "%d", "%ld", "%f"), but bounded: a text keeps
// at most the characters asked for, a number field longer than any number is refused, and
// nothing is read past the end of the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "aerodata/byte_source.h"
#include "common/text/scanf_fields.h"

namespace mapdeck {

class ChartFieldReader {
 public:
  ChartFieldReader(const aerodata::ByteSource& source, std::int64_t start);

  // "%s": the next field, cut to keep characters (the rest of it is skipped).
  bool text(std::string& out, std::size_t keep);
  // "%d", "%ld": a whole field that is a decimal integer within the type's range.
  bool whole(int& out);
  bool longWhole(long& out);
  // "%f": a whole field that is a finite decimal real.
  bool real(float& out);

  // Where the next field is looked for.
  std::int64_t position() const { return base_ + static_cast<std::int64_t>(used_); }

 private:
  // Reads the next field into field_ (at most kNumberLength + 1 characters kept, so an
  // over-long field shows as such); false at the end of the file. Always consumes the
  // field whole.
  bool nextField(std::size_t keep);
  bool fill();
  int peek();

  static constexpr std::size_t kNumberLength = common::kScanfNumberLength;
  const aerodata::ByteSource& source_;
  std::int64_t base_;  // file position of buffer_[0]
  char buffer_[4096];
  std::size_t have_ = 0, used_ = 0;
  std::string field_;
};

}  // namespace mapdeck
