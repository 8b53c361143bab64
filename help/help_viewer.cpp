#include "help/help_viewer.h"

#include "help/help_record.h"
#include "shell/error_handling.h"
#include "shell/frame.h"

namespace help {

namespace {

// The viewer reads no record beyond the last page's.
constexpr std::size_t HelpFileLimit = HelpPages.back().lastRecord * HelpRecordLength;

void showPage(platform::Console& console, const shell::SessionState& state, const platform::InputFile& file,
              const HelpPage& page) {
  console.clearScreen();
  shell::drawFrame(console);
  shell::printHeading(console, state);
  for (long n = page.firstRecord; n <= page.lastRecord; ++n) {
    const HelpRecord record = decodeHelpRecord(file.readRecord(n, HelpRecordLength));
    console.locate(record.row, record.column);
    console.printText(record.text, platform::Ending::NewLine);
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
