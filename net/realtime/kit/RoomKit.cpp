/*
 * Holds the state both kits share: property lists, view ids, the registry of views and the rules
 * on who may act on one. A view's id comes from an Allocate call, which only finds a free number;
 * RegisterView is what takes it. The permission checks compare actor numbers, where 0 stands for
 * nobody.
 */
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
  // Appending may move the list, so pointers from FindProperty do not outlive it.
  properties.emplace_back(key, value);
}

const KitPlayer* RoomKit::Player(int32_t actor) const {
  for (const KitPlayer& player : players_)
    if (player.ActorNumber == actor) return &player;
  return nullptr;
}

int32_t RoomKit::AllocateViewID(int32_t actor) {
  // The counter wraps: short-lived objects give their ids back when destroyed.
  for (int tried = 0; tried < 999; ++tried) {
    // Runs 1 to 999: for actor 3, a counter of 999 wraps to 1 and gives id 3001.
    viewCounter_ = viewCounter_ % 999 + 1;
    const int32_t id = actor * 1000 + viewCounter_;
    if (!FindView(id)) return id;
  }
  ::Engine::Debug::LogError("Real-time: all 999 view ids of actor " + std::to_string(actor) + " are held");
  return 0;
}

int32_t RoomKit::AllocateSceneViewID() {
  // 1 is the connection's own; the rest wrap as the actors' ids do.
  for (int tried = 0; tried < 998; ++tried) {
    sceneViewCounter_ = sceneViewCounter_ >= 999 ? 2 : sceneViewCounter_ + 1;
    if (!FindView(sceneViewCounter_)) return sceneViewCounter_;
  }
  ::Engine::Debug::LogError("Real-time: all 998 scene view ids are held");
  return 0;
}

bool RoomKit::RegisterView(KitView& view) {
  const KitView* held = FindView(view.viewID);
  // Registering the same view again is allowed, and an entry whose handle yields null is simply
  // replaced.
  if (held && held != &view) return false;
  views_[view.viewID] = ::Engine::Handle<KitView>(&view);
  return true;
}

void RoomKit::UnregisterView(int32_t viewId, const KitView& view) {
  const auto it = views_.find(viewId);
  if (it != views_.end() && it->second.Get() == &view) views_.erase(it);
}

KitView* RoomKit::FindView(int32_t viewId) const {
  const auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second.Get();
}

std::optional<std::vector<NetworkValue>> RoomKit::TakeEarlyState(const KitView& view) {
  const auto it = earlyStates_.find(view.viewID);
  if (it == earlyStates_.end()) return std::nullopt;
  // Moved out before the erase, which would destroy it.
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
  // The master speaks only for views with owner 0, not for those another actor owns.
  return actor != 0 && (actor == view.ownerActor || (view.ownerActor == 0 && actor == masterActor_));
}

bool RoomKit::MayHandOn(int32_t actor, const KitView& view) const {
  // Unlike SpeaksFor, this lets the master hand on a scene view that an actor owns.
  return actor != 0 && (actor == view.ownerActor || (view.IsSceneView() && actor == masterActor_));
}

bool RoomKit::MayDestroy(int32_t actor, int32_t viewId, const KitView* view) const {
  // Id 3001 gives creator 3; scene ids, below 1000, give 0, which matches no actor.
  const int32_t creator = viewId / 1000;
  return actor != 0 && (actor == (view ? view->ownerActor : creator) || actor == creator || actor == masterActor_);
}

}  // namespace Orvandel::Networking::Kit
