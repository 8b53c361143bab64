#pragma once
// The PC keys of a modern keyboard in the window (part of the window module).
#include <SDL.h>

namespace platform {

// The name of the PC key a key press stands for ("F1".."F10", "UP", "DOWN", "LEFT", "RIGHT",
// "ENTER", "BACKSPACE", "ESC"), or nullptr for one that types text or has no PC key.  The
// keypad's 8, 2, 4, 6 are arrows with NumLock off; with NumLock on they type their digits
// (as text), as on a PC.
const char* pcKeyName(const SDL_Keysym& key);

// F11 and Alt+Enter switch the window between full screen and a window; they are no PC keys.
bool fullScreenKey(const SDL_Keysym& key);

}  // namespace platform
