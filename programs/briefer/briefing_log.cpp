#include "briefer/briefing_log.h"

#include <cstdio>
#include <memory>

#include "common/text/file_io.h"
#include "common/text/text_lines.h"
#include "common/winds/winds_aloft_log.h"

namespace briefer {

namespace {

namespace wl = common::winds_log;

constexpr std::size_t kQuotedMax = 60;

bool kept(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 32 && byte < 127) || c == '\t';
}

// Each line of text with the suite's line end; CR LF and LF both end a line.
void appendLines(std::string& log, std::string_view text) {
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n') {
      common::appendLine(log, line);
      line.clear();
    } else if (kept(c)) {
      line += c;
    }
  }
  if (!line.empty()) common::appendLine(log, line);
}

bool blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

std::string briefingLog(std::string_view bulletin, const std::vector<AirportReports>& reports) {
  std::string log;
  appendLines(log, bulletin);
  common::appendLine(log, wl::kEndMark);
  for (const AirportReports& report : reports) {
    common::appendLine(log, report.heading);
    if (holdsReport(report.text))
      appendLines(log, report.text);
    else
      common::appendLine(log, "NONE");
  }
  return log;
}

BulletinCheck checkBulletin(std::string_view body) {
  BulletinCheck check;
  if (body.empty()) return check;
  // The winds reader takes a stream; the body is read through one in memory.
  const std::unique_ptr<std::FILE, common::FileCloser> stream(
      fmemopen(const_cast<char*>(body.data()), body.size(), "r"));
  if (!stream) return check;
  common::TextLineReader lines(stream.get(), wl::kMaxLineLength);
  const wl::WindForecast forecast = wl::parseWindsLog(lines);
  check.winds = !forecast.sets.empty() && !forecast.stations.empty();
  if (!forecast.sets.empty()) check.forUse = forecast.sets.front().forUse;
  return check;
}

std::string firstLineOf(std::string_view body) {
  std::size_t at = 0;
  while (at < body.size()) {
    std::size_t end = body.find('\n', at);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view line = body.substr(at, end - at);
    at = end + 1;
    if (blank(line)) continue;
    std::string shown;
    for (char c : line)
      if (kept(c)) shown += c == '\t' ? ' ' : c;
    shown.erase(0, shown.find_first_not_of(' '));
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (shown.size() > kQuotedMax) shown = shown.substr(0, kQuotedMax) + "...";
    return shown;
  }
  return "(empty)";
}

bool holdsReport(std::string_view body) {
  std::size_t at = 0;
  while (at < body.size()) {
    std::size_t end = body.find('\n', at);
    if (end == std::string_view::npos) end = body.size();
    if (!blank(body.substr(at, end - at))) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace briefer
