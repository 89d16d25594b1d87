#include "common/text/fitted_number.h"

#include <cmath>

#include "common/text/strfmt.h"

namespace common {

std::string fittedNumber(double value, int width, int decimals, int room) {
  const auto fits = [room](const std::string& text) { return int(text.size()) <= room; };
  if (std::isnan(value)) return std::string(room, '*');
  if (std::isfinite(value)) {
    std::string text = strfmt("%*.*f", width, decimals, value);
    if (fits(text)) return text;
    text = strfmt("%*.0f", width, value);
    if (fits(text)) return text;
  }
  return value > 0 ? ">" + std::string(room - 1, '9') : "<-" + std::string(room - 2, '9');
}

}  // namespace common
