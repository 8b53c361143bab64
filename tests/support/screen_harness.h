#pragma once
// A headless PC for screen tests: a console driven by a key script, a DOS file system on a
// temporary folder (drive C:), a printer writing to a file, an initialised SessionState.
//
//   ScreenHarness h("F1 ENTER \"0001\" ENTER");
//   h.run(selection::selectInputData);   // runs until the activity returns or the keys run out
//   EXPECT_EQ(h.text(25, 20, 12), "...");
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "platform/dos_file_system.h"
#include "platform/frontends.h"
#include "platform/headless_frontend.h"
#include "shell/machine.h"
#include "shell/session_state.h"
#include "support/temp_folder.h"

namespace testing_support {

struct HarnessOptions {
  platform::SystemDate today{12, 31, 1999};
  bool printerOffLine = false;
  std::map<char, std::filesystem::path> extraDrives;  // besides C: (the temp folder)
};

class ScreenHarness {
 public:
  explicit ScreenHarness(const std::string& keys = "", HarnessOptions options = {})
      : printerFile_(root_.path / "printer.out") {
    std::filesystem::create_directories(driveC());
    auto frontend = std::make_unique<platform::HeadlessFrontend>(platform::parseKeyScript(keys, false), root_.path);
    frontend_ = frontend.get();
    frontendOwner_ = std::move(frontend);
    console_ = std::make_unique<platform::Console>(
        *frontendOwner_,
        options.printerOffLine ? platform::makeOffLinePrinter() : platform::makeFilePrinter(printerFile_),
        options.today);
    std::map<char, std::filesystem::path> drives = options.extraDrives;
    drives['C'] = driveC();
    files_ = std::make_unique<platform::DosFileSystem>(drives, root_.path, root_.path / "resources");
    shell::initialiseSession(state, *console_);
    console_->setTrapSink([this](int code) { state.pendingKey = code; });
    machine_ = std::make_unique<shell::Machine>(shell::Machine{*console_, *files_});
  }

  // Runs one activity; true when it returned, false when the key script ran out first.
  bool run(const std::function<void(shell::Machine&, shell::SessionState&)>& activity) {
    try {
      activity(*machine_, state);
      return true;
    } catch (const platform::StopProgram&) {
      return false;
    }
  }

  platform::Console& console() { return *console_; }
  platform::HeadlessFrontend& frontend() { return *frontend_; }
  shell::Machine& machine() { return *machine_; }
  const std::filesystem::path& root() const { return root_.path; }
  std::filesystem::path driveC() const { return root_.path / "C"; }

  // `length` characters of a text row from a column (1-based).
  std::string text(int row, int column, int length) const { return console_->rowText(row).substr(column - 1, length); }
  std::string row(int r) const { return console_->rowText(r); }
  std::string printed() const {
    std::ifstream in(printerFile_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  shell::SessionState state;

 private:
  TempFolder root_;
  std::filesystem::path printerFile_;
  std::unique_ptr<platform::Frontend> frontendOwner_;
  platform::HeadlessFrontend* frontend_ = nullptr;
  std::unique_ptr<platform::Console> console_;
  std::unique_ptr<platform::DosFileSystem> files_;
  std::unique_ptr<shell::Machine> machine_;
};

}  // namespace testing_support
