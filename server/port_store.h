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
  explicit PortStore(commands::DataSource data) : data_(std::move(data)) {}

  const std::vector<forecast::PortInfo>& ports() const { return data_.ports; }
  // The port with this number (leading zeros optional); nullptr when there is none.
  const forecast::PortInfo* byNumber(const std::string& digits) const;
  // commands::CommandError when the port's files are missing or damaged.
  std::shared_ptr<const commands::PortConstants> constants(const forecast::PortInfo& port) const;

 private:
  commands::DataSource data_;
  mutable std::mutex mutex_;  // the file layer is not shared between threads, nor the cache
  mutable std::map<const forecast::PortInfo*, std::shared_ptr<const commands::PortConstants>> cache_;
};

}  // namespace server
