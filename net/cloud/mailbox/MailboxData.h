#pragma once
// The records of the cloud mailbox: the whole mailbox (block list and
// mails), a mail with its payload given by its type, the payloads the
// module reads itself (rewards, boss rewards, clan invitations) and the
// event payloads. A mail is identified by its timestamp text (milliseconds
// since 1970-01-01 UTC); the service's own mails come from the id "system".
// Every record is read by field name (PayloadReader).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/cloud/JObject.h"
#include "net/cloud/User.h"

namespace TarvoskCloud::Mailbox {

struct Message {
  User user;
  JObject data;
  std::string type;
  bool read = false;
  std::string timestamp;

  // `data` read as a T.
  template <class T>
  T GetData() const {
    return data.ToObject<T>();
  }
  // The whole mail read again as a T (a MessageOf<T> of the same mail).
  template <class T>
  T ConvertTo() const {
    return T::FromJson(ToJson());
  }
  ::Engine::JsonValue ToJson() const;
  static Message FromJson(const ::Engine::JsonValue& json);
};

// A mail whose payload is read as a T. (C++ cannot name a class and a
// template alike, so the typed mail is MessageOf.)
template <class T>
struct MessageOf : Message {
  T GetData() const { return Message::GetData<T>(); }
  static MessageOf FromJson(const ::Engine::JsonValue& json) { return MessageOf{Message::FromJson(json)}; }
};

struct MailboxData {
  std::vector<User> blacklist;
  std::vector<Message> messages;
  static MailboxData FromJson(const ::Engine::JsonValue& json);
};

struct Reward {
  struct Info {
    float score = 0;
    int32_t rank = 0;
    int32_t league = 0;
    std::string scope;
    std::string category;
    float best = 0;
    std::vector<float> range;
    JObject custom_data;
    static Info FromJson(const ::Engine::JsonValue& json);
  };
  std::string ranking_type;
  std::map<std::string, int32_t> items;
  Info info;
  static Reward FromJson(const ::Engine::JsonValue& json);
};

struct BossReward {
  std::string type;
  int32_t rank = 0;
  int32_t level = 0;
  float hp = 0;
  static BossReward FromJson(const ::Engine::JsonValue& json);
};

struct Clan {
  std::string id;
  std::string name;
  std::string country;
  static Clan FromJson(const ::Engine::JsonValue& json);
};

struct MessageRemovedEventArgs {
  std::string timestamp;
  static MessageRemovedEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct MarkedAsReadEventArgs {
  std::string timestamp;
  static MarkedAsReadEventArgs FromJson(const ::Engine::JsonValue& json);
};

struct BlacklistCanceledEventArgs {
  std::string user_id;
  static BlacklistCanceledEventArgs FromJson(const ::Engine::JsonValue& json);
};

}  // namespace TarvoskCloud::Mailbox
