// The chat view's list. A world room of 200 messages rendered from nothing
// (goal: under 10 ms). One new message appended to the 200 lines shown
// (goal: under 300 µs), beside the peer, a full rebuild of the same room in
// a second view. The friends list of 50 friends built and ordered by
// unread messages (goal: under 5 ms).
//
// Checked: the render makes 200 lines; the append keeps them and places
// the new line below them; the rebuild makes 201; the friends list holds 50
// lines, the most unread first.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "game/content/ChatViewContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/UIAtlases.h"
#include "net/cloud/chat/Room.h"
#include "screens/clans/ChatMessageEntryController.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/social/FriendEntryController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using ChatMessage = TarvoskCloud::Chat::Message;
using Room = TarvoskCloud::Chat::Room;

constexpr double kRenderGoalUs = 10000;
constexpr double kAppendGoalUs = 300;
constexpr double kFriendsGoalUs = 5000;
constexpr int kShown = 200;

ChatMessage Received(int i) {
  ChatMessage message;
  message.user_id = "u" + std::to_string(i % 17);
  TarvoskCloud::User sender;
  sender.id = message.user_id;
  sender.name = "Player " + std::to_string(i % 17);
  message.sender = sender;
  message.timestamp = 1700000000000 + i;
  message.text = i % 5 == 0 ? "a longer message that the line wraps onto a second and a third line of its bubble"
                            : "message number " + std::to_string(i);
  const char* json = R"({"role":4,"avatar":3,"type":1,"vipLvl":2})";
  message.custom_data_type = "normal_clan_message";
  if (i % 7 == 3) {
    message.custom_data_type = "battle_message";
    message.text = "PL$" + std::to_string(i) + "u1$1500$12$0";
  }
  message.custom_data = TarvoskCloud::JObject(Engine::JsonReader::Parse(json).value);
  return message;
}

std::shared_ptr<Room> WorldRoom(int count) {
  auto room = std::make_shared<Room>();
  room->name = "world_chat";
  for (int i = 0; i < count; ++i) room->messages.push_back(Received(i));
  return room;
}

// The shipped templates and a side panel with two chat views on it.
struct ChatBench {
  explicit ChatBench(Engine::TestHost& host) : core(host) {
    if (!core.Started()) return;
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    RegisterUIAtlases();
    RegisterPartyFormationTemplates();
    RegisterChatViewTemplates();
    panel = Engine::GameObject::Create("ClansView")->AddComponent<ClansViewManager>();
    for (ClanViewChatController*& view : {std::ref(first), std::ref(second)}) {
      Engine::GameObject* holder = Engine::GameObject::Create("Chat");
      view = BuildChatView(*holder, *panel);
      ClanViewChatController::_chatFilter = ClanViewChatController::ChatFilter::World;
    }
  }
  Testing::ShippedCoreHost core;
  ClansViewManager* panel = nullptr;
  ClanViewChatController* first = nullptr;
  ClanViewChatController* second = nullptr;
};

// Runs `body` (host, bench) on a fresh core with both chat views set up;
// the run-wide state they leave goes with it.
template <class Body>
void OnChatBench(benchmark::State& state, Body body) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host;
    ChatBench bench(host);
    if (bench.first)
      body(host, bench);
    else
      state.SkipWithError("the core did not start");
  }
  Engine::RunWideState::Reset();
}

// Mean microseconds of `timed` per iteration, with `untimed` before it and a
// frame after it outside the timing.
template <class Timed, class Untimed>
double MeanMicrosBetweenFrames(benchmark::State& state, Engine::TestHost& host, Timed timed, Untimed untimed) {
  double total = 0;
  for (auto _ : state) {
    untimed();
    const auto t0 = std::chrono::steady_clock::now();
    timed();
    total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    state.PauseTiming();
    host.Step();
    state.ResumeTiming();
  }
  return total / static_cast<double>(state.iterations());
}

