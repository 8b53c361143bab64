#include "prediction/progress_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/tide_data.h"
#include "shell/text_helpers.h"

namespace prediction {

namespace {

using platform::Ending;
using platform::Point;
using platform::Shape;

constexpr int FanColour = 9;
constexpr double CentreX = 40;
constexpr double SinkPerStep = 0.16;
// The long drawing hands the frontend a chance to show the screen every so many lines; it
// presents at most about 60 times a second, so this costs little and keeps the picture alive.
constexpr int LinesPerShow = 512;

const std::vector<Point> FunnelChain = {{6, 17.7},  {24.5, 13.2}, {6, 13.2},    {27.5, 8.2},
                                        {6, 8.2},   {40, 2.8},    {74, 8.2},    {52.5, 8.2},
                                        {74, 13.2}, {55.5, 13.2}, {74, 17.7}};

}  // namespace

void ProgressPicture::chain(const std::vector<Point>& points, int attribute, double sunk) {
  for (std::size_t i = 1; i < points.size(); ++i)
    console_.drawLine(Point{points[i - 1].x, points[i - 1].y - sunk}, Point{points[i].x, points[i].y - sunk},
                      attribute);
}

void ProgressPicture::filledBox(Point a, Point b, Point inside, int attribute, double sunk) {
  console_.drawLine(Point{a.x, a.y - sunk}, Point{b.x, b.y - sunk}, attribute, Shape::Box);
  console_.paint(Point{inside.x, inside.y - sunk}, attribute, attribute);
}

void ProgressPicture::drawPicture() {
  filledBox({1.6, 1.3}, {79.4, 17.7}, {2, 2}, 11);   // the sea
  filledBox({1.6, 17.7}, {79.4, 19.7}, {2, 18}, 9);  // the surface band

  std::vector<Point> funnel = FunnelChain;
  funnel.push_back(FunnelChain.front());
  chain(funnel, 8);
  console_.paint(Point{40, 16}, 8, 8);
  // The outline again in dark blue, open at the top so the surface stays one band.
  std::vector<Point> outline = {{2, 17.7}};
  outline.insert(outline.end(), FunnelChain.begin(), FunnelChain.end());
  outline.push_back({79, 17.7});
  chain(outline, 1);

  filledBox({39.8, 1.3}, {40.3, 17.7}, {40, 4}, 9);  // the shaft down the centre

  // The ship seen from the side, lying on the surface.
  chain({{38.5, 18.1}, {42, 18.1}, {42.2, 18.4}, {41.5, 18.4}, {41.5, 18.9}, {40.5, 18.9}, {40.5, 18.4},
         {38, 18.4}, {38.5, 18.1}},
        1);
  console_.paint(Point{40, 18.3}, 1, 1);
  console_.drawLine(Point{39, 18.4}, Point{39, 19.5}, 1);
  filledBox({40.5, 18.6}, {40.3, 18.7}, {40.4, 18.65}, 4);
  filledBox({38.9, 19.2}, {38.7, 19.3}, {38.8, 19.25}, 7);
}

// The ship, now seen from ahead, goes down one step: rub it out, move it, draw it again.
void ProgressPicture::shipStep() {
  console_.drawLine(Point{38, 18 - shipOffset_}, Point{42.2, 19.5 - shipOffset_}, 3, Shape::Box);
  console_.paint(Point{40, 18.3 - shipOffset_}, 3, 3);
  console_.paint(Point{40, 18.3 - shipOffset_}, 9, 9);
  shipOffset_ += shipStep_;
  double o = shipOffset_;

  chain({{39.7, 18.1}, {40.3, 18.1}, {40.6, 18.5}, {40.3, 18.5}, {40.3, 18.9}, {39.7, 18.9}, {39.7, 18.5},
         {39.4, 18.5}, {39.7, 18.1}},
        1, o);
  console_.paint(Point{40, 18.3 - o}, 1, 1);
  console_.drawLine(Point{40, 18.5 - o}, Point{40, 19.5 - o}, 1);

  filledBox({39.7, 18.6}, {39.5, 18.7}, {39.6, 18.65}, 2, o);
  filledBox({40.3, 18.6}, {40.5, 18.7}, {40.4, 18.65}, 4, o);
  filledBox({39.9, 19.2}, {40.1, 19.3}, {40, 19.25}, 7, o);

  // Bow waves on either side.
  for (double side : {-1.0, 1.0}) {
    double waveX = CentreX + side * 0.8;
    console_.drawCircle(Point{waveX, 18.1 - o}, 0.4, 7, 0, 3.14159, 0.7);
    console_.drawLine(Point{CentreX + side * 0.3, 18.1 - o}, Point{CentreX + side * 1.3, 18.1 - o}, 7);
    console_.paint(Point{waveX, 18.18 - o}, 7, 7);
  }
}

void ProgressPicture::fanLines(double spread, double topY) {
  fanLine(Point{CentreX + spread, topY});
  fanLine(Point{CentreX - spread, topY});
  countLines(2);
}

void ProgressPicture::fanLine(Point from) {
  const Point apex{CentreX, apexY_};
  const PixelLine line{console_.mapX(from.x), console_.mapY(from.y), console_.mapX(apex.x), console_.mapY(apex.y)};
  if (console_.drawingCount() != drawingsAfterFan_) recentFanCount_ = 0;  // something else was drawn
  for (int i = 0; i < recentFanCount_; ++i)
    if (recentFan_[i] == line) return;
  console_.drawLine(from, apex, FanColour);
  recentFan_[1] = recentFan_[0];
  recentFan_[0] = line;
  recentFanCount_ = std::min(recentFanCount_ + 1, 2);
  drawingsAfterFan_ = console_.drawingCount();
}

void ProgressPicture::countLines(int lines) {
  linesSinceShown_ += lines;
  if (linesSinceShown_ >= LinesPerShow) {
    linesSinceShown_ = 0;
    console_.busy();
  }
}

void ProgressPicture::dayStarted(int dayPass) {
  console_.locate(15, 5);
  console_.printText("PHASE 1", Ending::NewLine);
  console_.locate(20, 5);
  console_.printText("PHASE 2", Ending::NewLine);
  console_.locate(25, 5);
  console_.printText("PHASE 3", Ending::NewLine);
  console_.locate(15, 70);
  console_.printText("DAY " + shell::generalNumber(dayPass), Ending::NewLine);
  apexY_ = 10;
}

void ProgressPicture::phaseStarted(int phase) {
  int row = phase == 1 ? 15 : phase == 2 ? 20 : 25;
  if (phase > 1) {
    // The phase before goes back to grey.
    console_.setColor(7);
    console_.locate(row - 5, 5);
    console_.printText("PHASE " + std::to_string(phase - 1), Ending::NewLine);
  }
  console_.setColor(15);
  console_.locate(row, 5);
  console_.printText("PHASE " + std::to_string(phase), Ending::NewLine);
  console_.setColor(7);
  if (phase == 2) apexY_ = 6;
  if (phase == 3) {
    apexY_ = 3;
    countFollowsPhase3_ = true;
  }
}

// The count sent as phase 3 starts carries the label; later counts only rewrite the number.
void ProgressPicture::eventsFound(int count) {
  std::string text = shell::formatPicture(count, "##");
  if (countFollowsPhase3_) text += " HW/LW FOUND";
  countFollowsPhase3_ = false;
  console_.printAt(28, 63, text);
}

// Covers the count and " HW" only: the rest of the label stays behind it.
void ProgressPicture::limitReached() { console_.printAt(28, 63, "LIMIT"); }

void ProgressPicture::constituentDone(int k) {
  if (shipStep_ != 0 && k % 25 == 0) shipStep();
  fanLines((phase1Count_ + k) / 22.05, 18);
  if (k == engine::ConstituentCount) {
    phase1Count_ += engine::ConstituentCount;
    shipStep_ = SinkPerStep;
  }
}

void ProgressPicture::heightDone(double z) {
  fanLines(z / 140, 13);
  double steps = z / 140;
  if (steps == std::floor(steps)) shipStep();
}

void ProgressPicture::slopeTermDone(double c) {
  fanLines(c / 1200, 8);
}

void ProgressPicture::searchStarted() { shipStep(); }

void ProgressPicture::runFinished() { console_.tone(384, 5); }

}  // namespace prediction
