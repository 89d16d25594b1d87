#include "common/plan/supplement_file.h"

#include <algorithm>
#include <array>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/text_fields.h"
#include "common/text/text_lines.h"

namespace common {

namespace {

// A plan text's blanks in the file: each text stays one word on its line.
constexpr char kWrittenBlank = '_';
// What an empty value is written as, so that the reader still finds a word on its line. The
// plan texts' mark ends in a blank, which no written text does: a typed "!" stays "!".
constexpr std::string_view kEmptyTextMark = "! ", kNoDepartureMark = "!";

// The fifteen values in file order.
std::array<std::string*, 15> fields(SupplementValues& v) {
  const auto f = figureTexts(v.figures);
  return {&v.origin,    &v.destination,
          &v.planText1, &v.planText2,
          f[0],         f[1],
          f[2],         f[3],
          f[4],         f[5],
          f[6],         &v.planText3,
          &v.planText4, &v.departureTime,
          &v.routing};
}

// The value as far as its first control character.
std::string_view upToControl(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && static_cast<unsigned char>(text[n]) >= 32) ++n;
  return text.substr(0, n);
}

std::string cleaned(std::string_view text, std::size_t max) {
  return trimTrailing(upToControl(text).substr(0, max));
}

std::string ident(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && static_cast<unsigned char>(text[n]) > 32) ++n;
  return std::string(text.substr(0, std::min(n, kSupplementValueMax)));
}

std::string orMark(std::string value, std::string_view mark) {
  return value.empty() ? std::string(mark) : value;
}

std::string planText(std::string_view text) {
  std::string value = cleaned(text, kSupplementValueMax);
  for (char& c : value)
    if (c == ' ') c = kWrittenBlank;
  return orMark(std::move(value), kEmptyTextMark);
}

}  // namespace

bool writeSupplementFile(const SupplementValues& form, const std::string& path) {
  SupplementValues out;
  out.origin = ident(form.origin);
  out.destination = ident(form.destination);
  out.planText1 = planText(form.planText1);
  out.planText2 = planText(form.planText2);
  out.figures = form.figures;
  for (std::string* figure : figureTexts(out.figures))
    *figure = cleaned(*figure, kSupplementValueMax);
  out.planText3 = planText(form.planText3);
  out.planText4 = planText(form.planText4);
  out.departureTime = orMark(cleaned(form.departureTime, kSupplementValueMax), kNoDepartureMark);
  out.routing = cleaned(form.routing, kFormRoutingCells);

  std::string text;
  for (std::string* value : fields(out)) appendLine(text, *value);
  return static_cast<bool>(writeWholeFile(path, text));
}

bool readSupplementFile(SupplementValues& out, const std::string& path) {
  File file(openForReading(path));
  if (!file) return false;
  SupplementValues values;
  TextLineReader reader(file.get(), kSupplementRoutingMax);
  std::string line;
  auto slots = fields(values);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (reader.next(line) == TextLineReader::End) break;
    std::size_t max = i + 1 == slots.size() ? kSupplementRoutingMax : kSupplementValueMax;
    *slots[i] = std::string(upToControl(line).substr(0, max));
  }
  out = std::move(values);
  return true;
}

std::string planTextAsTyped(std::string_view written) {
  if (written == kEmptyTextMark) return {};
  std::string text(written);
  for (char& c : text)
    if (c == kWrittenBlank) c = ' ';
  return text;
}

std::string departureTimeAsTyped(std::string_view written) {
  return written == kNoDepartureMark ? std::string() : std::string(written);
}

}  // namespace common
