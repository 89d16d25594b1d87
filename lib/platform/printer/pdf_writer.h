#pragma once
// Laid-out pages drawn as a PDF document with cairo, in DejaVu Sans Mono (found through
// fontconfig), which has the box-drawing glyphs of code page 437.
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/page_layout.h"

namespace platform::printer {

// The PDF file's bytes; "" when cairo could not make it.
std::string pdfDocument(const std::vector<Page>& pages);

// A printer stream rendered: layoutPages, then pdfDocument.
std::string renderPdf(std::string_view stream);

}  // namespace platform::printer
