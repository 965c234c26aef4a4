#include "screens/inventory/ItemDetailsPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemStat.h"

namespace Quenthal {

// The entrance gives back the lock the item icon's request held for it.
void ItemDetailsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void ItemDetailsPopupTweens::UpgradeItem(Callback onComplete) {
  StartFlow(UpgradeFlowId, UpgradeFlowTime, std::move(onComplete), [this] { DepleteItemStatEffects(); });
}

void ItemDetailsPopupTweens::EvolveItem(Callback onComplete) {
  StartFlow(EvolveFlowId, EvolveFlowTime, std::move(onComplete), {});
}

void ItemDetailsPopupTweens::StartFlow(const char* id, float time, Callback onComplete,
                                       std::function<void()> midway) {
  flowLock_ = VARNBackButtonManager::Hold(std::string("Item details: ") + id);
  ::Engine::Tweens::Kill(id);
  ::Engine::Sequence flow = ::Engine::Tweens::NewSequence();
  if (midway) flow.InsertCallback(DepleteItemStatEffectsAt, std::move(midway));
  // The flow's length.
  flow.InsertCallback(time, [] {});
  flow.OnComplete([this, onComplete = std::move(onComplete)] {
    ResetUpgradeDimmer();
    onComplete.InvokeIfSet();
  });
  // Targeting this object drops the flow, completion and all, when it goes.
  flow.SetId(id).SetUpdate(true).SetTarget(this);
}

void ItemDetailsPopupTweens::ResetUpgradeDimmer() { ::Engine::Tweens::Kill(BackgroundAlphaId); }

void ItemDetailsPopupTweens::DepleteItemStatEffects() {
  const auto* screen = GetComponent<ItemDetailsPopupController>();
  if (!screen) return;
  for (ItemStat* row : screen->CurrentRows())
    if (row && row->currentItemStatState == ItemStatState::UpgradeReady) row->EffectUpgradeToNormal();
}

void ItemDetailsPopupTweens::FinishUpgradeFlow() {
  const auto* screen = GetComponent<ItemDetailsPopupController>();
  if (!screen) return;
  for (ItemStat* row : screen->CurrentRows())
    if (row && row->currentItemStatState == ItemStatState::UpgradeReady) row->ResetState();
}

float ItemDetailsPopupTweens::ShakeStrength(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return 0.1f;
    case EnumItemRarity::Rare: return 0.15f;
    case EnumItemRarity::Epic: return 0.2f;
    case EnumItemRarity::Legendary: return 0.3f;
    case EnumItemRarity::Mythic: return 0.4f;
    default: return 0;
  }
}

void ItemDetailsPopupTweens::ShakeCamera(EnumItemRarity rarity) {
  if (const float strength = ShakeStrength(rarity); strength > 0) ShakeCameraBy(strength);
}

}  // namespace Quenthal
