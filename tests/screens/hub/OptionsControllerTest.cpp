// The settings popup: what Setup shows, what its buttons do, what it saves
// when it goes, and that the social network and the profile cannot reach a
// popup that is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/SystemPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "config/PM_RemoteParameters.h"
#include "core/config/Config.h"
#include "core/config/PropertyTree.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "state/SharedManager.h"
#include "tests/screens/hub/OptionsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::OptionsFixture;

// Drives the settings popup through its real buttons and reads back its labels, the stored values,
// the queued popups and the calls that reach the test services. Open builds the popup from the
// values and remote parameters in place at that moment, so a test sets those first. A click on a
// button that leads to another popup only queues a request, and the test then invokes that
// request's callbacks itself. Services answer when the test tells them to, which lets it look at
// the popup before and after the answer. Destroying the popup triggers its save and ends its
// subscriptions.
class Options : public OptionsFixture {
 protected:
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  size_t Saves() const { return data->saveRequests.size(); }
  Testing::LogCapture logs;
};

// ---------------------------------------------------------------- Setup

TEST_F(Options, TheBottomButtonsMakeRoomForTheRedeemButtonOnlyWhenItIsWanted) {
  // The button needs both the remote switch and a build that is not in review. Two buttons stand
  // at -100 and 100, three at -175, 0 and 175. The hidden redeem button shares its place with the
  // consents button.
  struct Case {
    const char* enabled;
    bool inReview;
    bool redeem;
    float support, consents, code;
  } cases[] = {
      {"false", false, false, -100, 100, 100},
      {"true", true, false, -100, 100, 100},
      {"true", false, true, -175, 0, 175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enabled) + (c.inReview ? " in review" : ""));
    remote.remote["_GAME_IS_REDEEM_CODES_ENABLED"] = c.enabled;
    // This switch is static and keeps its value after a case. The last case leaves it false.
    Testing::OptionsPlugins::inReview = c.inReview;
    OptionsController* o = Open();
    EXPECT_EQ(Shown(o->RedeemCodeButton), c.redeem);
    EXPECT_TRUE(Shown(o->ManageConsentsButton));
    EXPECT_FLOAT_EQ(o->SupportButton->GetTransform()->LocalPosition().x, c.support);
    EXPECT_FLOAT_EQ(o->ManageConsentsButton->GetTransform()->LocalPosition().x, c.consents);
    EXPECT_FLOAT_EQ(o->RedeemCodeButton->GetTransform()->LocalPosition().x, c.code);
    EXPECT_EQ(o->RedeemCodeButton->GetTransform()->LocalPosition().y, -200) << "y and z stay";
    EXPECT_EQ(o->RedeemCodeButton->GetTransform()->LocalPosition().z, -2);
    // The popup goes before the next case, which has to build its own from the changed switches.
    Destroy(o);
  }
}

TEST_F(Options, CreationShowsTheFixedFacesAndTheProfilesButtonByItsSwitch) {
  for (const bool profiles : {false, true}) {
    SCOPED_TRACE(profiles);
    remote.remote["_GAME_ENABLE_PROFILE_CHANGE"] = profiles ? "true" : "false";
    // One loop value drives both the profiles switch and the link of the save, so the two sets of
    // faces are checked in the same two rounds.
    dataPoints->aliased = profiles;
    dataPoints->aliasedContainer = "Cloud";
    dataPoints->aliasedService = "GameServices";
    OptionsController* o = Open();
    EXPECT_EQ(OptionsController::Instance(), o);
    EXPECT_TRUE(Shown(o->debugButton)) << "a developer build offers the debug menu";
    EXPECT_TRUE(Shown(o->googleServicesButton));
    EXPECT_FALSE(Shown(o->buttonNotifications));
    EXPECT_FALSE(Shown(o->RestoreButton));
    EXPECT_EQ(Shown(o->buttonShowProfilesPopup), profiles);
    // A linked save shows the unlink face.
    EXPECT_EQ(Shown(o->loginGSObject), !profiles);
    EXPECT_EQ(Shown(o->logoutGSObject), profiles);
    Destroy(o);
    // The static instance must not outlive its popup, or later callers would reach a destroyed
    // object.
    EXPECT_EQ(OptionsController::Instance(), nullptr);
  }
}

