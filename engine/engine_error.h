#pragma once
// The engine's one failure: an index outside a table (a table of the data, or a month outside
// 1..12).  The engine knows no error numbers; the screens map an EngineError to the program's
// own at their boundary (shell::programError).
#include <stdexcept>

namespace engine {

struct EngineError : std::runtime_error {
  EngineError() : std::runtime_error("index outside a table") {}
};

}  // namespace engine
