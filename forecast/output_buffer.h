#pragma once
// Where a writer puts its bytes: one buffer of ChunkBytes, handed on whole each time it fills.
// A year of heights is megabytes; a chunk that is reused stays in the cache and costs no page
// faults, where a string of the whole output would be touched fresh and copied again.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forecast {

class OutputBuffer {
 public:
  static constexpr std::size_t ChunkBytes = 64 * 1024;
  using Sink = std::function<void(std::string_view)>;

  explicit OutputBuffer(Sink sink);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Where to write up to `bytes` more; say where they end with advance().
  char* room(std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - end_) < bytes) makeRoom(bytes);
    return end_;
  }
  void advance(char* end) { end_ = end; }

  void put(std::string_view text);
  void put(char c) { *room(1) = c, ++end_; }
  // Hands the bytes so far to the sink.  The owner calls it once more at the end.
  void flush();

 private:
  void makeRoom(std::size_t bytes);

  Sink sink_;
  std::unique_ptr<char[]> chunk_;
  char* end_;
  char* limit_;
};

// The whole output of `write` as one string, for those who want it so (the server, tests).
std::string collected(const std::function<void(OutputBuffer&)>& write);

}  // namespace forecast
