#include "forecast/output_buffer.h"

#include <cstring>

namespace forecast {

OutputBuffer::OutputBuffer(Sink sink)
    : sink_(std::move(sink)), chunk_(new char[ChunkBytes]), end_(chunk_.get()), limit_(chunk_.get() + ChunkBytes) {}

void OutputBuffer::put(std::string_view text) {
  if (text.size() <= ChunkBytes) {
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    end_ = at + text.size();
    return;
  }
  flush();
  sink_(text);
}

// A chunk larger than ChunkBytes only for a single piece larger than that.
void OutputBuffer::makeRoom(std::size_t bytes) {
  flush();
  if (static_cast<std::size_t>(limit_ - end_) >= bytes) return;
  chunk_.reset(new char[bytes]);
  end_ = chunk_.get();
  limit_ = end_ + bytes;
}

void OutputBuffer::flush() {
  if (end_ == chunk_.get()) return;
  sink_(std::string_view(chunk_.get(), static_cast<std::size_t>(end_ - chunk_.get())));
  end_ = chunk_.get();
}

std::string collected(const std::function<void(OutputBuffer&)>& write) {
  std::string text;
  OutputBuffer out([&](std::string_view bytes) { text.append(bytes); });
  write(out);
  out.flush();
  return text;
}

}  // namespace forecast
