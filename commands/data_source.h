#pragma once
// The data a command works on: `--data DIR`, or every data directory of drive C: (the
// per-user folder the interactive program uses) and the bundled ones.
#include <memory>
#include <vector>

#include "commands/command_options.h"
#include "commands/port_catalogue.h"
#include "forecast/forecast.h"
#include "platform/dos_file_system.h"

namespace commands {

struct DataSource {
  std::unique_ptr<platform::DosFileSystem> files;
  std::vector<forecast::PortInfo> ports;
};

// With a filter, only the ports it keeps (see PortFilter).
DataSource openDataSource(const DataOption& option, const Environment& env, const PortFilter& filter = {});

}  // namespace commands
