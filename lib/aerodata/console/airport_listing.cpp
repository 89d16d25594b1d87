#include "aerodata/console/airport_listing.h"

#include <cstdint>
#include <cstdio>

#include "aerodata/airport_file.h"
#include "common/text/data_path.h"
#include "platform/base/cp437.h"
#include "platform/base/locale_check.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"

namespace aerodata {
namespace {

namespace key = platform::key;

// A line of standard input keeps this many bytes: room for kSearchTextMax characters of
// UTF-8; the rest of a longer line is read and dropped.
constexpr std::size_t kRawLineMax = 4 * kSearchTextMax;

// Lines are handed to the console a page (or a pipe's worth) at a time: one write each
// instead of one per line.
class ConsoleListing : public ListingOutput {
 public:
  explicit ConsoleListing(bool paged) : paged_(paged) {}
  void writeLine(std::string_view line) override {
    pending_ += line;
    if (pending_.size() >= kFlushBytes) flush();
  }
  bool pageFull() override {
    if (!paged_) return true;  // a pipe or a file takes the whole listing
    flush();
    platform::consoleGotoXY(1, 25);
    platform::consoleWrite("\t\tAny key to continue. ESC");
    platform::consoleWrite(" to quit search");
    if (key::charOf(platform::readKeyWord()) == key::charOf(key::kEsc)) return false;
    platform::consoleClearScreen();
    return true;
  }
  void flush() {
    if (pending_.empty()) return;
    platform::consoleWrite(pending_);
    pending_.clear();
  }

 private:
  static constexpr std::size_t kFlushBytes = 16 * 1024;
  bool paged_;
  std::string pending_;
};

// A line typed on the display, echoed as typed. Escape erases it; Escape on an empty line
// gives up (nullopt), so input that ends in an endless run of Escapes cannot hang us.
std::optional<std::string> typedLine() {
  std::string typed;
  for (;;) {
    const uint8_t ch = key::charOf(platform::readKeyWord());
    if (ch == key::charOf(key::kEnter)) break;
    if (ch == key::charOf(key::kEsc)) {
      if (typed.empty()) {
        platform::consoleWrite("\n");
        return std::nullopt;
      }
      for (std::size_t i = 0; i < typed.size(); ++i) platform::consoleWrite("\b \b");
      typed.clear();
    } else if (ch == key::charOf(key::kBackspace)) {
      if (!typed.empty()) {
        typed.pop_back();
        platform::consoleWrite("\b \b");
      }
    } else if (ch >= 0x20 && ch != 0x7f) {
      if (typed.size() >= kSearchTextMax) {
        platform::consoleWrite("\a");
        continue;
      }
      typed += static_cast<char>(ch);
      platform::consolePutChar(static_cast<char>(ch));
    }
  }
  platform::consoleWrite("\n");
  return typed;
}

// A line of standard input without its line end; nullopt at the end of the input.
std::optional<std::string> inputLine() {
  std::string line;
  int ch;
  bool any = false;
  while ((ch = std::getchar()) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (line.size() < kRawLineMax) line += static_cast<char>(ch);
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string searchTextFromOutside(std::string_view bytes) {
  if (!platform::localeIsUtf8()) return prepareSearchText(bytes);
  std::string text;
  for (std::size_t pos = 0; pos < bytes.size();) {
    char32_t u;
    if (!platform::decodeUtf8(bytes, pos, u)) {
      text += bytes[pos++];  // not UTF-8: taken as the byte it is
      continue;
    }
    std::uint8_t ch = static_cast<std::uint8_t>(u);
    if (u >= 0x80 && !platform::unicodeToCp437(u, ch)) ch = '?';
    text += static_cast<char>(ch);
  }
  return prepareSearchText(text);
}

std::optional<std::string> readSearchText() {
  platform::consoleWrite("Enter Search data: ");
  if (platform::consoleOnDisplay()) {
    std::optional<std::string> typed = typedLine();
    if (!typed) return std::nullopt;
    return prepareSearchText(*typed);
  }
  std::fflush(stdout);
  std::optional<std::string> line = inputLine();
  if (!line) return std::nullopt;
  return searchTextFromOutside(*line);
}

Scan scanAirports(std::string_view text) {
  Scan scan;
  FileSource aptFile(common::dataFilePath(kAirportDataFile.name));
  scan.fatal = openFailure(kAirportDataFile, aptFile);
  if (scan.fatal) return scan;
  // No records, or a record cut short at the end: the file is damaged, never an empty list.
  // Unlike a missing file, that ends the search with a failure.
  if (aptFile.size() == 0 || aptFile.size() % layout::airport::kSize != 0) {
    scan.fatal = damaged(kAirportDataFile);
    scan.fatal->exitStatus = 255;
    return scan;
  }
  ConsoleListing out(platform::consoleOnDisplay());
  scan.end = listAirports(aptFile, text, out);
  out.flush();
  return scan;
}

}  // namespace aerodata
