#pragma once
// The emulated PC handed to every activity: its console and its DOS file system.
#include "platform/console.h"
#include "platform/dos_file_system.h"

namespace shell {

struct Machine {
  platform::Console& console;
  platform::DosFileSystem& files;
};

}  // namespace shell
