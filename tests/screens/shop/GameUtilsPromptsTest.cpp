/*
 * Drives the prompts shown when diamonds, gold or rubies run out. Each GameUtils call opens a
 * confirmation popup; confirming runs the caller's action or, without one, opens the shop at that
 * currency's tab, and the hide action runs last on either answer. The fixture tests open a prompt,
 * press a button through Answer, and then look at the front popup, the order of the recorded
 * calls, the back lock or the HUD. In a restricted region the rubies prompt becomes a plain
 * message and runs neither action. The last test needs no fixture and checks the prompt texts of
 * every language in the config.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/GameUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/core/RunWide.h"
#include "screens/hub/TopHUDController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"

namespace PopupTests {
namespace {

using Quenthal::GameUtils;
using Quenthal::ShopPopupController;
using Shop = ShopPopupController;

// Tests hand in actions made by Record and compare the whole list of calls, so a wrong order or a
// second run fails as well as a missing one.
class CurrencyPrompts : public PopupFixture {
 protected:
  void TearDown() override {
    // The culture name and the run-wide state outlive a test; without this reset the region test's
    // culture would decide what later prompts do.
    Engine::Device::SetCurrentCultureName(std::nullopt);
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  // The shop screen that is showing, or null.
  ShopPopupController* OpenShop() const {
    // Only the front popup counts: a shop hidden under another popup gives null, as does an empty
    // stack.
    PopupController* front = Front();
    return front && front->Type == EnumPopup::Shop ? front->GetComponent<ShopPopupController>() : nullptr;
  }
  void Answer(bool confirm) {
    Settle();
    // A failed ASSERT here leaves Answer but not the calling test, which goes on with its own
    // checks.
    ASSERT_EQ(Front()->Type, EnumPopup::Confirmation);
    // Button 1 confirms and button 0 declines. The first Settle lets the prompt finish opening
    // before the click; the one after lets it close and whatever follows it open.
    Click(Front(), confirm ? 1 : 0);
    Settle();
  }
  Action Record(const char* what) {
    return Action([this, what] { calls.emplace_back(what); });
  }

  Quenthal::Testing::RemoteParametersFake remote;
  std::vector<std::string> calls;
};

TEST_F(CurrencyPrompts, ConfirmingWithoutACallerActionOpensTheShopAtTheCurrency) {
  struct Case {
    const char* name;
    std::function<void(Action)> open;
    Shop::StartingTab tab;
    Shop::Cause cause;
    // Only the diamonds prompt takes this choice, as its last argument, and it has to arrive
    // unchanged in the shop's boostPopup. The gold and rubies prompts leave it false.
    bool boost;
  } cases[] = {
      {"diamonds", [](Action hide) { GameUtils::ShowNoDiamondsPopup(12, {}, hide, true); }, Shop::StartingTab::Diamonds,
       Shop::Cause::No_gems, true},
      {"gold", [](Action hide) { GameUtils::ShowNoGoldPopup({}, hide); }, Shop::StartingTab::Gold,
       Shop::Cause::No_coins, false},
      {"rubies", [](Action hide) { GameUtils::ShowNoRubiesPopup(3, {}, hide); }, Shop::StartingTab::Rubies,
       Shop::Cause::No_rubies, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the fixture's list, so an earlier "hide" would spoil the comparison below.
    calls.clear();
    c.open(Record("hide"));
    Answer(true);
    ShopPopupController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->startingTab, c.tab);
    EXPECT_EQ(shop->cause, c.cause);
    EXPECT_EQ(shop->boostPopup, c.boost);
    EXPECT_EQ(shop->currentPopupLocation, Shop::PopupLocation::Popup);
    EXPECT_FALSE(shop->executeCharacterTweens);
    EXPECT_EQ(calls, std::vector<std::string>{"hide"});
    // A level someone else takes meanwhile outlives the shop's entrance and close.
    Engine::LockToken other = back->TakeLock("someone else");
    // The shop is marked shown before its own entrance (the dimmer, then its
    // parts) ends; a close waits for that end.
    StepSeconds(1.0);
    // Were the shop's entrance still holding its level, this would be 2; had it reset the counter
    // instead of giving back its own level, it would be 0.
    EXPECT_EQ(back->LockCounter(), 1) << "the entrance gave back its own level only";
    EXPECT_EQ(back->LockHolders(), std::vector<std::string>{"someone else"});
    popups->CloseAllPopups();
    Settle();
    StepSeconds(0.5);
    EXPECT_EQ(back->LockCounter(), 1) << "the close takes no one's level";
    EXPECT_TRUE(other.IsHeld());
    // The level is given back before the next case, whose counts again assume that nobody else
    // holds the lock.
    other.Release();
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(CurrencyPrompts, OverTheInventoryTheHudDiamondButtonHidesFirst) {
  auto* hud = Engine::GameObject::Create("TopHUD")->AddComponent<Quenthal::TopHUDController>();
  auto* tweens = hud->GetGameObject()->AddComponent<Quenthal::TopHUDTweens>();
  // The HUD is wired by hand with just the parts this test looks at: the diamonds frame, its plus
  // sign and the container of the counters.
  hud->tweensController = tweens;
  hud->buttonIndicatorDiamonds = Engine::GameObject::Create("DiamondsFrame");
  Engine::GameObject* plus = Engine::GameObject::Create("DiamondsPlus");
  hud->spritePlusSignDiamonds = plus->AddComponent<Engine::Sprite>();
  tweens->containerCurrencies = Engine::GameObject::Create("Currencies")->GetTransform();
  auto* inventory = Engine::GameObject::Create("Inventory")->AddComponent<Quenthal::InventoryPopupControllerNew>();

  // With the inventory inactive the shop opens but the HUD stays as it was. This first half is the
  // control for the second, where only the inventory's state differs.
  inventory->GetGameObject()->SetActive(false);
  GameUtils::ShowNoDiamondsPopup(1, {}, {}, false);
  Answer(true);
  EXPECT_TRUE(hud->buttonIndicatorDiamonds->ActiveSelf());
  EXPECT_EQ(tweens->containerCurrencies->LocalPosition().z, 0);
  // The first shop has to be gone, so that the second prompt opens over the inventory alone.
  popups->CloseAllPopups();
  Settle();

  inventory->GetGameObject()->SetActive(true);
  GameUtils::ShowNoDiamondsPopup(1, {}, {}, false);
  Answer(true);
  ASSERT_NE(OpenShop(), nullptr);
  // The frame goes, the plus sign stays; the counters stand above the shop.
  EXPECT_FALSE(hud->buttonIndicatorDiamonds->ActiveSelf());
  EXPECT_TRUE(plus->ActiveSelf());
  EXPECT_EQ(tweens->containerCurrencies->LocalPosition().z, -140);
}

TEST_F(CurrencyPrompts, TheCallersActionReplacesTheShopAndTheHideActionRunsLastEitherWay) {
  GameUtils::ShowNoGoldPopup(Record("confirm"), Record("hide"));
  Answer(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "hide"}));
  // A caller's action takes the place of the shop; the two never both follow one confirmation.
  EXPECT_EQ(OpenShop(), nullptr);

  calls.clear();
  GameUtils::ShowNoDiamondsPopup(5, Record("confirm"), Record("hide"), false);
  // Declining skips the confirm action but still runs the hide action, so a caller can rely on
  // hide for its clean-up.
  Answer(false);
  EXPECT_EQ(calls, std::vector<std::string>{"hide"});
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

TEST_F(CurrencyPrompts, ARestrictedRegionOnlyShowsTheRubiesMessage) {
  // The list is matched against the region part of the culture name. The space and the lower case
  // in "HK, cn" check that entries are trimmed and compared without regard to case, so zh-CN
  // matches.
  remote.remote["_GAME_CHINESE_DEVICE_REGION"] = "HK, cn";
  Engine::Device::SetCurrentCultureName("zh-CN");
  GameUtils::ShowNoRubiesPopup(4, Record("confirm"), Record("hide"));
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  // Neither action runs, not even hide, because no popup was opened that could be answered.
  EXPECT_TRUE(calls.empty());
  // With the English texts loaded the amount fills the placeholder; without
  // a running locale the key stands in for the text.
  const std::string body = VARNPopupManager::Localized("ID_NO_RUBIES_BODY");
  EXPECT_EQ(Quenthal::SharedManager::lastMessage,
            body.find("{0}") == std::string::npos ? body : "You need 4 more rubies.");
  EXPECT_EQ(Quenthal::SharedManager::lastMessageTime, 2.5f);

  // Other regions, and the diamonds prompt anywhere, get the popup.
  GameUtils::ShowNoDiamondsPopup(4, {}, {}, false);
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  // The diamonds prompt is closed first, so the count of 1 below can only be the rubies prompt.
  popups->CloseAllPopups();
  Settle();
  Engine::Device::SetCurrentCultureName("pl-PL");
  GameUtils::ShowNoRubiesPopup(4, {}, {});
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
}

TEST(CurrencyPromptTexts, EveryLanguageHasTheSixTextsAndTheBodiesTakeTheAmount) {
  const auto text = Engine::Resources::LoadText("Core/config.json");
  ASSERT_TRUE(text.has_value());
  const auto config = Engine::JsonReader::Parse(*text);
  ASSERT_TRUE(config.ok);
  const Engine::JsonValue* collection = nullptr;
  // The collection is looked for one level down, in whichever top-level member holds it. The
  // pointer leads into config, which therefore has to stay alive for the loops below.
  for (const auto& member : config.value.Members())
    if (const auto* found = member.value.Find("languageTranslationsCollection")) collection = found;
  ASSERT_NE(collection, nullptr);
  // An empty collection would let the loops pass without checking anything.
  ASSERT_GE(collection->Size(), 1u);
  for (const auto& [language, texts] : collection->Members()) {
    for (const char* key : {"ID_NO_DIAMONDS_TITLE", "ID_NO_DIAMONDS_BODY", "ID_NO_GOLD_TITLE", "ID_NO_GOLD_BODY",
                            "ID_NO_RUBIES_TITLE", "ID_NO_RUBIES_BODY"}) {
      ASSERT_TRUE(texts.Has(key)) << language << " " << key;
      const std::string body = texts[key].AsString();
      // These two bodies name the missing amount, while ShowNoGoldPopup takes none. The check
      // works both ways: a lost placeholder fails, and so does a stray one in a title or the gold
      // body, which would be shown to the player as it stands.
      const bool takesAmount = std::string_view(key) == "ID_NO_DIAMONDS_BODY" || std::string_view(key) == "ID_NO_RUBIES_BODY";
      EXPECT_EQ(body.find("{0}") != std::string::npos, takesAmount) << language << " " << key;
    }
  }
}

}  // namespace
}  // namespace PopupTests
