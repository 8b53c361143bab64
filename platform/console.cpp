// The console's screen memory, text grid, keyboard, printer, speaker and clock.  The drawing
// primitives live in console_drawing.cpp.
#include "platform/console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "text/code_page_437.h"
#include "text/utf8.h"
#include "platform/dos_error.h"
#include "platform/font8x16.h"

namespace platform {

Console::Console(Frontend& frontend, std::unique_ptr<Printer> printer, SystemDate today)
    : frontend_(frontend),
      printer_(printer ? std::move(printer) : makeOffLinePrinter()),
      printerChannel_([this](std::string_view bytes) { printer_->write(bytes); }),
      today_(today),
      pixels_(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, 0),
      textGrid_(static_cast<std::size_t>(TextRows) * TextColumns, ' '),
      textAttr_(static_cast<std::size_t>(TextRows) * TextColumns, 0) {}

// --- screen ---

void Console::setGraphicsMode() {
  if (!frontend_.openDisplay()) throw DosError(err::NoGraphicsMode, "no display for 640 x 480 x 16");
  palette_ = defaultPalette;
  color_ = 7;
  windowSet_ = false;
  clearScreen();
}

void Console::setPalette(int attribute, int red, int green, int blue) {
  auto level = [](int v) { return std::clamp(v, 0, 63); };
  palette_[attribute & 15] = {level(red), level(green), level(blue)};
  touched();
}

void Console::clearScreen() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  std::fill(textGrid_.begin(), textGrid_.end(), ' ');
  std::fill(textAttr_.begin(), textAttr_.end(), 0);
  row_ = column_ = 1;
  touched();
}

void Console::locate(int row, int column) {
  if (row < 1 || row > TextRows || column < 1 || column > TextColumns)
    throw DosError(err::IllegalArgument, "locate outside the text grid");
  row_ = row;
  column_ = column;
}

std::size_t Console::cellIndex(int row, int column) const {
  return static_cast<std::size_t>(row - 1) * TextColumns + static_cast<std::size_t>(column - 1);
}

void Console::drawGlyph(int row, int column, unsigned char ch) {
  const auto& glyph = font8x16[ch];
  const int x0 = (column - 1) * CellWidth, y0 = (row - 1) * CellHeight;
  for (int gy = 0; gy < CellHeight; ++gy) {
    std::uint8_t* line = &pixels_[static_cast<std::size_t>(y0 + gy) * ScreenWidth + x0];
    for (int gx = 0; gx < CellWidth; ++gx)
      line[gx] = (glyph[gy] & (0x80 >> gx)) ? static_cast<std::uint8_t>(color_) : 0;
  }
  textGrid_[cellIndex(row, column)] = static_cast<char>(ch);
  textAttr_[cellIndex(row, column)] = static_cast<std::uint8_t>(color_);
  touched();
}

void Console::putChar(unsigned char ch) {
  if (column_ > TextColumns) newLine();
  drawGlyph(row_, column_, ch);
  ++column_;
}

void Console::eraseCell(int row, int column) {
  drawGlyph(row, column, ' ');
  textAttr_[cellIndex(row, column)] = 0;
}

void Console::scrollUp() {
  const std::size_t rowBytes = static_cast<std::size_t>(ScreenWidth) * CellHeight;
  std::move(pixels_.begin() + rowBytes, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - rowBytes, pixels_.end(), 0);
  std::move(textGrid_.begin() + TextColumns, textGrid_.end(), textGrid_.begin());
  std::fill(textGrid_.end() - TextColumns, textGrid_.end(), ' ');
  std::move(textAttr_.begin() + TextColumns, textAttr_.end(), textAttr_.begin());
  std::fill(textAttr_.end() - TextColumns, textAttr_.end(), 0);
  touched();
}

void Console::newLine() {
  column_ = 1;
  if (row_ == TextRows)
    scrollUp();
  else
    ++row_;
}

void Console::nextZone() {
  const int next = nextZoneStart(column_);
  if (next == 0)
    newLine();
  else
    column_ = next;
}

void Console::printText(std::string_view text, Ending ending) {
  for (char ch : text) putChar(static_cast<unsigned char>(ch));
  if (ending == Ending::NewLine) newLine();
  if (ending == Ending::NextZone) nextZone();
}

std::uint8_t Console::pixel(int x, int y) const {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
  return pixels_[static_cast<std::size_t>(y) * ScreenWidth + x];
}

