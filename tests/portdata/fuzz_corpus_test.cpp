// Replays the fuzzers' corpora through the readers: every input must be read or refused with a
// DosError (the readers raise nothing else), and under the sanitizer build without a memory fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/fuzz_inputs.h"

namespace {

struct Corpus {
  const char* name;
  void (*run)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Corpus& c, std::ostream* os) { *os << c.name; }

class FuzzCorpus : public testing::TestWithParam<Corpus> {};

TEST_P(FuzzCorpus, EveryInputIsReadOrRefused) {
  const auto folder = std::filesystem::path(KORVANEL_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SCOPED_TRACE(entry.path().filename().string());
    GetParam().run(bytes.data(), bytes.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 10);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus,
                         testing::Values(Corpus{"constituent_file", portdata_fuzz::constituentFile},
                                         Corpus{"country_file", portdata_fuzz::countryFile},
                                         Corpus{"port_file", portdata_fuzz::portFile},
                                         Corpus{"harmonic_record", portdata_fuzz::harmonicRecord}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
