#pragma once
// Reading the plan's text files line by line, with a bound on the line length so that no
// file content can make a reader hold or copy more than it expects.
#include <cstdio>
#include <string>
#include <string_view>

namespace common {

class TextLineReader {
 public:
  // Lines longer than maxLength (line end excluded) are reported as too long.
  TextLineReader(FILE* file, size_t maxLength) : file_(file), maxLength_(maxLength) {}

  enum Result { Line, End, TooLong, BadByte };
  // Reads the next line without its line end: LF, with any CRs before it (CR LF, CR CR LF),
  // or the end of the file, with any CRs before that. A line holding a NUL byte is a
  // BadByte; either fault consumes the rest of the line.
  Result next(std::string& line);
  int lineNumber() const { return lineNumber_; }  // 1-based number of the line last read

 private:
  FILE* file_;
  size_t maxLength_;
  int lineNumber_ = 0;
};

// Appends one line and the CR LF line end the suite's files use on disk.
void appendLine(std::string& text, std::string_view line);

}  // namespace common
