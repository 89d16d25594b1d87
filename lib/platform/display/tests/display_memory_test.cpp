// The shared display memory object and the keyboard buffer of the memory-only display.
#include "platform/display/display_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/display/display.h"

namespace {

using platform::DisplayMemory;

// Runs body in a child process (the display memory is per process) and gives its status.
template <typename Body>
int inChild(Body body) {
  // The child leaves through _exit, which skips exit handlers and does not flush the stdio buffers
  // copied from the parent, so gtest's output is not written twice.
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int st = 0;
  waitpid(pid, &st, 0);
  // Adding 100 keeps a death by signal apart from the small codes the bodies return: a SIGSEGV,
  // signal 11, gives 111.
  return WIFEXITED(st) ? WEXITSTATUS(st) : 100 + WTERMSIG(st);
}

TEST(DisplayMemory, ObjectIsSharedWithChildren) {
  int fd = platform::createDisplayObject();
  // Descriptors 0 to 2 are the standard streams, so the object has to lie above them.
  ASSERT_GE(fd, 3);
  DisplayMemory* m = platform::mapDisplayObject(fd);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cells[0].ch, ' ');
  EXPECT_EQ(m->cells[0].attr, 7);
  EXPECT_EQ(m->shapeStart, 6);
  // fork carries the descriptor over and the variable tells the child its number. inherited starts
  // false, so the call itself has to set it.
  int status = inChild([fd] {
    setenv(platform::kDisplayFdEnv, std::to_string(fd).c_str(), 1);
    bool inherited = false;
    if (!platform::useSharedDisplay(inherited) || !inherited) return 1;
    // Cell 81 is the second column of the second row (1 * 80 + 1). The parent sees it through its
    // own mapping only if both map the same object.
    platform::displayMemory().cells[81] = platform::Cell{'Q', 0x4E};
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(m->cells[81].ch, 'Q');
  EXPECT_EQ(m->cells[81].attr, 0x4E);
  munmap(m, sizeof *m);
  close(fd);
}

TEST(DisplayMemory, OnlyDisplayObjectsAreMapped) {
  EXPECT_EQ(platform::mapDisplayObject(-1), nullptr);
  int small = memfd_create("small", 0);
  ASSERT_EQ(ftruncate(small, 100), 0);
  EXPECT_EQ(platform::mapDisplayObject(small), nullptr);
  int blank = memfd_create("blank", 0);
  ASSERT_EQ(ftruncate(blank, sizeof(DisplayMemory)), 0);
  EXPECT_EQ(platform::mapDisplayObject(blank), nullptr);  // no magic
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  EXPECT_EQ(platform::mapDisplayObject(p[0]), nullptr);
  for (int fd : {small, blank, p[0], p[1]}) close(fd);
}

TEST(DisplayMemory, UnusableEnvironmentGivesANewObject) {
  int blank = memfd_create("blank", 0);
  ASSERT_EQ(ftruncate(blank, sizeof(DisplayMemory)), 0);
  // The list mixes text that is no number, the standard streams, a negative number, 2^31 (one more
  // than an int holds), a digit with a letter after it, and a descriptor whose object has no
  // magic.
  const std::string values[] = {
      "", "abc", "1", "2", "-3", "2147483648", "7x", std::to_string(blank), "999"};
  for (const std::string& value : values) {
    // Each value gets its own child, so neither the variable nor the memory attached for one value
    // reaches the next.
    int status = inChild([&] {
      setenv(platform::kDisplayFdEnv, value.c_str(), 1);
      platform::displayMemory().cells[0].ch = 'K';  // drawn before attaching
      // Starts true, so that the call has to clear it.
      bool inherited = true;
      if (!platform::useSharedDisplay(inherited) || inherited) return 1;
      // The variable must now name the new object, or programs started later could not find it.
      // The 'K' drawn earlier must have been carried into it, which code 3 reports on.
      const char* named = std::getenv(platform::kDisplayFdEnv);
      if (named == nullptr || platform::mapDisplayObject(std::atoi(named)) == nullptr) return 2;
      return platform::displayMemory().cells[0].ch == 'K' ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "'" << value << "'";
  }
  close(blank);
}

TEST(Keyboard, InjectedWordsComeInOrderAndAnEmptyBufferNeverBlocks) {
  platform::displayReset();
  EXPECT_FALSE(platform::keyWaiting());
  platform::injectKeyWords({0x3B00, 0x2D00});
  platform::pushKeyWord(0x1C0D);
  EXPECT_TRUE(platform::keyWaiting());
  EXPECT_EQ(platform::readKeyWord(), 0x3B00);
  EXPECT_EQ(platform::readKeyWord(), 0x2D00);
  EXPECT_EQ(platform::readKeyWord(), 0x1C0D);
  ::testing::internal::CaptureStderr();
  // An empty buffer yields Esc (scan code 01, character 1B) and a line on stderr instead of
  // waiting.
  EXPECT_EQ(platform::readKeyWord(), 0x011B);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "keyboard buffer empty\n");
}

TEST(Display, ResetGivesThePowerOnState) {
  platform::displayReset();
  platform::cells()[5] = platform::Cell{'x', 0x1F};
  platform::setCursor(3, 4);
  platform::setCursorShape(32, 0);
  platform::mouse().log[0].presses = 3;
  platform::pushKeyWord(1);
  platform::displayReset();
  EXPECT_EQ(platform::cells()[5].ch, ' ');
  int r, c;
  platform::getCursor(r, c);
  // One number checks both: the earlier position (3, 4) would give 304.
  EXPECT_EQ(r * 100 + c, 0);
  uint8_t start, end;
  platform::getCursorShape(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(platform::mouse().log[0].presses, 0);
  EXPECT_EQ(platform::mouse().visible, 0);
  EXPECT_FALSE(platform::keyWaiting());
  EXPECT_FALSE(platform::displayHasTerminal());
}

}  // namespace
