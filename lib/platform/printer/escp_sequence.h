#pragma once
// The ESC sequences of the common ESC/P printer codes, as set-up bytes ("print.set") bring
// them. The renderer skips them whole: an ESC's parameter bytes must not print as text.
#include <cstddef>
#include <string_view>

namespace platform::printer {

// The length of the ESC sequence at the start of bytes (bytes[0] is ESC): ESC, its code and
// its parameters (and the data of bit images and tables). An unknown code gives 1: only the
// ESC is consumed and the code prints as what it is. A sequence cut off by the end of the
// stream is consumed to the end. Never more than bytes.size().
std::size_t escSequenceLength(std::string_view bytes);

}  // namespace platform::printer
