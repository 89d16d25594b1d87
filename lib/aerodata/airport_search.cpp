#include "aerodata/airport_search.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "aerodata/decode_tables.h"

namespace aerodata {
namespace {

namespace apt = layout::airport;

// Records fetched per read of the file; each is then taken into the record buffer in turn.
constexpr std::size_t kRecordsPerRead = 512;

// Control characters would move the console's cursor or reach the terminal as commands.
char shownChar(char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f ? '?' : ch; }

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

}  // namespace

std::string prepareSearchText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string out(text.substr(0, kSearchTextMax));
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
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

}  // namespace aerodata
