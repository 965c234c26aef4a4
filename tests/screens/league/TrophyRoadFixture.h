#pragma once
// The trophy road on the shipped core: the game's save, its popups, the
// central state with its per-class trophies and the trophy-road model, with
// no server rewards pending before or after a test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/RewardManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "game/content/RewardIconPrefabs.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadPopupTweens.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::TrophyRoadTests {

inline Engine::JsonValue Parse(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(read) << read.error;
  return read.value;
}

class TrophyRoadFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    road = Engine::GameObject::Create("TrophyRoad")->AddComponent<TrophyRoadManager>();
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    Save().SetIntFromCore(TrophyRoadManager::TrophiesHighestAmountKey, 0);
    OPLUX::RewardManager::ClearRewards();
  }
  void TearDown() override {
    OPLUX::RewardManager::ClearRewards();
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Testing::ShippedCoreHost> core;
  SharedManager* shared = nullptr;
  TrophyRoadManager* road = nullptr;
};

// The trophy-road screen opened on a road of the test's own: its strip, its
// sections and their reward holders.
class TrophyRoadScreenFixture : public TrophyRoadFixture {
 protected:
  using Strip = UITrophyRoadSectionsController;
  void SetUp() override {
    TrophyRoadFixture::SetUp();
    RegisterRewardIconTemplates();
    for (const char* key : {TrophyRoadManager::SectionsStatesKey, TrophyRoadManager::FallbacksStatesKey})
      Save().SetStringFromCore(key, "{}");
    road->SetSeasonResetAvailable(false);
    road->LoadSections();
  }
  // All of `total` on the first class.
  void Trophies(int32_t total) {
    shared->trophiesPerClass.clear();
    shared->trophiesPerClass[EnumClass::WeaponShield] = total;
  }
  // The road of `document`; the bars last showed `before`, the server now says `now`.
  Strip* Open(const std::string& document, int32_t before, int32_t now) {
    road->SetSectionsData(Parse(document));
    road->SetRewardFallbacks(Parse(document));
    road->trophiesCollectedBeforeGames = before;
    Trophies(now);
    popups->ShowTrophyRoadPopup();
    EXPECT_TRUE(host.RunUntil([] { return TrophyRoadPopupController::instance() != nullptr; }, 100));
    TrophyRoadPopupController* screen = TrophyRoadPopupController::instance();
    return screen ? screen->sectionsController.Get() : nullptr;
  }
  static UITrophyRoadSection* At(Strip& strip, size_t i) { return strip.sections.at(i).Get(); }
  // The text a label was last given directly.
  static std::string Text(Orvandel::Localization::LocalizedTextMesh* label) {
    return label->labelController.nonLocalizedText;
  }
  static UITrophyRoadSectionRewardController* Box(Strip& strip, size_t i) {
    return At(strip, i)->rewardController.Get();
  }
  bool EntranceOver() const {
    const TrophyRoadPopupController* screen = TrophyRoadPopupController::instance();
    return screen && !screen->tweensController->popupIsTweening;
  }
};

}  // namespace Quenthal::TrophyRoadTests
