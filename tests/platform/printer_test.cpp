// The printer and the print semantics it shares with text files.
#include "console_fixture.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

using testing_support::TempFolder;
using platform::Ending;

TEST(PrintChannelTest, LineEndsZonesAndTabs) {
  std::string paper;
  platform::PrintChannel channel([&](std::string_view s) { paper += s; });
  channel.text("AB");
  channel.nextZone();
  channel.text("C");
  channel.lineEnd();
  EXPECT_EQ(paper, "AB            C\r\n");
  EXPECT_EQ(channel.column(), 1);

  paper.clear();
  channel.text(std::string(71, 'x'));  // at column 72, past the last zone
  channel.nextZone();
  EXPECT_EQ(paper, std::string(71, 'x') + "\r\n");

  paper.clear();
  channel.text(std::string(19, 'y'));
  channel.tab(10);  // behind the head: a new line first
  channel.text("z");
  channel.tab(12);
  EXPECT_EQ(paper, std::string(19, 'y') + "\r\n" + std::string(9, ' ') + "z" + " ");
  EXPECT_EQ(channel.column(), 12);
}

TEST(ConsolePrinter, PrintsToItsFileAndFailsOffLine) {
  TempFolder tmp;
  const auto paper = tmp.path / "printer.txt";
  platform::HeadlessFrontend frontend{{}};
  platform::Console console(frontend, platform::makeFilePrinter(paper), {});
  console.openPrinter();
  console.printerText("");
  console.printerText("HW", Ending::NextZone);
  console.printerText("1.5", Ending::Stay);
  console.printerTab(20);
  console.printerText("\x0c");
  console.closePrinter();
  EXPECT_EQ(TempFolder::read(paper), "\r\nHW            1.5  \x0c\r\n");

  platform::Console offLine(frontend, platform::makeOffLinePrinter(), {});
  try {
    offLine.openPrinter();
    FAIL() << "an off-line printer must not open";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number, platform::err::PrinterTimeout);
  }
  EXPECT_THROW(offLine.printerText("x"), platform::DosError);
}

TEST(ConsoleClock, DateTextIsMonthDayYear) {
  platform::HeadlessFrontend frontend{{}};
  EXPECT_EQ(platform::Console(frontend, nullptr, {12, 31, 1999}).systemDateText(), "12-31-1999");
  EXPECT_EQ(platform::Console(frontend, nullptr, {1, 2, 2003}).systemDateText(), "01-02-2003");
}

namespace {

int printerError(const std::function<void()>& step) {
  try {
    step();
  } catch (const platform::DosError& e) {
    return e.number;
  }
  return 0;
}

// PATH holds only the folder of a stand-in lp for as long as it lives.
struct StandInPath {
  explicit StandInPath(const std::filesystem::path& folder) : saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  ~StandInPath() { ::setenv("PATH", saved.c_str(), 1); }
  std::string saved;
};

// A stand-in lp that records its arguments and each job, and exits with `status`.
void writeStandInLp(const TempFolder& tmp, int status) {
  const auto script = tmp.write("bin/lp", "#!/bin/sh\n"
                                          "n=$(ls '" + tmp.path.string() + "' | grep -c '^job')\n"
                                          "printf '%s\\n' \"$@\" > '" + tmp.path.string() + "/args'\n"
                                          "cat > '" + tmp.path.string() + "/job'$n\n"
                                          "exit " + std::to_string(status) + "\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

}  // namespace

// A FIFO with nobody reading it hung the printer test; one whose reader left killed the
// program with SIGPIPE.
TEST(ConsolePrinter, PipesWithoutAReaderFailInsteadOfHangingOrKilling) {
  TempFolder tmp;
  const auto fifo = tmp.path / "printer.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto printer = platform::makeFilePrinter(fifo);
  EXPECT_EQ(printerError([&] { printer->open(); }), platform::err::PrinterTimeout);

  platform::ignoreBrokenPipes();
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  printer->open();
  printer->write("\r\n");
  char got[2];
  EXPECT_EQ(::read(reader, got, 2), 2);
  ::close(reader);
  EXPECT_EQ(printerError([&] { printer->write("HW 1.5\r\n"); }), platform::err::DeviceFault);
}

TEST(SpoolerPrinter, EachPrintoutIsOneJobForTheQueue) {
  TempFolder tmp;
  writeStandInLp(tmp, 0);
  const StandInPath path(tmp.path / "bin");
  {
    auto printer = platform::makePrinter("lp:office 2;rm -rf x");
    printer->open();
    printer->write("\r\n");  // the printer test's blank line prints no page
    printer->write("TABLE\r\n");
    printer->write("\f");
    printer->write("REPORT\r\n\f");
    printer->write("LEFT OVER");
  }  // what was left goes at the end
  EXPECT_EQ(TempFolder::read(tmp.path / "job0"), "\r\nTABLE\r\n\f");
  EXPECT_EQ(TempFolder::read(tmp.path / "job1"), "REPORT\r\n\f");
  EXPECT_EQ(TempFolder::read(tmp.path / "job2"), "LEFT OVER");
  EXPECT_EQ(TempFolder::read(tmp.path / "args"), "-d\noffice 2;rm -rf x\n");
  EXPECT_FALSE(std::filesystem::exists(tmp.path / "job3"));

  {
    auto printer = platform::makePrinter("lp");
    printer->open();
    printer->write("\r\n");
    printer->close();
  }
  EXPECT_FALSE(std::filesystem::exists(tmp.path / "job3"));
}

TEST(SpoolerPrinter, NoLpDoesNotAnswerAndASpoolerErrorIsADeviceFault) {
  TempFolder tmp;
  std::filesystem::create_directories(tmp.path / "bin");
  {
    const StandInPath path(tmp.path / "bin");
    auto printer = platform::makeSpoolerPrinter(std::nullopt);
    EXPECT_EQ(printerError([&] { printer->open(); }), platform::err::PrinterTimeout);
    EXPECT_EQ(printerError([&] { printer->write("x\f"); }), platform::err::PrinterTimeout);
  }
  writeStandInLp(tmp, 1);
  const StandInPath path(tmp.path / "bin");
  auto printer = platform::makeSpoolerPrinter("nowhere");
  printer->open();
  EXPECT_EQ(printerError([&] { printer->write("TABLE\r\n\f"); }), platform::err::DeviceFault);
}
