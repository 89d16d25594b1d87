/*
 * Runs poppler's command-line tools through the shell and reads what they print. readSheets goes
 * through the bbox output line by line: a page line opens a sheet, and the word lines after it are
 * added to that sheet.
 */
#include "platform/printer/tests/pdf_text_boxes.h"

#include <cstdio>
#include <sstream>

namespace printer_pdf {

std::string commandOutput(const std::string& command) {
  std::string out;
  // A failed popen returns the same empty string as a command that printed nothing.
  FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
  if (!p) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  pclose(p);
  return out;
}

// `command -v` prints something when the tool is found and nothing otherwise.
bool popplerInstalled() { return !commandOutput("command -v pdftotext").empty(); }

std::vector<Sheet> readSheets(const std::string& path) {
  std::vector<Sheet> sheets;
  std::istringstream lines(commandOutput("pdftotext -bbox '" + path + "' -"));
  for (std::string line; std::getline(lines, line);) {
    Sheet sheet;
    if (std::sscanf(line.c_str(), " <page width=\"%lf\" height=\"%lf\"", &sheet.width,
                    &sheet.height) == 2) {
      sheets.push_back(sheet);
      continue;
    }
    WordBox word;
    // sscanf does not count %n, so it can return 4 although the closing `">` did not match; textAt
    // then stays 0 and the line is passed over.
    int textAt = 0;
    if (!sheets.empty() &&
        std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n",
                    &word.left, &word.top, &word.right, &word.bottom, &textAt) == 4 &&
        textAt > 0) {
      const size_t end = line.find("</word>", size_t(textAt));
      word.text = line.substr(size_t(textAt),
                              end == std::string::npos ? std::string::npos : end - size_t(textAt));
      sheets.back().words.push_back(word);
    }
  }
  return sheets;
}

}  // namespace printer_pdf
