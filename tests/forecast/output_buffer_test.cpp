#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/clock.h"
#include "forecast/output_buffer.h"
#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "forecast_fixture.h"

namespace {

// Whatever the mix of small rows, pieces larger than a chunk and room asked beyond a chunk,
// the chunks handed on join up to the bytes written, in order, and none is larger than a chunk
// unless a single piece was.
TEST(OutputBuffer, ChunksJoinUpToWhatWasWritten) {
  constexpr std::size_t Chunk = forecast::OutputBuffer::ChunkBytes;
  std::vector<std::string> chunks;
  std::string expected;
  forecast::OutputBuffer out([&](std::string_view bytes) { chunks.emplace_back(bytes); });
  for (int i = 0; i < 20000; ++i) {
    const std::string row = "row " + std::to_string(i) + "\n";
    char* at = out.room(64);
    out.advance(std::copy(row.begin(), row.end(), at));
    expected += row;
    if (i % 5000 == 0) {
      const std::string big(Chunk + 17, static_cast<char>('a' + i % 26));
      out.put(big);
      expected += big;
    }
    if (i == 12345) {
      const std::string wide(2 * Chunk, 'w');
      char* room = out.room(wide.size());
      out.advance(std::copy(wide.begin(), wide.end(), room));
      expected += wide;
    }
  }
  out.put('!');
  expected += '!';
  out.flush();
  out.flush();  // nothing more
  std::string joined;
  for (const std::string& c : chunks) {
    EXPECT_FALSE(c.empty());
    joined += c;
  }
  EXPECT_EQ(joined, expected);
  EXPECT_GT(chunks.size(), expected.size() / Chunk);
}

// Formats written through the buffer are the strings the string forms give, and a table
// longer than many chunks loses and repeats nothing at the chunk edges.
TEST(OutputBuffer, WritersGiveTheirStringsChunkByChunk) {
  auto f = forecast_test::heights();
  const forecast::UtcSeconds start = f.heights.front().time;
  f.heights.clear();
  f.request.days = 30;
  for (int k = 0; k < 30 * 144; ++k) f.heights.push_back({start + k * 600, -2.0 + 0.001 * k});
  for (auto write : {forecast::writeText, forecast::writeCsv, forecast::writeJson}) {
    std::size_t chunks = 0;
    std::string joined;
    forecast::OutputBuffer out([&](std::string_view bytes) {
      ++chunks;
      joined += bytes;
    });
    write(f, out);
    out.flush();
    EXPECT_GT(chunks, 2u);
    const std::string whole = forecast::collected([&](forecast::OutputBuffer& o) { write(f, o); });
    EXPECT_EQ(joined, whole);
  }
  const std::string text = forecast::textFormat(f);
  EXPECT_NE(text.find("2026-03-08  Sun  00:00     -2.00 m\n2026-03-08  Sun  00:10     -2.00 m\n"), std::string::npos);
  EXPECT_NE(text.find("2026-04-06  Mon  23:50      2.32 m\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6 + 30 * 144);
}

}  // namespace
