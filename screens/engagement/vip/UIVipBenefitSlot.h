#pragma once
// One row of the VIP benefits list: a benefit of the previewed level, a
// benefit the next level adds (locked, with the level that unlocks it), or
// nothing. A shown benefit has its icon, its localized description and its
// value; previewing a level above the player's own marks a benefit that
// improves with an arrow, and one the player lacks with a second arrow and
// NEW. The slot reveals itself by fading its cover out and hides by fading
// it in, each after the delay the screen gives. Main thread; unscaled time.

#include <cstdint>
#include <utility>

#include "balance/types/BonusType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class VipBenefitsPopupController;

class UIVipBenefitSlot final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  using Benefit = std::pair<BonusType, float>;
  enum class SlotState : int32_t { Normal = 0, IncreasedValue = 1, Empty = 2, UnlockedAtNextLevel = 3 };

  static constexpr float posHorizValueUnlocked = 101;
  static constexpr float posHorizValueLocked = 67;
  static constexpr float ShowTime = 0.2f, HideTime = 0.1f;

  SlotState currentSlotState = SlotState::Empty;
  // ---- Set by the template ----
  ::Engine::Handle<VipBenefitsPopupController> vipBenefitsPopupController;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground, spriteDimmer, spriteDimmerLockedLevel;
  ::Engine::Handle<::Engine::GameObject> containerContent, containerValue;
  ::Engine::Handle<Label> labelDesc, labelValue, labelVipLevelUnlock, labelTextNew;
  ::Engine::Handle<::Engine::Sprite> spriteIcon, spriteArrowDifference, spriteArrowNew;

  void Setup(bool isEmpty, bool isFromNextLevel, int32_t currentlyPreviewdLevel, Benefit benefit, bool refreshData);
  void Show(float delay, Action actionOnCompelte = {});
  void Hide(float delay, Action actionOnCompelte = {});

  void SetBenefitValue(Benefit benefit);
  void SetBenefitIcon(BonusType bonusType);
  void PrepareSlotStateEmpty(bool refreshData);
  void PrepareSlotStateNormal(bool refreshData);
  void PrepareSlotStateUnlockedAtNextLevel(int32_t currentlyPreviewdLevel, bool refreshData);

  // The description key of a kind: "ID_VIPBENEFIT_" and its name in upper case.
  static std::string DescriptionKey(BonusType kind);
  // The value text of a kind; false for a kind without one.
  static bool ValueText(BonusType kind, float value, std::string& text);

 private:
  void CoverRule(bool refreshData);
  ::Engine::Sequence fade_;
};

}  // namespace Quenthal
