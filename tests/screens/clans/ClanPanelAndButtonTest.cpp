// The clan side panel and the hub's clan button over the popup framework and
// the shipped core: the guest's name question asked once, the mentor's word
// while clans are locked, the chat room names, the panel's slide and fade
// and its place on a notched device as it turns, and the button's faces and
// presses.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIParts.h"
#include "net/server/Clan.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanScreenEntry.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Step = EnumTutorialFightAndInventoryStep;

// The fixture adds the shipped core, the shared state, the tutorial and the mentor to the popup
// framework. The tests build a panel or a button by hand, then press and step frames of 0.05 s.
// Two things decide what a press leads to: the saved mark that the name question was shown, and
// the tutorial step that locks or opens the clans.
class ClanPanelAndButtonTest : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    host.Step(2);
    // This nickname counts as a guest's, so a panel asks for a name unless the saved mark says
    // that it already has. Tests about other things set the mark first.
    OPLUX::PlayerProfile::SetMyNickname("guest_12");
  }
  void TearDown() override {
    // The culture and the orientation are static settings of the device, so both are taken back
    // here for the tests that follow.
    Engine::Device::SetCurrentCultureName(std::nullopt);
    Engine::Device::SetOrientation(std::nullopt);
    // The core was built on the host after the base set up, so it goes before the base is torn
    // down.
    core.reset();
    PopupFixture::TearDown();
  }

  // The panel with its parts, closed.
  ClansViewManager* Panel() {
    auto* panel = Engine::GameObject::Create("ClansView")->AddComponent<ClansViewManager>();
    panel->Container = Part("Container", panel);
    auto* dimmer = Part("Dimmer", panel)->GetGameObject()->AddComponent<Engine::Sprite>();
    // Starts fully transparent, so the fade can be followed from 0 up to 0.8 and back.
    dimmer->SetColor(Engine::Color::black().WithAlpha(0));
    panel->Dimmer = dimmer;
    panel->AllContent = Part("AllContent", panel)->GetGameObject();
    panel->VirtualCloseButton = Part("VirtualCloseButton", panel)->GetGameObject();
    return panel;
  }
  static Engine::Transform* Part(const char* name, Engine::Behaviour* owner) {
    Engine::GameObject* part = Engine::GameObject::Create(name);
    part->GetTransform()->SetParent(owner->GetTransform(), false);
    return part->GetTransform();
  }
  static Label* AddLabel(const char* name, Engine::Behaviour* owner) {
    return AddUILabel(UIChild(name, owner->GetTransform(), {0, 0, 0}), 20, 200, 30);
  }
  // Where an InOutSine move over `span` is after `seconds`.
  static float InOutSine(float distance, double seconds, double span) {
    // Half a cosine wave: slow at both ends and halfway at half the span. For 600 over 0.24 s,
    // after 0.05 s it gives 600 * (1 - cos(0.654)) / 2, about 62.
    return static_cast<float>(distance * (1 - std::cos(std::numbers::pi * seconds / span)) / 2);
  }
  // A save without the mark reads as not asked.
  static bool NameAsked() { return VARNSaveLoadManager::Instance().GetBool(ClansViewManager::EnterNameWasShowedKey, false); }
  void ClansOpen() { tutorial->SetTutorialFightAndInventoryStep(Step::Finished); }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  MentorController* mentor = nullptr;
};

