#include "platform/window_keys.h"

namespace platform {

namespace {

const char* keypadArrow(const SDL_Keysym& key) {
  if (key.mod & KMOD_NUM) return nullptr;
  switch (key.scancode) {
    case SDL_SCANCODE_KP_8: return "UP";
    case SDL_SCANCODE_KP_2: return "DOWN";
    case SDL_SCANCODE_KP_4: return "LEFT";
    case SDL_SCANCODE_KP_6: return "RIGHT";
    default: return nullptr;
  }
}

}  // namespace

const char* pcKeyName(const SDL_Keysym& key) {
  if (const char* arrow = keypadArrow(key)) return arrow;
  switch (key.sym) {
    case SDLK_F1: return "F1";
    case SDLK_F2: return "F2";
    case SDLK_F3: return "F3";
    case SDLK_F4: return "F4";
    case SDLK_F5: return "F5";
    case SDLK_F6: return "F6";
    case SDLK_F7: return "F7";
    case SDLK_F8: return "F8";
    case SDLK_F9: return "F9";
    case SDLK_F10: return "F10";
    case SDLK_UP: return "UP";
    case SDLK_DOWN: return "DOWN";
    case SDLK_LEFT: return "LEFT";
    case SDLK_RIGHT: return "RIGHT";
    case SDLK_RETURN: case SDLK_KP_ENTER: return "ENTER";
    case SDLK_BACKSPACE: return "BACKSPACE";
    case SDLK_ESCAPE: return "ESC";
    default: return nullptr;
  }
}

bool fullScreenKey(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

}  // namespace platform