TEST_F(Options, TheLevelRowsShowTheStoredLevelsAndStoreWhatThePlayerSets) {
  // The levels are stored before the popup opens because the rows take their start values from the
  // save.
  Save().SetInt(VARNAudioManager::MusicVolumeLevelKey, 4);
  Save().SetInt(VARNAudioManager::SoundVolumeLevelKey, 1);
  OptionsController* o = Open();
  EXPECT_EQ(o->MusicVolume->Volume(), 4);
  EXPECT_EQ(o->SoundVolume->Volume(), 1);
  // The objects count from 0, so at level 4 the one at index 4 is the first that stays off.
  EXPECT_FALSE(o->MusicVolume->ActiveObjects[4]->ActiveSelf());
  // Each step stores at once: music goes from 4 to 3 and sound from 1 to 2, with the popup still
  // open.
  o->MusicVolume->decreaseVolume();
  o->SoundVolume->increaseVolume();
  EXPECT_EQ(Save().GetInt(VARNAudioManager::MusicVolumeLevelKey, 0), 3);
  EXPECT_EQ(Save().GetInt(VARNAudioManager::SoundVolumeLevelKey, 0), 2);
  // Set up again: the rows call back with what they hold, nothing changes.
  o->Setup();
  EXPECT_EQ(o->MusicVolume->Volume(), 3);
  EXPECT_EQ(Save().GetInt(VARNAudioManager::MusicVolumeLevelKey, 0), 3);
}

TEST_F(Options, ThePlayerIdLineShowsTheIdOrNothing) {
  // An empty id must clear both the key and the direct text, or the label would show an id line
  // without an id.
  for (const char* id : {"", "P-77"}) {
    SCOPED_TRACE(id);
    OPLUX::Configuration::SetPlayerId(id);
    OptionsController* o = Open();
    if (*id) {
      EXPECT_EQ(Key(o->PlayerIDLabel), "ID_PLAYER_ID");
      EXPECT_EQ(Parameter(o->PlayerIDLabel), id);
    } else {
      EXPECT_EQ(Key(o->PlayerIDLabel), "");
      EXPECT_EQ(Direct(o->PlayerIDLabel), "");
    }
    Destroy(o);
  }
}

TEST_F(Options, TheBuildLabelJoinsVersionRevisionsGroupAndRealm) {
  // Revisions print without trailing zeros or an exponent: 31 stays 31, 1.25e-3 becomes 0.00125
  // and 1234567 keeps all its digits. After them come the group letter, B when the flag is true,
  // and the realm.
  const float revisions[5] = {31, 12.5f, 4, 9, 2};
  EXPECT_EQ(OptionsController::BuildLabel("2.0.1", revisions, false, 0), "V2.0.1-31-12.5-4-9-2-A-0");
  const float fine[5] = {0, 1.25e-3f, 1234567, 0.1f, 100};
  EXPECT_EQ(OptionsController::BuildLabel("1.4", fine, true, 12), "V1.4-0-0.00125-1234567-0.1-100-B-12");

  // The popup reads the loaded data sets; the others count 0.
  PMBindings::PM_RemoteParameters::SetIsAB_B_User(false);
  // The shop's revision is the second of the five and the trophy road's the fifth, which gives
  // 0-12.5-0-0-7 in the label.
  ShopDataHandler::Instance()->jsonRevisionNumber = 12.5f;
  TrophyRoadDataHandler::Instance()->jsonRevisionNumber = 7;
  SharedManager::SetrealmId(3);
  OptionsController* o = Open();
  EXPECT_EQ(Direct(o->labelGameVersion), "V" + Engine::Application::Version() + "-0-12.5-0-0-7-A-3");
}

