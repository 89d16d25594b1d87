/*
 * Allocates without exceptions and turns a null result, real or forced by failAllocations, into a
 * message and the program's end.
 */
#include "screen/memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "screen/library_state.h"

namespace screen {

void ExitOutOfMemory(const char* message) {
  std::fputs(message, stdout);
  std::fflush(stdout);
  std::exit(1);
}

std::unique_ptr<uint8_t[]> AllocateCellsOrExit(std::size_t bytes, const char* message) {
  // The bytes are not initialised, so they must be written before they are read.
  uint8_t* cells = libraryState().failAllocations ? nullptr : new (std::nothrow) uint8_t[bytes];
  if (!cells) ExitOutOfMemory(message);
  return std::unique_ptr<uint8_t[]>(cells);
}

}  // namespace screen
