/*
 * Formats by sign: zero returns early without a side, -5 becomes "5E" and 1 becomes "1W".
 */
#include "aerodata/variation_text.h"

namespace aerodata {

std::string variationText(int westPositive) {
  if (westPositive == 0) return "0";
  const long degrees = westPositive < 0 ? -long(westPositive) : long(westPositive);
  return std::to_string(degrees) + (westPositive < 0 ? "E" : "W");
}

}  // namespace aerodata