TEST_F(Options, AvatarsArePictureOrSimplePictureByTheirSign) {
  struct Case {
    int32_t id;
    const char* sprite;
  } cases[] = {{0, "playerAvatar0"}, {-3, "playerAvatarSimple3"}};
  // Zero counts as a full picture. A negative id picks the simple set and loses its sign, so -3
  // becomes number 3.
  OptionsController* o = Open();
  for (const Case& c : cases) {
    o->SetAvatar(c.id);
    EXPECT_EQ(o->spritePlayerAvatar->SpriteName(), c.sprite);
  }
  // Setup shows the chosen one.
  Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
  // The label sprite still shows simple avatar 3 here, so seeing avatar 0 after Setup proves that
  // the stored choice was read.
  Save().SetIntFromCore(AvatarManager::CurrentlySelectedAvatarKey, 0);
  o->Setup();
  EXPECT_EQ(o->spritePlayerAvatar->SpriteName(), "playerAvatar0");
}

TEST_F(Options, InTheHubTheSubscriptionFrameAndTheVipBadgeFollowTheirValues) {
  auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  struct Case {
    int32_t frameType;
    int32_t vipLevel;
    bool frame;
    // A frame type of -1 means no frame, while 2 becomes part of the sprite name. Level 5 shows
    // the badge and level 4 does not. Each case turns on one of the two, so neither can follow the
    // other's value.
    bool badge;
  } cases[] = {{-1, 5, false, true}, {2, 4, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameType);
    shop->subscriptionAvatarFrameType = c.frameType;
    vip->currentVipLevel = c.vipLevel;
    OptionsController* o = Open();
    EXPECT_EQ(Shown(o->spritePlayerAvatarFrame), c.frame);
    if (c.frame) {
      EXPECT_EQ(o->spritePlayerAvatarFrame->SpriteName(), "playerAvatarFrameType2");
    }
    EXPECT_EQ(Shown(o->vipBadge), c.badge);
    if (c.badge) {
      EXPECT_EQ(Direct(o->vipLvl), "5");
    }
    EXPECT_TRUE(Shown(o->spritePlayerAvatarIconGear));
    EXPECT_NE(o->spritePlayerAvatarStandardFrame->GetColor(), UIConstants::colorUILabelDisabled);
    Destroy(o);
  }
}

TEST_F(Options, OutsideTheHubTheAvatarCannotBeChanged) {
  // Both values would show a frame and a badge in the hub, so what stays untouched below is due to
  // the scene alone.
  Engine::GameObject::Create("Shop")->AddComponent<ShopManager>()->subscriptionAvatarFrameType = 2;
  Engine::GameObject::Create("Vip")->AddComponent<VipManager>()->currentVipLevel = 9;
  scenes->currentSceneName = "FightScene";
  OptionsController* o = Open();
  EXPECT_EQ(o->spritePlayerAvatarStandardFrame->GetColor(), UIConstants::colorUILabelDisabled);
  EXPECT_FALSE(Shown(o->spritePlayerAvatarIconGear));
  // Frame and badge keep the state they have.
  EXPECT_EQ(o->spritePlayerAvatarFrame->SpriteName(), "Unset");
  EXPECT_TRUE(Shown(o->vipBadge));
  Click(o->buttonProfileAvatar);
  // Count is what Queued gives when no popup is waiting.
  EXPECT_EQ(Queued(), EnumPopup::Count);
  EXPECT_FALSE(back->isLocked());

  // The popup is not opened again, so the click itself has to look up the current scene.
  scenes->currentSceneName = "Main_Scene";
  Click(o->buttonProfileAvatar);
  EXPECT_EQ(Queued(), EnumPopup::ProfileAvatar);
  EXPECT_TRUE(back->isLocked()) << "the request holds the back key";
  // Clear drops the request without showing it. The lock has to be released on this way out too,
  // or the back key would stay dead.
  popups->Clear();
  EXPECT_FALSE(back->isLocked()) << "a dropped request gives the back key back";
}

// ---------------------------------------------------------------- switches

