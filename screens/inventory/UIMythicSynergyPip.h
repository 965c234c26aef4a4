#pragma once
// One pip of the mythic synergy widget: it stands for one equipment slot
// (slotItemType) and is lit, with a flash in the widget's loop, while the
// hero wears a mythic item in that slot. Unlit from creation.
// Main thread.

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Sequence;
class SlicedSprite;
}  // namespace Engine

namespace Quenthal {

class UIMythicSynergyController;

class UIMythicSynergyPip final : public ::Engine::Behaviour {
 public:
  static constexpr float FlashSeconds = 0.5f;
  static constexpr float ShrinkSeconds = 0.4f;
  static constexpr float SettleSeconds = 0.6f;
  static constexpr float ShrunkScale = 0.9f;
  static constexpr float TurnDegrees = 45.0f;
  // From a pip's start in the loop to the end of its tweens.
  static constexpr float LoopSpan = FlashSeconds + SettleSeconds;

  ::Engine::Handle<UIMythicSynergyController> mythicSynergyController;
  EnumItemType slotItemType = EnumItemType::Helmet;
  ::Engine::Handle<::Engine::GameObject> containerPip;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFrame;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFill;
  bool isEnabled = false;

  // Lit at once; its flash (and, with rotate, its shrink, spring back and
  // turn) goes into sequence from insertTime.
  void InitActiveStateTween(float insertTime, bool rotate, ::Engine::Sequence& sequence);
  // Unlit colours.
  void SetAsInactive();
  // Unlit, and back to the size and turn it had before a loop moved it.
  void Prepare();

 protected:
  void Awake() override;

 private:
  // The pip's pose before its first loop; a stopped loop may leave it mid-turn.
  ::Engine::Vector3 restScale_ = ::Engine::Vector3::one();
  float restEulerZ_ = 0;
  bool restKept_ = false;
};

}  // namespace Quenthal