TEST_F(ClanPanelAndButtonTest, AGuestIsAskedForANameBeforeTheFirstPanelOnlyThenThePanelOpens) {
  ClansViewManager* panel = Panel();
  // For a guest, Show puts the question up in place of the panel and keeps the opening for later.
  panel->Show();
  Settle();
  ASSERT_NE(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(popups->GetCurrentPopup()->Type, EnumPopup::EnterYourName);
  EXPECT_FALSE(panel->IsActive()) << "the question comes first";
  EXPECT_TRUE(NameAsked()) << "marked before it is answered";

  // The popup is closed without a name being entered, so the nickname is still a guest's. Closing
  // it is enough to let the panel through.
  popups->GetCurrentPopup()->HideClick();
  Settle();
  StepSeconds(0.5);
  EXPECT_TRUE(panel->IsActive()) << "the interrupted opening goes on";
  panel->Hide();
  StepSeconds(0.5);
  EXPECT_FALSE(panel->IsActive());

  // Still a guest's name, yet no second question.
  panel->Show();
  Settle();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

TEST_F(ClanPanelAndButtonTest, AGuestWithNothingToBeAskedThroughGetsThePanelAndTheQuestionWaits) {
  // With the popup manager gone there is nothing to show the question with. The panel must then
  // open straight away and leave the mark unset, so that a later opening can still ask.
  Engine::Object::Destroy(popups);
  Step();
  ASSERT_EQ(VARNPopupManager::Instance(), nullptr);
  ClansViewManager* panel = Panel();
  panel->Show();
  EXPECT_TRUE(panel->IsActive()) << "the tap is not lost";
  EXPECT_FALSE(NameAsked()) << "the question was never shown";
  panel->InstantHide();
}

TEST_F(ClanPanelAndButtonTest, AGuestPressingTheClanButtonWhileClansAreLockedHearsTheMentorAndNoQuestion) {
  // Both answers are possible here, as the player is an unasked guest and the clans are locked.
  // The lock has to win, and the mark must stay unset.
  tutorial->SetTutorialFightAndInventoryStep(Step::SecondFight);
  auto* button = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
  // The button needs a face other than Loading, because a loading button ignores the press and the
  // mentor would say nothing.
  button->SetButtonState(ClanButtonState::NoClan);
  button->OnClick();
  Settle();
  // The mentor gets the bare key for the voice and its localized text for the bubble.
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_CLANS_LOCKED");
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_TUTORIAL_CLANS_LOCKED"));
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_FALSE(NameAsked());
}

TEST_F(ClanPanelAndButtonTest, TheChatRoomsAreNamedByTheRealmAndTheDeviceCountry) {
  // Fixed so that the result doesn't depend on the machine's own culture. The country is the part
  // after the hyphen, PL.
  Engine::Device::SetCurrentCultureName(std::string("pl-PL"));
  struct Case {
    int32_t realm;
    const char* world;
    const char* country;
  };
  // Realm 0 adds nothing to the names, while another realm is appended to both after a colon, as
  // in country_chat_PL:7.
  for (const Case& c : {Case{0, "world_chat", "country_chat_PL"}, Case{7, "world_chat:7", "country_chat_PL:7"}}) {
    SharedManager::SetrealmId(c.realm);
    EXPECT_EQ(ClansViewManager::WorldChatRoomID(), c.world);
    EXPECT_EQ(ClansViewManager::CountryChatRoomID(), c.country);
  }
}

TEST_F(ClanPanelAndButtonTest, ThePanelSlidesToItsPlaceOverADimmedScreenAndBack) {
  // With the question marked as shown, even a guest's panel opens within the Show call, and the
  // timings below count from there.
  VARNSaveLoadManager::Instance().SetBool(ClansViewManager::EnterNameWasShowedKey, true);
  ClansViewManager* panel = Panel();
  int shown = 0, hidden = 0;
  ClansViewManager::onShow += ClansViewManager::Action([&] { ++shown; });
  ClansViewManager::onHide += ClansViewManager::Action([&] { ++hidden; });
  panel->Show();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(panel->AllContent->ActiveSelf());
  EXPECT_EQ(back->LockCounter(), 1) << "held for the fade";
  EXPECT_EQ(back->BackActions().size(), 1u) << "the back key hides it";
  EXPECT_EQ(shown, 1);
  // One frame in, the slide is where InOutSine puts it (a linear one would
  // be at 125), and the times are pinned on both sides of their ends.
  StepSeconds(0.05);
  EXPECT_NEAR(panel->Container->LocalPosition().x, InOutSine(600, 0.05, 0.24), 1);
  // 0.15 s after Show: the fade needs 0.2 s, so the dimmer is short of 0.8 and the back key is
  // still locked.
  StepSeconds(0.1);
  EXPECT_LT(panel->Dimmer->Alpha(), 0.8f) << "0.2 s fade";
  EXPECT_EQ(back->LockCounter(), 1);
  // At 0.2 s the fade is over and the slide is not. The back key is tied to the fade, so it works
  // again while the panel still moves its last 0.04 s.
  StepSeconds(0.05);
  EXPECT_FLOAT_EQ(panel->Dimmer->Alpha(), 0.8f);
  EXPECT_EQ(back->LockCounter(), 0) << "given back at the fade's end";
  EXPECT_LT(panel->Container->LocalPosition().x, 600) << "0.24 s in";
  StepSeconds(0.05);
  EXPECT_FLOAT_EQ(panel->Container->LocalPosition().x, 600);

  PressBack();
  EXPECT_EQ(hidden, 1);
  // The press's second frame is the first of the way out.
  EXPECT_NEAR(panel->Container->LocalPosition().x, 600 - InOutSine(600, 0.05, 0.18), 1);
  // Three frames, 0.15 s, into the way out. The slide has covered 600 * (1 - cos(150°)) / 2, about
  // 560, which leaves the panel near 40.
  StepSeconds(0.1);
  EXPECT_TRUE(panel->IsActive()) << "until the fade has ended";
  EXPECT_NEAR(panel->Container->LocalPosition().x, 600 - InOutSine(600, 0.15, 0.18), 1) << "0.18 s out";
  // 0.2 s after the way out began. The slide was done at 0.18 s, but the panel is switched off by
  // the end of the longer fade, together with its content and close button.
  StepSeconds(0.05);
  EXPECT_FLOAT_EQ(panel->Container->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(panel->Dimmer->Alpha(), 0);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(panel->AllContent->ActiveSelf());
  EXPECT_FALSE(panel->VirtualCloseButton->ActiveSelf());
  EXPECT_EQ(back->LockCounter(), 0);
}

// A panel put away or destroyed while its dimmer fades never sees the fade
// end; the back key must not stay locked behind it.
TEST_F(ClanPanelAndButtonTest, APanelCutShortMidFadeGivesTheBackKeyBack) {
  VARNSaveLoadManager::Instance().SetBool(ClansViewManager::EnterNameWasShowedKey, true);
  enum class Cut { InstantHide, Destroy };
  struct Case {
    const char* name;
    // False cuts the panel while it opens, true while it closes after a back press.
    bool inHideFade;
    Cut cut;
  };
  int hidden = 0;
  ClansViewManager::onHide += ClansViewManager::Action([&] { ++hidden; });
  for (const Case& c : {Case{"instant hide in the fade in", false, Cut::InstantHide},
                        Case{"instant hide in the fade out", true, Cut::InstantHide},
                        Case{"destroyed in the fade in", false, Cut::Destroy}}) {
    SCOPED_TRACE(c.name);
    ClansViewManager* panel = Panel();
    // The listener is added once and counts for all the cases, so the count starts again for each
    // panel.
    hidden = 0;
    panel->Show();
    if (c.inHideFade) {
      // Longer than the opening's fade and slide, so the lock found below belongs to the closing
      // fade alone.
      StepSeconds(0.3);
      PressBack();
      ASSERT_EQ(hidden, 1);
    }
    StepSeconds(0.1);
    ASSERT_EQ(back->LockCounter(), 1) << "mid-fade";
    if (c.cut == Cut::Destroy) {
      Engine::Object::Destroy(panel->GetGameObject());
      // The lock is given back as the object goes, which takes a frame; an instant hide gives it
      // back within the call.
      Step();
      EXPECT_EQ(back->LockCounter(), 0);
    } else {
      panel->InstantHide();
      EXPECT_EQ(back->LockCounter(), 0);
      EXPECT_FALSE(panel->IsActive());
      EXPECT_FALSE(panel->AllContent->ActiveSelf());
      // A panel cut while closing has already used up its back action by the press that closed it,
      // so only the opening case has one left.
      if (!c.inHideFade) {
        // The Hide the opening pushed is still the back key's: it runs on
        // the hidden panel and tells its listeners.
        PressBack();
        EXPECT_EQ(hidden, 1);
        // Hide runs its fade on the hidden panel too and locks the key for it. The wait lets that
        // fade end before the counter is read.
        StepSeconds(0.3);
      }
      EXPECT_EQ(back->LockCounter(), 0);
      // A cut panel must not be left thinking that it is still open or half closed.
      panel->Show();
      EXPECT_TRUE(panel->IsActive()) << "it opens again";
      panel->InstantHide();
      Engine::Object::Destroy(panel->GetGameObject());
      Step();
    }
    // Show pushes a back action that a cut does not take off, and after the destroy case its panel
    // is gone. Clearing keeps the next case from starting with it.
    back->Clear();
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(ClanPanelAndButtonTest, OnANotchedDeviceTheOpenPanelFollowsTheDeviceTurningWithinHalfASecond) {
  VARNSaveLoadManager::Instance().SetBool(ClansViewManager::EnterNameWasShowedKey, true);
  OPLUX::MultiplayerState::isInitialized = true;
  shared->isIphoneX = true;
  Engine::Device::SetOrientation(Engine::Device::ScreenOrientation::LandscapeLeft);
  ClansViewManager* panel = Panel();
  Step();
  panel->Show();
  StepSeconds(0.3);
  // The usual place is 600; with the notch on the left the panel stands 50 further in.
  EXPECT_FLOAT_EQ(panel->Container->LocalPosition().x, 650) << "clear of the notch on the left";
  Engine::Device::SetOrientation(Engine::Device::ScreenOrientation::LandscapeRight);
  // The turn is noticed within half a second, so the wait is that and one more frame. The panel is
  // not shown again in between.
  StepSeconds(0.55);
  EXPECT_FLOAT_EQ(panel->Container->LocalPosition().x, 600);
  EXPECT_EQ(panel->currentOrientation, ClansViewManager::Orientation::LandscapeRight);
  // A device held otherwise changes nothing.
  Engine::Device::SetOrientation(Engine::Device::ScreenOrientation::Portrait);
  StepSeconds(0.55);
  EXPECT_EQ(panel->currentOrientation, ClansViewManager::Orientation::LandscapeRight);
}

TEST_F(ClanPanelAndButtonTest, TheButtonOpensNothingWhileLoadingOrWhileTheScreenIsOpen) {
  VARNSaveLoadManager::Instance().SetBool(ClansViewManager::EnterNameWasShowedKey, true);
  ClansOpen();
  auto* button = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
  button->Loading = Engine::GameObject::Create("Loading");
  button->SetButtonState(ClanButtonState::Loading);
  // The log line is written when a press is acted on, so its absence shows that the press was
  // refused, not merely that no popup came.
  Testing::LogCapture log;
  button->OnClick();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_FALSE(log.Contains("Hub: clans"));

  button->SetButtonState(ClanButtonState::NoClan);
  // The component alone counts as an open clan screen, though the popup framework didn't show it.
  // The next press is therefore refused by the screen's presence and not by a visible popup.
  auto* open = Engine::GameObject::Create("OpenClanScreen")->AddComponent<ClanPopupController>();
  button->OnClick();
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0) << "one clan screen at a time";
  EXPECT_FALSE(log.Contains("Hub: clans"));

  Engine::Object::Destroy(open->GetGameObject());
  Step();
  button->OnClick();
  Settle();
  EXPECT_TRUE(log.Contains("Hub: clans"));
  ASSERT_NE(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(popups->GetCurrentPopup()->Type, EnumPopup::Clan) << "with a face and no screen, it opens";
}

// The conditions are met one at a time: a manager, a button handed to it, an answer about the
// clan, and an unlocked tutorial. Each refusal is thus due to the condition named beside it.
TEST_F(ClanPanelAndButtonTest, TheHubInvitesToTheButtonOnlyOnceItHasAFaceAndClansAreOpen) {
  EXPECT_FALSE(ClanScreenEntry::OpensFromTheHub()) << "no clan manager";
  auto* clans = Engine::GameObject::Create("Clans")->AddComponent<ClanManager>();
  auto* button = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
  EXPECT_FALSE(ClanScreenEntry::OpensFromTheHub()) << "no button";
  clans->TakeClanButton(button);
  EXPECT_FALSE(ClanScreenEntry::OpensFromTheHub()) << "still loading: the clan is not known";
  // A null clan is an answer too: the player has none. It ends the loading and gives the button
  // its NoClan face.
  clans->SetMyClan(nullptr);
  EXPECT_EQ(button->currentState, ClanButtonState::NoClan);
  tutorial->SetTutorialFightAndInventoryStep(Step::SecondFight);
  EXPECT_FALSE(ClanScreenEntry::OpensFromTheHub()) << "clans locked";
  ClansOpen();
  EXPECT_TRUE(ClanScreenEntry::OpensFromTheHub());

  // The next arrival's button shows the clan already known at once.
  auto* next = Engine::GameObject::Create("NextClanButton")->AddComponent<ClanButtonManager>();
  clans->TakeClanButton(next);
  EXPECT_EQ(next->currentState, ClanButtonState::NoClan);

  Engine::Object::Destroy(clans->GetGameObject());
  Step();
  // This reads the static hook itself, not the function of nearly the same name, to see that it no
  // longer holds a call into the destroyed manager.
  EXPECT_FALSE(ClanScreenEntry::opensFromTheHub) << "emptied with the manager that filled it";
}

TEST_F(ClanPanelAndButtonTest, TheClanFaceShowsMembersOnlineTheLevelBarAndThePower) {
  auto* button = Engine::GameObject::Create("ClanButton")->AddComponent<ClanButtonManager>();
  auto label = [&](const char* name) { return AddLabel(name, button); };
  button->membersAmountLabel = label("Members");
  button->onlineAmountLabel = label("Online");
  button->levelLabel = label("Level");
  button->myTeamPowerLabel = label("Power");
  button->name = label("Name");
  auto bar = [&](const char* name) {
    return Part(name, button)->GetGameObject()->AddComponent<Engine::UIProgressBar>();
  };
  button->levelProgressBar = bar("LevelBar");
  button->membersProgressBar = bar("MembersBar");
  shared->lastTeamPower = 1234.6f;

  OPLUX::Clan clan;
  clan.ClanName = "Wolves";
  // The total shown comes from this count and not from the length of the list, which has two
  // entries. The default member below counts as online, so the label reads 1 of 12.
  clan.MembersCount = 12;
  OPLUX::ClanMember away;
  away.PlayerStatus = OPLUX::UserStatus::Offline;
  clan.Members = {away, OPLUX::ClanMember{}};
  const int32_t level = 2;
  struct Case {
    int64_t donations;
    float bar;
  };
  // Level 2 starts at the donations required on level 1 and ends at those required on level 2. The
  // bar shows how far the clan is between the two.
  const int64_t start = ClanUtils::GetDonationRequiredOnClanLevel(level - 1);
  const int64_t end = ClanUtils::GetDonationRequiredOnClanLevel(level);
  // The first case is the lowest sum of level 2 and the second the highest. The cast makes the
  // division a float one; in whole numbers the second would give 0.
  for (const Case& c : {Case{start, 0.0f}, Case{end - 1, static_cast<float>(end - 1 - start) / (end - start)}}) {
    SCOPED_TRACE(c.donations);
    clan.ClansUpgradeDonations["CU_HP"] = c.donations;
    ASSERT_EQ(ClanUtils::GetClanLevel(clan), level);
    // The button reads a copy, so later edits of the local clan reach it only when a new copy is
    // set.
    ClanManager::myClan = std::make_shared<OPLUX::Clan>(clan);
    // In the second round the button already has the Clan face. Setting the same state again must
    // still redraw it, or the bar would stay at 0.
    button->SetButtonState(ClanButtonState::Clan);
    EXPECT_FLOAT_EQ(button->levelProgressBar->Value(), c.bar);
  }
  EXPECT_GT(button->levelProgressBar->Value(), 0.99f) << "one short of the next level is nearly full";
  const auto& members = button->membersAmountLabel->labelController;
  // The member count is a fixed pattern with parameters, while the online count and the power go
  // through a localization key. Both kinds are checked before the parameters are put in.
  EXPECT_EQ(members.nonLocalizedText, "{0}/{1}");
  EXPECT_EQ(members.parameters, (std::vector<std::string>{"12", std::to_string(ClanUtils::MaxClanMembersAmount())}));
  const auto& online = button->onlineAmountLabel->labelController;
  EXPECT_EQ(online.localizedStringKey, "ID_CLAN_ONLINE");
  EXPECT_EQ(online.parameters, (std::vector<std::string>{"1", "12"}));
  EXPECT_FLOAT_EQ(button->membersProgressBar->Value(), 12.0f / ClanUtils::MaxClanMembersAmount());
  EXPECT_EQ(button->levelLabel->labelController.nonLocalizedText, "2");
  EXPECT_EQ(button->name->labelController.nonLocalizedText, "Wolves");
  const auto& power = button->myTeamPowerLabel->labelController;
  EXPECT_EQ(power.localizedStringKey, "ID_TEAM_POWER");
  EXPECT_EQ(power.parameters, std::vector<std::string>{Engine::FormatNumber(1234.6f, "N0")});

  // A name another player typed with tags in it is drawn as typed.
  clan.ClanName = "<size=90>W</size>";
  ClanManager::myClan = std::make_shared<OPLUX::Clan>(clan);
  button->SetButtonState(ClanButtonState::Clan);
  Engine::TextMesh* drawn = button->name->TextMesh();
  ASSERT_NE(drawn, nullptr);
  // With rich text off the tags are drawn as characters and can't change the size of the label.
  EXPECT_FALSE(drawn->RichText());
  EXPECT_EQ(drawn->Text(), "<size=90>W</size>");
}

}  // namespace
}  // namespace Quenthal
