#include "net/cloud/User.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud {

void User::ReadFields(User& user, const PayloadReader& reader, bool withCustomData) {
  user.id = reader.String("id");
  user.name = reader.String("name");
  user.status = reader.Int("status") == 1 ? Status::online : Status::offline;
  user.facebook_id = reader.String("facebook_id");
  if (withCustomData) {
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

GetUsersEventArgs GetUsersEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "users reply").List<User>("users")};
}

}  // namespace TarvoskCloud
