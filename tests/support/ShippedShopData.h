#pragma once
// The shipped shop data set put in the shop's loader, for tests whose
// screens read offers from it without a started module core.

#include <utility>

#include "balance/loader/ShopDataHandler.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal::Testing {

inline bool UseShippedShopData() {
  const auto text = ::Engine::Resources::LoadFile(::Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
  if (!text) return false;
  ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(*text);
  if (!parsed.ok) return false;
  ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
  return true;
}

}  // namespace Quenthal::Testing
