// The cloud services the loopback channel server plays (see its header).

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/json/JsonReader.h"
#include "tests/support/CloudChannelServer.h"

namespace TestSupport {
namespace {

using Engine::JsonValue;

// Used on the constant texts below; a text that does not parse would give an empty object.
JsonValue Parse(const std::string& json) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(json);
  return read ? read.value : JsonValue::MakeObject();
}

// "mm:0:p7" -> {"mm", "p7"}; the id may hold colons.
std::pair<std::string, std::string> SplitTopic(const std::string& topic) {
  // The middle part, the app id, is passed over without a check. "room:0:a:b" gives {"room",
  // "a:b"}, while "phoenix" and "mm:0" give an empty id.
  const size_t first = topic.find(':');
  if (first == std::string::npos) return {topic, ""};
  const size_t second = topic.find(':', first + 1);
  if (second == std::string::npos) return {topic.substr(0, first), ""};
  return {topic.substr(0, first), topic.substr(second + 1)};
}

// Reads the id from the upgrade target, as the frames themselves do not name their sender:
// "/socket/websocket?user_id=p7&app_id=0" gives "p7". The 8 is the length of "user_id=", and the
// text is not percent-decoded.
std::string UserIdOf(const WebSocketPeer& peer) {
  const std::string& target = peer.Handshake().target;
  const size_t at = target.find("user_id=");
  if (at == std::string::npos) return {};
  const size_t start = at + 8;
  return target.substr(start, target.find('&', start) - start);
}

// Players, friends, mail senders and blocked users share this shape. The blacklist is searched by
// its "id".
JsonValue UserRecord(const std::string& id) {
  JsonValue user = JsonValue::MakeObject();
  user.Set("id", id);
  user.Set("name", id);
  user.Set("status", 1);
  return user;
}

// Lets a payload be written as nested braces. The values are copied, since the elements of an
// initializer_list are const.
JsonValue Object(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
  JsonValue object = JsonValue::MakeObject();
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

// Adds the lists of `emptyJson` that `entry` lacks.
void FillLists(JsonValue& entry, const char* emptyJson) {
  // Members already there are left alone: {"messages":[m]} filled from kEmptyMailbox keeps its
  // message and gains "blacklist":[].
  const JsonValue empty = Parse(emptyJson);
  for (const Engine::JsonMember& member : empty.Members())
    if (!entry.Has(member.key)) entry.Set(member.key, member.value);
}

// The entry of `key`, made empty when absent, with every list of `emptyJson`.
JsonValue& Ensure(std::map<std::string, JsonValue>& map, const std::string& key, const char* emptyJson) {
  // The caller holds mutex_, as the maps are shared between connections. The returned reference
  // stays good when other keys are added, because a std::map does not move its entries.
  auto found = map.find(key);
  if (found == map.end()) found = map.emplace(key, Parse(emptyJson)).first;
  FillLists(found->second, emptyJson);
  return found->second;
}

// A seed as the service keeps it: an object whose lists, where given, are
// arrays, the missing ones added; nothing for any other text.
std::optional<JsonValue> Seed(const std::string& json, const char* emptyJson) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(json);
  if (!read || !read.value.IsObject()) return std::nullopt;
  const JsonValue empty = Parse(emptyJson);
  // The services append to some of these lists without checking their type, so {"messages":{}} has
  // to be turned away here. Members that emptyJson does not name are kept as given.
  for (const Engine::JsonMember& member : empty.Members())
    if (const JsonValue* list = read.value.Find(member.key); list && !list->IsArray()) return std::nullopt;
  FillLists(read.value, emptyJson);
  // The value is a member of a local, which return would copy without the move.
  return std::move(read.value);
}

// Erases the first item of `list` whose `key` equals `value`.
bool EraseFirst(JsonValue& list, std::string_view key, const JsonValue& value) {
  // False both when the list is not an array and when no item matches, so a caller can tell
  // whether there is a removal to report.
  Engine::JsonArray* items = list.MutableItems();
  if (!items) return false;
  const auto found = std::find_if(items->begin(), items->end(), [&](const JsonValue& item) { return item[key] == value; });
  if (found == items->end()) return false;
  items->erase(found);
  return true;
}

// These texts are the starting state of an entry and also the names of the lists it must have: a
// list added here is filled in by Ensure and checked by Seed.
constexpr const char* kEmptyMailbox = R"({"blacklist":[],"messages":[]})";
constexpr const char* kEmptyRoom = R"({"users":[],"past_users":[],"messages":[]})";
constexpr const char* kEmptyFriends = R"({"friends":[],"invites":[],"pending":[],"blacklist":[]})";
constexpr const char* kEmptyPoints = R"({"received_points":[],"given_points":[]})";

}  // namespace

