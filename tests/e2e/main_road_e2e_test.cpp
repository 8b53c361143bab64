// The main road through the program, on a data directory made for the test: F1 chooses a port,
// F2 confirms the date, F3 predicts and shows the graph and the table, F5 writes the heights
// file.
#include <gtest/gtest.h>

#include "run_binary.h"
#include "tools/datafiles/datafiles_writer.h"

namespace {

// Two made-up ports with a few real constituents (O1 11, K1 20, M2 52, S2 61 of the bundled
// constituent table).
void writeDataSet(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  std::filesystem::copy_file(KORVANEL_SOURCE_DIR "/data/TIDEDATA/XD.DAT", directory / "XD.DAT");
  datafiles::PortConstants a;
  a.numberText = "0001 ";
  a.countryCode = 250;
  a.latitude = 4830;
  a.longitude = -430;
  a.timeZone = -100;
  a.heightMeanLevelMm = a.eventMeanLevelMm = 4000;
  a.heights = {{52, 2000, 1000}, {61, 700, 1400}, {20, 80, 700}, {11, 60, 3200}};
  datafiles::PortConstants b = a;
  b.numberText = "0002 ";
  b.countryCode = 826;
  b.latitude = -3345;
  b.longitude = 15112;
  b.timeZone = -1000;
  b.heights = {{52, 500, 800}, {61, 120, 900}, {20, 250, 200}, {11, 150, 3100}};
  datafiles::writeFile(directory / "CC.DAT", datafiles::countryFileText({{250, "FRANCE"}, {826, "TESTLAND"}}));
  datafiles::writeFile(directory / "PD.DAT", datafiles::portFileText({{"0001 ", "ALPHA"}, {"0002 ", "BRAVO"}}));
  datafiles::writeFile(directory / "HC.DAT", datafiles::harmonicFileBytes({a, b}));
}

}  // namespace

TEST(MainRoad, ChosenPortOnTheMenuThenGraphTableAndHeightsFile) {
  e2e::Run run;
  writeDataSet(run.dir() / "disc" / "TIDEDATA");
  const std::string start = "--today 2026-12-22 --drive C:=disc ";

  ASSERT_EQ(run.exec(start + "--keys 'N SPACE SPACE F1 ENTER N \"0002\" ENTER' --screen-dump menu.txt"), 0);
  EXPECT_EQ(run.dumpRow("menu.txt", 6).substr(20, 23), "Current selection BRAVO");
  EXPECT_EQ(run.dumpRow("menu.txt", 8).substr(14, 18), "PORT NUMBER  0002 ");
  EXPECT_EQ(run.dumpRow("menu.txt", 9).substr(14, 39), "POSITION     LAT 33 45 S  LONG 151 12 E");
  EXPECT_EQ(run.dumpRow("menu.txt", 10).substr(14, 21), "COUNTRY      TESTLAND");
  EXPECT_EQ(run.dumpRow("menu.txt", 11).substr(14, 18), "TIME ZONE    -1000");

  const std::string road = "N SPACE SPACE F1 ENTER N \"0002\" ENTER F2 ENTER F3";
  ASSERT_EQ(run.exec(start + "--keys '" + road + "' --screen-dump graph.txt"), 0);
  EXPECT_EQ(run.dumpRow("graph.txt", 1).substr(2, 5), "BRAVO");
  EXPECT_EQ(run.dumpRow("graph.txt", 3).substr(3, 14), "Tue 22/12/2026");

  ASSERT_EQ(run.exec(start + "--keys '" + road + " ENTER' --screen-dump table.txt"), 0);
  EXPECT_EQ(run.dumpRow("table.txt", 9).substr(22, 29), "HIGH AND LOW WATERS (METRES).");
  EXPECT_EQ(run.dumpRow("table.txt", 10).substr(4, 16), "DAY 1 22/12/2026");

  ASSERT_EQ(run.exec(start + "--keys '" + road + " ENTER SPACE F5 ENTER F ENTER' --screen-dump done.txt"), 0);
  const std::string heights = run.file("disc/TIDEDATA/KV0002.OUT");
  ASSERT_FALSE(heights.empty()) << run.file("done.txt");
  EXPECT_EQ(heights.substr(0, 68), "0002 BRAVO HEIGHTS IN METRES   DATE 22/12/2026  TIME ZONE -1000   \r\n");
  EXPECT_NE(heights.find("\r\n22/12/2026,    0000, "), std::string::npos);
  EXPECT_EQ(run.dumpRow("done.txt", 15).substr(4, 12), "Output file ");
}
