#pragma once
// The skill-points badge: as it becomes active it shows "+N" with the
// player's unspent skill points, or hides its icon when there are none.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class SkillPointsAvailableNotyficationController final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> Value;
  ::Engine::Handle<::Engine::GameObject> icon;

  // What becoming active does; callable again when the points change.
  void Refresh();

 protected:
  void OnEnable() override;
};

}  // namespace Quenthal
