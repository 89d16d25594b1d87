#include "screen/memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "screen/library_state.h"

void ExitOutOfMemory(const char* message) {
  std::fputs(message, stdout);
  std::fflush(stdout);
  std::exit(1);
}

uint8_t* AllocateCellsOrExit(std::size_t bytes, const char* message) {
  uint8_t* cells = libraryState().failAllocations ? nullptr : new (std::nothrow) uint8_t[bytes];
  if (!cells) ExitOutOfMemory(message);
  return cells;
}
