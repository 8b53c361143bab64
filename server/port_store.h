#pragma once
// The data the server answers from: the port catalogue, read once at start, and each port's
// harmonic constants, read the first time the port is asked for and kept.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "commands/data_source.h"
#include "commands/port_catalogue.h"

namespace server {

class PortStore {
 public:
  // `hostFolder`: the catalogue is of one folder of this machine (`--data DIR`).  Its ports then
  // name their directory by the folder's own name, in pages, documents and messages alike: where
  // the server keeps its files is its operator's business, not its visitors'.
  PortStore(commands::DataSource data, bool hostFolder);

  const std::vector<forecast::PortInfo>& ports() const { return data_.ports; }
  // The port with this number (leading zeros optional); nullptr when there is none.
  const forecast::PortInfo* byNumber(const std::string& digits) const;
  // commands::CommandError when the port's files are missing or damaged.
  std::shared_ptr<const commands::PortConstants> constants(const forecast::PortInfo& port) const;

 private:
  commands::DataSource data_;
  std::string hostFolder_;  // the folder the ports' files are read from; empty for drive C:
  std::string shownFolder_;  // its name, as the ports show it
  mutable std::mutex mutex_;  // the file layer is not shared between threads, nor the cache
  mutable std::map<const forecast::PortInfo*, std::shared_ptr<const commands::PortConstants>> cache_;
};

}  // namespace server
