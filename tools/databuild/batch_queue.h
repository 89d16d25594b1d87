#pragma once
// Batches of records handed from one thread to the next, in order and with at most a few
// waiting, so the thread before runs ahead by no more than those.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace databuild {

template <typename Batch>
class BatchQueue {
 public:
  explicit BatchQueue(std::size_t waiting) : waiting_(waiting) {}

  // Hands a batch on, waiting for room; false once the taker has stopped.
  bool push(Batch batch) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stopped_ || batches_.size() < waiting_; });
    if (stopped_) return false;
    batches_.push_back(std::move(batch));
    ready_.notify_one();
    return true;
  }
  // No more batches come.
  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_one();
  }
  // The next batch; false once the queue is closed and empty.
  bool pop(Batch& batch) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return closed_ || !batches_.empty(); });
    if (batches_.empty()) return false;
    batch = std::move(batches_.front());
    batches_.pop_front();
    room_.notify_one();
    return true;
  }
  // The taker takes no more: a push waiting or to come returns false.
  void stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    room_.notify_all();
  }

 private:
  const std::size_t waiting_;
  std::mutex mutex_;
  std::condition_variable room_, ready_;
  std::deque<Batch> batches_;
  bool closed_ = false, stopped_ = false;
};

}  // namespace databuild