TEST_F(Options, AFreshInstallShowsEveryRowEnabledAndAClickFlipsItsKey) {
  OptionsController* o = Open();
  struct Row {
    Engine::Handle<OptionsController::Label> OptionsController::*label;
    OptionsController::Button OptionsController::*button;
    const char* key;
    // The value stored after one click from the enabled state. Quick chests is stored the other
    // way round: true there means disabled.
    bool after;
  } rows[] = {
      {&OptionsController::labelFriendlyBattleInvitations, &OptionsController::buttonToggleFriendlyBattleInvitations,
       OptionsController::FriendlyBattlePopupsKey, false},
      {&OptionsController::labelBoostInGame, &OptionsController::buttonToggleBoostInGame,
       OptionsController::BoostInGameKey, false},
      {&OptionsController::labelQuickChests, &OptionsController::buttonQuickChests,
       OptionsController::QuickChestsKey, true},
  };
  for (const Row& row : rows) EXPECT_EQ(Key(o->*row.label), "ID_ENABLED") << row.key;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    Click(o->*row.button);
    EXPECT_EQ(Key(o->*row.label), "ID_DISABLED");
    // The fallback is the opposite of the expected value, so a click that stored nothing would
    // fail here.
    EXPECT_EQ(Save().GetBoolFromCore(row.key, !row.after), row.after);
    Click(o->*row.button);
    EXPECT_EQ(Key(o->*row.label), "ID_ENABLED");
  }
  EXPECT_EQ(Saves(), 0u) << "a click saves nothing by itself";
}

// The popup compares the values on closing with those it took on opening. Two flips cancel out and
// save nothing, two changed switches share one save, and quick chests alone causes none. The
// stored values carry over between cases, so the comparison is with the opening state and not with
// a fixed default.
TEST_F(Options, ClosingSavesOnceWhenFriendlyBattleOrBoostEndedUpChanged) {
  struct Case {
    int boostFlips, friendlyFlips, quickFlips;
    size_t saves;
  } cases[] = {{2, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boostFlips << c.friendlyFlips << c.quickFlips);
    OptionsController* o = Open();
    for (int i = 0; i < c.boostFlips; ++i) Click(o->buttonToggleBoostInGame);
    for (int i = 0; i < c.friendlyFlips; ++i) Click(o->buttonToggleFriendlyBattleInvitations);
    for (int i = 0; i < c.quickFlips; ++i) Click(o->buttonQuickChests);
    // Counted after the clicks, so that only requests made by the closing itself are measured.
    const size_t before = Saves();
    Destroy(o);
    EXPECT_EQ(Saves() - before, c.saves);
    while (!data->pending.empty()) data->Complete(true);
  }
}

TEST_F(Options, AResumeSetsThePopupUpAgainAfterATenthOfASecond) {
  OptionsController* o = Open();
  // The store is changed behind the open popup's back. Its label goes on showing the old value
  // until Setup runs again.
  Save().SetBoolFromCore(OptionsController::BoostInGameKey, false, true);
  host->GetRuntime().SetPaused(true);
  host->Step();
  EXPECT_EQ(Key(o->labelBoostInGame), "ID_ENABLED") << "a pause does nothing";
  host->GetRuntime().SetPaused(false);
  // Resuming only starts the delay. The label changes in the frames that follow.
  EXPECT_EQ(Key(o->labelBoostInGame), "ID_ENABLED");
  host->Step(2);  // 0.2 s
  EXPECT_EQ(Key(o->labelBoostInGame), "ID_DISABLED");
  // With the starting value taken again, closing the popup now would not count this outside change
  // as one made by the player.
  EXPECT_FALSE(o->boostsInGameStateBefore) << "Setup took the value again";
}

// ---------------------------------------------------------------- buttons

TEST_F(Options, ButtonsActOnlyWhileThePopupIsShown) {
  // The popup exists but is not shown yet, so its buttons have to stay silent until Show and fall
  // silent again after Hide.
  OptionsController* o = Open(false);
  Click(o->buttonLanguage);
  EXPECT_EQ(Queued(), EnumPopup::Count);
  Show(o);
  struct Case {
    OptionsController::Button OptionsController::*button;
    EnumPopup opens;
  } cases[] = {
      {&OptionsController::buttonLanguage, EnumPopup::LanguageSelection},
      {&OptionsController::buttonOpenTheater, EnumPopup::CutscenesTheater},
      {&OptionsController::buttonShowProfilesPopup, EnumPopup::Profiles},
  };
  for (const Case& c : cases) {
    Click(o->*c.button);
    EXPECT_EQ(Queued(), c.opens);
    // Emptying the queue lets the next Queued see only the popup of its own case.
    popups->Clear();
  }
  Hide(o);
  Click(o->buttonLanguage);
  EXPECT_EQ(Queued(), EnumPopup::Count);
}

