/*
 * Turns a log file into bounded lines for the viewer. readLogFile feeds it block by block to
 * appendLogText, which keeps midLine between calls so that a line or a CR LF may be split across
 * blocks. Reaching either bound sets truncated, which ends the reading.
 */
#include "logshow/log_text.h"

#include <cstdio>

namespace logshow {

namespace {
// A row's columns and one byte more, so that the CR of a full row's CR LF can be dropped.
constexpr std::size_t kKeptBytes = kLogColumns + 1;

void endLine(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > std::size_t(kLogColumns)) line.resize(kLogColumns);
}
}  // namespace

void appendLogText(LogText& log, const char* data, std::size_t size, bool& midLine) {
  for (std::size_t i = 0; i < size; ++i) {
    if (!midLine) {
      // Tested as a line begins, so a file of exactly kMaxLogLines lines is not marked as
      // truncated.
      if (log.lines.size() >= kMaxLogLines) {
        log.truncated = true;
        return;
      }
      log.lines.emplace_back();
      midLine = true;
    }
    std::string& line = log.lines.back();
    char c = data[i];
    if (c == '\n') {
      endLine(line);
      midLine = false;
    } else if (c == '\t') {
      // At least one blank is added, so a tab at column 8 goes on to 16 and one at 3 goes to 8.
      // The width limit ends the loop near the right edge.
      while (line.size() < kKeptBytes) {
        line += ' ';
        if (line.size() % 8 == 0) break;
      }
    } else if (line.size() < kKeptBytes) {
      line += c;
    }
  }
}

bool readLogFile(const char* name, LogText& log) {
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return false;
  log = LogText{};
  bool midLine = false;
  char buf[8192];
  std::size_t total = 0;
  while (!log.truncated) {
    std::size_t n = std::fread(buf, 1, sizeof buf, f);
    if (n == 0) break;
    if (total + n > kMaxLogBytes) {
      n = kMaxLogBytes - total;
      log.truncated = true;
    }
    appendLogText(log, buf, n, midLine);
    total += n;
  }
  std::fclose(f);
  // A last line without its LF has not been through endLine yet, and may still hold the extra
  // byte.
  if (midLine) endLine(log.lines.back());
  return true;
}

}  // namespace logshow
