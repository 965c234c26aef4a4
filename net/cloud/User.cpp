#include "net/cloud/User.h"

namespace TarvoskCloud {

User User::FromJson(const ::Engine::JsonValue& json) {
  User user;
  user.id = json["id"].AsString();
  user.name = json["name"].AsString();
  user.status = json["status"].AsInt() == 1 ? Status::online : Status::offline;
  user.facebook_id = json["facebook_id"].AsString();
  if (const ::Engine::JsonValue* data = json.Find("custom_data"); data && data->IsObject()) {
    user.custom_data = JObject(*data);
    user.hasCustomData = true;
  }
  user.avatar = json["avatar"].AsString();
  user.muted = json["muted"].AsBool();
  user.current_activity = json["current_activity"].AsString();
  return user;
}

GetUsersEventArgs GetUsersEventArgs::FromJson(const ::Engine::JsonValue& json) {
  GetUsersEventArgs args;
  if (const ::Engine::JsonValue* users = json.Find("users"); users && users->IsArray())
    for (const ::Engine::JsonValue& user : users->Items()) args.users.push_back(User::FromJson(user));
  return args;
}

}  // namespace TarvoskCloud
