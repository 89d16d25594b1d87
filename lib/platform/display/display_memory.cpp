#include "platform/display/display_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {
DisplayMemory* gMemory = nullptr;
DisplayMemory gLocal;  // used until (or instead of) a shared object
}  // namespace

void invalidateShadow(DisplayMemory& m) {
  m.shadowValid = 0;
  m.shownCursorVisible = 0xff;
  m.termRow = m.termCol = -1;
  m.shownAttr = kUnknownAttr;
}

void resetDisplayMemory(DisplayMemory& m) {
  std::memset(&m, 0, sizeof m);
  m.magic = kDisplayMagic;
  m.version = kDisplayVersion;
  for (Cell& c : m.cells) c = Cell{' ', 0x07};
  m.shapeStart = 6;  // the colour adapter's underline cursor
  m.shapeEnd = 7;
  m.mouse.maxX = kCols * 8 - 8;
  m.mouse.maxY = kRows * 8 - 8;
  invalidateShadow(m);
}

DisplayMemory& displayMemory() {
  if (!gMemory) {
    resetDisplayMemory(gLocal);
    gMemory = &gLocal;
  }
  return *gMemory;
}

int createDisplayObject() {
  int fd = memfd_create("navsuite-display", 0);
  if (fd < 0) return -1;
  if (ftruncate(fd, sizeof(DisplayMemory)) != 0) {
    close(fd);
    return -1;
  }
  void* p = mmap(nullptr, sizeof(DisplayMemory), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) {
    close(fd);
    return -1;
  }
  resetDisplayMemory(*static_cast<DisplayMemory*>(p));
  munmap(p, sizeof(DisplayMemory));
  return fd;
}

DisplayMemory* mapDisplayObject(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size != off_t(sizeof(DisplayMemory)))
    return nullptr;
  void* p = mmap(nullptr, sizeof(DisplayMemory), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return nullptr;
  auto* m = static_cast<DisplayMemory*>(p);
  if (m->magic != kDisplayMagic || m->version != kDisplayVersion) {
    munmap(p, sizeof(DisplayMemory));
    return nullptr;
  }
  return m;
}

int fdFromEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return -1;
  int fd = -1;
  const char* end = v + std::strlen(v);
  auto [p, ec] = std::from_chars(v, end, fd);
  if (ec != std::errc() || p != end || fd < 3) return -1;  // never the standard streams
  return fd;
}

bool inheritedDisplayAvailable() {
  DisplayMemory* m = mapDisplayObject(fdFromEnv(kDisplayFdEnv));
  if (m == nullptr) return false;
  munmap(m, sizeof(DisplayMemory));
  return true;
}

bool useSharedDisplay(bool& inherited) {
  inherited = false;
  if (gMemory != nullptr && gMemory != &gLocal) return true;
  if (DisplayMemory* m = mapDisplayObject(fdFromEnv(kDisplayFdEnv))) {
    gMemory = m;
    inherited = true;
    return true;
  }
  int fd = createDisplayObject();
  if (fd < 0) return false;
  DisplayMemory* m = mapDisplayObject(fd);
  if (m == nullptr) {
    close(fd);
    return false;
  }
  // Keep what the program drew before it attached.
  std::memcpy(m, &displayMemory(), sizeof(DisplayMemory));
  invalidateShadow(*m);
  gMemory = m;
  setenv(kDisplayFdEnv, std::to_string(fd).c_str(), 1);
  return true;
}

}  // namespace platform
