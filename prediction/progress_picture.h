#pragma once
// The picture shown while a prediction is computed: a cross-section of the sea with a funnel of
// three tiers, one per phase, filled by fans of light blue lines as the engine reports its
// work, and a small ship sinking down the centre.  Texts name the phase, the day pass and the
// number of high and low waters found.  Everything is drawn in the standard frame's window.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/progress_display.h"
#include "platform/console.h"

namespace prediction {

class ProgressPicture : public engine::ProgressDisplay {
 public:
  explicit ProgressPicture(platform::Console& console) : console_(console) {}

  // The sea, the funnel and the ship in side view, before the run starts.
  void drawPicture();

  void dayStarted(int dayPass) override;
  void phaseStarted(int phase) override;
  void eventsFound(int count) override;
  void limitReached() override;
  void constituentDone(int k) override;
  void heightDone(double z) override;
  void slopeTermDone(double c) override;
  void searchStarted() override;
  void runFinished() override;

 private:
  void fanLines(double spread, double topY);
  void fanLine(platform::Point from);
  void shipStep();
  // Lines through the points, in the given attribute, at y - shipOffset_ when sinking.
  void chain(const std::vector<platform::Point>& points, int attribute, double sunk = 0);
  void filledBox(platform::Point a, platform::Point b, platform::Point inside, int attribute, double sunk = 0);
  void countLines(int lines);

  platform::Console& console_;
  double apexY_ = 10;        // the fan lines' common end point is (40, apexY_)
  double phase1Count_ = 0;   // 250 x the phase-1 passes completed
  double shipOffset_ = 0;    // how far the ship has sunk, world units
  double shipStep_ = 0;      // 0 until the first phase 1 has ended
  bool countFollowsPhase3_ = false;  // the next count is the first of a phase 3
  int linesSinceShown_ = 0;

  // Nearly every fan line repeats one drawn just before, pixel for pixel.  The last two fan
  // lines (pixel ends) are remembered while nothing else is drawn: every pixel of them still
  // holds the fan colour, so drawing one of them again would change nothing.
  struct PixelLine {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelLine&) const = default;
  };
  std::array<PixelLine, 2> recentFan_{};
  int recentFanCount_ = 0;
  std::uint64_t drawingsAfterFan_ = 0;  // the console's drawing count after the last fan line
};

}  // namespace prediction
