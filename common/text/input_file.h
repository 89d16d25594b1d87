#pragma once
// Opening the files the suite reads: work files, "plansupp.$$$", "info.dft" and the
// databases. Only a regular file is read. A FIFO, a device or a directory under one of
// those names would block the open, never end, or read as empty, so it is refused at once
// and named for what it is.
#include <cstdio>
#include <string>

namespace common {

struct OpenFailure {
  int error = 0;            // errno of an open that failed
  bool notRegular = false;  // it opened, but is no regular file
};

// Opens path read-only; the descriptor of a regular file, or -1 with failure set.
int openRegularFile(const std::string& path, OpenFailure& failure);

// The same as a C stream in binary mode (the readers handle CR LF themselves); nullptr on
// failure.
std::FILE* openForReading(const std::string& path, OpenFailure& failure);
std::FILE* openForReading(const std::string& path);

// "%s: not a regular file" with the file's name.
std::string notRegularFile(const std::string& name);

}  // namespace common
