// The cloud modules' costs of applying what the service sends, from the
// parsed payload to the module's lists (no socket):
//  - a chat "room_state" of 500 messages and 100 users: goal under 2 ms;
//  - a friends "refreshed" of 200 friends: goal under 1 ms;
//  - a "user_data_refreshed" over four lists of 200: goal under 20 us.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/JsonReader.h"
#include "net/cloud/chat/Room.h"
#include "net/cloud/friends/FriendsModule.h"

namespace {

// Only the parsed value is kept, so a text that failed to parse would show up no earlier than the
// check after a benchmark's loop.
Engine::JsonValue Parse(const std::string& text) { return Engine::JsonReader::Parse(text).value; }

// The id is pasted in unescaped, so it must hold no quote or backslash. "u7" gives the name
// "Player u7". The text must end with the user's own closing brace, because the friends benchmark
// inserts a field just before it.
std::string UserJson(const std::string& id) {
  return R"({"id":")" + id + R"(","name":"Player )" + id + R"(","status":1,"facebook_id":"","avatar":"a1",)"
         R"("muted":false,"current_activity":"hub","custom_data":{"level":12}})";
}

void BM_RoomStateOf500MessagesAnd100Users(benchmark::State& state) {
  std::string text = R"({"users":[)";
  for (int i = 0; i < 100; ++i) text += (i ? "," : "") + UserJson("u" + std::to_string(i));
  text += R"(],"past_users":[],"messages":[)";
  // Senders repeat every 100 messages, so each user has five and message 499 comes from u99. The
  // timestamps rise by one from message to message.
  for (int i = 0; i < 500; ++i)
    text += std::string(i ? "," : "") + R"({"user_id":"u)" + std::to_string(i % 100) +
            R"(","text":"a message of ordinary length for a chat room","timestamp":)" +
            std::to_string(1735689600000 + i) + "}";
  text += "]}";
  const Engine::JsonValue payload = Parse(text);
  TarvoskCloud::Chat::Room room;
  for (auto _ : state) {
    // FromJson runs inside the timed loop, while the text was parsed once before it. The same room
    // takes every pass, so the count of 500 below also shows that passes do not pile up.
    room.OnRoomStateReceived(TarvoskCloud::Chat::RoomStateEventArgs::FromJson(payload));
    benchmark::DoNotOptimize(room.messages.data());
  }
  if (room.messages.size() != 500 || room.users.size() != 100 || !room.messages.back().sender)
    state.SkipWithError("the room state was not applied");
}
BENCHMARK(BM_RoomStateOf500MessagesAnd100Users)->Unit(benchmark::kMicrosecond);

void BM_FriendsRefreshedOf200(benchmark::State& state) {
  std::string text = R"({"user_id":"p7","friends":[)";
  for (int i = 0; i < 200; ++i) {
    std::string user = UserJson("f" + std::to_string(i));
    // Inserting before the last character puts room_id beside custom_data, not inside it: the
    // first friend ends in "custom_data":{"level":12},"room_id":"room-f0"}.
    user.insert(user.size() - 1, R"(,"room_id":"room-f)" + std::to_string(i) + "\"");
    text += (i ? "," : "") + user;
  }
  text += R"(],"invites":[],"pending":[],"blacklist":[]})";
  const Engine::JsonValue payload = Parse(text);
  TarvoskCloud::Friends::FriendsModule module;
  for (auto _ : state) {
    module.OnRefreshed(TarvoskCloud::Friends::FriendsData::FromJson(payload));
    benchmark::DoNotOptimize(module.friends.data());
  }
  if (module.friends.size() != 200 || module.friends.back().room_id != "room-f199")
    state.SkipWithError("the friends data was not applied");
}
BENCHMARK(BM_FriendsRefreshedOf200)->Unit(benchmark::kMicrosecond);

void BM_UserDataRefreshedOverFourListsOf200(benchmark::State& state) {
  TarvoskCloud::Friends::FriendsModule module;
  // The prefixes keep all 800 ids distinct, so b199 matches one entry only. Names are left unset,
  // so the one checked below must come from the refresh.
  for (int i = 0; i < 200; ++i) {
    module.friends.emplace_back().id = "f" + std::to_string(i);
    module.sentInvitations.emplace_back().id = "s" + std::to_string(i);
    module.receivedInvitations.emplace_back().id = "r" + std::to_string(i);
    module.blacklist.emplace_back().id = "b" + std::to_string(i);
  }
  // The last entry of the last list: every list is scanned to its end.
  const TarvoskCloud::User user = TarvoskCloud::User::FromJson(Parse(UserJson("b199")));
  // The user was converted beforehand, so only the module's call is timed.
  for (auto _ : state) module.OnUserDataRefreshed(user);
  if (module.blacklist.back().name != "Player b199") state.SkipWithError("the user data was not applied");
}
BENCHMARK(BM_UserDataRefreshedOverFourListsOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
