#pragma once
// One row of the PvP screen's list of all leagues: the league's badge and
// name, its bonus ("+5%") with the perks text, the player's marker and
// green banner on the player's own league. A league without a bonus hides
// it and moves the text to the row's left. The background is drawn only
// while the row is in view. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class DivisionEntry final : public ::Engine::Behaviour {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template ----
  ::Engine::Handle<Label> name, bonus, description;
  ::Engine::Handle<::Engine::Sprite> badge;
  ::Engine::Handle<::Engine::SlicedSprite> background, banner;
  ::Engine::Handle<::Engine::GameObject> playerIndicator, bonusObject;

  // Fills the row of league `id` (0 the lowest).
  void Setup(int32_t id);
  // The "+N%" text of a bonus fraction.
  static std::string BonusText(float bonus);

  // The world heights between which the row counts as in view; set by the
  // screen from its list's window.
  float visibleTop = 1e9f, visibleBottom = -1e9f;
  void OnBecameVisible();
  void OnBecameInvisible();

 protected:
  void LateUpdate() override;

 private:
  bool visible_ = true;
};

}  // namespace Quenthal
