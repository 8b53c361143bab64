#include "platform/headless_frontend.h"

#include <cstdio>

#include "platform/console.h"

namespace platform {

HeadlessFrontend::HeadlessFrontend(std::vector<KeyToken> script, std::filesystem::path snapDirectory)
    : script_(std::move(script)), snapDirectory_(std::move(snapDirectory)) {}

void HeadlessFrontend::pollEvents(Console& console) {
  std::size_t typed = 0;
  while (typed < typing_.size() && console.keyBufferRoom() > 0)
    console.keyPressed({std::string(1, typing_[typed++]), 0});
  typing_.erase(0, typed);
}

void HeadlessFrontend::waitForInput(Console& console) {
  if (!typing_.empty()) {
    // What still finds no room while the program waits without reading is refused, as a PC
    // beeps at keys it has no room for.
    pollEvents(console);
    for (char c : typing_) console.keyPressed({std::string(1, c), 0});
    typing_.clear();
    return;
  }
  for (;;) {
    if (next_ == script_.size()) throw StopProgram{"key script used up"};
    const KeyToken& token = script_[next_++];
    switch (token.kind) {
      case KeyToken::Kind::Snap: {
        char name[24];
        std::snprintf(name, sizeof name, "snap-%02d", ++snapCount_);
        writeScreenDump(console, snapDirectory_ / (std::string(name) + ".txt"));
        writeScreenshot(console, snapDirectory_ / (std::string(name) + ".png"));
        continue;  // a snapshot is not input: go on to the next token
      }
      case KeyToken::Kind::Key:
        console.keyPressed(token.key);
        return;
      case KeyToken::Kind::Text:
        typing_ = token.text;
        pollEvents(console);
        return;
    }
  }
}

std::unique_ptr<Frontend> makeHeadlessFrontend(std::vector<KeyToken> script, std::filesystem::path snapDirectory) {
  return std::make_unique<HeadlessFrontend>(std::move(script), std::move(snapDirectory));
}

}  // namespace platform
