// The social managers' hot paths. The chat's display rows of 1,000 received
// messages of every kind (goal: under 2 ms), beside a bare peer that copies
// the same texts. The unread count of a room of 500 messages (goal: under
// 100 µs), beside a bare scan for the last seen timestamp. The mailbox's
// automatic command check over 200 held mails, none of them due (goal:
// under 30 µs), beside a bare walk over the same mails' types and senders.
//
// Checked: each row keeps its message's kind and id; the unread count is
// what follows the stored message; the check runs no command.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "bench/PeerRatio.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/chat/Room.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/social/MailboxManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using ChatMessage = TarvoskCloud::Chat::Message;

constexpr double kRowsGoalUs = 2000;
constexpr double kUnreadGoalUs = 100;
constexpr double kCheckGoalUs = 30;

// Builds the i-th test message, with its kind picked by i % 4: 0 is a plain clan message, 1 a clan
// event, 2 a battle result, and 3 keeps the default type and carries no custom data. The timestamp
// grows by one per message, so each is unique and the expected ids below can be written out by
// hand: i = 999 falls in the last kind and has timestamp 1700000000999.
ChatMessage Received(int i) {
  ChatMessage message;
  message.user_id = "u" + std::to_string(i % 17);
  message.timestamp = 1700000000000 + i;
  message.text = "message number " + std::to_string(i);
  const char* json = nullptr;
  switch (i % 4) {
    case 0:
      message.custom_data_type = "normal_clan_message";
      json = R"({"role":4,"avatar":3,"type":1,"vipLvl":2})";
      break;
    case 1:
      message.custom_data_type = "clan_message";
      json = R"({"message_type":4,"subject_id":"p1","subject_nickname":"Ann"})";
      break;
    case 2:
      message.custom_data_type = "battle_result_message";
      // Replaces the numbered text set above. The row check expects the winner's name "Al" out of
      // this string, so the two must change together.
      message.text = "Al$p9&#^%%!@#Bo";
      json = R"({"role":0,"avatar":1,"type":0,"vipLvl":0})";
      break;
    default:
      break;
  }
  // Kind 3 leaves json null, and parsing is skipped for it.
  if (json) message.custom_data = TarvoskCloud::JObject(Engine::JsonReader::Parse(json).value);
  return message;
}

void ChatRows_Thousand(benchmark::State& state) {
  std::vector<ChatMessage> messages;
  for (int i = 0; i < 1000; ++i) messages.push_back(Received(i));
  std::vector<OPLUX::ClanMessage> rows;
  // Room for every row is set aside here, and clear() keeps it, so the vector's own storage does
  // not grow during the runs.
  rows.reserve(messages.size());
  bool wrong = false;
  std::vector<std::string> copies;
  copies.reserve(messages.size());
  ::Bench::RunAgainstPeer(
      state, "rows", "bare_texts",
      [&] {
        rows.clear();
        for (const ChatMessage& message : messages)
          rows.push_back(ClanViewChatController::GetClanMessageFromTarvoskCloudMessage(message));
        // The flag is only ever raised, so one bad run is still known after the last. The size is
        // tested first, which keeps the three indexed reads in range. Row 1 is the clan event with
        // message_type 4, row 2 the battle result, and row 999 the message without custom data.
        wrong |= rows.size() != 1000 || rows[1].MessageType != OPLUX::ClanMessage::Type::MemberJoined ||
                 rows[2].WinnerName != "Al" || rows[999].MessageID != "1700000000999";
        benchmark::DoNotOptimize(rows.data());
      },
      [&] {
        copies.clear();
        for (const ChatMessage& message : messages) copies.push_back(message.user_id + message.text);
        benchmark::DoNotOptimize(copies.data());
      });
  if (wrong) state.SkipWithError("a row lost its message's kind or id");
  // A missed goal only labels the result, while a wrong row above marks the benchmark as failed.
  if (state.counters["rows_us"] > kRowsGoalUs) state.SetLabel("over the 2 ms goal");
}
BENCHMARK(ChatRows_Thousand);

