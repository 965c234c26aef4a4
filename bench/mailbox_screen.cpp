// The mailbox screen's costs:
//  - SetContent_Hundred (goal: under 5 ms): the system tab filled with 100
//    held mails (texts, rewards and invitations of the service and of the
//    player), each entry made from the shipped template and set up; the
//    entries of the fill before are destroyed untimed.
//  - SetRewardsMessage_ClanWar (goal: under 50 us): a won clan war's reward
//    mail resolved from the built-in won table at clan level 37, with its
//    labels and the clan-war panel set.
//  - BM_HiddenObjectFrameDuringAPenalty (goal: under 20 us): one frame of
//    the holiday's hidden-object scene during a penalty (the scene's
//    count-down and label, the penalty's dial, dimmer and grayscale tweens).
// Checked: the fill lists the 100 mails; the reward is the tier-35 one; each
// scene frame counts the penalty down by the frame's time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/popups/PopupController.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/HolidaySceneContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClanUtils.h"
#include "screens/events/HopaManager.h"
#include "screens/social/MailPayloads.h"
#include "screens/social/MailboxManager.h"
#include "screens/social/MailboxPopupController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Clock = std::chrono::steady_clock;

constexpr double kFillGoalMs = 5;
constexpr double kClanWarGoalUs = 50;

TarvoskCloud::Mailbox::Message Mail(int i) {
  TarvoskCloud::Mailbox::Message mail;
  mail.timestamp = std::to_string(1700000000000 + i);
  mail.user.id = "system";
  mail.user.name = "system";
  if (i % 3 == 0) {
    mail.type = "reward";
    mail.data = TarvoskCloud::JObject(
        Engine::JsonReader::Parse(R"({"ranking_type":"league","items":{"gold":500,"gems":5},"info":{}})").value);
  } else if (i % 3 == 1) {
    mail.type = "text";
    mail.data = Zuli2Social::TextMessage("News " + std::to_string(i), "The arena reopens.", "3,1,6,0").ToJObject();
  } else {
    mail.type = "invitation";
    mail.data = TarvoskCloud::JObject(
        Engine::JsonReader::Parse(R"({"text":"Join us","name":"Wolves","clanID":"C-7","customData":"1;0;3"})").value);
  }
  return mail;
}

// The core with the mailbox module holding `count` mails, and the screen
// built from its shipped template; null when either is missing.
struct MailboxWorld {
  Testing::ShippedCoreHost core;
  MailboxPopupController* screen = nullptr;

  explicit MailboxWorld(int count) {
    auto* module = core.Started() ? Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>() : nullptr;
    if (!module) return;
    Engine::Resources::SetRoot({});
    RegisterUIAtlases();
    RegisterPopupTemplates();
    RegisterRewardIconTemplates();
    RegisterItemIconTemplate();
    Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>()->currentSceneName = "Main_Scene";
    OPLUX::MultiplayerState::isInitialized = true;
    Zuli2Social::MailboxManager::Init();
    TarvoskCloud::Client::Connected.Raise();
    TarvoskCloud::Mailbox::MailboxData mailbox;
    for (int i = 0; i < count; ++i) mailbox.messages.push_back(Mail(i));
    module->mailbox = std::move(mailbox);
    Engine::GameObject* root = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupMailbox");
    screen = root ? root->GetComponent<MailboxPopupController>() : nullptr;
    core.Host().Step();
  }
};

