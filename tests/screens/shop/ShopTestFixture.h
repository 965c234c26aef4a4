#pragma once
// The shop logic on a test host: the module core with a cloud container, a
// plug-in manager answering remote values from a map, a scripted random
// source behind the game's draws, the shop data set (the shipped document
// unless a test gives its own) and a shop manager. The game state is made
// by the tests that need its wallet, inventory or server clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/ShopDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopManagerTunables.h"
#include "sdk/store/Store.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class ShopFixture : public CloudSaveFixture {
 protected:
  // The shipped shop document, read before the fixture points the
  // resources elsewhere.
  static const std::string& ShippedShopText() {
    static const std::string text = [] {
      std::ifstream file(::Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
      std::stringstream buffer;
      buffer << file.rdbuf();
      return buffer.str();
    }();
    return text;
  }

  void SetUp() override {
    ShippedShopText();
    CloudSaveFixture::SetUp();
    StartCore();
    PM::PluginManager::Store::Reset();
    // The first remote read draws the player's A/B group: before the
    // scripted draws, so they reach the shop.
    PMBindings::Tuning::Read(ShopTuning::SPENDER_USE_RANDOM_MODIFIER);
    ::Engine::Random::SetSource(random);
    UseShopData(ShippedShopText());
    shop = ::Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  }
  void TearDown() override {
    ::Engine::Random::SetSource(nullptr);
    PM::PluginManager::Store::Reset();
    CloudSaveFixture::TearDown();
  }

  void UseShopData(const std::string& text) {
    ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
  }
  ::Engine::JsonValue& ShopData() { return *ShopDataHandler::Instance()->jsonParsedData; }

  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  RemoteParametersFake remote;
  std::shared_ptr<::Engine::ScriptedRandom> random = std::make_shared<::Engine::ScriptedRandom>(11);
  ShopManager* shop = nullptr;
};

}  // namespace Quenthal::Testing