TEST_F(Options, TheProfilesPopupRewritesTheBuildLabelWhenItHides) {
  OptionsController* o = Open();
  Click(o->buttonShowProfilesPopup);
  ASSERT_EQ(Queued(), EnumPopup::Profiles);
  EXPECT_TRUE(back->isLocked());
  // The realm changes while the profiles popup is waiting, so the ending -5 can only come from a
  // label built when the callback runs.
  SharedManager::SetrealmId(5);
  popups->Queue().front().CallbackHide.InvokeIfSet();
  const std::string label = Direct(o->labelGameVersion);
  EXPECT_EQ(label.substr(label.size() - 2), "-5");
}

TEST_F(Options, RedeemNotificationsAndRestoreAskTheirServices) {
  // The override counts calls that the popup makes through the IAPManager base, and no real
  // purchase is touched.
  struct CountingStore final : IAPManager {
    void RestorePurchases() override { ++restores; }
    int restores = 0;
  };
  auto* store = Engine::GameObject::Create("Store")->AddComponent<CountingStore>();
  // The id has to be set before the click, since the redeem prompt is handed the player's id.
  OPLUX::Configuration::SetPlayerId("P-77");
  OptionsController* o = Open();
  Click(o->buttonRedeemCode);
  ASSERT_EQ(remote.redeemPrompts.size(), 1u);
  EXPECT_EQ(remote.redeemPrompts[0].userId, "P-77");
  Click(o->buttonNotifications);
  EXPECT_EQ(remote.pushRegistrations, 1);
  Click(o->buttonRestore);
  EXPECT_EQ(store->restores, 1);
}

TEST_F(Options, TheSocialButtonLogsInOrOutAndTheFacesFollowTheEvents) {
  OptionsController* o = Open();
  EXPECT_TRUE(Shown(o->loginFBObject));
  EXPECT_FALSE(Shown(o->logoutFBObject));
  // One button serves both directions: it logs in while logged out, and the second click below
  // logs out.
  Click(o->buttonLoginFB);
  EXPECT_EQ(facebook->loginCalls, 1);
  // The call alone proves nothing yet, so the face changes only when the network reports success.
  EXPECT_TRUE(Shown(o->loginFBObject)) << "the faces wait for the event";
  facebook->SucceedLogin("fb-7");
  EXPECT_TRUE(Shown(o->logoutFBObject));
  EXPECT_TRUE(logs.Contains("LoginSuccess"));
  Click(o->buttonLoginFB);
  EXPECT_EQ(facebook->logoutCalls, 1);
  facebook->SucceedLogout();
  EXPECT_TRUE(Shown(o->loginFBObject));
  EXPECT_TRUE(logs.Contains("LogoutSuccess"));
}

TEST_F(Options, ANetworkNotReadyShowsTheLoginFaceUntilItIsInitialized) {
  facebook->initialized = false;
  // The network already counts the player as logged in, but that must not show before it is
  // initialized. The finishing event makes the popup look again.
  facebook->loggedIn = true;
  OptionsController* o = Open();
  EXPECT_TRUE(Shown(o->loginFBObject));
  facebook->FinishInitializing();
  EXPECT_TRUE(Shown(o->logoutFBObject));
}

