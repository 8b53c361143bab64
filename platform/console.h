#pragma once
// The console: the whole PC as the program sees it.  A 640 x 480 screen of colour attributes
// (0..15) with a 16-entry palette of 6-bit levels, addressed also as a 30 x 80 text grid of
// 8 x 16 cells; a logical window for drawing; the keyboard with key traps; the line printer;
// the speaker; the clock.  Everything above the platform talks only to this class.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/image_block.h"
#include "platform/printer.h"

namespace platform {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;
inline constexpr int TextRows = 30;
inline constexpr int TextColumns = 80;

struct Rgb6 {
  int red = 0, green = 0, blue = 0;  // levels 0..63
  bool operator==(const Rgb6&) const = default;
};
// The 8-bit value a 6-bit palette level shows as, in every frontend and screenshot.
inline std::uint8_t levelTo8Bit(int v) { return static_cast<std::uint8_t>((v * 255 + 31) / 63); }

struct Point {
  double x = 0, y = 0;
};

// How printText leaves the cursor.
enum class Ending { Stay, NewLine, NextZone };
// Sense of the logical window's y axis: Screen grows downward, Chart grows upward.
enum class Sense { Screen, Chart };
enum class Shape { Line, Box, FilledBox };

// Key-trap codes, as stored in pendingKey.
namespace keycode {
inline constexpr int F1 = 1, F2 = 2, F3 = 3, F4 = 4, F5 = 5, F6 = 6, F7 = 7, F8 = 8, F9 = 9, F10 = 10;
inline constexpr int Up = 11, Left = 12, Right = 13, Down = 14;
}  // namespace keycode

struct SystemDate {
  int month = 1, day = 1, year = 2000;
};

class Console {
 public:
  Console(Frontend& frontend, std::unique_ptr<Printer> printer, SystemDate today);

  // --- screen ---
  void setGraphicsMode();  // DosError(err::NoGraphicsMode) when the frontend has no display
  void setPalette(int attribute, int red, int green, int blue);
  Rgb6 palette(int attribute) const { return palette_[attribute & 15]; }
  void setColor(int attribute) { color_ = attribute & 15; }
  int color() const { return color_; }
  void clearScreen();  // attribute 0 everywhere, text grid blank, cursor to row 1 column 1
  void locate(int row, int column);
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  void printText(std::string_view text, Ending ending = Ending::NewLine);
  // Convenience: locate, then print with the cursor left behind the text.
  void printAt(int row, int column, std::string_view text) {
    locate(row, column);
    printText(text, Ending::Stay);
  }

  // --- drawing in the logical window ---
  void setWindow(double x1, double y1, double x2, double y2, Sense sense);
  void resetWindow();  // back to pixel coordinates
  void drawLine(Point from, Point to, int attribute = -1, Shape shape = Shape::Line);
  void paint(Point start, int fill, int border);
  // Angles in radians, counter-clockwise from the positive x axis; start == end draws a circle.
  // aspect is the ratio of the vertical to the horizontal radius, as on the real card.
  void drawCircle(Point centre, double radius, int attribute, double startAngle, double endAngle,
                  double aspect);
  void putImage(Point topLeft, const ImageBlock& image);
  // The pixel that a window point falls on (the one rounding rule of every primitive).
  int mapX(double x) const;
  int mapY(double y) const;

  // --- keyboard ---
  // Returns at once: "" when no key is waiting, one character, or "\0" + scan code.
  std::string readKey();
  void trapKey(int code, bool on);
  bool trapArmed(int code) const;
  // Where an armed key's code goes (the session's pendingKey).
  void setTrapSink(std::function<void(int)> sink) { trapSink_ = std::move(sink); }
  // The program has nothing to do until the next key: shows the screen and blocks in the
  // frontend for the next event.  Every loop that waits for a key calls this.
  void idle();
  // Line input: prints "? ", echoes typed characters, BACKSPACE edits, ENTER ends the line
  // (the cursor goes to the next row).  Armed keys still go to their trap.
  std::string readLine();
  // Waits until readKey gives a key and returns it.
  std::string waitKey();

  // --- printer, speaker, clock ---
  void openPrinter();   // DosError when the printer does not answer
  void closePrinter();
  void printerText(std::string_view text, Ending ending = Ending::NewLine);
  void printerTab(int column);  // move the print head to a column (next line when beyond it)
  int printerColumn() const;
  void tone(double hertz, double ticks);
  SystemDate systemDate() const { return today_; }
  // "MM-DD-YYYY"
  std::string systemDateText() const;

  // --- inspection (frontends, screen dumps, tests) ---
  std::uint8_t pixel(int x, int y) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  char textAt(int row, int column) const;  // ' ' where nothing was printed
  int textAttributeAt(int row, int column) const;
  std::string rowText(int row) const;      // the 80 characters of a row
  std::string screenDump() const;          // 30 lines of 80 bytes, each ended by LF
  std::vector<std::uint8_t> rgbImage() const;  // 640 x 480 x 3 bytes in the current palette
  bool screenChanged() const { return changed_; }
  void markPresented() { changed_ = false; }
  Frontend& frontend() { return frontend_; }

  // Frontends deliver key presses here.
  void keyPressed(const KeyPress& key);

 private:
  void setPixel(int x, int y, int attribute);
  void drawGlyph(int row, int column, unsigned char ch);
  void scrollUp();
  void newLine();
  void rawLine(int x0, int y0, int x1, int y1, int attribute);

  Frontend& frontend_;
  std::unique_ptr<Printer> printer_;
  SystemDate today_;

  std::vector<std::uint8_t> pixels_;
  std::array<Rgb6, 16> palette_{};
  std::vector<char> textGrid_;
  std::vector<std::uint8_t> textAttr_;
  int color_ = 7;
  int row_ = 1, column_ = 1;
  bool changed_ = true;

  bool windowSet_ = false;
  double wx1_ = 0, wy1_ = 0, wx2_ = 639, wy2_ = 479;
  Sense sense_ = Sense::Screen;

  std::deque<std::string> keyQueue_;
  std::array<bool, 15> armed_{};
  std::function<void(int)> trapSink_;
};

}  // namespace platform
