// The profile screens as a player sees them in a real window: the card,
// opened the way a ranking row opens it and filled from the server's
// profile (the hub dimmed behind, the panel with the player's avatar, clan,
// figures and buttons in the middle), and the profile slots with the realm
// list that an empty slot opens. The pictures are kept in the test temp
// folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "game/StateServices.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/ProfileCardContent.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SharedManager.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/PopupWindowStage.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Brightness;

// Builds the stored party that the profile reply carries: an array of three records, encoded to
// one string by CharacterJson_Encode. The loop index picks both class and talisman, so i = 1 gives
// Class "1", Name "stored", Skills {"A_GlacialCube": "1"} and an empty Items array. If the encoder
// returns no value the result is an empty string, so a failure does not stop the test here but
// would have to show in the figures counted later.
std::string Party() {
  Engine::JsonValue list = Engine::JsonValue::MakeArray();
  const char* talismans[] = {"A_Fury", "A_GlacialCube", "A_Earthquake"};
  for (int i = 0; i < 3; ++i) {
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    // The class number and the skill value are stored as strings, not as JSON numbers.
    record.Set("Class", std::to_string(i));
    record.Set("Name", "stored");
    Engine::JsonValue skills = Engine::JsonValue::MakeObject();
    skills.Set(talismans[i], "1");
    record.Set("Skills", skills);
    record.Set("Items", Engine::JsonValue::MakeArray());
    list.Append(record);
  }
  return GameUtils::CharacterJson_Encode(list.ToJson()).value_or("");
}

// Follows one profile from request to picture: the card is built under a hub object, opened
// through SharedManager, filled by a reply that the test hands over itself, and then compared with
// a picture taken before it opened.
TEST(ProfileCardWindow, ARankingsPlayersCardDimsTheHubAndShowsHisProfile) {
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("profile card", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  RegisterMessagesServices();
  RegisterBackdropTemplates();
  RegisterHubHeroFigures();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // The signed-in player is "player-1" while the card is opened for "player-5", so this is another
  // player's profile. The id is set through a static call and outlives the test's objects, which
  // is why the end of the test sets it back to empty.
  OPLUX::Configuration::SetPlayerId("player-1");
  // Holds the server requests made from here on, so that the test decides when the reply arrives.
  // It has to exist before ShowProfileDetails sends its request.
  Testing::HeldServerRequests held;
  // The UI camera draws the menu figures, as the hub's stands set it up.
  Engine::GameObject* cameraObject = Engine::GameObject::Find(kUICamera);
  auto* camera = cameraObject ? cameraObject->GetComponent<Engine::Camera>() : nullptr;
  ASSERT_NE(camera, nullptr);
  // The mask has one bit per layer and the shift binds tighter than the or, so this adds one bit
  // and keeps those already set. Layer 9, for example, would add 1 << 9 = 512. Without that bit
  // the camera would not draw the figures on this layer.
  camera->SetCullingMask(camera->CullingMask() | 1 << Engine::LayerMask::NameToLayer(PlayerUIController::LayerName));
  Engine::GameObject* hub = UIChild("Hub", nullptr, {0, 0, 200});
  ProfileDetailsController* card = BuildProfileCard(*hub->GetTransform());
  // Building the card also leaves it in the SharedManager's ProfileDetails, the handle checked
  // here, so the SharedManager is created before BuildProfileCard runs.
  ASSERT_EQ(shared->ProfileDetails.Get(), card);
  host.Step();
  const Engine::WindowPixels before = stage.Window().ReadPixels();

  shared->ShowProfileDetails("player-5", "Isolde", 1);
  // Opening the card sends exactly one profile request. The assertion also guards the [0] used for
  // the answer further down.
  ASSERT_EQ(held.Of("GetPlayerProfile").size(), 1u);
  OPLUX::GetPlayerProfileArgs reply;
  // A reference into the reply, so the member fields filled below, the user data among them,
  // travel with it when it is answered.
  OPLUX::ClanMember& member = reply.clanMemberData;
  member.PlayerID = "player-5";
  member.PlayerName = "Isolde";
  member.PlayerStatus = OPLUX::UserStatus::Active;
  member.PlayerLevel = 48250;
  member.DonationsSum = 1200;
  member.PlayerRole = OPLUX::ClanMemberRole::Elder;
  member.avatarId = "12,2,6,0";
  // The profile's season score is the member's.
  reply.seasonScore = OPLUX::SeasonScore{};
  reply.seasonScore->currentScore = 1840;
  reply.seasonScore->bestScore = 2210;
  reply.seasonScore->previousSeasonBestScore = 2210;
  member.userData = OPLUX::UserData{};
  // The party goes in as one encoded string inside a JSON value, not as a JSON array. The userData
  // object has to be assigned on the line before, since this writes into it.
  member.userData->customData = Engine::JsonValue(Party());
  reply.clanData = OPLUX::Clan{};
  reply.clanData->ClanID = "c9";
  reply.clanData->ClanName = "Ravens of the North";
  // The reply is delivered to the held request at this point, after the whole structure has been
  // filled.
  held.Answer(*held.Of("GetPlayerProfile")[0], reply);
  held.Clear();
  host.StepSeconds(1.0);
  const Engine::WindowPixels after = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "profile_card.png"));

  // The sample points below are fixed pixels of a 1280 wide window, so another size ends the test
  // before they are read.
  ASSERT_EQ(after.width, 1280);
  // The dimmer darkens the window's corners; the panel in the middle stays bright.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{1277, 717}})
    EXPECT_LE(Brightness(after.At(x, y)), Brightness(before.At(x, y))) << x << "," << y;
  // (640, 100) lies in the upper part of the panel on the window's centre line, and (20, 360) near
  // the left edge, outside it.
  EXPECT_GT(Brightness(after.At(640, 100)), Brightness(after.At(20, 360)));
  // Each active figure adds one, as a bool converts to 0 or 1. The three records made by Party
  // should give three figures.
  int shownFigures = 0;
  for (const auto& figure : card->Players) shownFigures += figure->GetGameObject()->ActiveInHierarchy();
  EXPECT_EQ(shownFigures, 3);
  OPLUX::Configuration::SetPlayerId("");
}

