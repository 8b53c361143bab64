#pragma once
// The console: the whole PC as the program sees it.  A 640 x 480 screen of colour attributes
// (0..15) with a 16-entry palette of 6-bit levels, addressed also as a 30 x 80 text grid of
// 8 x 16 cells; a logical window for drawing; the keyboard with key traps; the line printer;
// the speaker; the clock.  Everything above the platform talks only to this class.
//
// Rows and columns of the text grid count from 1.  Failures are thrown as DosError.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos_error.h"
#include "platform/frontend.h"
#include "platform/image_block.h"
#include "platform/print_channel.h"
#include "platform/printer.h"

namespace platform {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;
inline constexpr int TextRows = 30;
inline constexpr int TextColumns = 80;
inline constexpr int CellWidth = 8;
inline constexpr int CellHeight = 16;
// A PC's keyboard buffer holds 15 keys; one more is refused with a beep.
inline constexpr std::size_t KeyBufferSize = 15;
// The beep of a refused key: 800 Hz for a quarter of a second.
inline constexpr double BeepHertz = 800;
inline constexpr double BeepTicks = 4.55;

struct Rgb6 {
  int red = 0, green = 0, blue = 0;  // levels 0..63
  bool operator==(const Rgb6&) const = default;
};
// The 8-bit value a 6-bit palette level shows as, in every frontend and screenshot.
inline std::uint8_t levelTo8Bit(int v) { return static_cast<std::uint8_t>((v * 255 + 31) / 63); }

// The standard VGA 16-colour palette the screen starts with.
inline constexpr std::array<Rgb6, 16> defaultPalette = {{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42}, {42, 0, 0}, {42, 0, 42}, {42, 21, 0},
    {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21},
    {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};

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
  // A null printer stands for one that is never on line.
  Console(Frontend& frontend, std::unique_ptr<Printer> printer, SystemDate today);

  // --- screen ---
  // Enters the 640 x 480 mode: default palette, screen cleared, colour 7, pixel coordinates.
  // DosError(err::NoGraphicsMode) when the frontend has no display.
  void setGraphicsMode();
  void setPalette(int attribute, int red, int green, int blue);  // levels are clamped to 0..63
  Rgb6 palette(int attribute) const { return palette_[attribute & 15]; }
  void setColor(int attribute) { color_ = attribute & 15; }
  int color() const { return color_; }
  void clearScreen();  // attribute 0 everywhere, text grid blank, cursor to row 1 column 1
  // DosError(err::IllegalArgument) outside rows 1..30, columns 1..80.
  void locate(int row, int column);
  int cursorRow() const { return row_; }
  // 81 after a character was printed in column 80: the next character wraps to the next row.
  int cursorColumn() const { return column_; }
  // Each byte is drawn as a whole 8 x 16 cell: glyph pixels in the current colour, the rest in
  // attribute 0.  Text wraps past column 80; a new row below row 30 scrolls the screen up.
  void printText(std::string_view text, Ending ending = Ending::NewLine);
  // Convenience: locate, then print with the cursor left behind the text.
  void printAt(int row, int column, std::string_view text) {
    locate(row, column);
    printText(text, Ending::Stay);
  }

  // --- drawing in the logical window ---
  // Maps (x1, y1)-(x2, y2) onto the whole screen: x1 -> column 0, x2 -> column 639; in screen
  // sense y1 -> row 0 and y2 -> row 479, in chart sense y1 -> row 479 and y2 -> row 0.
  // DosError(err::IllegalArgument) when x1 == x2 or y1 == y2.
  void setWindow(double x1, double y1, double x2, double y2, Sense sense);
  // attribute -1 is the current colour.  Box draws the outline of the rectangle with the two
  // points as corners, FilledBox fills it.  Everything is clipped to the screen.
  void drawLine(Point from, Point to, int attribute = -1, Shape shape = Shape::Line);
  // Fills the area around `start` bounded by pixels of attribute `border`.  A start point of
  // the border attribute, or off the screen, paints nothing.
  void paint(Point start, int fill, int border);
  // Angles in radians, counter-clockwise from the positive x axis as seen on the screen; the
  // arc runs from startAngle to endAngle; start == end (mod 2 pi) draws a whole circle.
  // The radius is in window x units.  aspect < 1 squashes vertically (y radius = r * aspect),
  // aspect > 1 narrows horizontally (y radius = r, x radius = r / aspect), both in pixels.
  // DosError(err::IllegalArgument) for an aspect that is not a positive number, or an angle
  // that is not a number.
  void drawCircle(Point centre, double radius, int attribute, double startAngle, double endAngle,
                  double aspect);
  void putImage(Point topLeft, const ImageBlock& image);
  // The pixel that a window point falls on (the one rounding rule of every primitive).
  int mapX(double x) const;
  int mapY(double y) const;

  // --- keyboard ---
  // Lets the frontend deliver waiting events, then returns at once: "" when no key is
  // waiting, one character, or "\0" + scan code.
  std::string readKey();
  // code: 1..14 (keycode::).  DosError(err::IllegalArgument) for any other code.
  void trapKey(int code, bool on);
  bool trapArmed(int code) const;
  // Where an armed key's code goes (the session's pendingKey).
  void setTrapSink(std::function<void(int)> sink) { trapSink_ = std::move(sink); }
  // The program has nothing to do until the next key: shows the screen and blocks in the
  // frontend for the next event.  Every loop that waits for a key calls this.
  void idle();
  // Long drawing without waiting for keys: lets the frontend show progress now and then.
  void busy() { frontend_.busy(*this); }
  // Line input: prints "? ", echoes typed characters in the current colour, BACKSPACE erases
  // the last one, ESC the whole line, ENTER ends the line (the cursor goes to the next row,
  // column 1).  A character that would not fit on the row is refused with a beep.  Extended
  // keys are ignored; armed keys still go to their trap.
  std::string readLine();
  // True while readLine waits for keys: the window then shows a text cursor at the cursor.
  bool lineInputActive() const { return lineInput_; }
  // Drops the keys waiting in the buffer (typed ahead while a menu waited).
  void flushKeys() {
    keyQueue_.clear();
    frontend_.dropTypedAhead();
  }
  // Room left in the keyboard buffer.
  std::size_t keyBufferRoom() const { return KeyBufferSize - keyQueue_.size(); }
  // The beep of a refused key.
  void beep() { tone(BeepHertz, BeepTicks); }
  // Waits until readKey gives a key and returns it.
  std::string waitKey();

  // --- printer, speaker, clock ---
  void openPrinter();  // DosError(err::PrinterTimeout) when the printer does not answer
  void closePrinter();
  // As printText, on paper: CR LF line ends, 14-column zones, no wrapping, byte 12 ejects.
  void printerText(std::string_view text, Ending ending = Ending::NewLine);
  void printerTab(int column);  // move the print head to a column (next line when beyond it)
  void tone(double hertz, double ticks);  // ticks of 1/18.2 s
  // "MM-DD-YYYY"
  std::string systemDateText() const;

  // --- inspection (frontends, screen dumps, tests) ---
  std::uint8_t pixel(int x, int y) const;  // 0 outside the screen
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The character and attribute last printed in a cell: ' ' and 0 where nothing was printed.
  char textAt(int row, int column) const;
  int textAttributeAt(int row, int column) const;
  std::string rowText(int row) const;          // the 80 characters of a row
  std::string screenDump() const;              // 30 lines of 80 bytes, each ended by LF
  std::vector<std::uint8_t> rgbImage() const;  // 640 x 480 x 3 bytes in the current palette
  bool screenChanged() const { return changed_; }
  void markPresented() { changed_ = false; }
  // Grows with every change to the screen: equal counts mean nothing was drawn in between.
  std::uint64_t drawingCount() const { return drawings_; }

  // Frontends deliver key presses here.  An armed key goes to its trap; a key with no
  // characters is dropped; a key that finds the buffer full is refused with a beep.
  void keyPressed(const KeyPress& key);
  // Text typed in a window (UTF-8): each printable character of code page 437 as its byte;
  // a control character is dropped, a character the code page lacks refused with a beep.
  void textTyped(std::string_view utf8);

 private:
  void touched() {
    changed_ = true;
    ++drawings_;
  }
  void setPixel(int x, int y, int attribute);
  void drawGlyph(int row, int column, unsigned char ch);
  void putChar(unsigned char ch);
  void eraseCell(int row, int column);
  void scrollUp();
  void newLine();
  void nextZone();
  void rawLine(int x0, int y0, int x1, int y1, int attribute);
  void fillRect(int x0, int y0, int x1, int y1, int attribute);
  double windowToPixelX(double x) const;
  double windowToPixelY(double y) const;
  std::size_t cellIndex(int row, int column) const;

  Frontend& frontend_;
  std::unique_ptr<Printer> printer_;
  PrintChannel printerChannel_;
  SystemDate today_;

  std::vector<std::uint8_t> pixels_;
  std::array<Rgb6, 16> palette_ = defaultPalette;
  std::vector<char> textGrid_;
  std::vector<std::uint8_t> textAttr_;
  int color_ = 7;
  int row_ = 1, column_ = 1;
  bool changed_ = true;
  std::uint64_t drawings_ = 0;

  bool windowSet_ = false;
  double wx1_ = 0, wy1_ = 0, wx2_ = 639, wy2_ = 479;
  Sense sense_ = Sense::Screen;

  // The flood fill's working memory: which pixels the fill numbered fillMark_ has filled.
  std::vector<std::uint32_t> fillMarks_;
  std::uint32_t fillMark_ = 0;
  std::vector<std::pair<int, int>> fillSeeds_;

  std::deque<std::string> keyQueue_;
  bool lineInput_ = false;
  std::array<bool, 15> armed_{};
  std::function<void(int)> trapSink_;
};

}  // namespace platform
