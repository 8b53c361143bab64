#include "platform/headless_frontend.h"

#include <cstdio>

#include "platform/console.h"

namespace platform {

HeadlessFrontend::HeadlessFrontend(std::vector<KeyToken> script, std::filesystem::path snapDirectory)
    : script_(std::move(script)), snapDirectory_(std::move(snapDirectory)) {}

void HeadlessFrontend::waitForInput(Console& console) {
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
        for (char c : token.text) console.keyPressed({std::string(1, c), 0});
        return;
    }
  }
}

std::unique_ptr<Frontend> makeHeadlessFrontend(std::vector<KeyToken> script, std::filesystem::path snapDirectory) {
  return std::make_unique<HeadlessFrontend>(std::move(script), std::move(snapDirectory));
}

}  // namespace platform