TEST_F(Options, LateEventsFindNothingOnceThePopupIsGone) {
  OPLUX::PlayerProfile::SetUserNickname("Rowan");
  // The network starts uninitialized so that its finishing event is still to come after the popup
  // has gone.
  facebook->initialized = false;
  OptionsController* o = Open();
  auto* field = o->NameField.Get();
  OPLUX::PlayerProfile::SetUserNickname("Kestrel");
  EXPECT_EQ(field->emptyDisplayText, "Kestrel") << "the nickname shows as the placeholder";
  EXPECT_TRUE(logs.Contains("facebookNameSet Kestrel"));

  Destroy(o);
  // The nickname change above has already logged a line, which would spoil the check at the end.
  logs.Clear();
  // Empty events show that the popup took its handlers off. Raising them all the same also proves
  // that nothing is logged through another path.
  EXPECT_TRUE(facebook->LoginSuccess().Empty());
  EXPECT_TRUE(facebook->LogoutSuccess().Empty());
  EXPECT_TRUE(facebook->Initialized().Empty());
  facebook->SucceedLogin("fb-7");
  facebook->SucceedLogout();
  facebook->FinishInitializing();
  OPLUX::PlayerProfile::SetUserNickname("Wren");
  EXPECT_FALSE(logs.Contains("LoginSuccess"));
  EXPECT_FALSE(logs.Contains("LogoutSuccess"));
  EXPECT_FALSE(logs.Contains("facebookNameSet"));
}

TEST_F(Options, TheNameFieldOnLeavingSetsItsStoredTextAsTheNickname) {
  OPLUX::PlayerProfile::SetUserNickname("Rowan");
  OptionsController* o = Open();
  EXPECT_EQ(o->NameField->emptyDisplayText, "Rowan");
  const std::string longName = "Kestrel of the Northern Marches";  // 31 characters
  // The long name has 31 characters and comes out as its first 27 plus three dots, 30 in all. The
  // short one passes unchanged.
  struct Case {
    std::string typed, nickname;
  } cases[] = {{"Kestrel", "Kestrel"}, {longName, longName.substr(0, 27) + "..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    o->NameField->SetFocus(true);
    o->NameField->SetText(c.typed);
    EXPECT_EQ(OPLUX::PlayerProfile::myNickname(), "Rowan") << "gaining the focus sends nothing";
    o->NameField->SetFocus(false);
    EXPECT_EQ(OPLUX::PlayerProfile::myNickname(), c.nickname);
    // The old nickname is put back so that the next case can again tell gaining the focus from
    // leaving the field.
    OPLUX::PlayerProfile::SetUserNickname("Rowan");
  }
}

// ---------------------------------------------------------------- game services

TEST_F(Options, LinkingAnswersRestartReloadOrNothing) {
  struct Case {
    bool success, restart, offline;
    int reloads;
    // Success with a restart reloads at once, and success without one does nothing more. A failure
    // online offers a restart popup, while a failure offline stays quiet. The reloads are those
    // counted right after the answer, before any popup callback.
    bool restartPopup;
  } cases[] = {
      {true, true, false, 1, false},
      {true, false, false, 0, false},
      {false, false, false, 0, true},
      {false, false, true, 0, false},
  };
  int reloads = 0;
  // The handler is kept in a variable so that the same one can be taken off at the end. It refers
  // to a local counter and the event is static, so it must not stay subscribed after the test.
  Engine::Delegate<void()> counter = [&] { ++reloads; };
  SharedManager::ReloadingGame += counter;
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.success << c.restart << c.offline);
    reloads = 0;
    // A restart destroys the overlay, so every case starts with a new one.
    tutorial->tutorialInGameController =
        Engine::GameObject::Create("Overlay")->AddComponent<UITutorialInGameController>();
    SharedManager::IsOfflineGameMode = c.offline;
    SharedManager::isWhileReload = false;
    OptionsController* o = Open();
    // Only the request made by the click should be counted, not one left from before.
    dataPoints->requests.clear();
    Click(o->buttonLoginServices);
    ASSERT_EQ(dataPoints->requests.size(), 1u);
    EXPECT_EQ(dataPoints->requests[0], (std::pair<std::string, std::string>{"Cloud", "GameServices"}));
    // The link has to be in place before the answer arrives, because the popup chooses its face
    // from the link when it is answered.
    if (c.success) {
      dataPoints->aliased = true;
      dataPoints->aliasedContainer = "Cloud";
      dataPoints->aliasedService = "GameServices";
    }
    dataPoints->Answer(c.success, c.restart);
    EXPECT_EQ(reloads, c.reloads);
    EXPECT_EQ(SharedManager::isWhileReload, c.reloads > 0);
    EXPECT_EQ(Shown(o->logoutGSObject), c.success) << "the faces follow the alias";
    if (c.restartPopup) {
      ASSERT_EQ(Queued(), EnumPopup::Information);
      const auto* popup = QueuedArguments<InformationPopupRequest>();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->title, "ID_SESSION_EXPIRED");
      EXPECT_EQ(popup->body, "ID_SESSION_EXPIRED_DESCRIPTION");
      EXPECT_EQ(popup->confirmationButtonMsg, "ID_RESTART");
      // Nothing shows the queued popup here, so the test runs its hide callback by hand. The count
      // then goes from 0 to 1.
      popups->Queue().front().CallbackHide.InvokeIfSet();
      EXPECT_EQ(reloads, 1) << "the restart popup reloads when it hides";
      popups->Clear();
    } else {
      EXPECT_EQ(Queued(), EnumPopup::Count);
    }
    host->Step();
    // The frame before lets the destruction take effect. In the case with the restart popup the
    // overlay is still there, although its callback has reloaded the game.
    EXPECT_EQ(static_cast<bool>(tutorial->tutorialInGameController), c.reloads == 0) << "the overlay goes on restart";
    dataPoints->aliased = false;
    Destroy(o);
  }
  SharedManager::ReloadingGame -= counter;
}

