#include "tests/support/feet_layout_log.h"

#include <algorithm>

#include "common/text/strfmt.h"
#include "common/winds/winds_aloft_log.h"

using common::strfmt;
namespace log_layout = common::winds_log;

namespace {

constexpr std::size_t kStationsPerTable = 20;

}  // namespace

std::string feetLayoutLog(const std::vector<std::string>& idents, const FeetGroupOf& groupOf) {
  std::string log = "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n";
  for (std::size_t first = 0; first < idents.size(); first += kStationsPerTable) {
    const std::size_t end = std::min(idents.size(), first + kStationsPerTable);
    std::string header(log_layout::feet::kHeader);
    header.resize(log_layout::feet::kFirstColumn, ' ');
    for (std::size_t s = first; s < end; ++s) header += strfmt("%-8s", idents[s].c_str());
    // Blanks after the last ident would read as one more station, with no ident.
    header.erase(header.find_last_not_of(' ') + 1);
    log += header + "\r\n";
    for (std::size_t l = 0; l < log_layout::kLevelCount; ++l) {
      std::string line = strfmt("%5d ", log_layout::kLevels[l]);
      for (std::size_t s = first; s < end; ++s) {
        const FeetGroup group = groupOf(s, l);
        line += strfmt("%02d%02d-05 ", group.tens, group.knots);
      }
      log += line + "\r\n";
    }
    // The line after the level lines only ends them: a header there would not be read.
    log += "\r\n";
  }
  return log;
}
