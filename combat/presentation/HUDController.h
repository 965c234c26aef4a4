#pragma once
// One side's fight HUD: its health bar with the trailing bar behind it, the
// registry of the status effects on the side's current fighter, the icon of
// the potion used for the fight, its combo counter and its portraits. The
// fighter owns the numbers and reports its health fraction after every
// change; effects register when they start and unregister when they end.
// Main thread.
//
// The bars take the emptied fraction (0 full, 1 empty), so the HUD writes
// 1 - health. Their tweens are keyed by the HUD itself, which is what
// StopHPBarAnimation kills; the container's punch is keyed by its own
// transform and plays on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
class UIProgressBar;
}  // namespace Engine

namespace Quenthal {

enum class EnumEffect : int32_t;
enum class ConsumableItemType : int;

class HUDController : public ::Engine::Behaviour {
 public:
  static constexpr float FrontBarTime = 0.25f;
  static constexpr float TrailDelay = 0.3f;
  static constexpr float TrailTime = 0.4f;
  static constexpr float PunchTime = 0.25f;
  static constexpr float PunchAmount = 0.25f;
  // The potion icon's sprite is this followed by the potion type's name.
  static constexpr const char* PotionSpritePrefix = "potion";

  // Set in the scene.
  bool IsRight = false;  // the opponents' side
  bool IsEnemy = false;  // not read by the HUD
  bool IsSmall = false;  // a small variant: an animated update to full health hides the bars
  bool IsStatue = false;  // not read by the HUD
  ::Engine::Handle<::Engine::GameObject> HPBarContainer;
  ::Engine::Handle<::Engine::UIProgressBar> HPProgressBar;
  ::Engine::Handle<::Engine::UIProgressBar> HPBackgroundProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteUsedPotion;
  ::Engine::Handle<ComboCounterController> ComboCounter;
  ::Engine::Handle<AvatarsController> avatars;

  // The registered effects and their kinds, in registration order, side by
  // side; a kind is listed once per effect of that kind.
  std::vector<::Engine::Handle<EffectBase>> EffectsList;
  std::vector<EnumEffect> EffectsTypes;
  // The id the next registered effect gets.
  int32_t id = 0;
  // The callback of the latest bar update; the trailing bar's end calls the
  // one held at that moment.
  std::function<void()> hpBarCallback;

  // Sets or animates both bars to the health fraction destinationValue
  // (1 = full). Animated: the front bar moves in 0.25 s, the trailing one
  // follows after 0.3 s over 0.4 s and then calls back; useAnimationOnBar
  // also punches the container. skipAnimation sets both and calls back at
  // once.
  void UpdateHPBar(float destinationValue, bool skipAnimation, bool useAnimationOnBar,
                   std::function<void()> callback = {});
  // Forgets the stored callback and ends the bars' tweens at their targets.
  void StopHPBarAnimation();

  // Gives the effect the next id, puts it at the HUD's origin and registers
  // it with its kind; entries of effects already gone are dropped.
  void AddEffect(EffectBase* effect);
  // Unregisters the effect and the first entry of its kind; one not
  // registered is ignored.
  void RemoveEffect(EffectBase* effect);
  bool Contains(EnumEffect effect) const;
  // A new list of the registered effects that are still there and negative,
  // in registration order, so callers may end effects while walking it.
  std::vector<::Engine::Handle<EffectBase>> NegativeEffectsList() const;
  // Empties the registry; the effects themselves run on.
  void Clear();
  // Orders by remaining time, shortest first, an infinite effect last; ties
  // (and two infinite effects) put the higher id first. Negative when x
  // comes first.
  static int CompareByTime(const EffectBase& x, const EffectBase& y);

  // Shows the icon of the potion the fight uses, or hides it for none.
  void SetUsedPotion();
  static std::string PotionSpriteName(ConsumableItemType type);

  // Brings the portraits up to date with the side's fighters (force: new
  // art even where nothing changed); the right-hand HUD of the survival
  // tower keeps its own.
  void UpdateAvatar(bool force);

 protected:
  void Awake() override;

 private:
  // The small HUD's rule at the end of an animated update.
  void HideBarAtFull(::Engine::UIProgressBar* bar, float destinationValue) const;
  // The front bar, or the trailing one; null when the scene gave none.
  ::Engine::UIProgressBar* Bar(bool front) const { return (front ? HPProgressBar : HPBackgroundProgressBar).Get(); }
};

}  // namespace Quenthal
