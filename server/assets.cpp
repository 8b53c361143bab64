#include "server/assets.h"

namespace server {

const Asset* assetNamed(std::string_view name) {
  for (const Asset& a : assets())
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace server
