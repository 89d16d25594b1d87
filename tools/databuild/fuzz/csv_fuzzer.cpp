// libFuzzer target: any bytes as a CSV file of the subscription. The strict reader either
// refuses them with a message or gives records whose every field can be read, no longer in
// all than the input, and whose header names find their columns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/databuild/csv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  databuild::CsvTable table;
  std::string error;
  if (!table.parse(text, "fuzz.csv", error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (table.columns() == 0) std::abort();
  std::size_t total = 0;
  for (std::size_t c = 0; c < table.columns(); ++c) {
    std::string_view header = table.header(static_cast<int>(c));
    total += header.size();
    int found = table.column(header);
    if (found < 0 || static_cast<std::size_t>(found) > c || table.header(found) != header)
      std::abort();
  }
  while (table.next(error))
    for (std::size_t c = 0; c < table.columns(); ++c) total += table.at(static_cast<int>(c)).size();
  if (total > size) std::abort();
  return 0;
}
