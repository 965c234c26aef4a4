#pragma once
// The shipped shop data set's text for a benchmark: read once, before the
// first data core points the resources at its own folder for good, so a
// World reads it in its first member.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/resources/Resources.h"

namespace Bench {

inline const std::string& ShippedShopText() {
  static const std::string text = [] {
    std::ifstream file(Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
  }();
  return text;
}

}  // namespace Bench
