#pragma once
// One of the wheel's eight reward slots: the icon of its reward kind (item,
// resource, currency or tome card) with the quantity times the current bet,
// in a group that slides down out of sight and back in around a wheel
// switch, and the sparks it plays when its quantity changes or it is drawn.
// The cards of the kinds not shown wait hidden under containerContent.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIcon;
class ItemIconBook;
class ItemIconCurrency;
class ItemIconResource;

class UIWheelOfFortuneRewardSlot final : public ::Engine::Behaviour {
 public:
  using Slot = WheelOfFortuneManager::Slot;
  static constexpr float HiddenY = -128;
  static constexpr float GroupZ = -5;

  int32_t slotId = 0;
  Slot currentSlotData;
  // Whether currentSlotData holds a slot yet (a new view shows none).
  bool hasSlotData = false;

  // ---- Set by the template ----
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelSlotId;
  ::Engine::Handle<::Engine::Transform> containerContent;
  ::Engine::Handle<::Engine::Transform> containerCurrentReward;
  ::Engine::Handle<ItemIcon> rewardItemIcon;
  ::Engine::Handle<ItemIconResource> rewardItemIconResource;
  ::Engine::Handle<ItemIconCurrency> rewardItemIconCurrency;
  ::Engine::Handle<ItemIconBook> rewardItemIconBook;
  ::Engine::Handle<::Engine::ParticleSystem> psGemExplodeLight, psGemExplodeSparks, psSlotBottomSparks;

  void SetupReward(const Slot& slotData, bool hideReward);
  // The shown card's quantity at the current bet, with a plus sign and in
  // kilo format; the gem sparks play.
  void RefreshQuantity();
  void ShowReward(float delay, std::function<void()> onComplete);
  void HideReward(float delay, std::function<void()> onComplete);
  void PlayDrawParticles();
  void PreapreReward();

  // The shown card's object, or null.
  ::Engine::GameObject* CurrentIcon() const;

 protected:
  void Start() override;

 private:
  ::Engine::GameObject* IconOf(WheelOfFortuneManager::RewardType type) const;
  void PlayGemParticles();
};

}  // namespace Quenthal
