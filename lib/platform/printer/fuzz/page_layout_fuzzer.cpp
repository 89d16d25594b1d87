// Feeds arbitrary bytes to the printer-stream layout and checks that every character lands
// on the paper; every 64th input is drawn as PDF too.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/printer/page_layout.h"
#include "platform/printer/pdf_writer.h"

using namespace platform::printer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const std::vector<Page> pages = layoutPages(stream);
  if (pages.empty() || pages.size() > size + 1) std::abort();
  for (const Page& page : pages)
    for (const TextRun& run : page.runs) {
      const double pitch = run.condensed ? kCondensedPerInch : kPicaPerInch;
      if (run.text.empty() || run.line < 0 || run.line >= kLinesPerPage || run.x < 0 ||
          run.x + double(run.text.size()) / pitch > kLineWidthIn + 1e-6)
        std::abort();
    }
  if (size % 64 == 0 && size <= 4096 && pdfDocument(pages).empty()) std::abort();
  return 0;
}
