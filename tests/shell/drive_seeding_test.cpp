// The bundled data put on the user's C: drive: first start, a later version's new data, the
// user's own files, and a copy cut short by a full disc.
#include "shell/drive_seeding.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "shell/bundled_files.h"
#include "shell/seeding_check.h"

namespace fs = std::filesystem;
using testing_support::TempFolder;

using testing_support::TempFolder;

namespace {

struct Seeding : ::testing::Test {
  Seeding() {
    tmp.write("res/TIDEDATA/XD.DAT", "constituents");
    tmp.write("res/TIDEDATA/PD.DAT", "ports 1");
    tmp.write("res/TIDEDATA/HC.DAT", std::string(200000, 'h'));
    tmp.write("res/EUROPE/PD.DAT", "european ports");
    tmp.write("res/EUROPE/HC.DAT", "european constants 1");
    tmp.write("res/PORTS.TXT", "world index 1");
    tmp.write("res/MOXI.HLP", "help");          // a resource, not data
    tmp.write("res/.TIDEDATA.stamp", "");       // build bookkeeping
    tmp.write("res/emblem/insigne.txt", "x");   // a folder without PD.DAT is no data directory
  }
  std::string seed() const {
    std::ostringstream problems;
    shell::seedBundledData(tmp.path / "res", tmp.path / "c", problems);
    return problems.str();
  }
  // Seeds in a child process whose files can grow to 100 kB at most, as on a disc that is full;
  // returns what the seeding told.
  std::string seedOnAFullDisc() const {
    const fs::path told = tmp.path / "told.txt";
    const pid_t child = ::fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{100000, 100000};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::ofstream(told) << seed();
      std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return TempFolder::read(told);
  }
  std::string onC(const std::string& name) const { return TempFolder::read(tmp.path / "c" / name); }
  bool leftovers() const {
    for (const auto& e : fs::recursive_directory_iterator(tmp.path / "c"))
      if (e.path().filename().string().starts_with(".seeding-")) return true;
    return false;
  }
  TempFolder tmp;
};

}  // namespace

TEST_F(Seeding, FirstStartCopiesEveryBundledDirectoryAndTheIndex) {
  fs::create_directory(tmp.path / "c");
  EXPECT_EQ(seed(), "");
  EXPECT_EQ(onC("TIDEDATA/HC.DAT"), std::string(200000, 'h'));
  EXPECT_EQ(onC("EUROPE/HC.DAT"), "european constants 1");
  EXPECT_EQ(onC("PORTS.TXT"), "world index 1");
  EXPECT_FALSE(fs::exists(tmp.path / "c/MOXI.HLP"));
  EXPECT_FALSE(fs::exists(tmp.path / "c/emblem"));
  EXPECT_FALSE(fs::exists(tmp.path / "c/.TIDEDATA.stamp"));
  const shell::BundledList list = shell::readBundledList(tmp.path / "c/BUNDLED.VER");
  EXPECT_EQ(list.ours.size(), 6u);
  EXPECT_EQ(list.ours.at("EUROPE/PD.DAT"), shell::digestOfFile(tmp.path / "res/EUROPE/PD.DAT"));
  EXPECT_FALSE(leftovers());
  EXPECT_EQ(seed(), "");  // nothing to do the second time
}

