// Key scripts of the headless frontend, and the key presses of named keys.
#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/frontends.h"
#include "platform/name_case.h"

namespace platform {

namespace {

KeyPress extended(char scanCode, int trapCode) { return {std::string(1, '\0') + scanCode, trapCode}; }

// The text between the quotes of a quoted token, each "" standing for one quote.
std::string unquote(std::string_view inside) {
  std::string text;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    text += inside[i];
    if (inside[i] == '"') ++i;
  }
  return text;
}

}  // namespace

KeyPress keyPressFor(std::string_view name) {
  if (name.size() == 1) return {std::string(name), 0};
  for (int n = 1; n <= 10; ++n)
    if (sameNameIgnoringCase(name, "F" + std::to_string(n))) return extended(static_cast<char>(58 + n), n);
  if (sameNameIgnoringCase(name, "UP")) return extended('H', keycode::Up);
  if (sameNameIgnoringCase(name, "LEFT")) return extended('K', keycode::Left);
  if (sameNameIgnoringCase(name, "RIGHT")) return extended('M', keycode::Right);
  if (sameNameIgnoringCase(name, "DOWN")) return extended('P', keycode::Down);
  if (sameNameIgnoringCase(name, "ENTER")) return {"\r", 0};
  if (sameNameIgnoringCase(name, "ESC")) return {"\x1b", 0};
  if (sameNameIgnoringCase(name, "BACKSPACE")) return {"\b", 0};
  if (sameNameIgnoringCase(name, "SPACE")) return {" ", 0};
  throw std::invalid_argument("unknown key \"" + std::string(name) + "\"");
}

std::vector<KeyToken> parseKeyScript(std::string_view script, bool fromFile) {
  std::vector<KeyToken> tokens;
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t at = 0;
  while (at < script.size()) {
    if (space(script[at])) {
      ++at;
    } else if (fromFile && script[at] == '#') {
      at = script.find('\n', at);
      if (at == std::string_view::npos) at = script.size();
    } else if (script[at] == '"') {
      // Up to the closing quote; "" inside the text types one quote.
      std::size_t close = at + 1;
      for (;; ++close) {
        close = script.find_first_of("\"\n", close);
        if (close == std::string_view::npos || script[close] != '"')
          throw std::invalid_argument("key script: unterminated quoted text starting " +
                                      std::string(script.substr(at, 20)));
        if (close + 1 < script.size() && script[close + 1] == '"') {
          ++close;
          continue;
        }
        break;
      }
      if (close + 1 < script.size() && !space(script[close + 1]))
        throw std::invalid_argument("key script: bad token " +
                                    std::string(script.substr(at, script.find_first_of(" \t\r\n", at) - at)));
      tokens.push_back({KeyToken::Kind::Text, {}, unquote(script.substr(at + 1, close - at - 1))});
      at = close + 1;
    } else {
      std::size_t end = at;
      while (end < script.size() && !space(script[end]) && !(fromFile && script[end] == '#')) ++end;
      const std::string_view word = script.substr(at, end - at);
      if (sameNameIgnoringCase(word, "SNAP")) {
        tokens.push_back({KeyToken::Kind::Snap, {}, {}});
      } else {
        try {
          tokens.push_back({KeyToken::Kind::Key, keyPressFor(word), {}});
        } catch (const std::invalid_argument&) {
          throw std::invalid_argument("key script: bad token " + std::string(word));
        }
      }
      at = end;
    }
  }
  return tokens;
}

}  // namespace platform
