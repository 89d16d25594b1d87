#pragma once
// Opening the files the suite reads: work files, "plansupp.$$$", "info.dft", "briefer.cfg"
// and the databases. Only a regular file is read. A FIFO, a device or a directory under one of
// those names would block the open, never end, or read as empty, so it is refused at once
// and named for what it is.
#include <cstddef>
#include <cstdio>
#include <string>

namespace common {

struct OpenFailure {
  int error = 0;            // errno of an open that failed
  bool notRegular = false;  // it opened, but is no regular file
  bool tooLarge = false;    // a bounded read found more than its bound
};

// Opens path read-only; the descriptor of a regular file, or -1 with failure set.
int openRegularFile(const std::string& path, OpenFailure& failure);

// The same as a C stream in binary mode (the readers handle CR LF themselves); nullptr on
// failure.
std::FILE* openForReading(const std::string& path, OpenFailure& failure);
std::FILE* openForReading(const std::string& path);

// "%s: not a regular file" with the file's name.
std::string notRegularFile(const std::string& name);

// The whole of a small input (a configuration): a regular file of at most maxBytes, read
// no further than that even when it grows while being read. False with failure set when it
// cannot be opened, is no regular file, is larger (tooLarge) or a read fails (error).
bool readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text,
                     OpenFailure& failure);

// "%s: larger than %zu KB" with the file's name and the bound in whole kilobytes.
std::string fileTooLarge(const std::string& name, std::size_t maxBytes);

}  // namespace common