TEST_F(Seeding, ANewVersionBringsItsDataAndLeavesTheUsersFiles) {
  fs::create_directory(tmp.path / "c");
  ASSERT_EQ(seed(), "");
  // The user writes a heights file, makes a directory, edits a port list and the index,
  // deletes a bundled file.
  tmp.write("c/TIDEDATA/KV0001.OUT", "my heights");
  tmp.write("c/MINE/PD.DAT", "my own ports");
  tmp.write("c/EUROPE/PD.DAT", "european ports, edited");
  tmp.write("c/PORTS.TXT", "my index");
  fs::remove(tmp.path / "c/TIDEDATA/XD.DAT");
  // The next version: a new default set, a new directory, a new European set and index.
  tmp.write("res/TIDEDATA/PD.DAT", "ports 2");
  tmp.write("res/TIDEDATA/HC.DAT", "constants 2");
  tmp.write("res/ASIA/PD.DAT", "asian ports");
  tmp.write("res/EUROPE/HC.DAT", "european constants 2");
  tmp.write("res/PORTS.TXT", "world index 2");

  const std::string problems = seed();
  EXPECT_EQ(onC("TIDEDATA/PD.DAT"), "ports 2");
  EXPECT_EQ(onC("TIDEDATA/HC.DAT"), "constants 2");
  EXPECT_EQ(onC("TIDEDATA/XD.DAT"), "constituents");
  EXPECT_EQ(onC("ASIA/PD.DAT"), "asian ports");
  EXPECT_EQ(onC("TIDEDATA/KV0001.OUT"), "my heights");
  EXPECT_EQ(onC("MINE/PD.DAT"), "my own ports");
  // A directory with a file the user changed stays whole: its port list and constants match.
  EXPECT_EQ(onC("EUROPE/PD.DAT"), "european ports, edited");
  EXPECT_EQ(onC("EUROPE/HC.DAT"), "european constants 1");
  EXPECT_EQ(onC("PORTS.TXT"), "my index");
  EXPECT_NE(problems.find((tmp.path / "c/EUROPE").string() + " holds PD.DAT"), std::string::npos) << problems;
  EXPECT_NE(problems.find("PORTS.TXT"), std::string::npos) << problems;
  EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 2) << problems;

  // What the user changed is theirs from now on, also once the new version is the old one.
  const shell::BundledList list = shell::readBundledList(tmp.path / "c/BUNDLED.VER");
  EXPECT_FALSE(list.ours.contains("EUROPE/PD.DAT"));
  EXPECT_FALSE(list.ours.contains("PORTS.TXT"));
  EXPECT_TRUE(list.ours.contains("EUROPE/HC.DAT"));
  EXPECT_TRUE(list.ours.contains("TIDEDATA/HC.DAT"));

  // Told once: the next start says nothing, a still newer set is told of again.
  EXPECT_EQ(seed(), "");
  tmp.write("res/EUROPE/HC.DAT", "european constants 3");
  EXPECT_NE(seed().find("EUROPE"), std::string::npos);
  EXPECT_EQ(onC("EUROPE/HC.DAT"), "european constants 1");
}

TEST_F(Seeding, WithoutAListOnlyFilesAsBundledAreTakenForOurs) {
  tmp.write("c/TIDEDATA/XD.DAT", "constituents");  // as bundled
  tmp.write("c/TIDEDATA/PD.DAT", "someone's ports");
  seed();
  EXPECT_EQ(onC("TIDEDATA/PD.DAT"), "someone's ports");
  EXPECT_FALSE(fs::exists(tmp.path / "c/TIDEDATA/HC.DAT"));
  EXPECT_EQ(onC("EUROPE/PD.DAT"), "european ports");
}

// With a disc that takes no more than 100 kB per file (the 200 kB HC.DAT fails half-way), in a
// child process: nothing that looks like a data set is left, and the problem is told.
TEST_F(Seeding, ACopyCutShortLeavesNoDataSetAndALaterStartCompletesIt) {
  fs::create_directory(tmp.path / "c");
  const std::string problems = seedOnAFullDisc();
  EXPECT_FALSE(fs::exists(tmp.path / "c/TIDEDATA"));
  EXPECT_FALSE(leftovers());
  EXPECT_EQ(onC("EUROPE/PD.DAT"), "european ports");
  EXPECT_NE(problems.find("TIDEDATA"), std::string::npos) << problems;
  EXPECT_NE(problems.find((tmp.path / "c/TIDEDATA").string()), std::string::npos) << problems;

  // A copy an interrupted start left behind is cleared away too.
  tmp.write("c/.seeding-TIDEDATA-abc123/XD.DAT", "half");
  EXPECT_EQ(seed(), "");
  EXPECT_EQ(onC("TIDEDATA/HC.DAT"), std::string(200000, 'h'));
  EXPECT_FALSE(leftovers());
}

// The same for a newer set over an older one: the older one stays whole, never half new.
TEST_F(Seeding, AnUpdateCutShortKeepsTheOlderSetWhole) {
  fs::create_directory(tmp.path / "c");
  ASSERT_EQ(seed(), "");
  tmp.write("res/TIDEDATA/PD.DAT", "ports 2");
  tmp.write("res/TIDEDATA/HC.DAT", std::string(150000, '2'));
  const std::string problems = seedOnAFullDisc();
  EXPECT_NE(problems.find("TIDEDATA"), std::string::npos) << problems;
  EXPECT_EQ(onC("TIDEDATA/PD.DAT"), "ports 1");
  EXPECT_EQ(onC("TIDEDATA/HC.DAT"), std::string(200000, 'h'));
  EXPECT_FALSE(leftovers());

  EXPECT_EQ(seed(), "");  // with room again, the newer set arrives
  EXPECT_EQ(onC("TIDEDATA/PD.DAT"), "ports 2");
  EXPECT_EQ(onC("TIDEDATA/HC.DAT"), std::string(150000, '2'));
}

