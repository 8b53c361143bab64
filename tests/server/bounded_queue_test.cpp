// The transport's worker pool on its own: every job runs, the queue never holds more than its
// bound (the one who enqueues waits instead), and shutdown finishes what was queued.
#include "server/httpd/bounded_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>

namespace {

TEST(BoundedQueue, TheEnqueuerWaitsWhileTheQueueIsFullAndEveryJobRuns) {
  constexpr int Workers = 2, Capacity = 3, Jobs = 50;
  std::atomic<int> ran{0}, enqueued{0};
  std::latch release(1);
  {
    httpd::BoundedQueue queue(Workers, Capacity);
    std::thread producer([&] {
      for (int i = 0; i < Jobs; ++i) {
        queue.enqueue([&] {
          release.wait();
          ++ran;
        });
        ++enqueued;
      }
    });
    // Two jobs are held by the workers, three wait in the queue; the sixth enqueue waits.
    for (int wait = 0; wait < 250 && enqueued.load() < Workers + Capacity; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(enqueued.load(), Workers + Capacity);
    EXPECT_EQ(ran.load(), 0);
    release.count_down();
    producer.join();
    queue.shutdown();
  }
  EXPECT_EQ(ran.load(), Jobs);
}

TEST(BoundedQueue, ShutdownRunsWhatIsQueuedThenJoins) {
  std::atomic<int> ran{0};
  httpd::BoundedQueue queue(1, 10);
  for (int i = 0; i < 10; ++i)
    queue.enqueue([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++ran;
    });
  queue.shutdown();
  EXPECT_EQ(ran.load(), 10);
}

}  // namespace
