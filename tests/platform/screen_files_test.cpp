// The screen written to files: the text dump, the PNG, and the headless snapshots.
#include <png.h>

#include "console_fixture.h"
#include "support/temp_folder.h"

using testing_support::TempFolder;

namespace {
std::vector<std::uint8_t> readPng(const std::filesystem::path& file, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rgb;
}
}  // namespace

TEST_F(ConsoleTest, ScreenDumpIs30LinesOf80Bytes) {
  TempFolder tmp;
  console.printAt(3, 3, "TITLE");
  console.printAt(30, 80, "ab");  // the last cell of the screen, then a wrap that scrolls
  platform::writeScreenDump(console, tmp.path / "d.txt");
  const std::string dump = TempFolder::read(tmp.path / "d.txt");
  ASSERT_EQ(dump.size(), 30u * 81u);
  for (int row = 0; row < 30; ++row) EXPECT_EQ(dump[row * 81 + 80], '\n') << row;
  EXPECT_EQ(dump.substr(1 * 81, 80), "  TITLE" + std::string(73, ' '));  // row 3 moved up
  EXPECT_EQ(dump.substr(28 * 81 + 78, 2), " a");
  EXPECT_EQ(dump.substr(29 * 81, 2), "b ");
}

TEST_F(ConsoleTest, ScreenshotShowsSixBitLevelsAsEightBit) {
  TempFolder tmp;
  console.setPalette(0, 0, 0, 40);
  console.setPalette(3, 20, 21, 63);
  console.drawLine({5, 7}, {5, 7}, 3);
  platform::writeScreenshot(console, tmp.path / "s.png");
  int width = 0, height = 0;
  const auto rgb = readPng(tmp.path / "s.png", width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{0, 0, 162}));
  const std::size_t at = (7 * 640 + 5) * 3;
  EXPECT_EQ((std::vector<int>{rgb[at], rgb[at + 1], rgb[at + 2]}), (std::vector<int>{81, 85, 255}));
}

TEST_F(ConsoleTest, ScreenshotIsASixteenColourPaletteImageOfTheSamePixels) {
  TempFolder tmp;
  for (int a = 0; a < 16; ++a) console.drawLine({a * 40.0, 0}, {a * 40.0 + 39, 479}, a, platform::Shape::FilledBox);
  console.printAt(5, 5, "TIDES");
  console.drawCircle({320, 240}, 100, 14, 0, 0, 1);
  console.setPalette(5, 1, 2, 3);
  platform::writeScreenshot(console, tmp.path / "s.png");

  const std::string bytes = TempFolder::read(tmp.path / "s.png");
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_PALETTE);  // IHDR colour type
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (tmp.path / "s.png").c_str()));
  EXPECT_EQ(image.colormap_entries, 16u);
  png_image_free(&image);

  int width = 0, height = 0;
  EXPECT_EQ(readPng(tmp.path / "s.png", width, height), console.rgbImage());
}

TEST_F(ConsoleTest, HeadlessSnapsOnTheWayAndRecordsTones) {
  TempFolder tmp;
  frontend = platform::HeadlessFrontend(platform::parseKeyScript("SNAP a SNAP", false), tmp.path);
  console.printAt(1, 1, "first");
  EXPECT_EQ(console.waitKey(), "a");
  console.printAt(1, 1, "second");
  EXPECT_THROW(console.waitKey(), platform::StopProgram);
  EXPECT_EQ(TempFolder::read(tmp.path / "snap-01.txt").substr(0, 5), "first");
  EXPECT_EQ(TempFolder::read(tmp.path / "snap-02.txt").substr(0, 6), "second");
  EXPECT_TRUE(std::filesystem::exists(tmp.path / "snap-02.png"));

  console.tone(384, 5);
  ASSERT_EQ(frontend.tones().size(), 1u);
  EXPECT_EQ(frontend.tones()[0].hertz, 384);
  EXPECT_DOUBLE_EQ(frontend.tones()[0].seconds, 5 / 18.2);
}
