#include "combat/presentation/HUDController.h"

#include <algorithm>

#include "combat/effects/EffectBase.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/AvatarsController.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Quenthal {

void ComboCounterController::IncreaseCombo() {
  ++combo_;
  shown_ = true;
}

void ComboCounterController::HideComboCounter() {
  combo_ = 0;
  shown_ = false;
}

void HUDController::UpdateAvatar(bool force) {
  AvatarsController* portraits = avatars.Get();
  if (!portraits) return;
  const GameManager* fight = GameManager::Instance();
  const bool playerHud = fight && fight->HUDPlayerController.Get() == this;
  if (CurrentFight::CurrentGameType == GameType::SurvivalTower && !playerHud) return;
  portraits->UpdateAvatars(force);
}

void HUDController::AddEffect(EffectBase* effect) {
  if (!effect) {
    Engine::Debug::LogError("HUDController.AddEffect: no effect given.");
    return;
  }
  // Effects destroyed without ending (a scene teardown) leave empty entries.
  for (size_t i = EffectsList.size(); i-- > 0;) {
    if (EffectsList[i]) continue;
    EffectsList.erase(EffectsList.begin() + static_cast<std::ptrdiff_t>(i));
    EffectsTypes.erase(EffectsTypes.begin() + static_cast<std::ptrdiff_t>(i));
  }
  effect->ID = nextEffectId_++;
  effect->GetTransform()->SetLocalPosition({0, 0, 0});
  EffectsList.emplace_back(effect);
  EffectsTypes.push_back(effect->Effect);
}

void HUDController::RemoveEffect(EffectBase* effect) {
  for (size_t i = 0; i < EffectsList.size(); ++i) {
    // Compared by identity: a handle of a destroyed effect reads as null.
    if (EffectsList[i].Get() != effect || !effect) continue;
    EffectsList.erase(EffectsList.begin() + static_cast<std::ptrdiff_t>(i));
    EffectsTypes.erase(EffectsTypes.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

std::vector<Engine::Handle<EffectBase>> HUDController::NegativeEffectsList() const {
  std::vector<Engine::Handle<EffectBase>> negative;
  for (const auto& effect : EffectsList)
    if (const EffectBase* e = effect.Get(); e && e->EffectType == EnumEffectType::Negative) negative.push_back(effect);
  return negative;
}

// Debt: the animated forms land at once until the bar has its art.
void HUDController::UpdateHPBar(float value, bool /*skipAnimation*/, bool /*useAnimationOnBar*/,
                                std::function<void()> callback) {
  hpBarValue_ = Engine::Mathf::Clamp01(value);
  if (callback) callback();
}

}  // namespace Quenthal
