// The console's drawing primitives in the logical window: lines, boxes, circles and arcs,
// flood fill and image blocks.  All of them round window coordinates with toPixel() and clip
// at the screen's edges; points off the screen are simply not drawn.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/console.h"
#include "platform/dos_error.h"

namespace platform {

namespace {

// The one rounding rule from exact pixel positions to pixels.  Far-off values are pinned well
// outside the screen so the integer arithmetic of the primitives cannot overflow.
int toPixel(double v) {
  if (std::isnan(v)) return -100000;
  return static_cast<int>(std::floor(std::clamp(v, -100000.0, 100000.0) + 0.5));
}

// The stretch [first, last] of the indices 0..count at which a coordinate lies in [0, limit);
// the coordinate moves with the index, upwards when `rising`, downwards or not at all otherwise.
// Empty when first > last.
struct Stretch {
  long long first, last;
};

template <class Coordinate>
Stretch onScreen(long long count, bool rising, int limit, Coordinate coordinate) {
  auto before = [&](long long i) { return rising ? coordinate(i) < 0 : coordinate(i) >= limit; };
  auto beyond = [&](long long i) { return rising ? coordinate(i) >= limit : coordinate(i) < 0; };
  // First index not before the screen, and first index beyond it: both predicates switch once.
  auto firstWhere = [&](auto predicate) {
    long long low = 0, high = count + 1;
    while (low < high) {
      const long long mid = low + (high - low) / 2;
      if (predicate(mid)) high = mid;
      else low = mid + 1;
    }
    return low;
  };
  return {firstWhere([&](long long i) { return !before(i); }), firstWhere(beyond) - 1};
}

}  // namespace

void Console::setWindow(double x1, double y1, double x2, double y2, Sense sense) {
  if (x1 == x2 || y1 == y2) throw DosError(err::IllegalArgument, "empty logical window");
  windowSet_ = true;
  wx1_ = x1;
  wy1_ = y1;
  wx2_ = x2;
  wy2_ = y2;
  sense_ = sense;
}

double Console::windowToPixelX(double x) const {
  if (!windowSet_) return x;
  return (x - wx1_) / (wx2_ - wx1_) * (ScreenWidth - 1);
}

double Console::windowToPixelY(double y) const {
  if (!windowSet_) return y;
  const double fraction = (y - wy1_) / (wy2_ - wy1_);
  return (sense_ == Sense::Screen ? fraction : 1.0 - fraction) * (ScreenHeight - 1);
}

int Console::mapX(double x) const { return toPixel(windowToPixelX(x)); }

int Console::mapY(double y) const { return toPixel(windowToPixelY(y)); }

void Console::setPixel(int x, int y, int attribute) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
  pixels_[static_cast<std::size_t>(y) * ScreenWidth + x] = static_cast<std::uint8_t>(attribute);
  touched();
}

