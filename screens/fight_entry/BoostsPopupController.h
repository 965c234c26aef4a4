#pragma once
// The pre-fight boosts (potions) popup's own controller, beside its
// PopupController: it puts the created-potions button and the used-potion
// badge into their resting state before a show, tweens the button in when
// the hero valley is open, and tweens both out when the popup hides. All
// its tweens run on unscaled time under one id private to this instance.
// Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class BoostsPopupController final : public ::Engine::Behaviour {
 public:
  // Set by the popup's builder.
  ::Engine::Handle<::Engine::GameObject> buttonCreatedPotions;
  ::Engine::Handle<::Engine::Sprite> buttonCreatedPotionsSprite;
  ::Engine::Handle<::Engine::GameObject> usedPotionBadge;

  // The created-potions button shrunk to nothing and clear, the badge at
  // full size; any tween of this popup stopped.
  void PrepareScreen();
  // Scales the created-potions button up and fades it in.
  void TweenInButtonCreatedPotions();
  // Scales the created-potions button and the used-potion badge away.
  void HandleExitTweens();

  std::string TweensId() const;
};

}  // namespace Quenthal
