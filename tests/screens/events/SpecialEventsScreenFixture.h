#pragma once
// The special events screen as the popup manager shows it, over the shipped
// templates: the central state, the skins and the special events manager on
// the shared object, the live-ops week queues, a document whose first event
// has the tiers 50, 100, 150, 200 and 300 (gold, diamonds, a chest, skill
// points, diamonds), and a switchable internet.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/events/UISpecialEventReward.h"
#include "screens/events/UISpecialEventRewardsController.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

// Six events of the types 0, 1, 2, 3, 4 (EvasionMaster) and 5; the first's
// tiers as the header says, the others' one gold tier at 30.
inline std::string ScreenDocument() {
  std::string text = R"({"jsonRevision":3,"specialEvents":[{"id":0,"eventType":0,"maxPoints":300,"maxPointsPerGame":5,"rewards":[)"
                     R"([50,1,100,0,0,0,0,0],[100,0,20,0,0,0,0,0],[150,2,1,0,0,0,0,0],[200,4,3,0,0,0,0,0],[300,0,50,0,0,0,0,0]]})";
  for (int i = 1; i < 6; ++i)
    text += R"(,{"id":)" + std::to_string(i) + R"(,"eventType":)" + std::to_string(i) +
            R"(,"maxPoints":30,"maxPointsPerGame":3,"rewards":[[10,1,10,0,0,0,0,0],[30,1,10,0,0,0,0,0]]})";
  return text + "]}";
}

class SpecialEventsScreenFixture : public PopupTests::PopupFixture {
 protected:
  using Screen = SpecialEventsPopupController;
  using Location = SpecialEventsPopupController::PopupLocation;
  using State = UISpecialEventReward::RewardState;

  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    shared = object->AddComponent<SharedManager>();
    object->AddComponent<SkinsManager>();
    events = object->AddComponent<SpecialEventsManager>();
    // The central state's set-up applies the built-in document first.
    host.Step(2);
    shared->isLiveOpsDataReady = true;
    Week("0", 12);
    shared->ticketsQueue.emplace("liveops_tickets");
    shared->ticketsQueue->SetWeek(40);
    shared->ticketsQueue->SetRemainingTime(3 * 3600);
    Engine::JsonReadResult read = Engine::JsonReader::Parse(ScreenDocument());
    ASSERT_TRUE(read) << read.error;
    events->SetSpecialEventsParameters(read.value);
    // The bookkeeping of this week's event, settled.
    events->GetCurrentSpecialEventID();
  }
  void TearDown() override {
    cloud.reset();
    PopupFixture::TearDown();
  }
  void Week(const std::string& mode, int32_t week) {
    shared->liveopsQueue.emplace("liveops");
    shared->liveopsQueue->weekMode = mode;
    shared->liveopsQueue->SetWeek(week);
    shared->liveopsQueue->SetRemainingTime(2 * 86400 + 5 * 3600 + 30);
  }
  // The screen at the front once its entrance has ended.
  Screen* Open(Location location, int32_t medals) {
    popups->ShowSpecialEventsPopup(static_cast<int32_t>(location), medals);
    Screen* screen = nullptr;
    EXPECT_TRUE(host.RunUntil(
        [&] {
          PopupController* front = Front();
          screen = front && front->Type == EnumPopup::SpecialEvents ? front->GetComponent<Screen>() : nullptr;
          return screen != nullptr && front->IsShowFinished;
        },
        200));
    return screen;
  }
  // The claim popup at the front, once it is there.
  RewardClaimPopupController* FrontClaim() {
    RewardClaimPopupController* claim = nullptr;
    host.RunUntil(
        [&] {
          PopupController* front = Front();
          claim = front && front->Type == EnumPopup::RewardClaim && front->IsShowFinished
                      ? front->GetComponent<RewardClaimPopupController>()
                      : nullptr;
          return claim != nullptr;
        },
        200);
    return claim;
  }
  // Closes the front claim as its button does and lets its exit end.
  void CloseClaim() {
    RewardClaimPopupController* claim = FrontClaim();
    ASSERT_NE(claim, nullptr);
    PopupController* popup = claim->GetComponent<PopupController>();
    popup->HideClickInstantForced();
    ASSERT_TRUE(host.RunUntil([&] { return Settled() && (!Front() || Front()->Type != EnumPopup::RewardClaim || Front() != popup); }, 300));
    StepSeconds(0.3);
  }
  static std::string Text(const Engine::Handle<Screen::Label>& label) {
    return label && label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText
                                                                     : std::string();
  }
  static bool Shown(const Engine::Handle<Engine::UIItem>& button) {
    return button && button->GetGameObject()->ActiveSelf();
  }

  Testing::RemoteParametersFake remote;
  TestSupport::NetworkReachabilityFake internet;
  std::optional<Testing::CloudSaveCore> cloud;
  SharedManager* shared = nullptr;
  SpecialEventsManager* events = nullptr;
};

}  // namespace Quenthal::Testing
