// The F1 activity on the headless console: the directory dialogue, the data files and their
// error messages and retry prompts, and what F1 leaves in the session.
#include <gtest/gtest.h>

#include "selection/data_selection.h"
#include "selection/harmonic_constants.h"
#include "portdata/portdata_fixture.h"
#include "screen_snapshots.h"
#include "shell/error_handling.h"
#include "shell/main_menu.h"
#include "support/screen_harness.h"

using portdata_test::dataSetWithPorts;
using selection_test::snapRow;
using selection_test::snapText;
using testing_support::ScreenHarness;

namespace {

const std::string Selected = " has been selected.                  ";

void writeSet(const ScreenHarness& h, const std::string& folder, const portdata_test::DataSet& set) {
  set.write(h.driveC() / folder);
}

void writeFile(const ScreenHarness& h, const std::string& file, const std::string& bytes) {
  std::filesystem::create_directories((h.driveC() / file).parent_path());
  datafiles::writeFile(h.driveC() / file, bytes);
}

TEST(DataSelection, FirstSelectionReadsEverythingAndChoosesThePort) {
  ScreenHarness h("ENTER DOWN DOWN ENTER");
  writeSet(h, "TIDEDATA", dataSetWithPorts(45));
  h.state.predictionMade = 1;
  ASSERT_TRUE(h.run(selection::selectInputData));

  auto& s = h.state;
  EXPECT_EQ(s.dataDirectory, "C:\\TIDEDATA");
  EXPECT_EQ(s.dataDrive, "C:");
  EXPECT_EQ(s.directoryConfirmed, 1);
  EXPECT_EQ(s.portChosen, 1);
  EXPECT_EQ(s.predictionMade, 0);
  EXPECT_EQ(s.portIndex, 3);
  EXPECT_EQ(s.portNumber(), "0003 ");
  EXPECT_EQ(s.portName(), "PORT 3");
  EXPECT_NEAR(s.constituents.speed[2], 0.4830684, 1e-9);
  EXPECT_EQ(s.countryCount, 2);
  EXPECT_EQ(s.portCount, 45);
  EXPECT_EQ(s.portListSize, 60);
  // Only the chosen port keeps its name, in a name table of 400 places.
  EXPECT_EQ(s.portNames.size(), 400u);
  EXPECT_EQ(s.portNames[1], "");
  EXPECT_EQ(s.portNumbers[1], "0001 ");
  EXPECT_EQ(s.portDetails.countryName, "UNITED KINGDOM");
  EXPECT_EQ(s.portDetails.latitude, 5003);
  EXPECT_EQ(s.portDetails.longitudeHemisphere, "W");
  EXPECT_DOUBLE_EQ(s.harmonics.heightAmplitude[2], 3.0);
  EXPECT_DOUBLE_EQ(s.harmonics.eventAmplitude[2], 3.3);  // port 3 has an event set of its own
  EXPECT_DOUBLE_EQ(s.harmonics.eventAmplitude[3], 0.05);
  EXPECT_EQ(s.errorContext, shell::ErrorContext::Ignore);
  EXPECT_EQ(h.row(7), std::string(80, ' '));  // the screen is left cleared for the menu
}

TEST(DataSelection, TheMenuShowsTheChosenPort) {
  ScreenHarness h("F1 ENTER N \"0002\" ENTER");
  auto set = dataSetWithPorts(3);
  set.constants[1].latitude = -3345;
  set.constants[1].longitude = 17;
  set.constants[1].timeZone = -530;
  writeSet(h, "TIDEDATA", set);
  shell::Activities activities;
  activities.selectInputData = selection::selectInputData;
  h.run([&](shell::Machine& m, shell::SessionState& s) { shell::runMainMenu(m, s, activities); });
  EXPECT_EQ(h.text(6, 21, 24), "Current selection PORT 2");
  EXPECT_EQ(h.text(8, 15, 18), "PORT NUMBER  0002 ");
  EXPECT_EQ(h.text(9, 15, 39), "POSITION     LAT 33 45 S  LONG   0 17 E");
  EXPECT_EQ(h.text(10, 15, 27), "COUNTRY      UNITED KINGDOM");
  EXPECT_EQ(h.text(11, 15, 18), "TIME ZONE    -0530");
}

TEST(DataSelection, KeepingTheDirectoryReadsOnlyThePortList) {
  // The second F1 stops at "CHANGE DIRECTORY ?(Y/N)" after an ignored key, the third answers N.
  ScreenHarness h("ENTER ENTER X SNAP N");
  writeSet(h, "TIDEDATA", dataSetWithPorts(3));
  ASSERT_TRUE(h.run(selection::selectInputData));
  std::filesystem::remove(h.driveC() / "TIDEDATA" / "XD.DAT");
  std::filesystem::remove(h.driveC() / "TIDEDATA" / "CC.DAT");
  writeFile(h, "TIDEDATA/PD.DAT", datafiles::portFileText({{"0001 ", "NEW ONE"}, {"0002 ", "NEW TWO"}}));
  EXPECT_FALSE(h.run(selection::selectInputData));

  EXPECT_EQ(snapText(h, 1, 7, 10, 32), "Current Directory is C:\\TIDEDATA");
  EXPECT_EQ(snapText(h, 1, 9, 10, 23), "CHANGE DIRECTORY ?(Y/N)");
  // The chooser opens on entry 1 of the list read again; the other tables are as they were.
  EXPECT_EQ(h.text(7, 5, 14), "0001  NEW ONE ");
  EXPECT_EQ(h.text(8, 5, 13), "0002  NEW TWO");
  EXPECT_EQ(h.state.portIndex, 1);
  EXPECT_EQ(h.state.countryCount, 2);
  EXPECT_NEAR(h.state.constituents.speed[2], 0.4830684, 1e-9);
}

TEST(DataSelection, ChangingTheDirectoryShowsTheDefaultAgain) {
  ScreenHarness h("\"C:\\OTHER\" ENTER ENTER Y");
  writeSet(h, "OTHER", dataSetWithPorts(3));
  ASSERT_TRUE(h.run(selection::selectInputData));
  EXPECT_EQ(h.state.dataDirectory, "C:\\OTHER");
  EXPECT_FALSE(h.run(selection::selectInputData));  // waits at the directory prompt
  EXPECT_EQ(h.state.directoryConfirmed, 0);
  EXPECT_EQ(h.state.dataDirectory, "C:\\TIDEDATA");
  EXPECT_EQ(h.text(7, 23, 33), "SELECTING AN INPUT DATA DIRECTORY");
  EXPECT_EQ(h.text(19, 10, 44), "C:\\TIDEDATA   starting with the XD.DAT file.");
  EXPECT_EQ(h.text(22, 10, 33), "or ENTER to accept this default. ");
  EXPECT_EQ(h.text(23, 20, 2), "? ");
}

TEST(DataSelection, QAtTheDirectoryPromptKeepsThePreviousPort) {
  ScreenHarness h("\"C:\\OTHER\" ENTER DOWN ENTER Y Q ENTER");
  writeSet(h, "OTHER", dataSetWithPorts(3));
  // The default directory has other countries and constituents.
  auto defaults = dataSetWithPorts(3);
  defaults.countries = {{1, "DEFAULT LAND"}};
  defaults.constituents[1].doodsonCode = "ZZZZZZZ";
  writeSet(h, "TIDEDATA", defaults);
  ASSERT_TRUE(h.run(selection::selectInputData));
  ASSERT_TRUE(h.run(selection::selectInputData));

  auto& s = h.state;
  EXPECT_EQ(s.quitRequested, 0);
  EXPECT_EQ(s.directoryConfirmed, 0);
  EXPECT_EQ(s.portChosen, 1);
  EXPECT_EQ(s.portName(), "PORT 2");
  EXPECT_NEAR(s.constituents.speed[2], 0.4830684, 1e-9);  // the constituent file was not read
  EXPECT_EQ(s.countryNames[1], "DEFAULT LAND");           // the country file was, from the default
}

TEST(DataSelection, QStandsWhenTheCountryFileThenAsksForADirectory) {
  // Q at the directory prompt, then the default directory's country file fails and a good
  // directory is typed for it: the selection still ends there.
  ScreenHarness h("Q ENTER \"C:\\OTHER\" ENTER");
  writeSet(h, "OTHER", dataSetWithPorts(3));
  ASSERT_TRUE(h.run(selection::selectInputData));
  EXPECT_EQ(h.state.countryCount, 2);
  EXPECT_EQ(h.state.directoryConfirmed, 0);
  EXPECT_EQ(h.state.portChosen, 0);
  EXPECT_EQ(h.state.quitRequested, 0);
}

TEST(DataSelection, ConstituentFileErrorsAskForTheDirectoryAgain) {
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"", "File not found, reselect path in full."},               // no XD.DAT in the default
      {"C:\\NOWHERE\\DEEP", "File not found, reselect path in full."},  // path not found
      {"Q:\\DATA", "Drive not available, check or reselect."},
      {"C:\\BAD|NAME", "Bad file name, reselect path in full."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScreenHarness h(std::string(*c.typed ? "\"" + std::string(c.typed) + "\" " : "") +
                    "ENTER SNAP \"C:\\GOOD\" ENTER ENTER");
    writeSet(h, "GOOD", dataSetWithPorts(3));
    ASSERT_TRUE(h.run(selection::selectInputData));
    const std::string directory = *c.typed ? c.typed : "C:\\TIDEDATA";
    EXPECT_EQ(snapText(h, 1, 25, 20, static_cast<int>(directory.size() + Selected.size())), directory + Selected);
    EXPECT_EQ(snapText(h, 1, 26, 20, static_cast<int>(std::string(c.message).size())), c.message);
    EXPECT_EQ(snapText(h, 1, 23, 20, 42), "? " + std::string(40, ' '));  // a new prompt, cleared
    EXPECT_EQ(h.state.dataDirectory, "C:\\GOOD");
    EXPECT_EQ(h.state.portChosen, 1);
  }
}

