// The trophy road in a real window, as the player finds it on coming back
// from a fight: the shipped road at 1,200 trophies, exactly the current
// section's requirement, its bar full and its reward waiting with its claim
// button. The picture is kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/TrophyRoadDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RewardIconPrefabs.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::Testing::Channels;

TEST(TrophyRoadWindow, TheBarsFillUpToTheCurrentSectionAndAReachedRewardRises) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("trophy road", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  RegisterRewardIconTemplates();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  auto* road = Engine::GameObject::Create("TrophyRoad")->AddComponent<TrophyRoadManager>();
  ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
  const Engine::JsonReadResult document = Engine::JsonReader::Parse(
      Engine::Resources::LoadText(TrophyRoadDataHandler::dataSet.jsonPath).value_or(""));
  ASSERT_TRUE(document.ok);
  road->SetSectionsData(document.value);
  road->SetRewardFallbacks(document.value);
  VARNSaveLoadManager::Instance().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, R"({"0":2,"1":2,"2":1})");
  VARNSaveLoadManager::Instance().SetBoolFromCore(TrophyRoadManager::SeasonResetAvailableKey, false);
  road->LoadSections();
  shared->trophiesPerClass[EnumClass::WeaponShield] = 1200;
  road->trophiesCollectedBeforeGames = 1200;

  stage.Popups().ShowTrophyRoadPopup();
  ASSERT_TRUE(host.RunUntil(
      [] {
        auto* screen = TrophyRoadPopupController::instance();
        return screen && !screen->tweensController->popupIsTweening;
      },
      200));
  host.StepSeconds(1);
  UITrophyRoadSectionsController* strip = TrophyRoadPopupController::instance()->sectionsController.Get();
  ASSERT_NE(strip, nullptr);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "trophy_road.png"));
  ASSERT_EQ(shown.width, 1280);
  // 1,200 is the current section's requirement: its bar is full, the fill's
  // orange at its middle, in window pixels (y down).
  UITrophyRoadSection* full = strip->currentSection.Get();
  ASSERT_NE(full, nullptr);
  ASSERT_EQ(full->progressBarValue, 1);
  const Engine::Vector3 mid = full->spriteProgressBarThumb->GetTransform()->Position() + Engine::Vector3{strip->sectionWidth / 2, 0, 0};
  const Testing::PixelRgb bar = Channels(shown.At(static_cast<int>(640 + mid.x), static_cast<int>(360 - mid.y)));
  EXPECT_GT(bar.r, bar.b + 60) << "the full bar is orange";
  // Its reward is reached: the box has risen with its claim button.
  EXPECT_TRUE(full->rewardController->buttonClaimReward->GetGameObject()->ActiveSelf());
}

}  // namespace
