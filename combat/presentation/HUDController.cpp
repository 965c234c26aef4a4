#include "combat/presentation/HUDController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "combat/effects/EffectBase.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/AvatarsController.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIProgressBar.h"
#include "state/ConsumableItemType.h"

namespace Quenthal {
namespace {

// The object of whichever sprite the bar drives.
Engine::GameObject* BarSpriteObject(const Engine::UIProgressBar& bar) {
  if (Engine::Sprite* s = bar.clippedSpriteBar.Get()) return s->GetGameObject();
  if (Engine::Sprite* s = bar.slicedSpriteBar.Get()) return s->GetGameObject();
  if (Engine::Sprite* s = bar.radialSpriteBar.Get()) return s->GetGameObject();
  return nullptr;
}

void SetBar(Engine::UIProgressBar* bar, float value) {
  if (bar) bar->SetValue(value);
}

float RemainingTime(const EffectBase& e) { return e.IsInfinite ? std::numeric_limits<float>::max() : e.EffectTime; }

}  // namespace

void HUDController::Awake() {
  EffectsList.clear();
  EffectsTypes.clear();
  SetBar(HPProgressBar.Get(), 0);
  SetBar(HPBackgroundProgressBar.Get(), 0);
  id = 0;
}

// ---- the health bar ----

void HUDController::UpdateHPBar(float destinationValue, bool skipAnimation, bool useAnimationOnBar,
                                std::function<void()> callback) {
  hpBarCallback = callback;
  const float emptied = 1 - destinationValue;
  if (skipAnimation) {
    SetBar(HPProgressBar.Get(), emptied);
    SetBar(HPBackgroundProgressBar.Get(), emptied);
    if (callback) callback();
    return;
  }

  if (Engine::GameObject* container = useAnimationOnBar ? HPBarContainer.Get() : nullptr) {
    // A punch started inside another would take the swollen scale as its
    // rest; the earlier one ends first.
    Engine::Tweens::Kill(container->GetTransform(), true);
    Engine::Tweens::PunchScale(container->GetTransform(), {PunchAmount, PunchAmount, 0}, PunchTime, 10, 1);
  }

  // The tweens are keyed by this HUD, so they end (without callbacks) with
  // it, and the captured `this` never outlives it. The captures stay small
  // and plain so that no callable allocates: every hit comes through here.
  auto animate = [this, emptied, destinationValue](bool front, float duration, float delay) {
    const bool last = !front;
    if (!Bar(front)) {
      // No bar to move; the callback still comes when the trailing one would end.
      if (last)
        Engine::Tweens::DelayedCall(delay + duration, [this] {
          if (auto done = hpBarCallback) done();
        }).SetTarget(this);
      return;
    }
    Engine::Tweens::To([this, front] { return Bar(front) ? Bar(front)->Value() : 0.0f; },
                       [this, front](float v) { SetBar(Bar(front), v); }, emptied, duration)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete([this, front, destinationValue] {
          HideBarAtFull(Bar(front), destinationValue);
          if (front) return;
          // A copy: the callback may start the next update, which replaces it.
          if (auto done = hpBarCallback) done();
        });
  };
  animate(true, FrontBarTime, 0);
  animate(false, TrailTime, TrailDelay);
}

void HUDController::HideBarAtFull(Engine::UIProgressBar* bar, float destinationValue) const {
  if (!bar || !IsSmall || destinationValue < 1) return;
  if (Engine::GameObject* sprite = BarSpriteObject(*bar)) sprite->SetActive(false);
}

void HUDController::StopHPBarAnimation() {
  hpBarCallback = nullptr;
  Engine::Tweens::Kill(this, true);
}

// ---- the effect registry ----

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
  effect->ID = id++;
  effect->GetTransform()->SetLocalPosition({0, 0, 0});
  EffectsList.emplace_back(effect);
  EffectsTypes.push_back(effect->Effect);
}

void HUDController::RemoveEffect(EffectBase* effect) {
  if (!effect) return;
  // Compared by identity: a handle of a destroyed effect reads as null.
  const auto listed = std::find_if(EffectsList.begin(), EffectsList.end(),
                                   [effect](const Engine::Handle<EffectBase>& e) { return e.Get() == effect; });
  if (listed == EffectsList.end()) return;
  EffectsList.erase(listed);
  if (const auto kind = std::find(EffectsTypes.begin(), EffectsTypes.end(), effect->Effect);
      kind != EffectsTypes.end())
    EffectsTypes.erase(kind);
}

bool HUDController::Contains(EnumEffect effect) const {
  return std::find(EffectsTypes.begin(), EffectsTypes.end(), effect) != EffectsTypes.end();
}

std::vector<Engine::Handle<EffectBase>> HUDController::NegativeEffectsList() const {
  std::vector<Engine::Handle<EffectBase>> negative;
  for (const auto& effect : EffectsList)
    if (const EffectBase* e = effect.Get(); e && e->EffectType == EnumEffectType::Negative) negative.push_back(effect);
  return negative;
}

void HUDController::Clear() {
  EffectsList.clear();
  EffectsTypes.clear();
}

int HUDController::CompareByTime(const EffectBase& x, const EffectBase& y) {
  const float tx = RemainingTime(x), ty = RemainingTime(y);
  if ((x.IsInfinite && y.IsInfinite) || tx == ty) return x.ID == y.ID ? 0 : (x.ID > y.ID ? -1 : 1);
  return tx < ty ? -1 : 1;
}

// ---- the potion and the portraits ----

std::string HUDController::PotionSpriteName(ConsumableItemType type) {
  return std::string(PotionSpritePrefix) + std::string(EnumName(type));
}

void HUDController::SetUsedPotion() {
  Engine::Sprite* icon = spriteUsedPotion.Get();
  if (!icon) return;
  const GameManager* fight = GameManager::Instance();
  const ConsumableItemType used = fight ? fight->currentConsumableItemUsed : ConsumableItemType::None;
  if (used == ConsumableItemType::None) {
    icon->GetGameObject()->SetActive(false);
    return;
  }
  icon->SetSprite(PotionSpriteName(used));
  icon->GetGameObject()->SetActive(true);
}

void HUDController::UpdateAvatar(bool force) {
  AvatarsController* portraits = avatars.Get();
  if (!portraits) return;
  if (GameManager::CurrentGameType == GameType::SurvivalTower && IsRight) return;
  portraits->UpdateAvatars(force);
}

}  // namespace Quenthal
