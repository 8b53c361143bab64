#include "server/port_store.h"

#include "commands/port_choice.h"

namespace server {

const forecast::PortInfo* PortStore::byNumber(const std::string& digits) const {
  const auto found = commands::portsMatching(data_.ports, digits);
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<const commands::PortConstants> PortStore::constants(const forecast::PortInfo& port) const {
  std::lock_guard lock(mutex_);
  auto& slot = cache_[&port];
  if (!slot) slot = std::make_shared<const commands::PortConstants>(commands::readPortConstants(*data_.files, port));
  return slot;
}

}  // namespace server
