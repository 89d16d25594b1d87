/*
 * Turns a byte source into a stream of fields through one refillable buffer. The typed readers
 * call nextField, which takes characters from peek, which calls fill once the buffer is used up. A
 * field is consumed even when its conversion fails, so a caller cannot retry it as another type.
 */
#include "mapdeck/core/chart_field_reader.h"

#include <climits>

#include "common/text/scanf_fields.h"

namespace mapdeck {

using common::isScanfSpace;

// A negative start puts the cursor at the end of the source, so no field is found.
ChartFieldReader::ChartFieldReader(const aerodata::ByteSource& source, std::int64_t start)
    : source_(source), base_(start < 0 ? source.size() : start) {}

bool ChartFieldReader::fill() {
  // Moves past the old block before have_ is overwritten, which keeps position() right.
  base_ += static_cast<std::int64_t>(have_);
  used_ = 0;
  have_ = source_.readAt(base_, buffer_, sizeof buffer_);
  return have_ > 0;
}

int ChartFieldReader::peek() {
  if (used_ == have_ && !fill()) return -1;
  // Without the unsigned cast a byte of 0x80 or more could come out negative and pass for the end.
  return static_cast<unsigned char>(buffer_[used_]);
}

bool ChartFieldReader::nextField(std::size_t keep) {
  field_.clear();
  int c;
  while ((c = peek()) >= 0 && isScanfSpace(c)) ++used_;
  if (c < 0) return false;
  while ((c = peek()) >= 0 && !isScanfSpace(c)) {
    if (field_.size() < keep) field_.push_back(static_cast<char>(c));
    ++used_;
  }
  return true;
}

bool ChartFieldReader::text(std::string& out, std::size_t keep) {
  if (!nextField(keep)) return false;
  out = field_;
  return true;
}

bool ChartFieldReader::longWhole(long& out) {
  return nextField(kNumberLength + 1) && common::scanfLong(field_, out);
}

bool ChartFieldReader::whole(int& out) {
  long v = 0;
  if (!longWhole(v) || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ChartFieldReader::real(float& out) {
  return nextField(kNumberLength + 1) && common::scanfReal(field_, out);
}

}  // namespace mapdeck
