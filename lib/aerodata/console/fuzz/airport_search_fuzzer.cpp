// The pattern search over any apt.dat bytes: the first line of the input is the search
// text, the rest the file. No content may read outside a record or crash the listing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "aerodata/console/airport_listing.h"

namespace {

class Sink : public aerodata::ListingOutput {
 public:
  void writeLine(std::string_view line) override { total += line.size(); }
  bool pageFull() override { return ++pages % 3 != 0; }
  std::size_t total = 0;
  int pages = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  std::string_view typed = input.substr(0, end);
  std::string_view file =
      end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  const std::string text = aerodata::searchTextFromOutside(typed);
  aerodata::MemorySource apt(file);
  Sink sink;
  aerodata::listAirports(apt, text, sink);
  return 0;
}
