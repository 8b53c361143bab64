// The printer as the program drives it: a pipe with nobody reading, and the print spooler.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run_binary.h"

namespace {

// Start-up with a printer, the bundled port 0307 predicted, its high and low water table printed.
constexpr const char* PrintTheTable =
    "--today 2026-04-15 --keys 'Y SPACE SPACE SPACE F1 ENTER N \"0307\" ENTER F2 ENTER F3 ENTER P' "
    "--screen-dump d.txt ";

void writeStandInLp(const e2e::Run& run, int status) {
  std::filesystem::create_directories(run.dir() / "bin");
  const auto lp = run.dir() / "bin/lp";
  std::ofstream(lp) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > args\ncat >> jobs\nexit " << status << "\n";
  std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
}

}  // namespace

TEST(PrinterRun, APipeWithNobodyReadingFailsThePrinterTest) {
  e2e::Run run;
  ASSERT_EQ(::mkfifo((run.dir() / "printer.fifo").c_str(), 0600), 0);
  ASSERT_EQ(run.exec("--keys 'Y SPACE' --printer printer.fifo --screen-dump d.txt"), 0);
  EXPECT_EQ(run.dumpRow("d.txt", 3).substr(34, 19), "Error with printer;");
}

// The reader takes the printer test's line and goes: printing the table then met a broken
// pipe, which killed the program with SIGPIPE (status 141).
TEST(PrinterRun, APipeWhoseReaderWentAwayIsAPrinterFaultNotTheEnd) {
  e2e::Run run;
  const auto fifo = run.dir() / "printer.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t reader = ::fork();
  if (reader == 0) {
    const int fd = ::open(fifo.c_str(), O_RDONLY);  // waits for the program to open it
    char line[2];
    std::_Exit(fd >= 0 && ::read(fd, line, 2) == 2 ? 0 : 1);
  }
  EXPECT_EQ(run.exec(std::string(PrintTheTable) + "--printer printer.fifo"), 0) << run.file("err.txt");
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PrinterRun, PrintoutsGoToTheSpoolerThroughLp) {
  e2e::Run run;
  writeStandInLp(run, 0);
  ASSERT_EQ(run.execWith("PATH=\"$PWD/bin:$PATH\"", std::string(PrintTheTable) + "--printer lp:desk"), 0)
      << run.file("err.txt");
  EXPECT_EQ(run.file("args"), "-d\ndesk\n");
  const std::string jobs = run.file("jobs");
  EXPECT_NE(jobs.find("HIGH AND LOW WATERS"), std::string::npos) << jobs;
  EXPECT_EQ(jobs.back(), '\f');
}

TEST(PrinterRun, NoLpIsAPrinterThatDoesNotAnswer) {
  e2e::Run run;
  std::filesystem::create_directories(run.dir() / "bin");
  ASSERT_EQ(run.execWith("PATH=\"$PWD/bin\"", "--keys 'Y SPACE' --printer lp --screen-dump d.txt"), 0);
  EXPECT_EQ(run.dumpRow("d.txt", 3).substr(34, 19), "Error with printer;");
}