void Unread_FiveHundred(benchmark::State& state) {
  // Starts from fresh run-wide state, whatever benchmark ran before.
  Engine::RunWideState::Reset();
  {
    Testing::ShippedCoreHost core;
    if (!core.Started()) {
      state.SkipWithError("the core did not start");
      return;
    }
    auto* chat = Engine::GameObject::Create("ClanChat")->AddComponent<ClanViewChatController>();
    auto room = std::make_shared<TarvoskCloud::Chat::Room>();
    room->name = "world_chat";
    for (int i = 0; i < 500; ++i) room->messages.push_back(Received(i));
    chat->chatRoomWorld_TarvoskCloud = room;
    // The stored id is the timestamp of message 399, so messages 400 to 499 are unread, which
    // gives the 100 checked below.
    VARNSaveLoadManager::Instance().SetString("CHAT_MESSAGES_LAST_MESSAGE_ID_WORLD", "1700000000399");
    // Starts at -1, so an event that is never raised fails the check instead of passing as a
    // count.
    int32_t unread = -1;
    ClansViewManager::OnMessagesRefreshed += [&](ClansViewManager::MessagesFilter, int32_t count) { unread = count; };
    const std::string seen = "1700000000399";
    ::Bench::RunAgainstPeer(
        state, "unread", "bare_scan", [&] { chat->RefreshIndicators(room.get()); },
        [&] {
          int32_t at = -1;
          // Stops at index 399, after turning 400 timestamps into strings.
          for (size_t i = 0; i < room->messages.size(); ++i)
            if (std::to_string(room->messages[i].timestamp) == seen) {
              at = static_cast<int32_t>(i);
              break;
            }
          benchmark::DoNotOptimize(at);
        });
    if (unread != 100) state.SkipWithError("the unread count is not what follows the stored message");
    if (state.counters["unread_us"] > kUnreadGoalUs) state.SetLabel("over the 100 us goal");
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(Unread_FiveHundred);

void CommandCheck_TwoHundred(benchmark::State& state) {
  Engine::RunWideState::Reset();
  TarvoskCloud::RegisterCloudModuleTypes();
  {
    Testing::ShippedCoreHost core;
    // The service is asked for only once the core has started, so a null module stands for either
    // failure.
    auto* module = core.Started() ? Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>() : nullptr;
    if (!module) {
      state.SkipWithError("the core did not start with the mailbox module");
      return;
    }
    Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>()->currentSceneName = "Main_Scene";
    OPLUX::MultiplayerState::isInitialized = true;
    // Init comes before Connected is raised, so any handler it adds hears the event.
    Zuli2Social::MailboxManager::Init();
    TarvoskCloud::Client::Connected.Raise();
    TarvoskCloud::Mailbox::MailboxData mailbox;
    // Every tenth mail is a system command, 20 in all. Of the other 180, the 60 whose index
    // divides by 3 are rewards and 120 are player messages.
    for (int i = 0; i < 200; ++i) {
      TarvoskCloud::Mailbox::Message mail;
      mail.timestamp = std::to_string(1700000000000 + i);
      mail.user.id = i % 10 == 0 ? "system" : "p" + std::to_string(i);
      mail.type = i % 10 == 0 ? "cmd" : (i % 3 ? "player_message" : "reward");
      mail.data = i % 10 == 0 ? Zuli2Social::CMDMessage("t", "x", "delete bundle", "b", 0).ToJObject()
                              : Zuli2Social::TextMessage("t", "hello", "1,0,0,0").ToJObject();
      mailbox.messages.push_back(std::move(mail));
    }
    module->mailbox = std::move(mailbox);
    int refreshed = 0;
    // Added after the set-up, so only refreshes raised from here on are counted. This count is
    // what tells whether a command ran.
    Zuli2Social::MailboxManager::MailboxRefreshed += Engine::Delegate<void()>([&] { ++refreshed; });
    // Taken after the mailbox is moved into the module, so the peer walks the module's own mails.
    // Replacing module->mailbox later would leave this reference dangling.
    const auto& mails = module->mailbox->messages;
    ::Bench::RunAgainstPeer(
        state, "check", "bare_walk", [] { Zuli2Social::MailboxManager::CheckExecuteCommand(); },
        [&] {
          int due = 0;
          // Each match adds one, so a walk ends at 20.
          for (const auto& mail : mails) due += mail.type == "cmd" && mail.user.id == "system";
          benchmark::DoNotOptimize(due);
        });
    if (refreshed != 0) state.SkipWithError("the check ran a command");
    if (state.counters["check_us"] > kCheckGoalUs) state.SetLabel("over the 30 us goal");
  }
  // Runs after the inner block has closed, when the core is already destroyed.
  Engine::RunWideState::Reset();
}
BENCHMARK(CommandCheck_TwoHundred);

}  // namespace
