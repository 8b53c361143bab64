#include "heights/heights_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "heights/heights_report.h"
#include "heights/report_list.h"
#include "heights_fixture.h"
#include "shell/error_handling.h"
#include "support/screen_harness.h"

namespace heights {
namespace {

namespace fs = std::filesystem;
using testing_support::ScreenHarness;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Four waters on day 1 (one at a fraction of a minute), four on day 2, one on day 3.
void fillEvents(shell::SessionState& s) {
  const engine::TideEvent events[] = {{252.5, 4.56}, {630, 0.87},   {1000, 4.71}, {1375, 0.95}, {1570, 4.62},
                                      {1940.75, 0.91}, {2300, 4.8}, {2690, 1.02}, {2950, 4.5}};
  long k = 1;
  for (const engine::TideEvent& e : events) s.results.tideEvents[k++] = e;
}

void setReport(shell::SessionState& s, double startDay, double startTime, double endDay, double endTime,
               double interval) {
  s.reportParams.startDay = startDay, s.reportParams.startTime = startTime;
  s.reportParams.endDay = endDay, s.reportParams.endTime = endTime;
  s.reportParams.intervalMinutes = interval;
}

std::string heightsFileOf(shell::SessionState& s) {
  buildReportList(s);
  std::string bytes;
  platform::PrintChannel channel([&](std::string_view b) { bytes += b; });
  writeHeightsLines(s, channel);
  return bytes;
}

class HeightsFileContent : public ::testing::Test {
 protected:
  void SetUp() override {
    heights_test::setUpPort(s);
    heights_test::fillHeights(s);
    fillEvents(s);
  }
  shell::SessionState s;
};

TEST_F(HeightsFileContent, OneDayUpToMidnight) {
  setReport(s, 1, 2200, 2, 0, 60);
  s.results.heights[133] = 1.02, s.results.heights[139] = 1.31, s.results.heights[145] = 1.88;
  EXPECT_EQ(heightsFileOf(s),
            "0123SOMEPORT HEIGHTS IN METRES   DATE 05/06/1994  TIME ZONE GMT   \r\n"
            "05/06/1994 HW/LW    0412  4.56   1030  0.87   1640  4.71   2255  0.95\r\n"
            "05/06/1994,    2200, 1.02\r\n"
            "05/06/1994,    2300, 1.31\r\n"
            "06/06/1994,    0000, 1.88\r\n");
}

// 61 and 610 minutes are times whose fraction of an hour times 60 falls just short of the whole
// minute in binary (9.999999999999964 for 610); the hours x 100 added to it must absorb that, so
// the file shows 01:01 and 10:10 as the table does.
TEST_F(HeightsFileContent, EventTimesKeepTheirWholeMinutes) {
  s.results.tideEvents.fill({});
  s.results.tideEvents[1] = {61, 1.0};
  s.results.tideEvents[2] = {610, 2.0};
  s.results.tideEvents[3] = {1439.5, 1.5};
  s.results.tideEvents[4] = {1441, 1.1};
  setReport(s, 1, 2300, 1, 2300, 60);
  const std::string file = heightsFileOf(s);
  EXPECT_NE(file.find("\r\n05/06/1994 HW/LW    0101  1.00   1010  2.00   2359  1.50\r\n"), std::string::npos) << file;
}

TEST_F(HeightsFileContent, TwoDaysGiveTwoWaterLinesAndDatesFollowTheLabel) {
  s.options.dayCount = 2;
  s.portDetails.timeZone = -500;
  setReport(s, 1, 2230, 2, 100, 50);
  s.results.heights[136] = 2.5, s.results.heights[141] = 2.25;
  s.results.heights[146] = 1.999, s.results.heights[151] = -0.123;
  EXPECT_EQ(heightsFileOf(s),
            "0123SOMEPORT HEIGHTS IN METRES   DATE 05/06/1994  TIME ZONE -0500   \r\n"
            "05/06/1994 HW/LW    0412  4.56   1030  0.87   1640  4.71   2255  0.95\r\n"
            "06/06/1994 HW/LW    0210  4.62   0820  0.91   1420  4.80   2050  1.02\r\n"
            "05/06/1994,    2230, 2.50\r\n"
            "05/06/1994,    2320, 2.25\r\n"
            "06/06/1994,    0010, 2.00\r\n"
            "06/06/1994,    0100,-0.12\r\n");
}

TEST_F(HeightsFileContent, DaylightSavingEndsTheHeader) {
  s.options.daylightSavingMinutes = 60;
  s.portNumbers[1] = "0123 ";
  setReport(s, 1, 0, 1, 200, 60);
  EXPECT_EQ(heightsFileOf(s),
            "0123 SOMEPORT HEIGHTS IN METRES   DATE 05/06/1994  TIME ZONE GMT  PLUS  60 MINUTES DAYLIGHT SAVING TIME\r\n"
            "05/06/1994 HW/LW    0412  4.56   1030  0.87   1640  4.71   2255  0.95\r\n"
            "05/06/1994,    0000, 1.00\r\n"
            "05/06/1994,    0100, 1.10\r\n"
            "05/06/1994,    0200, 1.20\r\n");
}

TEST_F(HeightsFileContent, FeetScaleEveryHeight) {
  s.options.unitFactor = 3.28;
  setReport(s, 1, 2200, 2, 0, 60);
  s.results.heights[133] = 1.02, s.results.heights[139] = 1.31, s.results.heights[145] = 1.88;
  EXPECT_EQ(heightsFileOf(s),
            "0123SOMEPORT HEIGHTS IN FEET   DATE 05/06/1994  TIME ZONE GMT   \r\n"
            "05/06/1994 HW/LW    0412 14.96   1030  2.85   1640 15.45   2255  3.12\r\n"
            "05/06/1994,    2200, 3.35\r\n"
            "05/06/1994,    2300, 4.30\r\n"
            "06/06/1994,    0000, 6.17\r\n");
}

TEST_F(HeightsFileContent, StartUpReportWritesTwentyFourHeights) {
  setReport(s, 1, 0, 1, 2350, 60);
  const std::string bytes = heightsFileOf(s);
  std::size_t lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 26u);  // header, one water line, 24 heights; the day-2 label writes nothing
  EXPECT_TRUE(bytes.ends_with("05/06/1994,    2300, 3.30\r\n"));
}

TEST(HeightsFileName, DefaultDropsTheTrailingBlankOfThePortNumber) {
  shell::SessionState s;
  heights_test::setUpPort(s);
  EXPECT_EQ(defaultHeightsFileName(s), R"(C:\TIDEDATA\KV0123.OUT)");
  s.portNumbers[1] = "0123 ";
  EXPECT_EQ(defaultHeightsFileName(s), R"(C:\TIDEDATA\KV0123.OUT)");
}

// The dialogue, run on a report built from the start-up parameters.
class HeightsFileDialogue : public ::testing::Test {
 protected:
  std::unique_ptr<ScreenHarness> harness(const std::string& keys, testing_support::HarnessOptions options = {}) {
    auto h = std::make_unique<ScreenHarness>(keys, options);
    heights_test::setUpPort(h->state);
    heights_test::fillHeights(h->state);
    fillEvents(h->state);
    fs::create_directories(h->driveC() / "TIDEDATA");
    buildReportList(h->state);
    return h;
  }
  static const char* header() { return "0123SOMEPORT HEIGHTS IN METRES   DATE 05/06/1994  TIME ZONE GMT   \r\n"; }
};

TEST_F(HeightsFileDialogue, EnterWritesTheDefaultFileAndReplacesAnOldOne) {
  auto h = harness("ENTER");
  const fs::path file = h->driveC() / "TIDEDATA" / "KV0123.OUT";
  writeFile(file, "an older file\r\n");
  ASSERT_TRUE(h->run(writeHeightsFile));
  EXPECT_EQ(h->text(11, 5, 45), R"(Default filename is :- C:\TIDEDATA\KV0123.OUT)");
  EXPECT_EQ(h->text(15, 5, 44), R"(Output file C:\TIDEDATA\KV0123.OUT complete.)");
  EXPECT_TRUE(readFile(file).starts_with(header()));
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(HeightsFileDialogue, CapitalEEscapesAndSmallEIsAName) {
  auto h = harness(R"("E" ENTER)");
  ASSERT_TRUE(h->run(writeHeightsFile));
  EXPECT_FALSE(fs::exists(h->driveC() / "TIDEDATA" / "KV0123.OUT"));
  EXPECT_EQ(h->text(15, 5, 20), "? E                 ");

  auto h2 = harness(R"("e" ENTER)");
  ASSERT_TRUE(h2->run(writeHeightsFile));
  EXPECT_TRUE(readFile(h2->root() / "e").starts_with(header()));
  EXPECT_EQ(h2->text(15, 5, 22), "Output file e complete");
}

// F on the first page of the report, then the typed name; the error stops the script at its
// "press any key" wait.
std::string fileKeys(const std::string& name) { return "ENTER F \"" + name + "\" ENTER"; }

TEST_F(HeightsFileDialogue, MissingFolderShowsTheHeightsMessage) {
  auto h = harness(fileKeys(R"(C:\NOWHERE\KV.OUT)"));
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(16, 5, 22), "Error detected. -  76 ");
  EXPECT_EQ(h->text(18, 5, 39), "Incorrect drive, check and reselect F5.");
  EXPECT_EQ(h->text(28, 5, 38), " Press any key to return to main menu.");
  EXPECT_FALSE(fs::exists(h->driveC() / "NOWHERE"));
}

// A folder the program cannot write into, holding an older heights file.  As root, file
// permissions do not bind, so a read-only mount stands in for a write-protected disc.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const fs::path& dir, const std::string& oldFile) : dir_(dir) {
    fs::create_directories(dir);
    if (::geteuid() == 0) {
      if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return;
      mounted_ = true;
      writeFile(dir / "KV0123.OUT", oldFile);
      ready_ = ::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    } else {
      writeFile(dir / "KV0123.OUT", oldFile);
      fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
      ready_ = true;
    }
  }
  ~ReadOnlyFolder() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool ready() const { return ready_; }
  bool writeProtected() const { return mounted_; }

 private:
  fs::path dir_;
  bool mounted_ = false, ready_ = false;
};