bool CloudChannelServer::KeepSeed(std::map<std::string, Engine::JsonValue>& held, const std::string& key,
                                  const std::string& json, const char* emptyJson) {
  // The text is checked before the lock is taken, and a seed that passes replaces the whole entry
  // held under the key.
  std::optional<JsonValue> seed = Seed(json, emptyJson);
  if (!seed) return false;
  std::lock_guard lock(mutex_);
  held[key] = std::move(*seed);
  return true;
}

bool CloudChannelServer::SeedMailbox(const std::string& userId, const std::string& mailboxJson) {
  return KeepSeed(mailboxes_, userId, mailboxJson, kEmptyMailbox);
}

bool CloudChannelServer::SeedFriends(const std::string& userId, const std::string& refreshedJson,
                                     const std::string& pointsJson) {
  // Both texts are checked before either is stored, so one bad text leaves both entries as they
  // were. Storing them under one lock keeps a join from seeing new friends with old points.
  std::optional<JsonValue> data = Seed(refreshedJson, kEmptyFriends);
  std::optional<JsonValue> points = Seed(pointsJson, kEmptyPoints);
  if (!data || !points) return false;
  std::lock_guard lock(mutex_);
  friendsData_[userId] = std::move(*data);
  friendsPoints_[userId] = std::move(*points);
  return true;
}

// The key is the topic's last part: a seed for "lobby" is what a join of "room:0:lobby" gets.
bool CloudChannelServer::SeedRoom(const std::string& room, const std::string& stateJson) {
  return KeepSeed(rooms_, room, stateJson, kEmptyRoom);
}

// ServeJoin looks here for the events it is about to send, ServePush for those it receives.
// Silencing "update_points" still lets a friends join send "refreshed".
void CloudChannelServer::Silence(const std::string& event, bool silent) {
  std::lock_guard lock(mutex_);
  if (silent) silenced_.insert(event);
  else silenced_.erase(event);
}

std::string CloudChannelServer::NextTimestamp() {
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // Strictly rising even within one millisecond or after the clock is set back: with now 1000 and
  // last 1000 it gives 1001. Messages are found by their timestamp, so two must not share one. The
  // caller holds the lock.
  lastTimestamp_ = std::max(now, lastTimestamp_ + 1);
  return std::to_string(lastTimestamp_);
}

bool CloudChannelServer::ServeJoin(WebSocketPeer& peer, const Frame& frame, std::vector<Outgoing>& out) {
  const auto [service, id] = SplitTopic(frame.topic);
  // Frames are only queued in out, as the lock is held here; OnFrame sends them after the reply.
  auto send = [&](const std::string& event, const JsonValue& payload) {
    if (silenced_.contains(event)) return;
    out.push_back({FrameText(frame.topic, event, payload.ToJson(), ""), false, 0, ""});
  };
  if (service == "mailbox") {
    send("update_mailbox", Ensure(mailboxes_, id, kEmptyMailbox));
  } else if (service == "friends") {
    JsonValue data = Ensure(friendsData_, id, kEmptyFriends);
    // A "user_id" given in the seed wins over the one from the topic.
    if (!data.Has("user_id")) data.Set("user_id", id);
    send("refreshed", data);
    send("update_points", Ensure(friendsPoints_, id, kEmptyPoints));
  } else if (service == "room") {
    send("room_state", Ensure(rooms_, id, kEmptyRoom));
  } else if (service == "game_room") {
    // A room made by "match" or "invite" has its record already. For another id the answer is
    // built on the spot with the joining user as its one player, and it is not kept.
    const auto found = gameRooms_.find(id);
    JsonValue match = found != gameRooms_.end() ? found->second : JsonValue::MakeObject();
    if (found == gameRooms_.end()) {
      match.Set("game_data", Object({{"room", id}}));
      JsonValue players = JsonValue::MakeArray();
      players.Append(UserRecord(UserIdOf(peer)));
      match.Set("players", std::move(players));
    }
    send("matchdata", match);
  } else {
    return false;
  }
  return true;
}

