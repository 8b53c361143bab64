#include "server/port_store.h"

#include <filesystem>

#include "commands/command_error.h"
#include "commands/port_choice.h"

namespace server {

namespace {

// "TIDEDATA" for "/srv/tides/TIDEDATA" and "/srv/tides/TIDEDATA/".
std::string folderName(const std::string& folder) {
  std::filesystem::path path(folder);
  if (path.filename().empty()) path = path.parent_path();
  return path.filename().string();
}

std::string withFolderShown(std::string text, const std::string& folder, const std::string& shown) {
  for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + shown.size()))
    text.replace(at, folder.size(), shown);
  return text;
}

}  // namespace

PortStore::PortStore(commands::DataSource data, bool hostFolder) : data_(std::move(data)) {
  if (!hostFolder || data_.ports.empty()) return;
  hostFolder_ = data_.ports.front().directory;
  shownFolder_ = folderName(hostFolder_);
  for (forecast::PortInfo& p : data_.ports) p.directory = shownFolder_;
}

const forecast::PortInfo* PortStore::byNumber(const std::string& digits) const {
  const auto found = commands::portsMatching(data_.ports, digits);
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<const commands::PortConstants> PortStore::constants(const forecast::PortInfo& port) const {
  std::lock_guard lock(mutex_);
  auto& slot = cache_[&port];
  if (slot) return slot;
  if (hostFolder_.empty()) {
    slot = std::make_shared<const commands::PortConstants>(commands::readPortConstants(*data_.files, port));
    return slot;
  }
  forecast::PortInfo onHost = port;
  onHost.directory = hostFolder_;
  try {
    slot = std::make_shared<const commands::PortConstants>(commands::readPortConstants(*data_.files, onHost));
  } catch (const commands::NoTideError& e) {
    throw commands::NoTideError(withFolderShown(e.what(), hostFolder_, shownFolder_));
  } catch (const commands::CommandError& e) {
    throw commands::CommandError(withFolderShown(e.what(), hostFolder_, shownFolder_));
  }
  return slot;
}

}  // namespace server