TEST_F(Options, UnlinkingAsksFirstAndLogsOutOnceTheAliasIsCleared) {
  dataPoints->aliased = true;
  dataPoints->aliasedContainer = "Cloud";
  dataPoints->aliasedService = "GameServices";
  // The player is signed in beforehand, so the logout that should follow a successful clearing has
  // someone to log out.
  games->SignInNow("player-1");
  OptionsController* o = Open();
  // The failed clearing comes first and must leave the link, so the same button asks the same
  // question again in the second round.
  for (const bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    Click(o->buttonLoginServices);
    ASSERT_EQ(Queued(), EnumPopup::Confirmation);
    const auto* popup = QueuedArguments<ConfirmationPopupRequest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title, "ID_CLOUD_GOOGLE_ACCOUNT_ALERT");
    EXPECT_EQ(popup->body, "ID_CLOUD_LOG_OUT_BUTTON_ALERT");
    EXPECT_TRUE(popup->forceOrder);
    EXPECT_FALSE(popup->addOverlayClick);
    EXPECT_TRUE(dataPoints->clearRequests.empty()) << "nothing is cleared before the player confirms";
    // Confirming only sends the request to clear the alias. The logout waits for the answer, so a
    // failure leaves the player signed in with the unlink face showing.
    popup->confirmationAction.InvokeIfSet();
    ASSERT_EQ(dataPoints->clearRequests.size(), 1u);
    EXPECT_EQ(dataPoints->clearRequests[0], (std::pair<std::string, std::string>{"Cloud", "GameServices"}));
    dataPoints->AnswerClear(cleared);
    EXPECT_EQ(games->logOutCalls, cleared ? 1 : 0);
    EXPECT_EQ(Shown(o->loginGSObject), cleared);
    dataPoints->clearRequests.clear();
    popups->Clear();
  }
}

// ---------------------------------------------------------------- consents

TEST_F(Options, ConsentsAreAskedForPolicyAndAnalyticsAndErrorsAreOnlyLogged) {
  OptionsController* o = Open();
  Click(o->buttonPrivacySettings);
  ASSERT_EQ(consent->asked.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(consent->asked[0]), 3);
  // Three frames pass with the views still open, so the routine does not give up waiting by
  // itself.
  host->Step(3);
  EXPECT_TRUE(static_cast<bool>(consent->pending)) << "the routine waits for the views";
  consent->Answer();
  host->Step();

  // The first request has been answered and has had a frame to finish, so this click starts a
  // second one. The failure ends up in the log, and the request still counts as asked.
  consent->failure = "no view";
  Click(o->buttonPrivacySettings);
  host->Step();
  EXPECT_TRUE(logs.Contains("Error - ShowConsent"));
  EXPECT_EQ(consent->asked.size(), 2u);
}

