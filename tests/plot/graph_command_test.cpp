// The graph command through the real program: the screen picture is the interactive program's
// screenshot, the plot's labels are the tides command's events, bad input is refused cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "command_run.h"
#include "poppler.h"
#include "svg_texts.h"
#include "tides_json.h"

namespace {

using testing_support::CommandRun;

// The interactive road to the graph screen: printer question, notice, welcome, F1 with the
// port by number, F2 with the options stepped, F3, then D pressed as often as asked.
std::string interactiveRoad(int days, int window, bool feet, int draughtTenths, int daylightPresses) {
  std::string keys = "N SPACE SPACE F1 ENTER N \"0307\" ENTER F2 ";
  if (feet) keys += "RIGHT ";
  keys += "DOWN ";
  for (int i = 0; i < (window % 24) / 6; ++i) keys += "RIGHT ";  // 24 -> 6 -> 12 -> 18
  keys += "DOWN ";
  for (int i = 1; i < days; ++i) keys += "RIGHT ";
  keys += "DOWN DOWN ";
  for (int i = 0; i < draughtTenths; ++i) keys += "RIGHT ";
  keys += "ENTER F3";
  for (int i = 0; i < daylightPresses; ++i) keys += " D";
  return keys;
}

TEST(GraphCommand, ScreenIsTheInteractiveProgramsScreenshot) {
  const struct {
    const char* from;
    int days, window;
    bool feet;
    int draughtTenths, daylight;
  } cases[] = {
      {"2026-04-15", 3, 24, false, 0, 0},   // the README's picture
      {"2026-04-15", 1, 6, false, 15, 1},   // a draught line, the plain colouring
      {"2025-12-31", 2, 12, true, 80, 2},   // feet, over a year's end, shading back on
      {"2026-06-21", 3, 18, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " days " + std::to_string(c.days) + " window " + std::to_string(c.window));
    CommandRun run;
    char draught[32];
    std::snprintf(draught, sizeof draught, "%.1f", c.draughtTenths / 10.0);
    std::string graph = std::string("graph --port 0307 --method faithful --from ") + c.from +
                        " --days " + std::to_string(c.days) + " --window " + std::to_string(c.window) +
                        " --daylight " + std::to_string(c.daylight) + (c.feet ? " --units ft" : "") +
                        (c.draughtTenths ? std::string(" --draught ") + draught : "") + " --screen graph.png";
    ASSERT_EQ(run.exec(graph), 0) << run.file("err.txt");
    ASSERT_EQ(run.exec(std::string("--headless --today ") + c.from + " --keys '" +
                       interactiveRoad(c.days, c.window, c.feet, c.draughtTenths, c.daylight) +
                       "' --screenshot screen.png"),
              0)
        << run.file("err.txt");
    const std::string picture = run.file("graph.png");
    ASSERT_GT(picture.size(), 1000u);
    EXPECT_TRUE(picture == run.file("screen.png"));
  }
}

TEST(GraphCommand, PreciseScreenDrawsThePreciseCurve) {
  CommandRun run;
  const std::string graph = "graph --port 0307 --from 2026-04-15 --days 3 --screen ";
  ASSERT_EQ(run.exec(graph + "precise.png"), 0) << run.file("err.txt");
  ASSERT_EQ(run.exec(graph + "faithful.png --method faithful"), 0) << run.file("err.txt");
  const std::string precise = run.file("precise.png"), faithful = run.file("faithful.png");
  ASSERT_GT(precise.size(), 1000u);
  EXPECT_EQ(precise.substr(1, 3), "PNG");
  EXPECT_FALSE(precise == faithful);  // the heights differ by millimetres to centimetres
}

TEST(GraphCommand, PlotLabelsAreTheTidesOfTheSameRequest) {
  const struct {
    const char* request;
    const char* unit;
  } cases[] = {
      {"--port 0307 --from 2026-04-15 --days 3 --method faithful", "m"},
      // Across the spring clock change, on the civil clock, in feet.
      {"--port newlyn --from 2026-03-27 --days 5 --method faithful --local --units ft", "ft"},
      {"--port 0307 --from 2026-07-01 --days 31 --method faithful --utc", "m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    CommandRun run;
    ASSERT_EQ(run.exec(std::string("tides ") + c.request + " --format json"), 0) << run.file("err.txt");
    std::vector<std::string> expected;
    for (const testing_support::JsonEvent& e : testing_support::jsonEvents(run.file("out.txt")))
      expected.push_back((e.high ? "HW " : "LW ") + e.date + " " + e.time + " " + e.height + " " + c.unit);
    ASSERT_GT(expected.size(), 10u);
    ASSERT_EQ(run.exec(std::string("graph ") + c.request + " --out plot.svg"), 0) << run.file("err.txt");
    EXPECT_EQ(testing_support::svgTexts(run.file("plot.svg"), "tide-events"), expected);
  }
}

TEST(GraphCommand, NoTextOfAPlotCoversAnother) {
  if (!testing_support::havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext) are not installed";
  // Ports whose datum is their lowest waters: low waters just above the chart datum, whose name
  // stands on its line, and turning points near midnight, whose labels reach the plot's edges;
  // two highs across a stand of a few hours (2330).
  for (const char* arguments : {"--port 0376 --from 2026-03-07 --days 3", "--port 0307 --from 2026-03-07 --days 3",
                                "--port 0104 --from 2026-03-07 --days 3 --draught 1.5",
                                "--port 2330 --from 2026-03-07 --days 3"}) {
    SCOPED_TRACE(arguments);
    CommandRun run;
    ASSERT_EQ(run.exec(std::string("graph ") + arguments + " --out plot.pdf"), 0) << run.file("err.txt");
    const auto words = testing_support::PdfFile(run.file("plot.pdf")).words();
    ASSERT_GT(words.size(), 50u);
    constexpr double Slack = 1;  // points: glyph boxes are generous
    for (std::size_t i = 0; i < words.size(); ++i)
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const auto& a = words[i];
        const auto& b = words[j];
        const bool meet = a.left + Slack < b.right - Slack && b.left + Slack < a.right - Slack &&
                          a.top + Slack < b.bottom - Slack && b.top + Slack < a.bottom - Slack;
        EXPECT_FALSE(meet) << '"' << a.text << "\" and \"" << b.text << '"';
      }
  }
}

TEST(GraphCommand, EveryFormatBySizeAndName) {
  CommandRun run;
  ASSERT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --method faithful --size 390x700 --out phone.png "
                     "--draught 2.5"), 0) << run.file("err.txt");
  const std::string png = run.file("phone.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 390);
  ASSERT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --method faithful --out a4.PDF --size 842x595"), 0);
  EXPECT_EQ(run.file("a4.PDF").substr(0, 5), "%PDF-");
}

