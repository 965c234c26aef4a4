/*
 * Converts user records between JSON and User; ReadFields does the reading for FromJson and for
 * records that extend the user, and ToJson writes the same field names back.
 */
#include "net/cloud/User.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud {

void User::ReadFields(User& user, const PayloadReader& reader, bool withCustomData) {
  user.id = reader.String("id");
  user.name = reader.String("name");
  // Only 1 counts as online; a status of 2 or -1 becomes offline.
  user.status = reader.Int("status") == 1 ? Status::online : Status::offline;
  user.facebook_id = reader.String("facebook_id");
  if (withCustomData) {
    // Without an object here, custom_data and hasCustomData keep the values they had.
    if (std::optional<JObject> data = reader.Object("custom_data")) {
      user.custom_data = std::move(*data);
      user.hasCustomData = true;
    }
  }
  user.avatar = reader.String("avatar");
  user.muted = reader.Bool("muted");
  user.current_activity = reader.String("current_activity");
}

User User::FromJson(const ::Engine::JsonValue& json) {
  User user;
  ReadFields(user, PayloadReader(json, "user"));
  return user;
}

::Engine::JsonValue User::ToJson() const {
  ::Engine::JsonValue json = ::Engine::JsonValue::MakeObject();
  json.Set("id", id);
  json.Set("name", name);
  json.Set("status", static_cast<int32_t>(status));
  json.Set("facebook_id", facebook_id);
  // Written only when the record carried it, so a reread keeps hasCustomData false for a user
  // without it.
  if (hasCustomData) json.Set("custom_data", custom_data.container);
  json.Set("avatar", avatar);
  json.Set("muted", muted);
  json.Set("current_activity", current_activity);
  return json;
}

GetUsersEventArgs GetUsersEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "users reply").List<User>("users")};
}

}  // namespace TarvoskCloud
