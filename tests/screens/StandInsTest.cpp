/*
 * Runs one instance-lifetime test over a list of screen manager types, then drives single screens
 * by hand: icon refresh, stored volume levels, mentor taps, the profile card and the hub's social
 * container. Both fixtures own a test host and make components on fresh game objects. Much of what
 * the tests touch is reached through static calls, so teardown resets it while the host is still
 * alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/ValueDotsController.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SkinsManager.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/OptionsController.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/hub/XPLevelManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/StandInRecorders.h"

namespace {

using namespace Quenthal;

// ---------------------------------------------------------------- instances

template <class T>
class ScreenSingleton : public ::testing::Test {
 protected:
  // Some screens read the module core, which their first read starts.
  void TearDown() override { Orvandel::Core::Reset(); }
  // Each call makes a new object, so calling it twice gives two live components of one type, which
  // the instance test relies on.
  T* Create() { return Engine::GameObject::Create("Singleton")->template AddComponent<T>(); }
  Engine::TestHost host;
};

using Singletons =
    ::testing::Types<MenuManager, TopHUDController, TopHUDTweens, OptionsController,
                     DownloadIndicatorController, MainMenuTweens,
                     MainMenuCharactersTweens, ItemIconManager, MentorController, TutorialManager,
                     UITutorialElementsManager,
                     ProfileDetailsController, ClansViewManager, ClanManager, XPLevelManager, ChestManager,
                     ShopManager, IAPManager, SkinsManager, InventoryPopupControllerNew,
                     ItemDetailsPopupController, SkillsPopupController, SpecialEventsManager,
                     ArenaMapPopupController, FreePacksManager, MissionsManager, TrophyRoadManager,
                     AvatarManager, DirectDealsManager, FriendShopManager, HolidaysManager>;
// The typed suite builds the fixture anew for each listed type, so a manager added to the list
// gets its own host and the whole lifetime test.
TYPED_TEST_SUITE(ScreenSingleton, Singletons);

// The newest component takes over the instance, and only the end of that component may clear it.
TYPED_TEST(ScreenSingleton, InstanceIsTheLatestCreatedUntilItIsDestroyed) {
  EXPECT_EQ(TypeParam::Instance(), nullptr) << "there is none unless one is made";
  TypeParam* first = this->Create();
  EXPECT_EQ(TypeParam::Instance(), first);
  TypeParam* second = this->Create();
  EXPECT_EQ(TypeParam::Instance(), second);
  // The older object goes first on purpose: a manager that cleared the instance on destruction
  // without checking that it was the current one would leave null here, with the second still
  // alive.
  Engine::Object::Destroy(first->GetGameObject());
  this->host.Step();
  EXPECT_EQ(TypeParam::Instance(), second) << "destroying an older one cleared the instance";
  Engine::Object::Destroy(second->GetGameObject());
  this->host.Step();
  EXPECT_EQ(TypeParam::Instance(), nullptr);
}

// Fixture for the single-screen tests; its Create takes the component type per call, where the
// typed fixture is bound to one.
class ScreenStandIn : public ::testing::Test {
 protected:
  void TearDown() override {
    Orvandel::Core::Reset();
    Engine::RunWideState::Reset();
    // The delegate is static, and the icon test ends with a handler still subscribed that refers
    // to a local vector. Without this clear, a later refresh would write to a vector that is gone.
    ItemIconManager::OnRefreshIcon.Clear();
  }
  template <class T>
  T* Create() {
    // The type's name serves only to label the object; its spelling depends on the compiler, so
    // nothing should look objects up by it.
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  Engine::TestHost host;
};

// ---------------------------------------------------------------- hub

TEST_F(ScreenStandIn, RefreshAllIconsReachesEverySubscribedIconOnce) {
  ItemIconManager::RefreshAllIcons();  // nothing listens: nothing to do

  std::vector<std::string> refreshed;
  // The handlers are named variables, not inline lambdas, because the same one has to be handed to
  // the unsubscribe below.
  Engine::Delegate<void()> first = [&] { refreshed.push_back("first"); };
  Engine::Delegate<void()> second = [&] { refreshed.push_back("second"); };
  ItemIconManager::OnRefreshIcon += first;
  ItemIconManager::OnRefreshIcon += second;
  ItemIconManager::RefreshAllIcons();
  EXPECT_EQ(refreshed, (std::vector<std::string>{"first", "second"}));

  // A disabled icon unsubscribes and is no longer refreshed.
  ItemIconManager::OnRefreshIcon -= first;
  ItemIconManager::RefreshAllIcons();
  // The list is not emptied between refreshes: two entries come from the first and one from the
  // second, so a handler called twice or still subscribed would show as an extra entry.
  EXPECT_EQ(refreshed, (std::vector<std::string>{"first", "second", "second"}));
}

// The settings popup, built with only its two level rows, sets them up from
// the stored levels when it is set up.
using SettingsPopupLevelRows = ScreenStandIn;

TEST_F(SettingsPopupLevelRows, AreSetUpFromTheStoredLevelsOncePerScreen) {
  auto& save = VARNSaveLoadManager::Instance();
  // The two levels differ, so rows wired to each other's key would fail the checks.
  save.SetInt(VARNAudioManager::MusicVolumeLevelKey, 4);
  save.SetInt(VARNAudioManager::SoundVolumeLevelKey, 1);
  Engine::GameObject* root = Engine::GameObject::Create("Options");
  // The root stays inactive until both rows are assigned, so that activation finds the popup
  // complete.
  root->SetActive(false);
  auto* options = root->AddComponent<OptionsController>();
  options->MusicVolume = Engine::GameObject::Create("Music", root->GetTransform())->AddComponent<ValueDotsController>();
  options->SoundVolume = Engine::GameObject::Create("Sound", root->GetTransform())->AddComponent<ValueDotsController>();
  root->SetActive(true);
  EXPECT_EQ(options->MusicVolume->Volume(), 0) << "a new screen has not been set up";
  // Activation alone left the row at 0 although 4 was stored; the levels arrive through this call.
  options->Setup();
  EXPECT_EQ(options->MusicVolume->Volume(), 4);
  EXPECT_EQ(options->SoundVolume->Volume(), 1);
  // The save manager is shared, so the levels are removed for later tests. The checks above are
  // EXPECTs, which do not leave the test, so this runs even when one fails.
  save.DeleteKey(VARNAudioManager::MusicVolumeLevelKey);
  save.DeleteKey(VARNAudioManager::SoundVolumeLevelKey);
}

// ---------------------------------------------------------------- tutorial

// A tap finishes a slide-in, and hides a shown mentor only when its
// presentation lets a tap hide it.
TEST_F(ScreenStandIn, MentorTapHidesOnlyAShownMentorThatATapMayHide) {
  // The third row is the one to watch: a mentor still sliding in ends Visible even though a tap
  // may hide it, so one tap does one step and hiding it takes another.
  struct Case {
    EnumMentorState before;
    bool tapScreenToHide;
    EnumMentorState after;
  } cases[] = {
      {EnumMentorState::Visible, true, EnumMentorState::Hidden},
      {EnumMentorState::Visible, false, EnumMentorState::Visible},
      {EnumMentorState::Tweening, true, EnumMentorState::Visible},
      {EnumMentorState::Hidden, true, EnumMentorState::Hidden},
  };
  auto* mentor = Create<Testing::RecordingMentor>();
  int taps = 0;
  for (const auto& c : cases) {
    // One mentor serves all rows, so state and flag are both written before each tap and nothing
    // carries over from the row before.
    mentor->currentMentorState = c.before;
    mentor->tapScreenToHide = c.tapScreenToHide;
    mentor->OnClick();
    EXPECT_EQ(mentor->currentMentorState, c.after) << static_cast<int>(c.before) << " " << c.tapScreenToHide;
    // The tap is counted in all four rows, also where the state stays as it was, so the total runs
    // from 1 to 4.
    EXPECT_EQ(mentor->clicks, ++taps);
  }
}

// ---------------------------------------------------------------- heroes

TEST_F(ScreenStandIn, ProfileCardShowMarksItVisibleAndCallsBack) {
  // Requests wait here until the test answers them, which lets it look at the card while the
  // profile is still being loaded.
  Testing::HeldServerRequests held;
  auto* card = Create<ProfileDetailsController>();
  int calls = 0;
  card->Show("player-7", "Ysolde", [&] { ++calls; });
  EXPECT_TRUE(card->isVisible);
  EXPECT_EQ(card->PlayerId(), "player-7");
  EXPECT_EQ(card->Nickname(), "Ysolde");
  // The loading ends with the profile request's answer.
  ASSERT_EQ(held.Of("GetPlayerProfile").size(), 1u);
  // The id given to Show must be the one that goes out with the request, not just the one kept on
  // the card.
  EXPECT_EQ(held.Field(*held.Of("GetPlayerProfile")[0], "O"), "player-7");
  // A failed request ends the loading as well: the callback runs once, so whoever opened the card
  // is not left waiting when the server is silent.
  held.Of("GetPlayerProfile")[0]->Fail(OPLUX::ErrorType::Timeout, "no server");
  EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------- clans

TEST_F(ScreenStandIn, SocialContainerShowsOnlyInTheHub) {
  auto* clans = Create<ClanManager>();
  auto* social = Engine::GameObject::Create("Social");
  clans->socialContainer = social;
  // The hub's name stands between others, so the container has to be switched on and off again.
  // The last name differs from it only in case and must keep the container hidden.
  for (const char* scene : {"FightScene", "Main_Scene", "Event", "main_scene"}) {
    clans->HandleChangeScenes(scene);
    EXPECT_EQ(social->ActiveSelf(), std::string(scene) == "Main_Scene") << scene;
  }
}

}  // namespace