TEST(DataSelection, ShortConstituentFileStopsTheProgram) {
  ScreenHarness h("ENTER SNAP X");
  auto set = dataSetWithPorts(3);
  set.constituents.resize(249);
  writeSet(h, "TIDEDATA", set);
  EXPECT_THROW(h.run(selection::selectInputData), shell::ProgramEnd);
  EXPECT_EQ(snapText(h, 1, 26, 20, 5), " 62  ");
}

TEST(DataSelection, CountryFileErrorRetriesThatFileAlone) {
  // 56 countries: the message, the same directory fails again, Q abandons.
  std::vector<datafiles::CountryRecord> fiftySix;
  for (int i = 1; i <= 56; ++i) fiftySix.push_back({i, "C"});
  {
    ScreenHarness h("ENTER SNAP \"C:\\TIDEDATA\" ENTER SNAP Q ENTER");
    auto set = dataSetWithPorts(3);
    set.countries = fiftySix;
    writeSet(h, "TIDEDATA", set);
    ASSERT_TRUE(h.run(selection::selectInputData));
    for (int snap : {1, 2}) {
      EXPECT_EQ(snapText(h, snap, 25, 20, 37), "ERROR DETECTED WITH COUNTRY CODE FILE");
      EXPECT_EQ(snapText(h, snap, 26, 20, 23), "Enter a directory path.");
      EXPECT_EQ(snapText(h, snap, 27, 20, 2), "? ");
    }
    EXPECT_EQ(h.state.quitRequested, 0);
    EXPECT_EQ(h.state.directoryConfirmed, 0);
    EXPECT_EQ(h.state.countryCount, 0);
    EXPECT_EQ(h.state.portChosen, 0);
  }
  // A directory typed at the prompt serves the country file only.
  {
    ScreenHarness h("ENTER \"C:\\OTHER\" ENTER ENTER");
    auto set = dataSetWithPorts(3);
    set.countries = fiftySix;
    writeSet(h, "TIDEDATA", set);
    writeFile(h, "OTHER/CC.DAT", datafiles::countryFileText({{826, "FROM OTHER"}}));
    ASSERT_TRUE(h.run(selection::selectInputData));
    EXPECT_EQ(h.state.dataDirectory, "C:\\TIDEDATA");
    EXPECT_EQ(h.state.portDetails.countryName, "FROM OTHER");
    EXPECT_EQ(h.state.portCount, 3);
  }
}

