#pragma once
// A frontend shows the console's screen and brings key presses to it: a desktop window or the
// headless scripted frontend.
#include <string>

namespace platform {

class Console;

// One key press as the PC sees it.  `chars` is what readKey would return for it ("a", "\r",
// "\0;" for F1 ...); `trapCode` is its key-trap code (1..14) or 0 when it has none.
struct KeyPress {
  std::string chars;
  int trapCode = 0;
};

// Thrown by a frontend when the program must stop at once: the window was closed, or the
// headless key script is used up.  main() catches it, writes the requested dumps and exits 0.
struct StopProgram {
  const char* reason;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Opens the display for the 640 x 480 mode; false when there is none.
  virtual bool openDisplay() = 0;
  // Shows the console's screen if it changed.
  virtual void present(Console& console) = 0;
  // Delivers waiting events to console.keyPressed without blocking.
  virtual void pollEvents(Console& console) = 0;
  // The program waits for a key (the console has just presented): block until at least one
  // event has been delivered (the headless frontend delivers the next token of its script, or
  // throws StopProgram when the script is used up).
  virtual void waitForInput(Console& console) = 0;
  // Sounds (or records) a tone.
  virtual void tone(double hertz, double seconds) = 0;
  // The program drops what was typed ahead: keys the frontend still holds go too.
  virtual void dropTypedAhead() {}
  // The program is drawing for a long time: present at most about 60 times a second.
  virtual void busy(Console& console) { (void)console; }
};

}  // namespace platform
