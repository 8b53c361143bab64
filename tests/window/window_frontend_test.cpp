// The window as a desktop program's: its size, resizing, full screen, the PC keys of a modern
// keyboard and the blinking text cursor.  Run on a virtual X server that the test starts
// (Xvfb), with SDL's software renderer so the window's pixels can be read back.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/frontends.h"

extern char** environ;

// The system's D-Bus and X libraries, reached through SDL, keep memory the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libglapi.so\n"
         "leak:libLLVM\n";
}

namespace {

constexpr const char* ScreenSize = "1600x1200x24";

// A private X server for the test run; `why` tells what is missing when there is none.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (::pipe(ready) != 0) return;
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ScreenSize, "-nolisten", "tcp", nullptr};
    if (::posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      why = "Xvfb is not installed (Debian package xvfb)";
      ::close(ready[0]);
      ::close(ready[1]);
      server_ = 0;
      return;
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char number[16] = {};
    if (::poll(&wait, 1, 10000) == 1 && ::read(ready[0], number, sizeof number - 1) > 0) {
      display = std::string(":") + std::to_string(std::atoi(number));
    } else {
      why = "Xvfb did not start";
    }
    ::close(ready[0]);
  }
  ~VirtualDisplay() {
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
  }
  std::string display, why;

 private:
  pid_t server_ = 0;
};

// Hands every call to the window and notes, after each present, whether the pixel under the
// text cursor's cell is lit in the window (read back from the software renderer).
class Watched : public platform::Frontend {
 public:
  explicit Watched(platform::Frontend& inner) : inner_(inner) {}
  bool openDisplay() override { return inner_.openDisplay(); }
  void present(platform::Console& c) override {
    inner_.present(c);
    look(c);
  }
  void pollEvents(platform::Console& c) override { inner_.pollEvents(c); }
  void waitForInput(platform::Console& c) override {
    inner_.waitForInput(c);
    look(c);
  }
  void tone(double h, double s) override { inner_.tone(h, s); }
  int lit = 0, dark = 0;
  SDL_Point spot{};  // window pixel to watch

 private:
  void look(platform::Console& c) {
    if (!c.lineInputActive()) return;
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
    Uint32 pixel = 0;
    const SDL_Rect one{spot.x, spot.y, 1, 1};
    // Read in window pixels, not the picture's logical ones.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderSetLogicalSize(renderer, platform::ScreenWidth, platform::ScreenHeight);
    ((pixel & 0xFFFFFF) != 0 ? lit : dark)++;
  }
  platform::Frontend& inner_;
};