TEST(DataSelection, PortDataFileErrorShowsNumberRecordAndPath) {
  std::string afterSeven = "10\r\n";
  for (int i = 1; i <= 7; ++i) afterSeven += "\"000" + std::to_string(i) + " \",\"P\"\r\n";
  {
    ScreenHarness h("ENTER SNAP Q ENTER");
    writeSet(h, "TIDEDATA", dataSetWithPorts(10));
    writeFile(h, "TIDEDATA/PD.DAT", afterSeven);
    ASSERT_TRUE(h.run(selection::selectInputData));
    EXPECT_EQ(snapText(h, 1, 25, 20, 51), "ERROR WITH PORT DATA FILE  62  8 C:\\TIDEDATA\\PD.DAT");
    EXPECT_EQ(snapText(h, 1, 26, 20, 23), "Enter a directory path.");
    EXPECT_EQ(snapText(h, 1, 27, 20, 2), "? ");
    EXPECT_EQ(h.state.directoryConfirmed, 1);
    EXPECT_EQ(h.state.portChosen, 0);
    EXPECT_EQ(h.state.quitRequested, 0);
  }
  // Another directory for the port data file; the constants still come from dataDirectory.
  {
    ScreenHarness h("ENTER \"C:\\OTHER\" ENTER DOWN ENTER");
    writeSet(h, "TIDEDATA", dataSetWithPorts(10));
    writeFile(h, "TIDEDATA/PD.DAT", afterSeven);
    writeFile(h, "OTHER/PD.DAT", datafiles::portFileText(dataSetWithPorts(10).ports));
    ASSERT_TRUE(h.run(selection::selectInputData));
    EXPECT_EQ(h.state.dataDirectory, "C:\\TIDEDATA");
    EXPECT_EQ(h.state.portName(), "PORT 2");
    EXPECT_DOUBLE_EQ(h.state.harmonics.heightAmplitude[2], 2.0);
  }
}

