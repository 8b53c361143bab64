#pragma once
// The transport's worker pool: a fixed number of threads and a bounded queue of accepted
// connections.  When the queue is full the accepting thread waits, so further clients wait in
// the kernel's listen backlog instead of in memory.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace httpd {

class BoundedQueue : public httplib::TaskQueue {
 public:
  BoundedQueue(std::size_t workers, std::size_t capacity);
  ~BoundedQueue() override;

  void enqueue(std::function<void()> job) override;  // waits while the queue is full
  void shutdown() override;                           // runs what is queued, then joins

 private:
  void work();

  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable jobReady_, slotFree_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace httpd
