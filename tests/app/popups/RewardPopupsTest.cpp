/*
 * Drives the diamonds, rubies, gold, skills, reward-claim, info and reward-list popups through the
 * popup manager's openers, then checks what the front popup shows. The fixture adds a sound
 * manager whose one clip ends up in a recording audio backend, so a sound is proved by counting
 * logged commands. Each test makes a request, runs frames until the popup has settled, and closes
 * it or reads the queue. The recurring measure is the back key's lock counter, which requests
 * raise and which must return to the value it had before. Requests only queue at first, so queue
 * checks come before the frames that would empty it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "engine/ui/UIManager.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// Adds to the shared popup fixture the icon templates and the audio chain that a received popup
// needs to be heard in the log.
class RewardPopupsTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The reward-claim popup builds its reward cards from these.
    RegisterItemIconTemplate();
    RegisterRewardIconTemplates();
    auto& audio = Engine::AudioSystem::Install(host.GetRuntime());
    // The clip is made known by name here, before FindClip below looks it up under the same name.
    audio.SetClipLength("Diamonds_Received", 1.2f);
    Engine::GameObject* object = Engine::GameObject::Create("Audio");
    auto* manager = object->AddComponent<VARNAudioManager>();
    sfx = Engine::GameObject::Create("SFX", object->GetTransform())->AddComponent<Engine::AudioSource>();
    // With play-on-awake off the source starts nothing by itself, so what the log holds comes from
    // requested sounds.
    sfx->SetPlayOnAwake(false);
    manager->SFXAudioSource = sfx;
    // Key and value are parallel lists: the name at index 0 belongs to the clip at index 0, so an
    // added sound needs an entry in both.
    manager->SoundKey = {"Diamonds_Received"};
    manager->SoundValue = {audio.FindClip("Diamonds_Received")};
    // One frame runs with the manager fully wired, before a test makes its first request.
    host.Step();
    recorder = audio.Recorder();
  }
  // Counts one-shot commands for the clip since the log was last cleared. Other command kinds and
  // other clips do not count, so a test that wants a per-popup number must clear the recorder
  // first.
  int32_t ReceivedSounds() const {
    return static_cast<int32_t>(std::count_if(recorder->Log().begin(), recorder->Log().end(), [](const auto& c) {
      return c.kind == Engine::AudioCommand::Kind::OneShot && c.clip == "Diamonds_Received";
    }));
  }
  // A popup without the label yields a readable marker instead of a null access, so a comparison
  // fails with a clear text.
  std::string Text(const PopupController::Label* label) const {
    return label ? label->TextMesh()->Text() : std::string("<none>");
  }

  Engine::AudioSource* sfx = nullptr;
  Engine::NullAudioBackend* recorder = nullptr;
};

// Runs the four received kinds through one script: request, set-up, shown, closed by the button.
// The amount 1234567 is the same throughout and must appear grouped as 1,234,567. Only the
// diamonds case passes a placeholder value, so its {0} becomes 7 while the other three bodies keep
// the {0}.
TEST_F(RewardPopupsTest, EachReceivedKindShowsItsTextsValueAndSound) {
  // Without a running locale a key shows as itself, so a key with a
  // placeholder shows what formatting made of it.
  const std::string body = "You now have {0} more";
  // The opener is stored as a function because the four calls take different arguments. Skills is
  // the odd case: it plays no received sound, and it passes its own entrance animation where the
  // others rely on scale-up.
  struct Case {
    EnumPopup kind;
    const char* templateName;
    std::function<void(Action ok, Action callback, Action hide)> open;
    const char* expectedBody;
    bool sound;
    EnumEnterAnimation enter;
  };
  const Case cases[] = {
      {EnumPopup::DiamondsReceived, "VARNPopupDiamondsReceived",
       [&](Action ok, Action c, Action h) { popups->ShowDiamondsReceivedPopup(1234567, ok, c, h, "ID_CONGRATULATIONS", body, "7"); },
       "You now have 7 more", true, EnumEnterAnimation::ScaleUp},
      {EnumPopup::RubiesReceived, "VARNPopupRubiesReceived",
       [&](Action ok, Action c, Action h) { popups->ShowRubiesReceivedPopup(1234567, ok, c, h, "ID_CONGRATULATIONS", body); },
       "You now have {0} more", true, EnumEnterAnimation::ScaleUp},
      {EnumPopup::GoldReceived, "VARNPopupGoldReceived",
       [&](Action ok, Action c, Action h) { popups->ShowGoldReceivedPopup(1234567, ok, c, h, "ID_CONGRATULATIONS", body); },
       "You now have {0} more", true, EnumEnterAnimation::ScaleUp},
      {EnumPopup::SkillsReceived, "VARNPopupSkillsReceived",
       [&](Action ok, Action c, Action h) {
         popups->ShowSkillsReceivedPopup(1234567, ok, c, h, "ID_CONGRATULATIONS", body, EnumEnterAnimation::SlideFromUp);
       },
       "You now have {0} more", false, EnumEnterAnimation::SlideFromUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    // Without this the sound of the previous case would still be in the log and be counted for
    // this one.
    recorder->Clear();
    int oks = 0, callbacks = 0, hides = 0;
    bool shownAtCallback = false;
    c.open(Action([&] { ++oks; }), Action([&] {
             ++callbacks;
             // The state is sampled inside the callback, since a check made afterwards could not
             // tell whether the popup was already in front at that moment.
             shownAtCallback = Front() && Front()->Type == c.kind;
           }),
           Action([&] { ++hides; }));
    EXPECT_EQ(back->LockCounter(), 1) << "locked from the request on";
    // A single frame is enough to take the request from the queue and set the popup up, but not to
    // finish its entrance, hence no callback yet.
    Step();
    ASSERT_TRUE(popups->IsWhileShowing());
    EXPECT_EQ(ReceivedSounds(), c.sound ? 1 : 0) << "played as it is set up";
    EXPECT_EQ(callbacks, 0);
    Settle();
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetGameObject()->Name(), c.templateName);
    EXPECT_EQ(Text(popup->Title.Get()), VARNPopupManager::Localized("ID_CONGRATULATIONS"));
    EXPECT_EQ(Text(popup->Body.Get()), c.expectedBody);
    EXPECT_EQ(Text(popup->AdditionalLabel.Get()), "1,234,567");
    EXPECT_EQ(popup->EnterAnimation, c.enter);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(shownAtCallback) << "the callback runs right after the show";
    EXPECT_EQ(back->LockCounter(), 0);

    // Closing by the button must run the OK action and the hide action once each and must not run
    // the show callback a second time.
    Click(popup, 0);
    Settle();
    StepSeconds(0.5);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// Queues three requests of one kind over an open options popup and follows the lock count down.
// Each callback records its own index, so the vector gives both the number shown and their order.
TEST_F(RewardPopupsTest, ReceivedPopupsQueueAndShowInTurnWithTheKeyHeldUntilTheLastShows) {
  popups->ShowOptions();
  Settle();
  back->Lock();  // someone else's, which must survive
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i)
    popups->ShowDiamondsReceivedPopup(10 * (i + 1), {}, Action([&, i] { shown.push_back(i); }), {}, "ID_CONGRATULATIONS",
                                      "ID_YOU_RECEIVED");
  EXPECT_EQ(popups->Queue().size(), 3u) << "the kind may repeat";
  // One lock from the test plus one for each of the three requests makes four.
  EXPECT_EQ(back->LockCounter(), 4);
  // The bound of 200 frames turns a popup that never shows into a failed assertion below instead
  // of an endless loop.
  for (int frame = 0; frame < 200 && shown.size() < 3; ++frame) {
    ASSERT_GT(back->LockCounter(), 1) << "the key is held until the last one has shown";
    Step();
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(back->LockCounter(), 1);
  StepSeconds(0.5);
  // Front-most first: the last value on top.
  for (int i = 2; i >= 0; --i) {
    // Amounts were 10, 20 and 30 in request order, so closing from the front must meet 30, then
    // 20, then 10.
    PopupController* front = Front();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Text(front->AdditionalLabel.Get()), std::to_string(10 * (i + 1)));
    Click(front, 0);
    Settle();
    StepSeconds(0.5);
  }
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
  // The options popup opened at the start is the one that remains, and the remaining lock is the
  // test's own, released on the next line but one.
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(back->LockCounter(), 1);
  back->Unlock();
}

// Repeats the same request at three stages: while the first popup enters, while it shows, and
// after it has been destroyed. The first two must leave the queue empty and the third must be
// queued.
TEST_F(RewardPopupsTest, OneRewardClaimAtATimeAndItsCallbackNeverRuns) {
  int callbacks = 0, hides = 0;
  auto open = [&] {
    popups->ShowRewardClaimPopup(RewardClaimPopupController::RewardType::Gold, 1500, EnumClass::WeaponShield,
                                 EnumItemType::Weapon, EnumItemRarity::Common, EnumClass::WeaponShield,
                                 EnumSkeleton::HumanMale, EnumCurrencyType::Gold, TalismanType::Ice,
                                 EnumClass::WeaponShield, ItemResourceType::Beast, EnchantmentType::None,
                                 UIVipProgressMini::CurrencySource::None, false, false, Action([&] { ++callbacks; }),
                                 Action([&] { ++hides; }));
  };
  open();
  // Stops as soon as the manager holds the popup, which is before its entrance ends, so the next
  // request meets the entering stage.
  ASSERT_TRUE(host.RunUntil([&] { return popups->RewardClaimPopup.Get() != nullptr; }, 20));
  PopupController* first = popups->RewardClaimPopup.Get();
  open();
  EXPECT_TRUE(popups->Queue().empty()) << "dropped while the first one enters";
  Settle();
  StepSeconds(3);
  open();
  EXPECT_TRUE(popups->Queue().empty()) << "dropped while the first one shows";
  EXPECT_EQ(callbacks, 0);
  // The raw pointer is used for the last time here, because hiding destroys the popup. Later
  // checks go through the manager's handle.
  first->HideClickInstantForced();
  StepSeconds(1);
  Settle();
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(popups->RewardClaimPopup) << "destroyed on hide";
  open();
  EXPECT_EQ(popups->Queue().size(), 1u) << "a destroyed popup counts as absent";
}

// Follows two separate holds, the back key's lock and the global input switch, from the request to
// the end of the entrance. Both must be taken once and given back together.
TEST_F(RewardPopupsTest, TheInfoPopupHoldsKeyAndInputUntilItsEntranceEndsAndADuplicateTakesNeither) {
  auto inputOn = [&] { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); };
  int callbacks = 0, hides = 0, oks = 0;
  popups->ShowInfo("Title", "Body", "Go", Action([&] { ++oks; }), Action([&] { ++callbacks; }),
                   Action([&] { ++hides; }));
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(inputOn());
  // A second info request is dropped and must leave key and input as they are.
  popups->ShowInfo("Other", "Body", "Go", {});
  EXPECT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(back->LockCounter(), 1);
  // The popup already counts as visible after settling, yet its own panel animation is still
  // running; the further second below lets that finish.
  Settle();
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(back->LockCounter(), 1) << "held until the info popup's own entrance ends";
  EXPECT_FALSE(inputOn());
  StepSeconds(1);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(callbacks, 0);
  CloseFront();
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(oks, 0) << "the back key closes without the button's action";
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(back->LockCounter(), 0);
}

// Unlike the reward claim, two identical reward lists are both queued. The front one must be
// marked for destruction on hide, and the callback stays unused even once it is showing.
TEST_F(RewardPopupsTest, RewardListsMayRepeatAndTheirCallbackNeverRuns) {
  int callbacks = 0, hides = 0;
  for (int i = 0; i < 2; ++i)
    popups->ShowRewards({{EnumCurrencyType::Gold, 500}}, {}, {}, Action([&] { ++callbacks; }), Action([&] { ++hides; }));
  EXPECT_EQ(popups->Queue().size(), 2u);
  Settle();
  StepSeconds(1);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Rewards);
  EXPECT_TRUE(Front()->DestroyOnHide);
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace PopupTests
