// The one wait over many sources: it returns when any of them delivers, honours the time-out
// and each source's own deadline, and survives a source that leaves while it is served.
#include "platform/base/event_wait.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose bytes are events.
class PipeSource : public platform::EventSource {
 public:
  PipeSource() { EXPECT_EQ(pipe(fds_), 0); }
  ~PipeSource() override {
    platform::removeEventSource(*this);
    close(fds_[0]);
    close(fds_[1]);
  }
  int descriptor() const override { return fds_[0]; }
  bool service(short revents) override {
    ++services;
    if (!(revents & POLLIN)) return false;
    char c;
    if (read(fds_[0], &c, 1) != 1) return false;
    got += c;
    if (leaveOnEvent) platform::removeEventSource(*this);
    return true;
  }
  void send(char c) { ASSERT_EQ(write(fds_[1], &c, 1), 1); }

  std::string got;
  int services = 0;
  bool leaveOnEvent = false;

 private:
  int fds_[2];
};

// Delivers on its own once its deadline has passed (a half-read key sequence, say).
class DeadlineSource : public platform::EventSource {
 public:
  explicit DeadlineSource(int ms) : due_(Clock::now() + std::chrono::milliseconds(ms)) {}
  ~DeadlineSource() override { platform::removeEventSource(*this); }
  int descriptor() const override { return -1; }
  int deadlineMs() const override {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due_ - Clock::now()).count();
    return fired ? -1 : int(std::max<long long>(0, left));
  }
  bool service(short) override {
    if (fired || Clock::now() < due_) return false;
    fired = true;
    return true;
  }
  bool fired = false;

 private:
  Clock::time_point due_;
};

int msSince(Clock::time_point t) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

TEST(EventWait, WithoutSourcesReturnsAtOnce) {
  auto start = Clock::now();
  EXPECT_FALSE(platform::waitForEvents(-1));
  EXPECT_LT(msSince(start), 50);
}

TEST(EventWait, ReturnsWhenAnySourceDelivers) {
  PipeSource a, b;
  platform::addEventSource(a);
  platform::addEventSource(b);
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    b.send('x');
  });
  EXPECT_TRUE(platform::waitForEvents(-1));
  sender.join();
  EXPECT_EQ(b.got, "x");
  EXPECT_EQ(a.got, "");
}

TEST(EventWait, TimesOutWithNothingDelivered) {
  PipeSource a;
  platform::addEventSource(a);
  auto start = Clock::now();
  EXPECT_FALSE(platform::waitForEvents(40));
  EXPECT_GE(msSince(start), 40);
  EXPECT_FALSE(platform::waitForEvents(0));
}

TEST(EventWait, ZeroTimeOutTakesWhatIsThere) {
  PipeSource a;
  platform::addEventSource(a);
  a.send('k');
  EXPECT_TRUE(platform::waitForEvents(0));
  EXPECT_EQ(a.got, "k");
}

TEST(EventWait, ASourceDeadlineWakesAnUnlimitedWait) {
  PipeSource quiet;
  DeadlineSource soon(30);
  platform::addEventSource(quiet);
  platform::addEventSource(soon);
  auto start = Clock::now();
  EXPECT_TRUE(platform::waitForEvents(-1));
  EXPECT_TRUE(soon.fired);
  EXPECT_GE(msSince(start), 29);
}

TEST(EventWait, ASourceMayLeaveWhileServed) {
  PipeSource leaving, staying;
  leaving.leaveOnEvent = true;
  platform::addEventSource(leaving);
  platform::addEventSource(staying);
  leaving.send('a');
  leaving.send('b');
  EXPECT_TRUE(platform::waitForEvents(0));
  EXPECT_EQ(leaving.got, "a");
  const int served = leaving.services;
  staying.send('c');
  EXPECT_TRUE(platform::waitForEvents(0));
  EXPECT_EQ(leaving.services, served);  // no longer asked
  EXPECT_EQ(staying.got, "c");
}

}  // namespace

namespace {
std::string gHooksRun;
void firstHook() { gHooksRun += '1'; }
void secondHook() { gHooksRun += '2'; }
}  // namespace

TEST(EventWait, EveryBeforeBlockingHookRunsBeforeAWaitThatMayBlock) {
  platform::addBeforeBlocking(firstHook);
  platform::addBeforeBlocking(secondHook);
  platform::addBeforeBlocking(firstHook);  // once is enough
  PipeSource source;
  platform::addEventSource(source);
  gHooksRun.clear();
  platform::waitForEvents(0);  // a look at what is there does not block
  EXPECT_EQ(gHooksRun, "");
  platform::waitForEvents(1);
  EXPECT_EQ(gHooksRun, "12");
  gHooksRun.clear();
  platform::beforeBlocking();
  EXPECT_EQ(gHooksRun, "12");
}