// True means a service took the push, and OnFrame replies "ok". False lets OnFrame try its other
// branches, which is how a "phx_leave" on a service topic still gets its answer.
bool CloudChannelServer::ServePush(WebSocketPeer& peer, const Frame& frame, std::string& response,
                                   std::vector<Outgoing>& out) {
  const auto [service, id] = SplitTopic(frame.topic);
  const JsonValue& in = frame.payload;
  const std::string user = UserIdOf(peer);
  // The topic doubles as the key of a delayed frame, so that a later "cancel" on the same topic
  // can find it.
  auto send = [&](const std::string& topic, const std::string& event, const JsonValue& payload, bool toAll = false,
                  double delay = 0) {
    out.push_back({FrameText(topic, event, payload.ToJson(), ""), toAll, delay, topic});
  };
  auto answer = [&](const std::string& event, const JsonValue& payload) { send(frame.topic, event, payload); };
  const std::string& event = frame.event;
  static const std::set<std::string> services = {"mm", "game_room", "mailbox", "friends", "room"};
  // Comes before any state is touched, so a silenced push changes nothing but is still replied to
  // with "ok". The check covers the five services alone; a "ping" on "health" is not affected.
  if (services.contains(service) && silenced_.contains(event)) return true;

  if (service == "mm") {
    if (event == "match" || event == "invite") {
      const std::string room = "room_" + std::to_string(++rooms_made_);
      const bool match = event == "match";
      // A negative timeout counts as 0. With 0 the opponent is "bot" and the answer goes out at
      // once; with 2.5 it is "opponent" and the answer waits 2.5 seconds. An invite has no wait,
      // and its opponent is the invited friend.
      const double timeout = match ? std::max(0.0, in["timeout"].AsDouble()) : 0;
      const std::string opponent = match ? (timeout == 0 ? "bot" : "opponent") : in["friend_id"].AsString();
      JsonValue players = JsonValue::MakeArray();
      players.Append(UserRecord(user));
      JsonValue other = UserRecord(opponent);
      other.Set("elo_data", Object({{"win_points", 12}, {"lose_points", 8}}));
      players.Append(std::move(other));
      const std::string region = in[match ? "main_region" : "region"].AsString();
      // The record is stored at the request, before the room's name goes out, so a client that
      // joins on hearing the name finds both players.
      gameRooms_[room] = Object({{"game_data", Object({{"pool", in["pool"].AsString()},
                                                       {"region", region},
                                                       {"room", room},
                                                       {"timestamp", std::stoll(NextTimestamp())},
                                                       {"type", in["mode"].AsString()}})},
                                 {"players", std::move(players)}});
      if (match) send(frame.topic, "opponent_found", Object({{"room", room}}), false, timeout);
      else answer("invitation_sent", Object({{"room", room}, {"friend_id", opponent}}));
    } else if (event == "cancel") {
      // Takes out what still waits under this topic; a frame that RunDelayed has already picked up
      // is still sent. The room's record stays.
      std::erase_if(delayed_, [&](const Delayed& waiting) { return waiting.key == frame.topic; });
    } else if (event == "cancel_invitation") {
      answer("invitation_canceled", Object({{"room", in["room"].AsString()}}));
    } else if (event != "accept_invitation") {
      // "accept_invitation" passes with a bare "ok"; other events are left to OnFrame.
      return false;
    }
    return true;
  }
  if (service == "game_room") {
    if (event != "ready") return false;
    // Goes to the peer that sent "ready" and to no other.
    answer("start_game", JsonValue::MakeObject());
    return true;
  }
  if (service == "mailbox") {
    // This reference stays in use while a receiver's entry may be added to the same map below,
    // which a std::map allows.
    JsonValue& own = Ensure(mailboxes_, id, kEmptyMailbox);
    if (event == "send_message") {
      const std::string receiver = in["user_id"].AsString();
      JsonValue mail = Object({{"user", UserRecord(user)},
                               {"data", in.Has("data") ? in["data"] : JsonValue::MakeObject()},
                               {"type", in["type"].AsString()},
                               {"read", false},
                               {"timestamp", NextTimestamp()}});
      // Find gives a list here because Ensure has filled in the missing ones and Seed has refused
      // those that are not arrays.
      Ensure(mailboxes_, receiver, kEmptyMailbox).Find("messages")->Append(mail);
      // Sent to all connections, as no record is kept of who joined which topic; the frame's topic
      // tells whose mail it is.
      send("mailbox:" + settings_.appId + ":" + receiver, "new_message", mail, true);
    } else if (event == "remove_message") {
      // An unknown timestamp gets the "ok" reply but no "message_removed".
      if (EraseFirst(*own.Find("messages"), "timestamp", in["timestamp"]))
        answer("message_removed", Object({{"timestamp", in["timestamp"]}}));
    } else if (event == "mark_as_read") {
      if (Engine::JsonArray* mails = own.Find("messages")->MutableItems())
        for (JsonValue& mail : *mails)
          if (mail["timestamp"] == in["timestamp"]) {
            // Changes the stored mail in place, so the next join's "update_mailbox" shows it as
            // read.
            mail.Set("read", true);
            answer("marked_as_read", Object({{"timestamp", in["timestamp"]}}));
            break;
          }
    } else if (event == "blacklist") {
      const JsonValue blocked = UserRecord(in["user_id"].AsString());
      own.Find("blacklist")->Append(blocked);
      answer("user_blacklisted", blocked);
    } else if (event == "cancel_blacklist") {
      if (EraseFirst(*own.Find("blacklist"), "id", in["user_id"]))
        answer("blacklist_canceled", Object({{"user_id", in["user_id"]}}));
    } else {
      return false;
    }
    return true;
  }
  if (service == "friends") {
    // The pushes below are answered but not written into friendsData_ or friendsPoints_, so a
    // later join sends the same data as before.
    const JsonValue friendId = in["friend_id"];
    const JsonValue idPayload = Object({{"id", friendId}});
    if (event == "invite") answer("invitation_sent", UserRecord(friendId.AsString()));
    else if (event == "remove_friend") answer("friend_removed", idPayload);
    else if (event == "blacklist") answer("user_blacklisted", UserRecord(friendId.AsString()));
    else if (event == "accept") {
      JsonValue added = UserRecord(friendId.AsString());
      // When p7 accepts p9 the id is "friends_p7_p9", the accepting user first.
      added.Set("room_id", "friends_" + user + "_" + friendId.AsString());
      answer("received_invitation_accepted", added);
    } else if (event == "reject") answer("received_invitation_rejected", idPayload);
    else if (event == "cancel_invitation") answer("sent_invitation_canceled", idPayload);
    else if (event == "cancel_blacklist") answer("blacklist_canceled", idPayload);
    else if (event == "give_friends_point")
      answer("new_points_given", Object({{"given_points", in.Has("friends_list") ? in["friends_list"] : JsonValue::MakeArray()}}));
    else if (event == "collect_received_points") {
      const JsonValue list = in.Has("received_points_to_collect") ? in["received_points_to_collect"] : JsonValue::MakeArray();
      const int32_t count = static_cast<int32_t>(list.Size());
      // Replaces the "{}" that OnFrame set, so the count arrives in the reply as well as in the
      // event: a list of two gives {"collected_points":2}.
      response = Object({{"collected_points", count}}).ToJson();
      answer("points_collected", Object({{"collected_points", count}, {"received_list", list}}));
    } else return false;
    return true;
  }
  if (service == "room") {
    JsonValue& state = Ensure(rooms_, id, kEmptyRoom);
    if (event == "send_message") {
      // The timestamp is a number here, while a mail carries it as a string.
      JsonValue message = Object({{"user_id", user},
                                  {"text", in["text"].AsString()},
                                  {"timestamp", std::stoll(NextTimestamp())}});
      // The custom members are copied only when sent, so a message without them does not show them
      // as null.
      if (in.Has("custom_data_type")) message.Set("custom_data_type", in["custom_data_type"]);
      if (in.Has("custom_data")) message.Set("custom_data", in["custom_data"]);
      state.Find("messages")->Append(message);
      send(frame.topic, "new_message", message, true);
    } else if (event == "remove_message") {
      EraseFirst(*state.Find("messages"), "timestamp", in["timestamp"]);
      // Sent to everyone whether or not a message was erased, unlike the mailbox's answer.
      send(frame.topic, "message_removed", Object({{"timestamp", in["timestamp"]}}), true);
    } else {
      return false;
    }
    return true;
  }
  return false;
}

