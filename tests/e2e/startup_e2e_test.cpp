#include <png.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "run_binary.h"

namespace {

// The RGB of one pixel of a PNG written by --screenshot.
std::array<int, 3> pngPixel(const std::filesystem::path& file, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {-1, -1, -1};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  const png_byte* p = &pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return {p[0], p[1], p[2]};
}

}  // namespace

TEST(StartUpRun, MainMenuOverTheWelcomeText) {
  e2e::Run run;
  ASSERT_EQ(run.exec("--today 1999-12-31 --keys 'N SPACE SPACE' --screen-dump d.txt --screenshot s.png"), 0)
      << run.file("err.txt");
  const std::string dump = run.file("d.txt");
  ASSERT_EQ(dump.size(), 30u * 81u);
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(dump[r * 81 - 1], '\n');
  EXPECT_EQ(run.dumpRow("d.txt", 7).substr(28, 19), "Welcome to KORVANEL");
  EXPECT_EQ(run.dumpRow("d.txt", 10).substr(6, 44), "This program runs in colour on a VGA screen.");
  EXPECT_EQ(run.dumpRow("d.txt", 3).substr(2, 8), "KV-TP 1.");
  EXPECT_EQ(run.dumpRow("d.txt", 4).substr(16, 20), "KORVANEL Version 1.1");
  EXPECT_EQ(run.dumpRow("d.txt", 17).substr(21, 24), "F1 to select input data.");
  EXPECT_EQ(run.dumpRow("d.txt", 23).substr(21, 13), "F10 for help.");
  const auto background = pngPixel(run.dir() / "s.png", 320, 470);
  EXPECT_EQ(background, (std::array<int, 3>{0, 0, 162}));
}

TEST(StartUpRun, RefusalThenEndScreen) {
  e2e::Run run;
  ASSERT_EQ(run.exec("--keys 'N SPACE SPACE F2' --screen-dump a.txt"), 0);
  EXPECT_EQ(run.dumpRow("a.txt", 24).substr(4, 27), "NO INPUT DATA YET SELECTED.");
  ASSERT_EQ(run.exec("--keys 'N SPACE SPACE F2 F8 F8' --screen-dump b.txt"), 0);
  EXPECT_EQ(run.dumpRow("b.txt", 12).substr(25, 29), "E N D    O F    P R O G R A M");
}

TEST(StartUpRun, PrinterTestAndOffLinePrinter) {
  e2e::Run run;
  ASSERT_EQ(run.exec("--keys 'Y SPACE' --printer p.out --screen-dump a.txt"), 0);
  EXPECT_EQ(run.file("p.out"), "\r\n");
  ASSERT_EQ(run.exec("--keys 'Y SPACE' --printer off --screen-dump b.txt"), 0);
  EXPECT_EQ(run.dumpRow("b.txt", 3).substr(34, 19), "Error with printer;");
  EXPECT_EQ(run.dumpRow("b.txt", 4).substr(0, 42), "Ensure printer is switched on and on-line.");
}

TEST(StartUpRun, NoDisplayForTheWindowSaysSoAndEnds) {
  e2e::Run run;
  EXPECT_EQ(run.execWithoutDisplay("--screen-dump d.txt"), 1);
  EXPECT_EQ(run.dumpRow("d.txt", 1).substr(0, 19), "NOT A VGA SCREEN!!!");
  const std::string err = run.file("err.txt");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST(StartUpRun, CommandLineErrorsAreStatusTwo) {
  e2e::Run run;
  EXPECT_EQ(run.exec("--keys 'F11'"), 2);
  EXPECT_NE(run.file("err.txt").find("F11"), std::string::npos);
  EXPECT_EQ(run.exec("--bogus"), 2);
  EXPECT_EQ(run.exec("--today 1999-13-01"), 2);
  EXPECT_EQ(run.exec("--drive C"), 2);
}
