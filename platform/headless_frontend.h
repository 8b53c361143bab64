#pragma once
// The headless frontend: no window, keys from a script.  Each time the program waits for
// input the next token is delivered (a key as one key press, a quoted text as one key press
// per character, a snapshot taken on the way); when the script is used up it throws
// StopProgram.  A text longer than the keyboard buffer is typed on as the program reads it,
// the way a fast typist's keys would wait; what finds no room while the program waits
// without reading (a menu waiting for a function key) is refused with a beep.  Screen tests drive the console through it.
#include <filesystem>
#include <vector>

#include "platform/frontends.h"

namespace platform {

class HeadlessFrontend : public Frontend {
 public:
  struct Tone {
    double hertz = 0, seconds = 0;
  };

  // SNAP tokens write snap-01.txt and snap-01.png, snap-02 ... into snapDirectory.
  explicit HeadlessFrontend(std::vector<KeyToken> script, std::filesystem::path snapDirectory = {});

  bool openDisplay() override { return displayAvailable_; }
  void present(Console&) override {}
  void pollEvents(Console& console) override;
  void waitForInput(Console& console) override;
  void tone(double hertz, double seconds) override { tones_.push_back({hertz, seconds}); }
  void dropTypedAhead() override { typing_.clear(); }

  // The tones played so far, in order.
  const std::vector<Tone>& tones() const { return tones_; }
  // For runs that must see the display check fail.
  void setDisplayAvailable(bool available) { displayAvailable_ = available; }

 private:
  std::vector<KeyToken> script_;
  std::size_t next_ = 0;
  std::filesystem::path snapDirectory_;
  int snapCount_ = 0;
  std::vector<Tone> tones_;
  std::string typing_;  // what is left of a text token once the keyboard buffer was full
  bool displayAvailable_ = true;
};

}  // namespace platform
