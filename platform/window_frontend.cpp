// The desktop window: the screen shown integer-scaled through SDL2, the PC keys taken from
// the keyboard, the speaker played as a square wave.  Built as a module of its own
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

namespace platform {

namespace {

constexpr int AudioRate = 44100;
constexpr Uint32 PresentIntervalMs = 16;  // busy drawing is shown about 60 times a second
// An idle wait wakes up now and then even without events; cheap, and it keeps the wait loop
// robust should an event be missed.
constexpr int WaitTimeoutMs = 500;

// The keypad's arrow digit of a key ('8', '2', '4', '6'), or 0.  Taken by the key's position,
// so the keypad arrows work whatever the NumLock state.
char keypadArrow(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_KP_8: return '8';
    case SDL_SCANCODE_KP_2: return '2';
    case SDL_SCANCODE_KP_4: return '4';
    case SDL_SCANCODE_KP_6: return '6';
    default: return 0;
  }
}

// The PC key a non-text key stands for; "" when it has none.
const char* pcKeyName(const SDL_Keysym& key) {
  switch (keypadArrow(key)) {
    case '8': return "UP";
    case '2': return "DOWN";
    case '4': return "LEFT";
    case '6': return "RIGHT";
    default: break;
  }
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
    default: return "";
  }
}

bool soundCardPresent() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

class WindowFrontend : public Frontend {
 public:
  ~WindowFrontend() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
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
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    // A resized window keeps whole-pixel scaling, letterboxed.
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                 ScreenHeight);
    if (!texture_) return false;
    SDL_StartTextInput();
    openAudio();
    return true;
  }

  void present(Console& console) override {
    if (!texture_ || (!console.screenChanged() && !exposed_)) return;
    if (console.screenChanged()) {
      const std::vector<std::uint8_t> rgb = console.rgbImage();
      SDL_UpdateTexture(texture_, nullptr, rgb.data(), ScreenWidth * 3);
      console.markPresented();
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    exposed_ = false;
    lastPresent_ = SDL_GetTicks();
  }

  void pollEvents(Console& console) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, console);
  }

  // Blocks in the system's event wait: a waiting screen costs next to nothing.
  void waitForInput(Console& console) override {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, WaitTimeoutMs)) handle(event, console);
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

  void handle(const SDL_Event& event, Console& console) {
    switch (event.type) {
      case SDL_QUIT:
        throw StopProgram{"window closed"};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw StopProgram{"window closed"};
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          exposed_ = true;
        break;
      case SDL_KEYDOWN: {
        swallowText_.clear();
        const std::string name = pcKeyName(event.key.keysym);
        if (name.empty()) break;
        // With NumLock on a keypad digit also arrives as text; it has been taken as an arrow.
        if (const char digit = keypadArrow(event.key.keysym)) swallowText_ = std::string(1, digit);
        console.keyPressed(keyPressFor(name));
        break;
      }
      case SDL_TEXTINPUT: {
        const std::string text = event.text.text;
        if (!swallowText_.empty() && text == swallowText_) {
          swallowText_.clear();
          break;
        }
        // Printable ASCII only: the program's texts are plain bytes.
        for (unsigned char c : text)
          if (c >= 32 && c < 127) console.keyPressed({std::string(1, static_cast<char>(c)), 0});
        break;
      }
      default:
        break;
    }
  }

  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  bool exposed_ = false;
  std::string swallowText_;
  Uint32 lastPresent_ = 0;
};

}  // namespace

}  // namespace platform

// Called by makeWindowFrontend (window_module.cpp) once it has loaded this module.
extern "C" platform::Frontend* korvanel_make_window_frontend() { return new platform::WindowFrontend(); }
