// The commands as the real binary runs them: exit status, stdout and stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/temp_folder.h"
#include "support/untidal_data.h"

namespace fs = std::filesystem;

namespace {

fs::path bundledData() { return fs::path(KORVANEL_SOURCE_DIR) / "data" / "TIDEDATA"; }

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Result {
  int status = -1;
  std::string out, err;
};

// A fresh folder per test: the program's per-user folders (XDG_DATA_HOME) and any data made.
class Commands : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "home"); }

  Result run(const std::string& arguments) {
    const std::string command = "cd '" + dir_.string() + "' && XDG_DATA_HOME='" + (dir_ / "home").string() + "' '" +
                                KORVANEL_BINARY + "' " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir_ / "out.txt"), readFile(dir_ / "err.txt")};
  }

  // A copy of the bundled data directory, without its port index when `withIndex` is false.
  fs::path dataCopy(const std::string& name, bool withIndex) {
    const fs::path copy = dir_ / name;
    fs::create_directories(copy);
    for (const char* file : {"XD.DAT", "CC.DAT", "PD.DAT", "HC.DAT", "PORTS.TXT"})
      if (withIndex || std::string(file) != "PORTS.TXT") fs::copy_file(bundledData() / file, copy / file);
    return copy;
  }

  testing_support::TempFolder folder_;
  const fs::path& dir_ = folder_.path;
};

TEST_F(Commands, TidesAsJsonForAPortByName) {
  const Result r = run("tides --port 'san fran' --from 2026-03-07 --days 3 --method faithful --format json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["port"]["number"], "0376");
  EXPECT_EQ(doc["method"], "faithful");
  EXPECT_EQ(doc["almanac"].size(), 3u);
  EXPECT_GE(doc["events"].size(), 10u);
  EXPECT_EQ(doc["events"][0]["time"].get<std::string>().substr(0, 10), "2026-03-07");
}

TEST_F(Commands, NearestPortIsNamedOnStderrWithItsDistance) {
  const Result r = run("heights --near 48.39,-4.49 --from 2026-06-01 --step 60 --format csv --method faithful");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("nearest port 0104 Brest, France"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" km away"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.rfind("port,date,time,utc_offset,height,unit,method\r\n0104,2026-06-01,00:00,+01:00,", 0), 0u) << r.out;
}

TEST_F(Commands, BadInputIsOneLineOnStderrStatusTwoAndNothingOnStdout) {
  const fs::path damaged = dataCopy("DAMAGED", true);
  fs::resize_file(damaged / "HC.DAT", 1000);  // the first record or two, no more
  const struct {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"tides --port 104 --from 2026-02-30", "--from needs a date"},
      {"tides --port 104 --days 0", "1 to 36600 days"},
      {"tides --port 104 --days 36601", "1 to 36600 days"},
      {"tides --port 104 --days ten", "--days needs a whole number"},
      {"tides --port 104 --from 2026-01-01 --to 2025-01-01", "before the first day"},
      {"tides --port 104 --days 3 --to 2026-01-01", "excludes"},
      {"tides --port 104 --utc --local", "excludes"},
      {"tides --port 104 --format xml", "--format xml is not one of"},
      {"heights --port 104 --format ics", "--format ics is not one of"},
      {"tides --port 104 --units yd", "--units must be one of"},
      {"tides --port 104 --method best", "--method must be one of"},
      {"heights --port 104 --step 0", "--step must be 1 to 1440"},
      {"heights --port 104 --step 1 --days 36600", "take a longer step"},
      {"tides --port xyzzy", "no port is named \"xyzzy\""},
      // Quoted back, a line break would make two lines and an escape drive the terminal.
      {"tides --port 104 --from \"$(printf '2026\\nx\\033[2J')\"", "control character"},
      {"ports \"$(printf 'a\\tb')\"", "control character"},
      {"--today \"$(printf '2026\\nx\\033[2J')\"", "not \"2026\\x0ax\\x1b[2J\""},  // the window's options
      {"tides --port 9999", "no port has the number 9999"},
      {"tides", "which port?"},
      {"tides --port 104 --near 1,1", "not both"},
      {"tides --near 95,0", "--near needs LAT,LON"},
      {"tides --port 104 --bogus", "bogus"},
      {"ports --data /nonexistent/korvanel", "is not a directory"},
      {"tides --port 104 --data DAMAGED", "HC.DAT"},
  };
  for (const auto& c : cases) {
    const Result r = run(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.arguments << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.arguments << ": " << r.err;
  }
}

TEST_F(Commands, OutputThatCannotBeWrittenIsAFailure) {
  for (const char* arguments : {"tides --port 104 --days 2", "--help", "--version"}) {
    const std::string command = "XDG_DATA_HOME='" + (dir_ / "home").string() + "' '" + KORVANEL_BINARY + "' " +
                                arguments + " > /dev/full 2> '" + (dir_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << arguments;
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    EXPECT_EQ(readFile(dir_ / "err.txt"), "korvanel: the output could not be written\n") << arguments;
  }
}

TEST_F(Commands, AnAmbiguousNameListsTheCandidates) {
  const Result r = run("tides --port san");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("\"san\" matches"), std::string::npos) << r.err;
  // Drive C: holds every bundled directory, each candidate named with its own.
  EXPECT_NE(r.err.find("\n  0071 San Felix, Chile (C:\\TIDEDATA)"), std::string::npos) << r.err;
}

TEST_F(Commands, ADirectoryWithoutPortIndexIsReadFromItsDataFiles) {
  dataCopy("PLAIN", false);
  const Result listed = run("ports brest --data PLAIN");
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("0104    Brest  France   48.3830°N 4.5000°W  UTC+01:00"), std::string::npos) << listed.out;
  const Result local = run("tides --port brest --data PLAIN --local");
  EXPECT_EQ(local.status, 2);
  EXPECT_NE(local.err.find("--local needs the port's time zone name"), std::string::npos) << local.err;
}

