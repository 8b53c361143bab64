#include "help/help_viewer.h"

#include <cstdint>

#include "shell/error_handling.h"
#include "shell/frame.h"
#include "tools/help/help_source.h"

namespace help {

namespace {

// The viewer reads no record beyond the last page's.
constexpr std::size_t HelpFileLimit = HelpPages.back().lastRecord * HelpRecordLength;

int int16At(const std::string& bytes, std::size_t offset) {
  const auto low = static_cast<std::uint8_t>(bytes[offset]);
  const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void showPage(platform::Console& console, const shell::SessionState& state, const platform::InputFile& file,
              const HelpPage& page) {
  console.clearScreen();
  shell::drawFrame(console);
  shell::printHeading(console, state);
  for (long n = page.firstRecord; n <= page.lastRecord; ++n) {
    const std::string record = file.readRecord(n, HelpRecordLength);
    console.locate(int16At(record, 0), int16At(record, 2));
    console.printText(record.substr(4, HelpTextLength), platform::Ending::NewLine);
  }
}

}  // namespace

void showHelp(shell::Machine& machine, const shell::SessionState& state) {
  platform::Console& console = machine.console;
  const auto file = machine.files.openResource("MOXI.HLP", HelpFileLimit);
  std::size_t page = 0;
  for (;;) {
    showPage(console, state, *file, HelpPages[page]);
    const std::string key = console.waitKey();
    if (page > 0 && (key == "B" || key == "b")) {
      --page;
    } else if (page + 1 == HelpPages.size()) {
      break;
    } else {
      ++page;
    }
  }
  console.clearScreen();
}

void runHelp(shell::Machine& machine, shell::SessionState& state) {
  shell::setErrorContext(state, shell::ErrorContext::HelpFile);
  try {
    showHelp(machine, state);
  } catch (const platform::DosError& error) {
    // The file was closed as the error left showHelp; the context shows the message.
    shell::handleError(machine, state, error);
  } catch (const engine::EngineError& error) {
    shell::handleError(machine, state, shell::programError(error));
  }
}

}  // namespace help
