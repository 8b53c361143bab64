// KORVANEL: parses the command line, builds the machine (console, frontend, printer, DOS file
// system), runs the start-up sequence, the main menu and the end screen.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>

#include "commands/command_line.h"
#include "heights/heights_report.h"
#include "help/help_viewer.h"
#include "options/options_screen.h"
#include "platform/frontends.h"
#include "platform/printer.h"
#include "prediction/prediction_run.h"
#include "selection/data_selection.h"
#include "shell/command_line.h"
#include "shell/error_handling.h"
#include "shell/main_menu.h"
#include "shell/resource_folder.h"
#include "shell/startup.h"
#include "shell/user_folders.h"

namespace {

platform::SystemDate clockDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return platform::SystemDate{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

std::unique_ptr<platform::Frontend> makeFrontend(const shell::CommandLine& cl, const std::filesystem::path& programFolder) {
  if (!cl.headless) return platform::makeWindowFrontend(programFolder);
  std::vector<platform::KeyToken> script;
  try {
    if (cl.keys) script = platform::parseKeyScript(*cl.keys, false);
    if (cl.keysFile) script = platform::parseKeyScript(shell::readKeyScriptFile(*cl.keysFile), true);
  } catch (const std::invalid_argument& e) {
    throw shell::CommandLineError(e.what());
  }
  return platform::makeHeadlessFrontend(std::move(script), cl.snapDirectory);
}

void writeDumps(const shell::CommandLine& cl, const platform::Console& console) {
  if (cl.screenDump) platform::writeScreenDump(console, *cl.screenDump);
  if (cl.screenshot) platform::writeScreenshot(console, *cl.screenshot);
}

int run(const shell::CommandLine& cl, const std::filesystem::path& programFolder, const std::filesystem::path& resources) {
  shell::createOutputFolders(cl);
  const shell::UserFolders folders = shell::prepareUserFolders(resources, std::cerr);
  auto frontend = makeFrontend(cl, programFolder);
  const bool displayOpen = frontend->openDisplay();

  auto printer = platform::makePrinter(cl.printer ? *cl.printer : folders.printerFile.string());
  platform::Console console(*frontend, std::move(printer), cl.today.value_or(clockDate()));

  std::map<char, std::filesystem::path> drives = cl.drives;
  drives.try_emplace('C', folders.driveC);
  platform::DosFileSystem files(drives, std::filesystem::current_path(), resources);

  shell::SessionState state;
  shell::initialiseSession(state, console);
  console.setTrapSink([&state](int code) { state.pendingKey = code; });
  shell::Machine machine{console, files};

  const shell::Activities activities{selection::selectInputData, options::runOptionsScreen, prediction::runPrediction,
                                     heights::runHeightsReport, help::runHelp};
  try {
    // Without a display there is no keyboard either: the printer question cannot be asked,
    // and the graphics mode step reports the missing screen.
    const bool printerError = displayOpen && shell::askForPrinter(machine, state);
    shell::enterGraphicsMode(machine, state, printerError);
    shell::showNotice(machine, state);
    shell::showWelcome(machine, state);
    shell::runMainMenu(machine, state, activities);
    shell::showEndScreen(machine, state);
    if (!cl.headless) console.waitKey();  // leave the end screen shown until a key or the window closes
  } catch (const shell::NoDisplay&) {
    writeDumps(cl, console);
    std::cerr << "korvanel: no display found to open a window; use --headless to run without one\n";
    return 1;
  } catch (const shell::ProgramEnd&) {
  } catch (const platform::StopProgram&) {
  }
  writeDumps(cl, console);
  return 0;
}

// The message quotes what was given: a line break or an escape in it is shown, not sent.
std::string shownControls(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      constexpr const char* Hex = "0123456789abcdef";
      out += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// A command (ports, tides, heights): no window, no session; output written once the input is
// known good (a long table in chunks as it is formatted).
int runCommand(const std::vector<std::string>& arguments, const char* argv0) {
  platform::ignoreBrokenPipes();  // a closed output pipe is a write failure the command reports
  const std::time_t now = std::time(nullptr);
  const platform::SystemDate today = clockDate();
  commands::Environment env{shell::findResourceFolder(shell::executableFolder(argv0), KORVANEL_INSTALLED_RESOURCES),
                            std::cout, std::cerr, static_cast<forecast::UtcSeconds>(now),
                            forecast::CivilDate{today.year, today.month, today.day}};
  return commands::runCommand(arguments, env);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (commands::isCommand(arguments)) return runCommand(arguments, argc > 0 ? argv[0] : "");
    const shell::CommandLine cl = shell::parseCommandLine(arguments);
    if (cl.showUsage || cl.showVersion) {
      if (cl.showUsage)
        std::cout << shell::usageText() << commands::commandsHelpText() << "\n" << shell::optionsHelpText();
      else
        std::cout << shell::versionText() << "\n";
      // A full disc or a closed pipe is a failure, not a help text shown.
      if (!std::cout.flush()) {
        std::cerr << "korvanel: the output could not be written\n";
        return 1;
      }
      return 0;
    }
    // A printer pipe whose reader went away is a printer fault, not the end of the program.
    platform::ignoreBrokenPipes();
    const std::filesystem::path programFolder = shell::executableFolder(argc > 0 ? argv[0] : "");
    return run(cl, programFolder, shell::findResourceFolder(programFolder, KORVANEL_INSTALLED_RESOURCES));
  } catch (const shell::CommandLineError& e) {
    std::cerr << "korvanel: " << shownControls(e.what()) << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "korvanel: internal failure: " << e.what() << "\n";
    return 1;
  }
}