char Console::textAt(int row, int column) const { return textGrid_.at(cellIndex(row, column)); }

int Console::textAttributeAt(int row, int column) const { return textAttr_.at(cellIndex(row, column)); }

std::string Console::rowText(int row) const {
  const auto begin = textGrid_.begin() + static_cast<std::ptrdiff_t>(cellIndex(row, 1));
  return std::string(begin, begin + TextColumns);
}

std::string Console::screenDump() const {
  std::string dump;
  dump.reserve(static_cast<std::size_t>(TextRows) * (TextColumns + 1));
  for (int row = 1; row <= TextRows; ++row) dump += rowText(row) + '\n';
  return dump;
}

std::vector<std::uint8_t> Console::rgbImage() const {
  std::vector<std::uint8_t> rgb(pixels_.size() * 3);
  std::array<std::array<std::uint8_t, 3>, 16> colours;
  for (int a = 0; a < 16; ++a)
    colours[a] = {levelTo8Bit(palette_[a].red), levelTo8Bit(palette_[a].green), levelTo8Bit(palette_[a].blue)};
  for (std::size_t i = 0; i < pixels_.size(); ++i) std::memcpy(&rgb[i * 3], colours[pixels_[i] & 15].data(), 3);
  return rgb;
}

// --- keyboard ---

void Console::keyPressed(const KeyPress& key) {
  if (key.trapCode >= 1 && key.trapCode <= 14 && armed_[key.trapCode]) {
    if (trapSink_) trapSink_(key.trapCode);
    return;
  }
  if (key.chars.empty()) return;
  if (keyQueue_.size() >= KeyBufferSize) {
    beep();
    return;
  }
  keyQueue_.push_back(key.chars);
}

void Console::textTyped(std::string_view utf8) {
  for (char32_t c : text::decodeUtf8(utf8)) {
    if (c < 32 || c == 127) continue;
    if (const auto byte = text::codePage437Byte(c))
      keyPressed({std::string(1, static_cast<char>(*byte)), 0});
    else
      beep();
  }
}

std::string Console::readKey() {
  frontend_.pollEvents(*this);
  if (keyQueue_.empty()) return {};
  std::string key = std::move(keyQueue_.front());
  keyQueue_.pop_front();
  return key;
}

void Console::trapKey(int code, bool on) {
  if (code < 1 || code > 14) throw DosError(err::IllegalArgument, "no key trap " + std::to_string(code));
  armed_[code] = on;
}

bool Console::trapArmed(int code) const { return code >= 1 && code <= 14 && armed_[code]; }

void Console::idle() {
  frontend_.present(*this);
  frontend_.waitForInput(*this);
}

std::string Console::waitKey() {
  for (;;) {
    std::string key = readKey();
    if (!key.empty()) return key;
    idle();
  }
}

std::string Console::readLine() {
  printText("? ", Ending::Stay);
  std::string line;
  struct LineInput {
    bool& active;
    explicit LineInput(bool& flag) : active(flag) { active = true; }
    ~LineInput() { active = false; }
  } shown(lineInput_);
  // Typed text stays on its row, so the cell before the cursor is on it too.
  auto stepBack = [this] {
    --column_;
    eraseCell(row_, column_);
  };
  for (;;) {
    const std::string key = waitKey();
    if (key == "\r") break;
    if (key == "\b") {
      if (!line.empty()) {
        line.pop_back();
        stepBack();
      }
    } else if (key == "\x1b") {
      for (; !line.empty(); line.pop_back()) stepBack();
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
      // The text stops at the end of its row instead of running over the frame.
      if (column_ > TextColumns) {
        beep();
        continue;
      }
      line += key;
      putChar(static_cast<unsigned char>(key[0]));
    }
  }
  newLine();
  return line;
}

// --- printer, speaker, clock ---

void Console::openPrinter() { printer_->open(); }

void Console::closePrinter() { printer_->close(); }

void Console::printerText(std::string_view text, Ending ending) {
  printerChannel_.text(text);
  if (ending == Ending::NewLine) printerChannel_.lineEnd();
  if (ending == Ending::NextZone) printerChannel_.nextZone();
}

void Console::printerTab(int column) { printerChannel_.tab(column); }

void Console::tone(double hertz, double ticks) { frontend_.tone(hertz, ticks / 18.2); }

std::string Console::systemDateText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", today_.month % 100, today_.day % 100, today_.year % 10000);
  return text;
}

}  // namespace platform