// Bresenham's walk, drawing only the pixels on the screen.  The walk steps the major axis at
// every pixel, and pixel i lies (2 minor i + major) div (2 major) minor steps along, so the
// stretch on the screen is found without walking the parts beyond it (lines of the progress
// picture reach thousands of pixels off the screen).
void Console::rawLine(int x0, int y0, int x1, int y1, int attribute) {
  const long long dx = std::abs(static_cast<long long>(x1) - x0), dy = std::abs(static_cast<long long>(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  auto minorSteps = [&](long long i) { return major == 0 ? 0 : (2 * minor * i + major) / (2 * major); };
  auto xAt = [&](long long i) { return x0 + sx * (xMajor ? i : minorSteps(i)); };
  auto yAt = [&](long long i) { return y0 + sy * (xMajor ? minorSteps(i) : i); };

  const Stretch inX = onScreen(major, sx > 0, ScreenWidth, xAt);
  const Stretch inY = onScreen(major, sy > 0, ScreenHeight, yAt);
  const long long first = std::max(inX.first, inY.first), last = std::min(inX.last, inY.last);
  if (first > last) return;

  // From the first pixel on, the walk itself, with the error it has there.
  long long x = xAt(first), y = yAt(first);
  const long long xSteps = xMajor ? first : minorSteps(first), ySteps = xMajor ? minorSteps(first) : first;
  long long error = dx * (1 + ySteps) - dy * (1 + xSteps);
  for (long long i = first;; ++i) {
    pixels_[static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(attribute);
    if (i == last) break;
    const long long e2 = 2 * error;
    if (e2 >= -dy) {
      error -= dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
  touched();
}

void Console::fillRect(int x0, int y0, int x1, int y1, int attribute) {
  const int left = std::max(std::min(x0, x1), 0), right = std::min(std::max(x0, x1), ScreenWidth - 1);
  const int top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), ScreenHeight - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) pixels_[static_cast<std::size_t>(y) * ScreenWidth + x] = static_cast<std::uint8_t>(attribute);
  if (left <= right && top <= bottom) touched();
}

void Console::drawLine(Point from, Point to, int attribute, Shape shape) {
  const int a = attribute < 0 ? color_ : attribute & 15;
  const int x0 = mapX(from.x), y0 = mapY(from.y), x1 = mapX(to.x), y1 = mapY(to.y);
  switch (shape) {
    case Shape::Line:
      rawLine(x0, y0, x1, y1, a);
      break;
    case Shape::Box:
      rawLine(x0, y0, x1, y0, a);
      rawLine(x1, y0, x1, y1, a);
      rawLine(x1, y1, x0, y1, a);
      rawLine(x0, y1, x0, y0, a);
      break;
    case Shape::FilledBox:
      fillRect(x0, y0, x1, y1, a);
      break;
  }
}

// Scanline flood fill with an explicit stack of seeds: a full-screen fill is 300,000 pixels,
// far too deep for recursion.  Every pixel connected (4-way) to the start and not of the border
// attribute is filled, whatever its colour was; the fill's mark keeps a fill that differs from
// the border from visiting its own pixels again.  The marks and the seed stack are kept from
// fill to fill (the progress picture paints hundreds of small areas), and a new mark value
// stands for a cleared buffer.
void Console::paint(Point start, int fill, int border) {
  const int sx = mapX(start.x), sy = mapY(start.y);
  const auto f = static_cast<std::uint8_t>(fill & 15), b = static_cast<std::uint8_t>(border & 15);
  if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight || pixel(sx, sy) == b) return;

  if (fillMarks_.empty()) fillMarks_.assign(pixels_.size(), 0);
  if (++fillMark_ == 0) {
    std::fill(fillMarks_.begin(), fillMarks_.end(), 0);
    fillMark_ = 1;
  }
  const std::uint32_t mark = fillMark_;
  auto open = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * ScreenWidth + x;
    return fillMarks_[i] != mark && pixels_[i] != b;
  };
  std::vector<std::pair<int, int>>& seeds = fillSeeds_;
  seeds.assign(1, {sx, sy});
  while (!seeds.empty()) {
    auto [x, y] = seeds.back();
    seeds.pop_back();
    if (!open(x, y)) continue;
    int left = x, right = x;
    while (left > 0 && open(left - 1, y)) --left;
    while (right < ScreenWidth - 1 && open(right + 1, y)) ++right;
    for (int i = left; i <= right; ++i) {
      const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth + i;
      pixels_[at] = f;
      fillMarks_[at] = mark;
    }
    // One seed per open run of the rows above and below.
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= ScreenHeight) continue;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool o = open(i, ny);
        if (o && !inRun) seeds.emplace_back(i, ny);
        inRun = o;
      }
    }
  }
  touched();
}

void Console::drawCircle(Point centre, double radius, int attribute, double startAngle, double endAngle,
                         double aspect) {
  if (!(aspect > 0) || !std::isfinite(aspect) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
    throw DosError(err::IllegalArgument, "bad circle aspect or angle");
  const int a = attribute < 0 ? color_ : attribute & 15;
  const double cx = windowToPixelX(centre.x), cy = windowToPixelY(centre.y);
  const double r = std::abs(windowToPixelX(centre.x + radius) - cx);
  if (!std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const double rx = aspect > 1 ? r / aspect : r;
  const double ry = aspect > 1 ? r : r * aspect;

  constexpr double turn = 2 * std::numbers::pi;
  double from = std::fmod(startAngle, turn), to = std::fmod(endAngle, turn);
  if (from < 0) from += turn;
  if (to < 0) to += turn;
  if (to <= from) to += turn;  // equal angles: the whole circle

  // Enough steps that neighbouring points are at most about a pixel apart; joined by lines.
  const int steps = static_cast<int>(std::clamp(std::ceil((to - from) * std::max(rx, ry) * 2), 8.0, 20000.0));
  int px = toPixel(cx + rx * std::cos(from)), py = toPixel(cy - ry * std::sin(from));
  setPixel(px, py, a);
  for (int i = 1; i <= steps; ++i) {
    const double angle = from + (to - from) * i / steps;
    const int x = toPixel(cx + rx * std::cos(angle)), y = toPixel(cy - ry * std::sin(angle));
    rawLine(px, py, x, y, a);
    px = x;
    py = y;
  }
}

void Console::putImage(Point topLeft, const ImageBlock& image) {
  const int x0 = mapX(topLeft.x), y0 = mapY(topLeft.y);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      setPixel(x0 + x, y0 + y, image.attributes[static_cast<std::size_t>(y) * image.width + x] & 15);
}

}  // namespace platform
