#pragma once
// The files the site serves as they are (stylesheet, scripts, the OpenAPI document), built
// into the binary.
#include <string_view>
#include <vector>

namespace server {

struct Asset {
  std::string_view name;  // "style.css", "openapi.json"
  std::string_view bytes;
};

const std::vector<Asset>& assets();

// The asset of this name, or nullptr.
const Asset* assetNamed(std::string_view name);

}  // namespace server
