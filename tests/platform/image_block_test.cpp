// Image block files: the round trip through a file, putImage, and files that are not blocks.
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "platform/image_block.h"
#include "support/temp_folder.h"

namespace err = platform::err;

using testing_support::TempFolder;

namespace {
int loadError(const std::filesystem::path& file) {
  try {
    platform::loadImage(file);
  } catch (const platform::DosError& e) {
    return e.number;
  }
  return 0;
}
std::string bytesOf(const platform::ImageBlock& image) {
  const auto bytes = platform::encodeImage(image);
  return {bytes.begin(), bytes.end()};
}
}  // namespace

TEST_F(ConsoleTest, ImageRoundTripAndPut) {
  TempFolder tmp;
  platform::ImageBlock image{3, 2, {1, 2, 3, 4, 5, 15}};
  const auto file = tmp.write("INSIGNE.GRH", bytesOf(image));
  const platform::ImageBlock loaded = platform::loadImage(file);
  EXPECT_EQ(loaded.width, 3);
  EXPECT_EQ(loaded.height, 2);
  EXPECT_EQ(loaded.attributes, image.attributes);

  console.putImage({10, 20}, loaded);
  EXPECT_EQ(console.pixel(10, 20), 1);
  EXPECT_EQ(console.pixel(12, 21), 15);
  console.putImage({638, 479}, loaded);  // clipped at the corner
  EXPECT_EQ(console.pixel(638, 479), 1);
  EXPECT_EQ(console.pixel(639, 479), 2);
}

TEST(ImageBlockFile, MissingAndInvalidFiles) {
  TempFolder tmp;
  EXPECT_EQ(loadError(tmp.path / "NONE.GRH"), err::FileNotFound);
  const std::string good = bytesOf({2, 2, {0, 1, 2, 3}});
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short", "KVIB"},
      {"magic", "XVIB" + good.substr(4)},
      {"truncated", good.substr(0, good.size() - 1)},
      {"trailing", good + "x"},
      {"attribute", good.substr(0, good.size() - 1) + "\x10"},
      {"zero width", bytesOf({0, 2, {}})},
      {"over the buffer", bytesOf({320, 161, std::vector<std::uint8_t>(320 * 161)})},
  };
  for (const Case& c : cases) EXPECT_EQ(loadError(tmp.write(c.name, c.bytes)), err::BadImage) << c.name;
  // The largest block that fits the buffer is fine.
  EXPECT_EQ(loadError(tmp.write("full", bytesOf({320, 160, std::vector<std::uint8_t>(320 * 160)}))), 0);
}
