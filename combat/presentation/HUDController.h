#pragma once
// One side's fight HUD: its life bar, the status effects shown under it, its
// combo counter and its portraits. The HUD only refers to running effects;
// an effect that ends unregisters itself, except one that never counts down,
// which stays listed until it is gone. Main thread.
//
// Debt: the bar's animation and the effect icons' layout are drawn with the
// fight's art; until then each piece keeps the state it would show.

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

enum class EnumEffect : int32_t;

// Counts the hits of an unbroken combo.
class ComboCounterController : public ::Engine::Behaviour {
 public:
  // One more hit; the counter shows.
  void IncreaseCombo();
  // Back to no hits, faded out.
  void HideComboCounter();

  int32_t Combo() const { return combo_; }
  bool IsShown() const { return shown_; }

 private:
  int32_t combo_ = 0;
  bool shown_ = false;
};

class HUDController : public ::Engine::Behaviour {
 public:
  // The registered effects and their kinds, in registration order, side by
  // side.
  std::vector<::Engine::Handle<EffectBase>> EffectsList;
  std::vector<EnumEffect> EffectsTypes;

  ::Engine::Handle<ComboCounterController> ComboCounter;
  ::Engine::Handle<AvatarsController> avatars;

  // Brings the portraits up to date with the side's fighters (force: new
  // art even where nothing changed); the survival tower's opponent HUDs
  // keep theirs.
  void UpdateAvatar(bool force);

  // Gives the effect the next running id, puts it at the HUD's origin and
  // registers it with its kind; entries of effects already gone are dropped.
  void AddEffect(EffectBase* effect);
  // Unregisters the effect and its kind; one not registered is ignored.
  void RemoveEffect(EffectBase* effect);
  // A new list of the registered effects that are still there and negative.
  std::vector<::Engine::Handle<EffectBase>> NegativeEffectsList() const;

  // Moves the life bar to value (a share of full health, clamped to [0, 1])
  // and then calls back. Animated unless skipAnimation; useAnimationOnBar
  // picks the bar's own animation over the trailing one.
  void UpdateHPBar(float value, bool skipAnimation, bool useAnimationOnBar, std::function<void()> callback = {});
  float HPBarValue() const { return hpBarValue_; }

 private:
  int32_t nextEffectId_ = 0;
  float hpBarValue_ = 1;
};

}  // namespace Quenthal