TEST_F(HeightsFileDialogue, ReadOnlyFolderKeepsTheOlderFileAndReturnsToTheMenu) {
  auto h = harness(fileKeys(R"(C:\TIDEDATA\KV0123.OUT)") + " X");
  const fs::path dir = h->driveC() / "TIDEDATA";
  ReadOnlyFolder folder(dir, "an older file\r\n");
  if (!folder.ready()) GTEST_SKIP() << "cannot make a read-only folder here";

  EXPECT_THROW(h->run(runHeightsReport), shell::ReturnToMainMenu);
  EXPECT_EQ(readFile(dir / "KV0123.OUT"), "an older file\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // The message, seen on a second run that stops at its key wait.
  auto h2 = harness(fileKeys(R"(C:\TIDEDATA\KV0123.OUT)"));
  ReadOnlyFolder folder2(h2->driveC() / "TIDEDATA", "an older file\r\n");
  ASSERT_TRUE(folder2.ready());
  EXPECT_FALSE(h2->run(runHeightsReport));
  if (folder2.writeProtected()) {
    EXPECT_EQ(h2->text(16, 5, 22), "Error detected. -  70 ");
    EXPECT_EQ(h2->text(18, 5, 44), "Disc write protected, check and reselect F5.");
  } else {
    EXPECT_EQ(h2->text(16, 5, 18), "Error detected. - ");
  }
}

}  // namespace
}  // namespace heights