TEST_F(Commands, APortWithoutConstantsIsRefusedNotPredictedFlat) {
  testing_support::writeUntidalData(dir_ / "FLAT");
  const Result listed = run("ports --data FLAT");
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("PORT 2"), std::string::npos) << listed.out;  // it is there, only not predictable
  ASSERT_EQ(run("tides --port 1 --days 1 --data FLAT").status, 0);
  for (const char* command : {"tides --port 2 --data FLAT", "tides --port 2 --data FLAT --format ics",
                              "heights --port 2 --data FLAT --format csv", "graph --port 2 --data FLAT --out plot.svg",
                              "graph --port 2 --from 2026-03-07 --data FLAT --screen screen.png --method faithful"}) {
    SCOPED_TRACE(command);
    const Result r = run(command);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("port 0002 PORT 2 has no harmonic constants"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cannot be predicted"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "plot.svg"));
  EXPECT_FALSE(fs::exists(dir_ / "screen.png"));
}

TEST_F(Commands, PortsByNameCountryAndPosition) {
  const Result belem = run("ports belem");
  ASSERT_EQ(belem.status, 0) << belem.err;
  EXPECT_EQ(belem.out.rfind("Number  Name", 0), 0u) << belem.out;
  // The search ignores the accent; the name keeps it, written out in UTF-8.
  EXPECT_NE(belem.out.find("\n0036    Belém  Brazil"), std::string::npos) << belem.out;
  EXPECT_EQ(std::count(belem.out.begin(), belem.out.end(), '\n'), 2) << belem.out;
  const Result france = run("ports --country france");
  ASSERT_EQ(france.status, 0) << france.err;
  EXPECT_NE(france.out.find("Brest"), std::string::npos);
  EXPECT_EQ(france.out.find("United Kingdom"), std::string::npos);
  const Result near = run("ports --near 48.4,-4.5");
  ASSERT_EQ(near.status, 0) << near.err;
  EXPECT_EQ(std::count(near.out.begin(), near.out.end(), '\n'), 11);  // heading and the ten nearest
  EXPECT_NE(near.out.find("\n1.9 km    0104    Brest"), std::string::npos) << near.out;
}

TEST_F(Commands, TheDriveIsSeededOnlyWhenItLacksBundledData) {
  const fs::path driveC = dir_ / "home" / "korvanel" / "C";
  ASSERT_EQ(run("ports brest").status, 0);
  ASSERT_TRUE(fs::exists(driveC / "TIDEDATA" / "PD.DAT"));
  const auto seeded = fs::last_write_time(driveC / "BUNDLED.VER");
  fs::last_write_time(driveC / "BUNDLED.VER", seeded + std::chrono::hours(1));  // in the future: nothing is newer
  ASSERT_EQ(run("ports brest").status, 0);
  EXPECT_EQ(fs::last_write_time(driveC / "BUNDLED.VER"), seeded + std::chrono::hours(1)) << "seeded again";
  fs::remove_all(driveC / "TIDEDATA");
  const Result again = run("ports brest");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(fs::exists(driveC / "TIDEDATA" / "PD.DAT")) << "a bundled directory missing from the drive is brought back";
}

// Several first starts at once (a server, scripts) each used to remove the others' hidden copies
// and record only the directories it put in place, so later versions took the rest for the user's.
TEST_F(Commands, FirstStartsAtOnceSeedTheDriveWholeAndRecordEveryFile) {
  constexpr int Starts = 8;
  std::string command = "cd '" + dir_.string() + "' && export XDG_DATA_HOME='" + (dir_ / "home").string() + "' && {";
  for (int i = 0; i < Starts; ++i)
    command += " '" + std::string(KORVANEL_BINARY) + "' ports brest > out" + std::to_string(i) + ".txt 2>&1 &";
  command += " wait; }";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const fs::path driveC = dir_ / "home" / "korvanel" / "C";
  for (int i = 0; i < Starts; ++i) {
    const std::string out = readFile(dir_ / ("out" + std::to_string(i) + ".txt"));
    EXPECT_NE(out.find("Brest"), std::string::npos) << out;
    EXPECT_EQ(out.find("korvanel:"), std::string::npos) << out;
  }
  std::size_t bundledFiles = 1;  // the world index
  for (const auto& d : fs::directory_iterator(fs::path(KORVANEL_SOURCE_DIR) / "data"))
    if (fs::exists(d.path() / "PD.DAT")) bundledFiles += std::distance(fs::directory_iterator(d.path()), {});
  const std::string list = readFile(driveC / "BUNDLED.VER");
  EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')), bundledFiles + 1) << list;
}

// A port given by number is looked for in each index's own records only: a fault in another
// port's record does not stop it, one in its own is reported as the whole index reports it,
// and an index with quoted fields (which may hold line ends) is read whole.
TEST_F(Commands, APortByNumberReadsOnlyItsOwnRecords) {
  const fs::path dir = dataCopy("EDITED", true);
  std::string index = readFile(dir / "PORTS.TXT");
  auto rewrite = [&](const std::string& text) { std::ofstream(dir / "PORTS.TXT", std::ios::binary) << text; };
  const std::string brest = "0104,Brest,France,48.3830,";
  const std::string buenosAires = "0405,Buenos Aires,Argentina,-34.6670,";
  ASSERT_NE(index.find(brest), std::string::npos);
  ASSERT_NE(index.find(buenosAires), std::string::npos);

  std::string other = index;
  other.replace(other.find(buenosAires), buenosAires.size(), "0405,Buenos Aires,Argentina,-134.6670,");
  rewrite(other);
  const Result byNumber = run("tides --port 104 --days 1 --data EDITED --format csv");
  EXPECT_EQ(byNumber.status, 0) << byNumber.err;
  EXPECT_NE(byNumber.out.find("high"), std::string::npos) << byNumber.out;
  const Result whole = run("ports --data EDITED");
  EXPECT_EQ(whole.status, 2);
  EXPECT_NE(whole.err.find("record 2: bad latitude \"-134.6670\""), std::string::npos) << whole.err;

  std::string own = index;
  own.replace(own.find(brest), brest.size(), "0104,Brest,France,148.3830,");
  rewrite(own);
  const Result damaged = run("tides --port 0104 --days 1 --data EDITED");
  EXPECT_EQ(damaged.status, 2);
  EXPECT_EQ(damaged.out, "");
  const Result listed = run("ports --data EDITED");
  EXPECT_EQ(damaged.err, listed.err);
  EXPECT_NE(damaged.err.find("bad latitude \"148.3830\""), std::string::npos) << damaged.err;

  std::string quoted = index;
  quoted.replace(quoted.find(brest), brest.size(), "0104,\"Brest, Finistere\",France,48.3830,");
  rewrite(quoted);
  const Result fromQuoted = run("tides --port 104 --days 1 --data EDITED");
  EXPECT_EQ(fromQuoted.status, 0) << fromQuoted.err;
  EXPECT_NE(fromQuoted.out.find("Brest, Finistere"), std::string::npos) << fromQuoted.out;
}

TEST_F(Commands, EveryDataDirectoryOfDriveCCounts) {
  ASSERT_EQ(run("ports brest").status, 0);  // drive C: seeded
  const fs::path mine = dir_ / "home" / "korvanel" / "C" / "MYPORTS";
  fs::create_directories(mine);
  for (const char* file : {"XD.DAT", "CC.DAT", "PD.DAT", "HC.DAT", "PORTS.TXT"}) fs::copy_file(bundledData() / file, mine / file);
  const Result listed = run("ports brest");
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("C:\\MYPORTS"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("C:\\TIDEDATA"), std::string::npos) << listed.out;
  // The same number in two directories is ambiguous: both are listed.
  const Result both = run("tides --port 104");
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_NE(both.err.find("\"104\" matches 2 ports"), std::string::npos) << both.err;
  EXPECT_NE(both.err.find("(C:\\MYPORTS)"), std::string::npos) << both.err;
}

// Names match without regard to case, and a data file may be a link to one: a directory whose
// files are named in small letters, one of them a link, is looked through like the bundled ones.
TEST_F(Commands, DataDirectoriesNamedInAnyCaseAndThroughLinksCount) {
  ASSERT_EQ(run("ports brest").status, 0);  // drive C: seeded
  const fs::path mine = dir_ / "home" / "korvanel" / "C" / "Lower";
  fs::create_directories(mine);
  for (const char* file : {"xd.dat", "cc.dat", "hc.dat", "ports.txt"}) {
    std::string upper = file;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::copy_file(bundledData() / upper, mine / file);
  }
  fs::create_symlink(bundledData() / "PD.DAT", mine / "pd.dat");
  const Result listed = run("ports brest");
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("C:\\Lower"), std::string::npos) << listed.out;
  const Result both = run("tides --port 104 --days 1");
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("\"104\" matches 2 ports"), std::string::npos) << both.err;
  EXPECT_NE(both.err.find("(C:\\Lower)"), std::string::npos) << both.err;
  const Result own = run("tides --port 104 --days 1 --data '" + mine.string() + "'");
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_NE(own.out.find("Brest"), std::string::npos) << own.out;
}

TEST_F(Commands, HelpForEveryCommandAndTheProgram) {
  for (const char* command : {"ports", "tides", "heights"}) {
    const Result r = run(std::string(command) + " --help");
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_NE(r.out.find(std::string("korvanel ") + command), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--data"), std::string::npos) << r.out;
  }
  const Result all = run("--help");
  EXPECT_EQ(all.status, 0);
  EXPECT_NE(all.out.find("korvanel tides (--port PORT | --near LAT,LON)"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("--headless"), std::string::npos) << all.out;
}

}  // namespace
