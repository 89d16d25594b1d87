#include "platform/console.h"

#include <cstdio>

namespace platform {

void messageAt(int /*row*/, int /*col*/, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace platform
