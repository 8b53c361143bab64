// The printer and the print semantics it shares with text files.
#include "console_fixture.h"
#include "temp_folder.h"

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