TEST(DataSelection, AbandonedPortListKeepsTheChosenPort) {
  // A port data file that breaks off on a later F1 does not replace the list: the chosen port
  // keeps its number and name for the menu.
  ScreenHarness h("ENTER DOWN ENTER N Q ENTER");
  writeSet(h, "TIDEDATA", dataSetWithPorts(3));
  ASSERT_TRUE(h.run(selection::selectInputData));
  writeFile(h, "TIDEDATA/PD.DAT", "3\r\n\"0009 \",\"OTHER\"\r\n");
  ASSERT_TRUE(h.run(selection::selectInputData));
  EXPECT_EQ(h.text(25, 20, 51), "ERROR WITH PORT DATA FILE  62  2 C:\\TIDEDATA\\PD.DAT");
  EXPECT_EQ(h.state.portChosen, 1);
  EXPECT_EQ(h.state.portNumber(), "0002 ");
  EXPECT_EQ(h.state.portName(), "PORT 2");
}

TEST(DataSelection, TooManyCountriesForTheTextSpaceEndsTheProgram) {
  ScreenHarness h("ENTER SNAP ENTER");
  writeSet(h, "TIDEDATA", dataSetWithPorts(3));
  writeFile(h, "TIDEDATA/CC.DAT", "1000000000\r\n826,\"UK\"\r\n");
  EXPECT_THROW(h.run(selection::selectInputData), shell::ProgramEnd);
  EXPECT_EQ(snapText(h, 1, 25, 4, 38), " 0  Insufficient space. PRESS ANY KEY.");
}

TEST(DataSelection, MissingOrShortConstantsAreToldBeforeTheMenu) {
  struct Case {
    const char* name;
    int port;  // 1-based, chosen with DOWNs
    std::size_t keepBytes;
    const char* line;
    const char* passed;  // under "Port Number"
  } cases[] = {
      {"empty file", 1, 0, "No harmonic constants found. Press any key.", "           "},
      {"record 3 cut short", 3, 0, "Harmonic constants incomplete. Press any key.", "0002       "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string keys = "ENTER";
    for (int i = 1; i < c.port; ++i) keys += " DOWN";
    ScreenHarness h(keys + " ENTER SNAP X");
    auto set = dataSetWithPorts(3);
    writeSet(h, "TIDEDATA", set);
    std::string bytes;
    if (c.port == 3) {
      bytes = datafiles::harmonicFileBytes(set.constants);
      bytes.resize(bytes.size() - 30);
    }
    writeFile(h, "TIDEDATA/HC.DAT", bytes);
    ASSERT_TRUE(h.run(selection::selectInputData));
    EXPECT_EQ(snapText(h, 1, 28, 5, static_cast<int>(std::string(c.line).size())), c.line);
    EXPECT_EQ(snapText(h, 1, 22, 54, 11), "PLEASE WAIT");
    EXPECT_EQ(snapText(h, 1, 23, 54, 13), "Loading data.");
    EXPECT_EQ(snapText(h, 1, 25, 54, 11), "Port Number");
    EXPECT_EQ(snapText(h, 1, 26, 54, 11), c.passed);
    EXPECT_EQ(h.state.portChosen, 1);
  }
}

TEST(DataSelection, PassedPortNumbersAreShownWhole) {
  // A number text longer than the 11 blanks that clear its place is not cut.
  ScreenHarness h("ENTER ENTER");
  auto set = dataSetWithPorts(3);
  set.constants[1].numberText = "0002 OF A LONG TEXT";
  writeSet(h, "TIDEDATA", set);
  ASSERT_TRUE(h.run(selection::selectInputData));
  h.state.portIndex = 3;
  ASSERT_TRUE(h.run(selection::loadHarmonicConstants));
  EXPECT_EQ(h.text(26, 54, 20), "0002 OF A LONG TEXT ");
  EXPECT_DOUBLE_EQ(h.state.harmonics.heightAmplitude[2], 3.0);
}

}  // namespace
