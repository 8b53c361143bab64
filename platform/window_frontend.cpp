// The desktop window: the screen shown through SDL2 at the largest whole scale that fits, then
// scaled to whatever size the window is given (aspect kept, letterboxed), full screen on F11
// or Alt+Enter; the PC keys taken from the keyboard (window_keys.cpp); a blinking text cursor
// while a line is typed, drawn over the picture so dumps and screenshots never show it; the
// speaker played as a square wave.  Built as a module of its own
// (korvanel_window.so) so that only a run that opens a window loads SDL.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/frontends.h"
#include "platform/window_keys.h"

namespace platform {

namespace {

constexpr int AudioRate = 44100;
constexpr Uint32 PresentIntervalMs = 16;  // busy drawing is shown about 60 times a second
// An idle wait wakes up now and then even without events; cheap, and it keeps the wait loop
// robust should an event be missed.
constexpr int WaitTimeoutMs = 500;
// The text cursor is shown and hidden every this many milliseconds, as a PC's blinked.
constexpr Uint32 CursorBlinkMs = 267;
// Two pixel rows at the foot of the character cell.
constexpr int CursorHeight = 2;

bool soundCardPresent() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

class WindowFrontend : public Frontend {
 public:
  ~WindowFrontend() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialised_) SDL_Quit();
  }

  bool openDisplay() override {
    if (texture_) return true;  // the mode is set again after a printer retry
    if (!initialised_) {
      // Without a Wayland session, probing for one only prints complaints; skip it.
      if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
      if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
      initialised_ = true;
    }
    // SDL falls back to drivers that show nothing when there is no display; no window then.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return false;
    SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = std::max(1, std::min(usable.w / ScreenWidth, usable.h / ScreenHeight));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window_ = SDL_CreateWindow("KORVANEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                               ScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, ScreenWidth, ScreenHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    // Any window size shows the whole picture, its aspect kept, letterboxed.
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                 ScreenHeight);
    if (!texture_) return false;
    SDL_StartTextInput();
    openAudio();
    return true;
  }

  void present(Console& console) override {
    const bool cursor = cursorShown(console);
    if (!texture_ || (!console.screenChanged() && !exposed_ && cursor == cursorDrawn_)) return;
    if (console.screenChanged()) {
      const std::vector<std::uint8_t> rgb = console.rgbImage();
      SDL_UpdateTexture(texture_, nullptr, rgb.data(), ScreenWidth * 3);
      console.markPresented();
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawPicture();
    if (cursor) drawCursor(console);
    SDL_RenderPresent(renderer_);
    cursorDrawn_ = cursor;
    exposed_ = false;
    lastPresent_ = SDL_GetTicks();
  }

  void pollEvents(Console& console) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, console);
  }

  // Blocks in the system's event wait: a waiting screen costs next to nothing.
  void waitForInput(Console& console) override {
    // While the cursor blinks, wake up when it is next to be shown or hidden.
    const int timeout = console.lineInputActive() ? static_cast<int>(CursorBlinkMs - SDL_GetTicks() % CursorBlinkMs)
                                                  : WaitTimeoutMs;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) handle(event, console);
    pollEvents(console);
    present(console);  // a window that was uncovered is drawn again
  }

  void tone(double hertz, double seconds) override {
    if (!audio_ || !(seconds > 0)) return;
    const auto count = static_cast<std::size_t>(std::min(seconds, 10.0) * AudioRate);
    std::vector<Sint16> samples(count, 0);
    if (hertz >= 20 && hertz <= 20000) {
      const double halfPeriod = AudioRate / hertz / 2;
      for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int64_t>(static_cast<double>(i) / halfPeriod) % 2 ? -4000 : 4000;
    }
    SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(count * sizeof(Sint16)));
  }

  void busy(Console& console) override {
    if (SDL_GetTicks() - lastPresent_ < PresentIntervalMs) return;
    pollEvents(console);
    present(console);
    lastPresent_ = SDL_GetTicks();  // also when nothing changed: events are not pumped per pixel
  }

 private:
  // No sound device is no error: the tones are then simply not heard.
  void openAudio() {
    // With no sound card ALSA only fills the terminal with complaints; sound servers may still
    // be there.
    if (!std::getenv("SDL_AUDIODRIVER") && !soundCardPresent())
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = AudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
  }

  // At a whole scale the picture is copied pixel for pixel.  Between whole scales it is first
  // enlarged by the whole scale below, pixel for pixel, then smoothed to the window's size:
  // sharp, without the uneven rows and columns of pixels copied to a size they do not divide.
  void drawPicture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const double fit = std::min(static_cast<double>(w) / ScreenWidth, static_cast<double>(h) / ScreenHeight);
    const int whole = std::max(1, static_cast<int>(fit));
    if (fit == whole || !enlargedTo(whole)) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      return;
    }
    SDL_SetRenderTarget(renderer_, enlarged_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, enlarged_, nullptr, nullptr);
  }

  // The picture enlarged `whole` times, made when first needed; false when the renderer has
  // no such textures.
  bool enlargedTo(int whole) {
    if (enlarged_ && enlargedScale_ == whole) return true;
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, ScreenWidth * whole,
                                  ScreenHeight * whole);
    enlargedScale_ = whole;
    if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    return enlarged_ != nullptr;
  }

  static bool cursorShown(const Console& console) {
    return console.lineInputActive() && SDL_GetTicks() / CursorBlinkMs % 2 == 0;
  }

  // An underline in the current colour at the cell where the next character goes.
  void drawCursor(const Console& console) {
    const Rgb6 colour = console.palette(console.color());
    SDL_SetRenderDrawColor(renderer_, levelTo8Bit(colour.red), levelTo8Bit(colour.green), levelTo8Bit(colour.blue),
                           255);
    const int column = std::min(console.cursorColumn(), TextColumns);
    const SDL_Rect cell{(column - 1) * CellWidth, console.cursorRow() * CellHeight - CursorHeight, CellWidth,
                        CursorHeight};
    SDL_RenderFillRect(renderer_, &cell);
  }

  void toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    exposed_ = true;
  }

  void handle(const SDL_Event& event, Console& console) {
    switch (event.type) {
      case SDL_QUIT:
        throw StopProgram{"window closed"};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw StopProgram{"window closed"};
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          exposed_ = true;
        break;
      case SDL_KEYDOWN:
        if (fullScreenKey(event.key.keysym)) {
          if (!event.key.repeat) toggleFullScreen();
        } else if (const char* name = pcKeyName(event.key.keysym)) {
          console.keyPressed(keyPressFor(name));
        }
        break;
      case SDL_TEXTINPUT:
        console.textTyped(event.text.text);
        break;
      default:
        break;
    }
  }

  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  int enlargedScale_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  bool exposed_ = false;
  bool cursorDrawn_ = false;
  Uint32 lastPresent_ = 0;
};

}  // namespace

}  // namespace platform

// Called by makeWindowFrontend (window_module.cpp) once it has loaded this module.
extern "C" platform::Frontend* korvanel_make_window_frontend() { return new platform::WindowFrontend(); }
