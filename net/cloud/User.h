#pragma once
// The cloud service's user record, as the service sends it and the modules
// extend it, and the reply of "get_users".

#include <cstdint>
#include <string>
#include <vector>

#include "net/cloud/JObject.h"

namespace TarvoskCloud {

class PayloadReader;

class User {
 public:
  enum class Status : int32_t { offline = 0, online = 1 };

  std::string id;
  std::string name;
  Status status = Status::offline;
  std::string facebook_id;
  JObject custom_data;
  bool hasCustomData = false;  // the record carried "custom_data"
  std::string avatar;
  bool muted = false;
  std::string current_activity;

  void UpdateUserData(const User& user) { *this = user; }
  // custom_data read as a T; an empty T when the record carried none.
  template <class T>
  T GetCustomData() const {
    return hasCustomData ? custom_data.ToObject<T>() : T{};
  }

  static User FromJson(const ::Engine::JsonValue& json);
  // The record by its field names, as FromJson reads it.
  ::Engine::JsonValue ToJson() const;
  // The eight user fields of a payload, for the records that extend the
  // user; "custom_data" only when `withCustomData`.
  static void ReadFields(User& user, const PayloadReader& reader, bool withCustomData = true);
};

struct GetUsersEventArgs {
  std::vector<User> users;
  static GetUsersEventArgs FromJson(const ::Engine::JsonValue& json);
};

}  // namespace TarvoskCloud
