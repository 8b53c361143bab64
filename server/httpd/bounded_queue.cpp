#include "server/httpd/bounded_queue.h"

namespace httpd {

BoundedQueue::BoundedQueue(std::size_t workers, std::size_t capacity) : capacity_(capacity) {
  threads_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

BoundedQueue::~BoundedQueue() { shutdown(); }

void BoundedQueue::enqueue(std::function<void()> job) {
  {
    std::unique_lock lock(mutex_);
    slotFree_.wait(lock, [this] { return jobs_.size() < capacity_ || stopping_; });
    jobs_.push_back(std::move(job));
  }
  jobReady_.notify_one();
}

void BoundedQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobReady_.notify_all();
  slotFree_.notify_all();
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

void BoundedQueue::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) return;  // stopping, and nothing left to answer
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    slotFree_.notify_one();
    try {
      job();
    } catch (...) {
      // The library answers a failing handler itself; whatever escapes it (memory exhausted)
      // ends that connection, not the worker.
    }
  }
}

}  // namespace httpd