// The build's manifest script over the fixture's resources: it lists what the seeding copies,
// and its time stands for every bundled file's.
TEST_F(Seeding, TheManifestTellsWhetherTheDriveIsBehindTheBundledData) {
  const fs::path manifest = tmp.path / "res" / shell::BundledManifestName;
  auto writeManifest = [&] {
    const std::string command = "cmake -DRESOURCES='" + (tmp.path / "res").string() + "' -P '" KORVANEL_SOURCE_DIR
                                "/data/bundled_manifest.cmake'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Later than the seeding before it, as a build after a start is.
    fs::last_write_time(manifest, fs::last_write_time(manifest) + std::chrono::seconds(1));
  };
  auto needed = [&] { return shell::seedingNeeded(tmp.path / "res", tmp.path / "c"); };
  tmp.write("res/TIDEDATA/.hidden", "not bundled");
  writeManifest();
  fs::create_directory(tmp.path / "c");
  EXPECT_TRUE(needed());  // never seeded
  ASSERT_EQ(seed(), "");
  fs::last_write_time(tmp.path / "c/BUNDLED.VER", fs::last_write_time(manifest));
  EXPECT_FALSE(needed());

  // The manifest's time stands for every bundled file's: one changed by hand, not by a build,
  // is not looked at.
  fs::last_write_time(tmp.path / "res/TIDEDATA/PD.DAT", fs::last_write_time(manifest) + std::chrono::hours(1));
  EXPECT_FALSE(needed());

  std::istringstream lines(TempFolder::read(manifest));
  std::string line;
  std::vector<std::string> listed;
  ASSERT_TRUE(std::getline(lines, line));
  while (std::getline(lines, line)) listed.push_back(line.substr(line.find(' ') + 1));
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> seeded;
  for (const auto& [path, digest] : shell::readBundledList(tmp.path / "c/BUNDLED.VER").ours) seeded.push_back(path);
  EXPECT_EQ(listed, seeded);

  // A bundled file the build changed, so wrote the manifest again.
  tmp.write("res/EUROPE/HC.DAT", "european constants 2");
  writeManifest();
  EXPECT_TRUE(needed());
  ASSERT_EQ(seed(), "");
  fs::last_write_time(tmp.path / "c/BUNDLED.VER", fs::last_write_time(manifest));
  EXPECT_FALSE(needed());
  EXPECT_EQ(onC("EUROPE/HC.DAT"), "european constants 2");

  fs::remove_all(tmp.path / "c/EUROPE");
  EXPECT_TRUE(needed());
}

TEST_F(Seeding, WithoutAManifestEveryBundledFileIsLookedAt) {
  auto needed = [&] { return shell::seedingNeeded(tmp.path / "res", tmp.path / "c"); };
  fs::create_directory(tmp.path / "c");
  EXPECT_TRUE(needed());
  ASSERT_EQ(seed(), "");
  const auto seeded = fs::last_write_time(tmp.path / "c/BUNDLED.VER");
  fs::last_write_time(tmp.path / "res/EUROPE/PD.DAT", seeded + std::chrono::hours(1));
  EXPECT_TRUE(needed());
  fs::last_write_time(tmp.path / "c/BUNDLED.VER", seeded + std::chrono::hours(2));
  EXPECT_FALSE(needed());
  fs::remove_all(tmp.path / "c/TIDEDATA");
  EXPECT_TRUE(needed());
}

TEST(BundledFiles, DigestIsFnv1a64) {
  TempFolder tmp;
  // The published FNV-1a test vectors, as the digests of earlier bundled files were made.
  EXPECT_EQ(shell::digestOfFile(tmp.write("empty", "")), 0xcbf29ce484222325ULL);
  EXPECT_EQ(shell::digestOfFile(tmp.write("a", "a")), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(shell::digestOfFile(tmp.write("foobar", "foobar")), 0x85944171f73967e8ULL);
}