// Every row lies inside the list's window, below the one before it.
template <typename Entry>
void ExpectRowsInWindow(const std::vector<Engine::Handle<Entry>>& rows, const Engine::UIScrollArea& scroll) {
  // The scroll area's background item carries the hit area whose world bounds count as the window.
  // If it is missing, the assertion leaves this helper but not the test that called it.
  const auto* hit = scroll.backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>();
  ASSERT_NE(hit, nullptr);
  const Engine::Rect window = hit->WorldBounds();
  // World y grows upwards, so the walk starts at the window's top and goes down. In a window from
  // 0 to 300, three rows of 100 move this from 300 to 200, 100 and 0, which passes; a fourth would
  // end at -100 and fail the last check. Touching edges are allowed. An empty list passes too, so
  // callers assert the row count first.
  float above = window.yMax();
  for (const auto& row : rows) {
    const Engine::Rect r = row->bg->WorldBounds();
    EXPECT_GE(r.xMin(), window.xMin());
    EXPECT_LE(r.xMax(), window.xMax());
    EXPECT_LE(r.yMax(), above) << "rows overlap or leave the window at the top";
    above = r.yMin();
  }
  EXPECT_GE(above, window.yMin()) << "the last row leaves the window";
}

TEST(ProfileSlotsWindow, AnEmptySlotOpensTheRealmListWithItsRowsInsideThePanel) {
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("profile slots", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  VARNPopupManager& popups = stage.Popups();
  // Asks the manager anew on each call, because the current popup changes from the profile slots
  // to the realm list. It can be null while none is shown, hence the check before GetComponent in
  // both waits.
  auto front = [&]() -> PopupController* { return popups.GetCurrentPopup(); };
  popups.ShowProfilesPopup();
  ASSERT_TRUE(host.RunUntil([&] { return front() && front()->GetComponent<ProfilesPopupController>(); }, 200));
  host.StepSeconds(1.0);
  auto* slots = front()->GetComponent<ProfilesPopupController>();
  // Two used slots and one empty one, with "Profile00" passed as the current profile. The false
  // flag marks the third slot as empty, and that is the one clicked below.
  slots->SetSlots({{"Profile00", true}, {"Profile01", true}, {"Profile02", false}}, "Profile00");
  host.StepSeconds(0.2);
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "profile_slots.png"));
  ASSERT_EQ(slots->entries.size(), 3u);
  ExpectRowsInWindow(slots->entries, *slots->entriesScrollableArea);

  // Index 2 is the empty slot; its create button opens the realm list.
  slots->entries[2]->createButton->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return front() && front()->GetComponent<RealmsPopupController>(); }, 200));
  host.StepSeconds(1.0);
  auto* realms = front()->GetComponent<RealmsPopupController>();
  // The clock is a static value, set before the realms are handed over and put back to 0 at the
  // end so that later tests do not inherit it.
  OPLUX::MultiplayerState::currentTime = 400000000;
  OPLUX::GetAllRealmsArgs reply;
  // Five realms that differ only in their second field, "0" to "4".
  for (int i = 0; i < 5; ++i) reply.realms.push_back({"Realm", std::to_string(i), 100, 1000});
  realms->SetRealms(&reply);
  host.StepSeconds(0.2);
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "realms.png"));
  ASSERT_EQ(realms->entries.size(), 5u);
  ExpectRowsInWindow(realms->entries, *realms->entriesScrollableArea);
  // Of five otherwise equal realms, the last one in the list shows the recommended label.
  EXPECT_TRUE(realms->entries[4]->recomendedLabel->GetGameObject()->ActiveInHierarchy());
  OPLUX::MultiplayerState::currentTime = 0;
}

}  // namespace
