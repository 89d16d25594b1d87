/*
 * Turns the text of print.set into the raw bytes sent ahead of the log. readPrintSet loads the
 * file within its size limit, and printSetBytes splits the text at white space and makes one byte
 * of each token.
 */
#include "hardlog/print_set.h"

#include <cstdint>

#include "common/text/data_path.h"
#include "common/text/input_file.h"
#include "common/text/number_text.h"

namespace hardlog {

namespace {

// Tokens are read as "%s" reads them: only white space separates them.
bool isSeparator(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string printSetBytes(std::string_view text) {
  std::string bytes;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isSeparator(text[at])) ++at;
    size_t end = at;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    if (end > at) {
      const uint32_t value =
          static_cast<uint32_t>(common::leadingInteger(text.substr(at, end - at)));
      // "27 64" gives the bytes 1B 40 in hex; 300 keeps only 300 - 256 = 44.
      bytes += static_cast<char>(value & 0xFF);
    }
    at = end;
  }
  return bytes;
}

std::string readPrintSet(std::string& refusal) {
  refusal.clear();
  std::string text;
  common::OpenFailure failure;
  if (!common::readBoundedFile(common::dataFilePath(kPrintSetFile), kPrintSetMaxBytes, text,
                               failure)) {
    // Other failures leave refusal empty, so the caller goes on without set-up bytes.
    if (failure.tooLarge) refusal = common::fileTooLarge(kPrintSetFile, kPrintSetMaxBytes);
    return "";
  }
  return printSetBytes(text);
}

}  // namespace hardlog