void SetContent_Hundred(benchmark::State& state) {
  Engine::RunWideState::Reset();
  TarvoskCloud::RegisterCloudModuleTypes();
  {
    MailboxWorld world(100);
    if (!world.screen || !Zuli2Social::MailboxManager::GetMails()) {
      state.SkipWithError("no mailbox screen or no held mails");
      return;
    }
    int64_t wrong = 0;
    Clock::duration total{};
    for (auto _ : state) {
      const auto t0 = Clock::now();
      world.screen->SetContent(MailboxPopupController::MailboxTab::System);
      total += Clock::now() - t0;
      state.PauseTiming();
      if (world.screen->mailsObjects.size() != 100) ++wrong;
      world.screen->DestroyEntries();
      world.core.Host().Step();
      state.ResumeTiming();
    }
    const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    state.counters["fill_ms"] = ms;
    if (wrong > 0) state.SkipWithError("a fill did not list the 100 mails");
    state.SetLabel(ms > kFillGoalMs ? "over the 5 ms goal" : "goal: < 5 ms");
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(SetContent_Hundred)->Unit(benchmark::kMillisecond);

void SetRewardsMessage_ClanWar(benchmark::State& state) {
  Engine::RunWideState::Reset();
  TarvoskCloud::RegisterCloudModuleTypes();
  {
    MailboxWorld world(0);
    if (!world.screen) {
      state.SkipWithError("no mailbox screen");
      return;
    }
    int64_t donations = 0;
    for (int32_t level = 30; level < 40 && !donations; ++level)
      if (ClanUtils::GetClanLevel(ClanUtils::GetDonationRequiredOnClanLevel(level)) == 37)
        donations = ClanUtils::GetDonationRequiredOnClanLevel(level);
    TarvoskCloud::Mailbox::Message mail;
    mail.timestamp = "1700000000123";
    mail.user.id = "system";
    mail.type = "reward";
    mail.data = TarvoskCloud::JObject(Engine::JsonReader::Parse(
        R"({"ranking_type":"tp_cwars","items":{},"info":{"custom_data":{"two_phase_clan_wars":{)"
        R"("my_clan_name":"Wolves","opp_clan_name":"Ravens","my_clan_badge":"1;0;3","opp_clan_badge":"2;0;5",)"
        R"("my_clan_points":12,"opp_clan_points":7,"my_clan_donations":)" +
        std::to_string(donations) + "}}}}").value);
    int64_t wrong = 0;
    Clock::duration total{};
    for (auto _ : state) {
      const auto t0 = Clock::now();
      const Zuli2Social::RewardsData data = world.screen->SetRewardsMessage(mail, true);
      total += Clock::now() - t0;
      if (!data.items || data.items->size() != 4 || data.items->front().second != 15000) ++wrong;
      benchmark::DoNotOptimize(data);
    }
    const double us = std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    state.counters["resolve_us"] = us;
    if (wrong > 0) state.SkipWithError("the reward is not the won table's tier 35");
    state.SetLabel(us > kClanWarGoalUs ? "over the 50 us goal" : "goal: < 50 us");
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(SetRewardsMessage_ClanWar);

void BM_HiddenObjectFrameDuringAPenalty(benchmark::State& state) {
  Engine::RunWideState::Reset();
  constexpr float kFrame = 1.0f / 60;
  Engine::TestHost host({.frameTime = kFrame});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterHolidayScene();
  if (!Engine::SceneManager::LoadScene("ChristmasEventScene")) {
    state.SkipWithError("the holiday scene did not load");
    return;
  }
  host.Step(2);
  Engine::GameObject* root = Engine::GameObject::Find("HopaScene");
  auto* hopa = root ? root->GetComponent<Quenthal::HopaManager>() : nullptr;
  if (!hopa || hopa->allElements.size() != 20) {
    state.SkipWithError("the scene has no hidden-object manager with its twenty objects");
    return;
  }
  hopa->ShowCooldown();
  int64_t wrong = 0;
  for (auto _ : state) {
    const float before = hopa->cooldownCounter;
    host.Step();
    if (before > 0 && std::abs(before - kFrame - hopa->cooldownCounter) > 1e-4f) ++wrong;
    // A new penalty once one ends, so every frame counts one down.
    if (hopa->cooldownCounter <= 0) {
      state.PauseTiming();
      host.StepSeconds(0.5);
      hopa->ShowCooldown();
      state.ResumeTiming();
    }
  }
  if (wrong > 0) state.SkipWithError("a frame did not count the penalty down by its time");
  state.SetLabel("goal: < 20 us");
}
BENCHMARK(BM_HiddenObjectFrameDuringAPenalty)->Unit(benchmark::kMicrosecond);

}  // namespace
