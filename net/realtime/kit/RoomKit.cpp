#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit {

const NetworkValue* FindProperty(const Properties& properties, const std::string& key) {
  for (const auto& [k, v] : properties)
    if (k == key) return &v;
  return nullptr;
}

void SetProperty(Properties& properties, const std::string& key, const NetworkValue& value) {
  for (auto& [k, v] : properties)
    if (k == key) {
      v = value;
      return;
    }
  properties.emplace_back(key, value);
}

const KitPlayer* RoomKit::Player(int32_t actor) const {
  for (const KitPlayer& player : players_)
    if (player.ActorNumber == actor) return &player;
  return nullptr;
}

}  // namespace Orvandel::Networking::Kit
