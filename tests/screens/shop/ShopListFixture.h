#pragma once
// The shop's list on the shop logic's test host: a screen controller that
// only says where the shop was opened, the list beside it with a scroll area
// and screen markers 1280 apart, the game state for the region, ads and
// offer-chest reads, and a shop data set whose offers, subscriptions and
// chests each test writes. Story levels 70, so nothing is gated by level
// unless a test lowers it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemsController.h"
#include "sdk/utilities/PMLocalizationManager.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace Quenthal::Testing {

class ShopListFixture : public ShopFixture {
 protected:
  using Location = EnumShopLocation;
  using Tab = EnumShopStartingTab;

  void SetUp() override {
    ShopFixture::SetUp();
    shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // The game state's first frame (its set-up) before a test writes the roster or the deals.
    host->Step();
    StoryManager::SetLastPassedLevelMain(70);
    ::Engine::GameObject* root = ::Engine::GameObject::Create("Shop");
    screen = root->AddComponent<ShopPopupController>();
    list = root->AddComponent<UIShopItemsController>();
    list->popupController = screen;
    ::Engine::GameObject* area = ::Engine::GameObject::Create("ShopItems", root->GetTransform());
    scroll = area->AddComponent<::Engine::UIScrollArea>();
    scroll->scrollAxes = ::Engine::UIScrollArea::Axes::XAxis;
    scroll->contentContainer = ::Engine::GameObject::Create("Content", area->GetTransform())->GetTransform();
    list->scrollShopItems = scroll;
    list->screenAnchorLeft = ::Engine::GameObject::Create("Left", area->GetTransform())->GetTransform();
    list->screenAnchorRight = ::Engine::GameObject::Create("Right", area->GetTransform())->GetTransform();
    list->screenAnchorRight->SetLocalPosition({1280, 0, 0});
  }
  void TearDown() override {
    PM::PMLocalizationManager::SetCountryByIp("");
    ShopFixture::TearDown();
  }

  // Offers 0 and 1 of the data set with that many diamond slots each;
  // the list shows the active ones.
  void Offers(std::vector<int32_t> slotsPerOffer) {
    std::string text = "{";
    for (size_t i = 0; i < 2; ++i) {
      const int32_t slots = i < slotsPerOffer.size() ? slotsPerOffer[i] : 1;
      text += std::string(i ? "," : "") + (i ? "\"welcomeOfferBig\"" : "\"welcomeOfferSmall\"") +
              ":{\"itemId\":" + std::to_string(i) + ",\"availabilityTime\":86400,\"rewards\":[";
      for (int32_t s = 0; s < slots; ++s)
        text += std::string(s ? "," : "") +
                R"({"contentType":"virtualCurrency","currencyType":"diamonds","quantity":100})";
      text += "]}";
    }
    Replace("specialOffers", text + "}");
    for (size_t i = 0; i < slotsPerOffer.size(); ++i) shop->AddNewSpecialOffer(static_cast<int32_t>(i), false);
  }
  void Replace(const char* member, const std::string& json) {
    ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(json);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ShopData().Set(member, std::move(parsed.value));
  }
  void Restricted() {
    remote.remote["_GAME_CHINESE_DEVICE_REGION"] = "CN";
    PM::PMLocalizationManager::SetCountryByIp("CN");
  }
  // The party's three classes, all unlocked.
  static void Party(EnumClass a, EnumClass b, EnumClass c) {
    CharactersManager::SetfirstCharacterID(Converters::GetIdInJSONByClass(a));
    CharactersManager::SetsecondCharacterID(Converters::GetIdInJSONByClass(b));
    CharactersManager::SetthirdCharacterID(Converters::GetIdInJSONByClass(c));
    for (EnumClass hero : {a, b, c}) CharactersManager::GetCharacterInfo(hero).state = 2;
  }

  // Builds the list as the shop opened there at that tab, to its end.
  void Build(Location location, Tab tab) {
    screen->currentPopupLocation = location;
    list->SetShopItems(tab);
    ASSERT_TRUE(host->RunUntil([&] { return !list->IsBuilding(); }, 400));
  }
  static float X(const ::Engine::Component* card) { return card->GetTransform()->LocalPosition().x; }

  SharedManager* shared = nullptr;
  ShopPopupController* screen = nullptr;
  UIShopItemsController* list = nullptr;
  ::Engine::UIScrollArea* scroll = nullptr;
};

}  // namespace Quenthal::Testing
