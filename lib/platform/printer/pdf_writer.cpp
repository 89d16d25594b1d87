#include "platform/printer/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <unordered_map>

#include "platform/base/cp437.h"

namespace platform::printer {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr const char* kFontFamily = "DejaVu Sans Mono";

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The font at one pitch: scaled so that each glyph advances exactly one character width and
// the glyphs' full height (box lines included) fills one line, so borders join.
class PitchFont {
 public:
  PitchFont(cairo_t* cr, double perInch) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 1.0);
    cairo_font_extents_t unit;
    cairo_font_extents(cr, &unit);
    cairo_text_extents_t m;
    cairo_text_extents(cr, "M", &m);
    const double advance = kPointsPerInch / perInch;
    const double height = kPointsPerInch / kLinesPerInch;
    const double sx = m.x_advance > 0 ? advance / m.x_advance : advance;
    const double sy =
        unit.ascent + unit.descent > 0 ? height / (unit.ascent + unit.descent) : height;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, sx, sy);
    cairo_set_font_matrix(cr, &matrix);
    font_ = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
    ascent_ = unit.ascent * sy;
  }
  ~PitchFont() { cairo_scaled_font_destroy(font_); }
  PitchFont(const PitchFont&) = delete;
  PitchFont& operator=(const PitchFont&) = delete;

  cairo_scaled_font_t* font() const { return font_; }
  double ascent() const { return ascent_; }

  unsigned long glyph(char32_t u) {
    auto found = glyphs_.find(u);
    if (found != glyphs_.end()) return found->second;
    std::string utf8;
    appendCodePointUtf8(utf8, u);
    cairo_glyph_t* list = nullptr;
    int count = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, utf8.data(), int(utf8.size()), &list, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0)
      index = list[0].index;
    cairo_glyph_free(list);
    glyphs_.emplace(u, index);
    return index;
  }

 private:
  cairo_scaled_font_t* font_ = nullptr;
  double ascent_ = 0;
  std::unordered_map<char32_t, unsigned long> glyphs_;
};

void drawRun(cairo_t* cr, PitchFont& font, const TextRun& run, std::vector<cairo_glyph_t>& glyphs) {
  const double advance = kPointsPerInch / (run.condensed ? kCondensedPerInch : kPicaPerInch);
  const double x0 = (kMarginIn + run.x) * kPointsPerInch;
  const double baseline =
      kMarginIn * kPointsPerInch + run.line * (kPointsPerInch / kLinesPerInch) + font.ascent();
  glyphs.clear();
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    if (run.text[i] == U' ') continue;
    glyphs.push_back(cairo_glyph_t{font.glyph(run.text[i]), x0 + double(i) * advance, baseline});
  }
  if (glyphs.empty()) return;
  cairo_set_scaled_font(cr, font.font());
  cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
}

}  // namespace

std::string pdfDocument(const std::vector<Page>& pages) {
  std::string out;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      appendBytes, &out, kPaperWidthIn * kPointsPerInch, kPaperHeightIn * kPointsPerInch);
  cairo_t* cr = cairo_create(surface);
  {
    PitchFont pica(cr, kPicaPerInch);
    PitchFont condensed(cr, kCondensedPerInch);
    cairo_set_source_rgb(cr, 0, 0, 0);
    std::vector<cairo_glyph_t> glyphs;
    for (const Page& page : pages) {
      for (const TextRun& run : page.runs)
        drawRun(cr, run.condensed ? condensed : pica, run, glyphs);
      cairo_show_page(cr);
    }
  }
  const bool good = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return good && finished ? out : std::string();
}

std::string renderPdf(std::string_view stream) { return pdfDocument(layoutPages(stream)); }

}  // namespace platform::printer

// fontconfig keeps the configuration cairo loaded through it until the process ends. The
// sanitizer builds' leak checker reads this hook (here, so that every program that renders
// has it) and still reports every other leak; other builds never call it. The count of
// leaks it suppressed is not printed: a program's standard error is often the pilot's screen.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
