#pragma once
// Allocation for the screen library. It cannot go on without its memory, so a failure
// prints the given message on standard output and ends the program with status 1.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace screen {

[[noreturn]] void ExitOutOfMemory(const char* message);
std::unique_ptr<uint8_t[]> AllocateCellsOrExit(std::size_t bytes, const char* message);

}  // namespace screen
