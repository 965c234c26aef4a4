#include "net/realtime/kit/RoomKit.h"

#include "engine/core/Debug.h"
#include "net/realtime/kit/KitView.h"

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

int32_t RoomKit::AllocateViewID(int32_t actor) {
  while (viewCounter_ < 999) {
    const int32_t id = actor * 1000 + ++viewCounter_;
    if (!FindView(id)) return id;
  }
  ::Engine::Debug::LogError("Real-time: actor " + std::to_string(actor) + " has used up its 999 view ids");
  return 0;
}

int32_t RoomKit::AllocateSceneViewID() {
  while (sceneViewCounter_ < 999) {
    const int32_t id = ++sceneViewCounter_;
    if (!FindView(id)) return id;
  }
  ::Engine::Debug::LogError("Real-time: the scene's 998 view ids are used up");
  return 0;
}

bool RoomKit::RegisterView(KitView& view) {
  const KitView* held = FindView(view.viewID);
  if (held && held != &view) return false;
  views_[view.viewID] = ::Engine::Handle<KitView>(&view);
  return true;
}

void RoomKit::UnregisterView(int32_t viewId) { views_.erase(viewId); }

KitView* RoomKit::FindView(int32_t viewId) const {
  const auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.Get();
}

std::optional<std::vector<NetworkValue>> RoomKit::TakeEarlyState(const KitView& view) {
  const auto it = earlyStates_.find(view.viewID);
  if (it == earlyStates_.end()) return std::nullopt;
  EarlyState state = std::move(it->second);
  earlyStates_.erase(it);
  if (!SpeaksFor(state.sender, view)) return std::nullopt;
  return std::move(state.values);
}

bool RoomKit::ControlsView(const KitView& view) const {
  if (localActor_ == 0) return false;
  return SpeaksFor(localActor_, view);
}

bool RoomKit::SpeaksFor(int32_t actor, const KitView& view) const {
  return actor != 0 && (actor == view.ownerActor || (view.ownerActor == 0 && actor == masterActor_));
}

}  // namespace Orvandel::Networking::Kit
