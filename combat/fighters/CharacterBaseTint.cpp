#include <memory>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

// Fading and blacking out act on the rig and on every sprite of the worn
// pieces, always in one order: main weapon, shield, secondary weapon, then
// the armour pieces as put on. The captured colours follow that order, so a
// black-out and its way back pair each sprite with its own colour.
namespace Quenthal {

namespace {

constexpr float kHideSeconds = 2;

template <class Visit>
void ForEachPieceSprite(const CharacterBase& fighter, Visit&& visit) {
  auto visitPiece = [&](const ItemBase* piece) {
    if (!piece) return;
    for (const auto& handle : piece->SpriteMeshes)
      if (Engine::Sprite* sprite = handle.Get()) visit(*sprite);
  };
  visitPiece(fighter.Weapon.Get());
  visitPiece(fighter.Shield.Get());
  visitPiece(fighter.SecondaryWeapon.Get());
  for (const auto& [type, piece] : fighter.Items) visitPiece(piece.Get());
}

Engine::Color TowardBlack(Engine::Color from, float value) {
  return Engine::Color::Lerp(from, Engine::Color::black(), value);
}

}  // namespace

void CharacterBase::alphaValueTo(float value, bool changeEffect) {
  if (SkeletonController* rig = Skeleton.Get()) {
    const Engine::Color body = rig->BodyColor;
    rig->SetColor_Skin(body.r, body.g, body.b, value);
    rig->SetAlpha_Other(value);
    if (changeEffect) rig->SetAlpha_Effect(value);
  }
  ForEachPieceSprite(*this, [value](Engine::Sprite& sprite) { sprite.SetAlpha(value); });
}

void CharacterBase::HideWithAlpha(std::function<void()> callback) {
  alphaValueTo(1, true);
  auto alpha = std::make_shared<float>(1.0f);
  Engine::GameObject* self = GetGameObject();
  // Real time: a fighter hidden during slow motion or a pause still fades.
  Engine::Tweens::To([alpha] { return *alpha; },
                     [this, alpha](float value) {
                       *alpha = value;
                       alphaValueTo(value, true);
                     },
                     0.0f, kHideSeconds)
      .SetId(self)
      .SetTarget(self)
      .SetUpdate(true)
      .OnComplete([this, callback = std::move(callback)] {
        alphaHideComplete();
        if (callback) callback();
      });
}

void CharacterBase::alphaHideComplete() { GetGameObject()->SetActive(false); }

void CharacterBase::SetupBasicColors() {
  basicColorsList.clear();
  const SkeletonController* rig = Skeleton.Get();
  basicColorsList.push_back(rig ? rig->BodyColor : Engine::Color::white());
  ForEachPieceSprite(*this, [this](Engine::Sprite& sprite) { basicColorsList.push_back(sprite.GetColor()); });
}

void CharacterBase::SetupBasicColorWhite() {
  basicColorsList.assign(1, Engine::Color::white());
  ForEachPieceSprite(*this, [this](Engine::Sprite&) { basicColorsList.push_back(Engine::Color::white()); });
}

void CharacterBase::BlackOutColor(float value) {
  if (basicColorsList.empty()) return;
  if (SkeletonController* rig = Skeleton.Get()) {
    const Engine::Color c = TowardBlack(basicColorsList[0], value);
    rig->SetColor_Skin(c.r, c.g, c.b, c.a);
    rig->SetColor_Other(c.r, c.g, c.b, c.a);
  }
  size_t entry = 1;
  ForEachPieceSprite(*this, [&](Engine::Sprite& sprite) {
    // A sprite that came after the capture keeps its colour.
    if (entry < basicColorsList.size()) sprite.SetColor(TowardBlack(basicColorsList[entry], value));
    ++entry;
  });
}

void CharacterBase::SetBlackOutColor(float value, float duration, std::function<void()> callback, bool fastTween,
                                     bool ignoreSetupBasic) {
  // A way back (value 0) keeps the earlier capture, so it ends on the
  // colours the fighter had before it was darkened.
  if (ignoreSetupBasic)
    SetupBasicColorWhite();
  else if (value != 0)
    SetupBasicColors();
  auto amount = std::make_shared<float>(0.0f);
  Engine::GameObject* self = GetGameObject();
  Engine::Tween tween = Engine::Tweens::To([amount] { return *amount; },
                                           [this, amount](float current) {
                                             *amount = current;
                                             BlackOutColor(current);
                                           },
                                           value, duration)
                            .SetId(self)
                            .SetTarget(self);
  if (!callback) return;
  if (fastTween)
    tween.OnStart(std::move(callback));
  else
    tween.OnComplete(std::move(callback));
}

void CharacterBase::StopBlinkAnimations() {
  auto stop = [](ItemBase* piece) {
    if (piece) piece->StopBlink();
  };
  stop(Weapon.Get());
  stop(Shield.Get());
  stop(SecondaryWeapon.Get());
  for (const auto& [type, piece] : Items) stop(piece.Get());
}

}  // namespace Quenthal
