#pragma once
// A menu hero's equip effect: the particle burst of one rig part, shown and
// played for one second when an item worn there is put on. The rig places it
// (combat/rig/RigEquipEffect.h) and sets it up on its first frame; the burst
// is the template "Prefabs/Particles/" + the name of particleEnum, made once
// under this object and reused for every play. Without that template the
// effect never plays. A new play starts its second again; a play cut short
// by the effect going inactive (its hero's stand hidden) ends hidden. Main
// thread.

#include <string>

#include "combat/rig/RigEquipEffect.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class EQManager final : public RigEquipEffect {
 public:
  using eqParticleEnum = EnumEquipParticle;
  static constexpr const char* ParticlesFolder = "Prefabs/Particles/";
  static constexpr float PlaySeconds = 1;

  // The burst made by Setup; empty before it or without its template.
  ::Engine::Handle<::Engine::GameObject> particle;

  // "Prefabs/Particles/EQ_Helmet" and so on; empty for a value outside the eight.
  static std::string ParticlePath(eqParticleEnum kind);

  void Setup() override;
  void Play() override;

 protected:
  void OnDisable() override;

 private:
  ::Engine::Routine HideAfterPlay();

  ::Engine::RoutineHandle hiding_;
};

}  // namespace Quenthal