// ---------------------------------------------------------------- support mail

TEST_F(Options, TheMailEscapesItsTextByteByByte) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {" ", "%20"},
      {"+", "%2b"},
      {"\n", "%0a"},
      {"Az09-_.~*()", "Az09-_.~*()"},
      {"@&;:<>=?\"'/\\!#%$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"\x7f\t", "%7f%09"},
      {"\xc3\xa9", "%c3%a9"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptionsController::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(Options, TheSupportMailCarriesTheDiagnosticLines) {
  OPLUX::Configuration::SetPlayerId("P-77");
  OPLUX::PlayerProfile::SetUserNickname("Kestrel");
  // The data point is filed under the cloud key, where the mail looks up the id it prints.
  dataPoints->ProvideDataPoint(data->cloudKey, "dp-4096");
  Orvandel::Core::Locale()->SetActiveLanguage(std::string_view("Polish"));
  OptionsController* o = Open();
  const std::string link = o->SupportEmailLink();
  const std::string head = "mailto:support@quenthal.example?subject=Support%20request&body=";
  ASSERT_EQ(link.substr(0, head.size()), head);
  const std::string body = link.substr(head.size());
  // Taken from the label on screen, so the mail must quote the very version text the player can
  // see.
  const std::string version = Direct(o->labelGameVersion);
  const std::vector<std::string> pieces = {
      "ID_EMAIL_MESSAGEHERE\n\n\n\n\n\nID_EMAIL_DONOTMODIFY\n________\nGame Identifier: " +
          Engine::Application::Identifier(),
      "\nVersion: " + version, "\nNickname: Kestrel", "\nPlayer ID: P-77", "\nTarVosk ID: dp-4096",
      "\nGame Language: Polish", "\nOS: " + Engine::Device::OperatingSystem(),
      "\nDevice Model: " + Engine::Device::DeviceModel(), "\n________"};
  size_t at = 0;
  for (const std::string& piece : pieces) {
    SCOPED_TRACE(piece);
    // Each search starts where the last piece ended, so the order counts as well as the content.
    // Pieces can be escaped one at a time because the escaping works byte by byte and does not
    // depend on neighbours.
    const size_t found = body.find(OptionsController::MyEscapeURL(piece), at);
    ASSERT_NE(found, std::string::npos);
    at = found + OptionsController::MyEscapeURL(piece).size();
  }
  EXPECT_EQ(at, body.size()) << "the closing line ends the body";

  // The configuration names the support desk.
  auto section = std::make_shared<Orvandel::PropertyTree>();
  section->AddProperty("email", "help@desk.example");
  // The popup stays open while the configuration changes, so the address has to be looked up each
  // time a link is made.
  Orvandel::Core::Config()->AddPropertyTree("support", section);
  // The 35 characters reach two letters into the subject, so the whole address and the question
  // mark after it are compared.
  EXPECT_EQ(o->SupportEmailLink().substr(0, 35), "mailto:help@desk.example?subject=Su");
}

TEST_F(Options, TheSupportButtonOpensTheMailLink) {
  std::vector<std::string> opened;
  // The opener replaces the one that would leave the game and collects the links instead.
  Engine::Device::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  OptionsController* o = Open();
  Click(o->buttonContactSupport);
  // The opener refers to a local list, so it is removed before the asserts, which can leave the
  // test early.
  Engine::Device::SetURLOpener({});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], o->SupportEmailLink());
}

// The shipped configuration names our own support desk.
TEST(OptionsShippedConfiguration, NamesTheSupportDesk) {
  Testing::ShippedCoreHost core;
  // The configuration can be read only when the core has started, so the test stops here if it has
  // not.
  ASSERT_TRUE(core.Started());
  auto address = Orvandel::Core::Config()->GetProperty("support/email");
  // The property may be absent, and reading its value would then fail, so this is checked first.
  // The path names the same section and property that the mail test above adds by hand.
  ASSERT_TRUE(address);
  EXPECT_EQ(address->Value(), "support@quenthal.example");
}

}  // namespace
