/*
 * Turns a printer byte stream into pages of positioned text runs. layoutPages splits the stream
 * into escape sequences, which it skips, control codes and characters, and drives one Layout,
 * which holds the head position, the pitch and the page being filled. Position and pitch carry
 * over from page to page; finish hands the pages over and ends the Layout's use.
 */
#include "platform/printer/page_layout.h"

#include <cmath>
#include <cstdint>

#include "platform/base/cp437.h"
#include "platform/printer/control_codes.h"
#include "platform/printer/escp_sequence.h"

namespace platform::printer {

namespace {

// Absorbs the rounding of summed widths, so the 80th pica character, ending at 8.0 in, does not
// wrap.
constexpr double kEpsilon = 1e-9;

class Layout {
 public:
  void put(uint8_t byte) {
    const double width = 1.0 / pitch();
    if (x_ + width > kLineWidthIn + kEpsilon) {
      x_ = 0;
      lineFeed();
    }
    Page& page = pages_.back();
    // A run grows only while the head stands where its last character ended; a return, backspace,
    // tab or pitch change in between starts a new one.
    const bool continues = !page.runs.empty() && page.runs.back().line == line_ &&
                           page.runs.back().condensed == condensed_ &&
                           std::fabs(runEnd_ - x_) < kEpsilon;
    if (!continues) page.runs.push_back(TextRun{line_, x_, condensed_, {}});
    page.runs.back().text += cp437ToUnicode(byte);
    x_ += width;
    runEnd_ = x_;
    printed_ = true;
  }
  void carriageReturn() { x_ = 0; }
  void lineFeed() {
    if (++line_ >= kLinesPerPage) newPage();
  }
  void formFeed() {
    if (pages_.size() == 1 && !printed_) {
      line_ = 0;
      return;
    }
    newPage();
  }
  void backspace() { x_ = std::fmax(0.0, x_ - 1.0 / pitch()); }
  void tab() {
    // At 10 per inch stops lie 0.8 in apart: from 0.3 the head goes to 0.8, from 0.8 to 1.6. At
    // the right edge it stays at 8.0, and the next character wraps.
    const double stop = 8.0 / pitch();
    x_ = std::fmin(kLineWidthIn, (std::floor(x_ / stop + kEpsilon) + 1) * stop);
  }
  void setCondensed(bool on) { condensed_ = on; }

  std::vector<Page> finish() {
    // The first page stays even when blank, so the result is never empty.
    if (pages_.size() > 1 && !printed_) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  double pitch() const { return condensed_ ? kCondensedPerInch : kPicaPerInch; }
  void newPage() {
    pages_.emplace_back();
    line_ = 0;
    printed_ = false;
  }

  std::vector<Page> pages_{1};
  int line_ = 0;
  double x_ = 0;
  double runEnd_ = -1;
  bool condensed_ = false;
  bool printed_ = false;  // on the current page
};

}  // namespace

std::vector<Page> layoutPages(std::string_view stream) {
  Layout layout;
  std::size_t i = 0;
  while (i < stream.size()) {
    const uint8_t byte = uint8_t(stream[i]);
    if (byte == kEscape) {
      i += escSequenceLength(stream.substr(i));
      continue;
    }
    ++i;
    switch (byte) {
      case kReturn:
        layout.carriageReturn();
        break;
      case kLineFeed:
        layout.lineFeed();
        break;
      case kFormFeed:
        layout.formFeed();
        break;
      case kBackspace:
        layout.backspace();
        break;
      case kTab:
        layout.tab();
        break;
      case kCondensedOn:
        layout.setCondensed(true);
        break;
      case kCondensedOff:
        layout.setCondensed(false);
        break;
      default:
        if (byte >= 32 && byte != kDelete) layout.put(byte);
        break;
    }
  }
  return layout.finish();
}

}  // namespace platform::printer