void RenderRoom_TwoHundred(benchmark::State& state) {
  OnChatBench(state, [&](Engine::TestHost& host, ChatBench& bench) {
    const std::shared_ptr<Room> room = WorldRoom(kShown);
    state.counters["render_us"] = MeanMicrosBetweenFrames(
        state, host, [&] { bench.first->RenderNow(*room, false, 0, true, false, 0); },
        [&] { bench.first->ClearEntries(); });
    if (bench.first->ChatMessagesEntries.size() != static_cast<size_t>(kShown))
      state.SkipWithError("the render did not make one line per message");
    if (state.counters["render_us"] > kRenderGoalUs) state.SetLabel("over the 10 ms goal");
  });
}
BENCHMARK(RenderRoom_TwoHundred)->Unit(benchmark::kMillisecond);

void AppendLine_ToTwoHundred(benchmark::State& state) {
  OnChatBench(state, [&](Engine::TestHost& host, ChatBench& bench) {
    const std::shared_ptr<Room> room = WorldRoom(kShown + 1);
    // Shown: the room's first 200 messages.
    const ChatMessage newest = room->messages.back();
    room->messages.pop_back();
    bench.first->RenderNow(*room, false, 0, true, true, 0);
    room->messages.push_back(newest);
    ClanViewChatController& shown = *bench.first;
    bool placed = true;
    ::Bench::RunAgainstPeer(
        state, "append", "full_rebuild",
        [&] {
          shown.RenderNow(*room, false, kShown, false, true, kShown);
          float above = 0;
          for (int i = 0; i < kShown; ++i) above += shown.ChatMessagesEntries[static_cast<size_t>(i)]->GetHeight();
          ChatMessageEntryController* added = shown.ChatMessagesEntries.back().Get();
          placed = placed && shown.ChatMessagesEntries.size() == static_cast<size_t>(kShown + 1) && added &&
                   added->GetTransform()->LocalPosition().y == -above;
          // Back to the 200 shown for the next round.
          if (added) Engine::Object::Destroy(added->GetGameObject());
          shown.ChatMessagesEntries.pop_back();
          shown.ChatMessages.pop_back();
        },
        [&] {
          bench.second->ClearEntries();
          bench.second->RenderNow(*room, false, 0, true, false, 0);
        },
        1, "frame", [&] { host.Step(); });
    if (!placed) state.SkipWithError("the new line is not placed below the 200 kept");
    if (bench.second->ChatMessagesEntries.size() != static_cast<size_t>(kShown + 1))
      state.SkipWithError("the rebuild did not make one line per message");
    if (state.counters["append_us"] > kAppendGoalUs) state.SetLabel("over the 300 us goal");
  });
}
BENCHMARK(AppendLine_ToTwoHundred);

void InitFriends_Fifty(benchmark::State& state) {
  OnChatBench(state, [&](Engine::TestHost& host, ChatBench& bench) {
    std::vector<TarvoskCloud::Friends::Friend> friends(50);
    for (int i = 0; i < 50; ++i) {
      friends[static_cast<size_t>(i)].id = "f" + std::to_string(i);
      friends[static_cast<size_t>(i)].name = "Friend " + std::to_string(i);
      friends[static_cast<size_t>(i)].room_id = "friend_" + std::to_string(i);
      bench.first->amountOfMessagesPerFriendRoom[friends[static_cast<size_t>(i)].room_id] = (i * 7) % 11;
    }
    state.counters["friends_us"] =
        MeanMicrosBetweenFrames(state, host, [&] { bench.first->InitFriends(friends); }, [] {});
    const auto& lines = bench.first->listOfFriendEntries;
    bool ordered = lines.size() == 50;
    for (size_t i = 1; ordered && i < lines.size(); ++i)
      ordered = lines[i - 1]->amountOfUnreadMessages >= lines[i]->amountOfUnreadMessages;
    if (!ordered) state.SkipWithError("the friends are not listed most unread first");
    if (state.counters["friends_us"] > kFriendsGoalUs) state.SetLabel("over the 5 ms goal");
  });
}
BENCHMARK(InitFriends_Fifty)->Unit(benchmark::kMillisecond);

}  // namespace