struct WindowTest : ::testing::Test {
  static void SetUpTestSuite() {
    // SDL loads the X libraries itself and unloads them when it quits, which would leave what
    // they keep unnamed for the leak checker; kept loaded, they are named and suppressed.
    for (const char* library : {"libX11.so.6", "libxcb.so.1", "libXext.so.6", "libXrandr.so.2", "libXi.so.6",
                                "libXcursor.so.1", "libXinerama.so.1", "libXss.so.1", "libXfixes.so.3", "libGL.so.1",
                                "libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      ::dlopen(library, RTLD_NOW | RTLD_NODELETE);
    server = new VirtualDisplay;
    if (server->display.empty()) return;
    ::setenv("DISPLAY", server->display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    if (server->display.empty()) GTEST_SKIP() << "no virtual display: " << server->why;
    window = platform::makeWindowFrontend(KORVANEL_MODULE_DIR);
    watched = std::make_unique<Watched>(*window);
    console = std::make_unique<platform::Console>(*watched, nullptr, platform::SystemDate{});
    ASSERT_TRUE(window->openDisplay()) << "the window module did not open a window";
    sdl = SDL_GetWindowFromID(1);
    ASSERT_NE(sdl, nullptr);
  }

  void push(SDL_Event event) {
    event.key.windowID = SDL_GetWindowID(sdl);
    SDL_PushEvent(&event);
    window->pollEvents(*console);
  }
  void key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    push(e);
  }
  void text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    push(e);
  }
  std::string keys() {
    std::string all;
    for (std::string k; !(k = console->readKey()).empty();) all += k;
    return all;
  }
  // Lets the window system catch up (a resize arrives as events).
  template <typename Done>
  bool waitFor(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      window->pollEvents(*console);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  SDL_Point size() const {
    SDL_Point p{};
    SDL_GetWindowSize(sdl, &p.x, &p.y);
    return p;
  }

  static VirtualDisplay* server;
  std::unique_ptr<platform::Frontend> window;
  std::unique_ptr<Watched> watched;
  std::unique_ptr<platform::Console> console;
  SDL_Window* sdl = nullptr;
};

VirtualDisplay* WindowTest::server = nullptr;

}  // namespace

TEST_F(WindowTest, OpensAtTheLargestWholeScaleAndScalesToAnySize) {
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = std::min(usable.w / platform::ScreenWidth, usable.h / platform::ScreenHeight);
  EXPECT_GE(scale, 2) << "the virtual screen is " << ScreenSize;
  EXPECT_EQ(size().x, platform::ScreenWidth * scale);
  EXPECT_EQ(size().y, platform::ScreenHeight * scale);

  // Never smaller than the picture.
  SDL_SetWindowSize(sdl, 300, 200);
  EXPECT_TRUE(waitFor([&] { return size().x == 640 && size().y == 480; })) << size().x << "x" << size().y;

  // Any size: the whole picture, aspect kept, letterboxed (here 800 x 600 in 1000 x 600).
  SDL_SetWindowSize(sdl, 1000, 600);
  ASSERT_TRUE(waitFor([&] { return size().x == 1000 && size().y == 600; })) << size().x << "x" << size().y;
  console->setGraphicsMode();
  window->present(*console);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(SDL_GetRenderer(sdl), &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 1.25f);
  EXPECT_FLOAT_EQ(sy, 1.25f);
}

TEST_F(WindowTest, F11AndAltEnterToggleFullScreen) {
  auto full = [&] { return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  key(SDLK_F11, SDL_SCANCODE_F11);
  EXPECT_TRUE(full());
  key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_FALSE(full());
  EXPECT_EQ(keys(), "");  // neither is a key for the program
}

TEST_F(WindowTest, KeypadFollowsNumLockAndAccentsAreCodePage437) {
  // NumLock on: the keypad types digits (they arrive as text); off: 8 2 4 6 are arrows.
  key(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM);
  text("8");
  key(SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NUM);
  text("2");
  EXPECT_EQ(keys(), "82");
  key(SDLK_KP_8, SDL_SCANCODE_KP_8);
  key(SDLK_KP_4, SDL_SCANCODE_KP_4);
  EXPECT_EQ(keys(), std::string("\0H\0K", 4));
  key(SDLK_F1, SDL_SCANCODE_F1);
  EXPECT_EQ(keys(), std::string("\0;", 2));
  text("\xC3\xA9\xC3\xB1");  // é ñ
  EXPECT_EQ(keys(), "\x82\xA4");
}

// The cursor blinks in the window only: the picture the program draws stays as it was.
TEST_F(WindowTest, ATextCursorBlinksWhileALineIsTyped) {
  console->setGraphicsMode();
  SDL_SetWindowSize(sdl, 640, 480);
  ASSERT_TRUE(waitFor([&] { return size().x == 640 && size().y == 480; }));
  console->locate(5, 10);
  // The underline of the cell after "? ": column 12, the last pixel rows of row 5.
  watched->spot = SDL_Point{11 * platform::CellWidth + 3, 5 * platform::CellHeight - 1};
  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&enter);
  });
  EXPECT_EQ(console->readLine(), "");
  typist.join();
  EXPECT_GT(watched->lit, 0);
  EXPECT_GT(watched->dark, 0);
  EXPECT_EQ(console->pixel(watched->spot.x, watched->spot.y), 0);
}
