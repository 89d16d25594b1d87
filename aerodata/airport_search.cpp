#include "aerodata/airport_search.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "aerodata/decode_tables.h"
#include "platform/display/console.h"
#include "platform/base/cp437.h"
#include "platform/display/display.h"
#include "platform/base/locale_check.h"

namespace aerodata {
namespace {

namespace apt = layout::airport;

constexpr char kEscape = 27;
// A line of standard input keeps this many bytes: room for kSearchTextMax characters of
// UTF-8; the rest of a longer line is read and dropped.
constexpr std::size_t kRawLineMax = 4 * kSearchTextMax;
// Records fetched per read of the file; each is then taken into the record buffer in turn.
constexpr std::size_t kRecordsPerRead = 512;

// Control characters would move the console's cursor or reach the terminal as commands.
char shownChar(char ch) {
  return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f ? '?' : ch;
}

std::string shown(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = shownChar(ch);
  return out;
}

// As "%-W.Ws" (padded) or "%-.Ws" (not) would print the text.
void appendField(std::string& out, std::string_view text, std::size_t width, bool padded) {
  text = text.substr(0, width);
  for (char ch : text) out += shownChar(ch);
  if (padded) out.append(width - text.size(), ' ');
}

// A text field within its slot, up to its NUL: what the decoder takes, without a copy.
std::string_view slotText(const unsigned char (&record)[apt::kSize], const layout::Field& field) {
  const char* text = reinterpret_cast<const char*>(record) + field.offset;
  const void* nul = std::memchr(text, '\0', field.width);
  return {text, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : field.width};
}

std::string_view tail(const unsigned char (&record)[apt::kSize], const layout::Field& field) {
  return {reinterpret_cast<const char*>(record) + field.offset, apt::kSize - field.offset};
}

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
    if ((platform::readKeyWord() & 0xFF) == kEscape) return false;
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
    const auto ch = static_cast<unsigned char>(platform::readKeyWord() & 0xFF);
    if (ch == '\r') break;
    if (ch == kEscape) {
      if (typed.empty()) {
        platform::consoleWrite("\n");
        return std::nullopt;
      }
      for (std::size_t i = 0; i < typed.size(); ++i) platform::consoleWrite("\b \b");
      typed.clear();
    } else if (ch == '\b') {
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

std::string prepareSearchText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string out(text.substr(0, kSearchTextMax));
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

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

std::string searchingLine(std::string_view text) { return "Searching " + shown(text) + "\n"; }

int findText(std::string_view field, std::string_view text) {
  field = field.substr(0, field.find('\0'));
  if (field.empty()) return -1;
  const std::size_t at = field.find(text);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool airportMatches(const unsigned char (&record)[apt::kSize], std::string_view text) {
  return findText(tail(record, apt::name), text) != -1 ||
         findText(tail(record, apt::city), text) != -1;
}

void appendListingLine(std::string& out, const unsigned char (&record)[apt::kSize]) {
  appendField(out, slotText(record, apt::ident), apt::ident.width, true);
  out += ' ';
  appendField(out, slotText(record, apt::name), apt::name.width, true);
  out += ' ';
  appendField(out, slotText(record, apt::city), apt::city.width, false);
  out += ", ";
  out += stateText(record[apt::stateIndex.offset]);
  out += '\n';
}

std::string listingLine(const unsigned char (&record)[apt::kSize]) {
  std::string line;
  appendListingLine(line, record);
  return line;
}

ScanEnd listAirports(const ByteSource& aptFile, std::string_view text, ListingOutput& out) {
  std::vector<unsigned char> chunk(apt::kSize * kRecordsPerRead);
  unsigned char record[apt::kSize];
  std::string line;
  int lines = 0;
  std::int64_t pos = 0;
  for (;;) {
    const std::size_t got = aptFile.readAt(pos, chunk.data(), chunk.size());
    const std::size_t records = got / apt::kSize;
    if (records == 0) return ScanEnd::EndOfFile;
    for (std::size_t i = 0; i < records; ++i) {
      std::memcpy(record, chunk.data() + i * apt::kSize, apt::kSize);
      if (!airportMatches(record, text)) continue;
      line.clear();
      appendListingLine(line, record);
      out.writeLine(line);
      if (++lines == kSearchPageLines) {
        lines = 0;
        if (!out.pageFull()) return ScanEnd::BrokenOff;
      }
    }
    pos += static_cast<std::int64_t>(records * apt::kSize);
  }
}

Scan scanAirports(std::string_view text) {
  Scan scan;
  FileSource aptFile("apt.dat");
  if (!aptFile.isOpen()) {
    scan.fatal = Fatal{"Unable to open apt.dat\n", 0};
    return scan;
  }
  ConsoleListing out(platform::consoleOnDisplay());
  scan.end = listAirports(aptFile, text, out);
  out.flush();
  return scan;
}

}  // namespace aerodata