// A FIFO (or a device such as /dev/stdout) is written to, not replaced by a file of its name;
// a symbolic link is written through to the file it names.
TEST(GraphCommand, APipeOrALinkIsWrittenThroughNotReplaced) {
  CommandRun run;
  ASSERT_EQ(::mkfifo(run.path("pipe.png").c_str(), 0600), 0);
  // Held open for reading so that the program's open does not wait; the picture fits the pipe.
  const int reader = ::open(run.path("pipe.png").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --screen pipe.png"), 0) << run.file("err.txt");
  std::string bytes(65536, '\0');
  const ssize_t got = ::read(reader, bytes.data(), bytes.size());
  ::close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(run.path("pipe.png"))));
  ASSERT_GT(got, 24);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");

  std::filesystem::create_directory(run.path("real"));
  std::ofstream(run.path("real/plot.svg")) << "old";
  std::filesystem::create_symlink("real/plot.svg", run.path("link.svg"));
  ASSERT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --out link.svg"), 0) << run.file("err.txt");
  EXPECT_TRUE(std::filesystem::is_symlink(run.path("link.svg")));
  EXPECT_NE(run.file("real/plot.svg").find("<svg"), std::string::npos);

  std::filesystem::create_directory(run.path("folder.svg"));
  EXPECT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --out folder.svg"), 2);
  EXPECT_TRUE(std::filesystem::is_empty(run.path("folder.svg")));
}

TEST(GraphCommand, BadInputIsOneLineAndNoFile) {
  const char* cases[] = {
      "graph --port 0307 --from 2026-04-15",                            // nothing to write
      "graph --port 0307 --from 2026-04-15 --days 4 --screen out.png",  // the screen shows 1 to 3 days
      "graph --port 0307 --from 2026-04-15 --window 7 --screen out.png",
      "graph --port 0307 --from 2026-04-15 --daylight 3 --screen out.png",
      "graph --port 0307 --from 2026-04-15 --draught 100 --screen out.png",
      "graph --port 0307 --from 2026-04-15 --draught deep --screen out.png",
      "graph --port 0307 --from 2026-04-15 --utc --screen out.png",
      "graph --port 0307 --from 2026-04-15 --size 800x600 --screen out.png",
      "graph --port 0307 --from 2026-04-15 --out out.jpg",
      "graph --port 0307 --from 2026-04-15 --out out.svg --size 10x10",
      "graph --port 0307 --from 2026-04-15 --out out.svg --size 800",
      "graph --port 0307 --from 2026-04-15 --out out.svg --window 6",
      "graph --port 0307 --from 2026-04-15 --out out.svg --days 367",
      "graph --port 0307 --from 2026-04-15 --out out.svg --draught -1",
      "graph --port 0307 --from 2026-04-15 --out out.svg --draught nan",
      "graph --port 0307 --from 2026-02-30 --out out.svg",
      "graph --port nowhere-at-all --from 2026-04-15 --out out.svg",
      "graph --port 0307 --from 2026-04-15 --method exact --out out.svg",
      "graph --port 0307 --from 2026-04-15 --out missing-folder/out.svg",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    CommandRun run;
    EXPECT_EQ(run.exec(c), 2);
    const std::string err = run.file("err.txt");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(run.exists("out.png") || run.exists("out.svg") || run.exists("out.jpg"));
    EXPECT_EQ(run.file("out.txt"), "");
  }
  CommandRun run;
  EXPECT_EQ(run.exec("graph --port 0307 --from 2026-04-15 --out missing-folder/out.svg"), 2);
  EXPECT_NE(run.file("err.txt").find("the folder missing-folder does not exist"), std::string::npos)
      << run.file("err.txt");
}

}  // namespace