// Called without the lock, which is taken just to queue a delayed frame. Such a frame goes to the
// asking peer by its id, as the connection may close before the frame is due.
void CloudChannelServer::SendOut(WebSocketPeer& peer, std::vector<Outgoing> out) {
  for (Outgoing& frame : out) {
    if (frame.delaySeconds > 0) {
      {
        std::lock_guard lock(mutex_);
        delayed_.push_back({std::chrono::steady_clock::now() +
                                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(frame.delaySeconds)),
                            peer.Id(), std::move(frame.text), frame.key});
      }
      // The thread may be asleep with no deadline, or with one later than this frame's.
      delayedChanged_.notify_all();
    } else if (frame.toAll) {
      // The asking peer is among the receivers, so a chat sender gets its own message back.
      Send(frame.text);
    } else {
      peer.Send(std::move(frame.text));
    }
  }
}

void CloudChannelServer::RunDelayed() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (delayed_.empty()) {
      // With nothing queued there is no time to wait for; SendOut or the destructor wakes the
      // thread.
      delayedChanged_.wait(lock);
      continue;
    }
    // The list is in order of arrival, not of due time: a 5-second frame queued before a 1-second
    // one is sent after it.
    const auto next = std::min_element(delayed_.begin(), delayed_.end(),
                                       [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    if (next->due > std::chrono::steady_clock::now()) {
      delayedChanged_.wait_until(lock, next->due);
      continue;
    }
    // Moved out and erased before the unlock, since other threads may then change the list and
    // leave next pointing nowhere.
    const Delayed due = std::move(*next);
    delayed_.erase(next);
    lock.unlock();
    // Sending without the lock lets OnFrame go on meanwhile. If the peer has left, no id matches
    // and the frame is dropped.
    for (const auto& open : server_.Peers())
      if (open->Id() == due.peer) open->Send(due.text);
    lock.lock();
  }
}

}  // namespace TestSupport
