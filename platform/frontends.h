#pragma once
// The two frontends: a desktop window (SDL2) and the headless scripted one.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"

namespace platform {

class Console;

// A desktop window, integer-scaled; openDisplay() fails when no window can be opened.  The
// window lives in the module korvanel_window.so, loaded from beside the binary in
// programFolder (a build) or from its installed place; when it cannot be loaded the reason
// goes to stderr and the frontend has no display.
std::unique_ptr<Frontend> makeWindowFrontend(const std::filesystem::path& programFolder);

// The module's entry point: a new window frontend, owned by the caller.
using WindowFrontendFactory = Frontend* (*)();
inline constexpr const char* WindowFrontendEntry = "korvanel_make_window_frontend";

// One token of a key script.
struct KeyToken {
  enum class Kind { Key, Text, Snap } kind = Kind::Key;
  KeyPress key;      // Kind::Key
  std::string text;  // Kind::Text: characters typed one by one
};

// Parses a key script.  Tokens are separated by white space; in a file (fromFile) "#" starts a
// comment to the end of the line.  F1..F10, UP, DOWN, LEFT, RIGHT, ENTER, ESC, BACKSPACE, SPACE
// are those keys; "..." types the characters between the quotes ("" inside them types one quote,
// and "#" is typed, not a comment); any other one-character token
// types that character; SNAP takes a snapshot.  Throws std::invalid_argument naming a bad token.
std::vector<KeyToken> parseKeyScript(std::string_view script, bool fromFile);

// The key press of a named key ("F1", "UP", "ENTER" ...) or of one character.
KeyPress keyPressFor(std::string_view name);

// No window.  Every time the program waits for input the next token is delivered; when none
// is left it throws StopProgram.  SNAP writes snap-NN.txt and snap-NN.png into snapDirectory.
std::unique_ptr<Frontend> makeHeadlessFrontend(std::vector<KeyToken> script,
                                               std::filesystem::path snapDirectory);

// A 640 x 480 PNG of the screen in its current palette.
void writeScreenshot(const Console& console, const std::filesystem::path& file);
// The text grid: exactly 30 lines of 80 bytes, each ended by LF.
void writeScreenDump(const Console& console, const std::filesystem::path& file);

}  // namespace platform
