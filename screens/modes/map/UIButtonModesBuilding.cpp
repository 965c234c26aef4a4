/*
 * Gives a modes map building its locked or unlocked look, hides its ribbon, brings it in and
 * pulses its outline. ApplyLockLook comes first, because it stores isLocked, which
 * PrepareRibbonLook uses for the lock icon and AppearRibbon for the outline. PrepareRibbonLook
 * then sets the hidden pose that AppearRibbon animates from.
 */
#include "screens/modes/map/UIButtonModesBuilding.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using Label = ::Orvandel::Localization::TextMeshOutline;

void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

void SetAlpha(const ::Engine::Handle<Label>& label, float alpha) {
  if (label) label->SetAlpha(alpha);
}

}  // namespace

int32_t ModesMapRewardLevel() { return StoryManager::LastPassedLevelMain_ForRewards(); }

std::string UIButtonModesBuilding::OutlineTweenId() const {
  // The instance id keeps the pulses apart, so KillOutline stops this building's and no other's.
  return "TweenOutline" + std::to_string(GetGameObject()->GetInstanceID());
}

void UIButtonModesBuilding::ApplyLockLook(bool locked) {
  isLocked = locked;
  const auto look = [locked](Color present) {
    // Locked parts keep their present alpha, but unlocked ones take white's full alpha. Run after
    // PrepareRibbonLook, this would make the hidden ribbon and name visible again.
    return locked ? Color(LockedGrey, LockedGrey, LockedGrey, present.a) : Color::white();
  };
  if (Label* name = labelModeName.Get()) name->SetColor(look(name->Color()));
  if (::Engine::Sprite* ribbon = spriteModeRibbon.Get()) ribbon->SetColor(look(ribbon->GetColor()));
  for (const auto& part : spritesOnLockState)
    if (part) part->SetColor(look(part->GetColor()));
}

void UIButtonModesBuilding::PrepareRibbonLook(
    int32_t unlockLevel, float hiddenY, std::initializer_list<const ::Engine::Handle<::Engine::Sprite>*> spritesFadingToo,
    const ::Engine::Handle<Label>* labelFadingToo) {
  if (::Engine::Transform* ribbon = containerModeRibbon.Get()) {
    ::Engine::SetLocalY(ribbon, hiddenY);
    ribbon->SetLocalScale({RibbonHiddenScale, RibbonHiddenScale, RibbonHiddenScale});
  }
  SetAlpha(spriteModeButtonOutline, 0);
  SetAlpha(spriteModeRibbon, 0);
  SetAlpha(labelModeName, 0);
  // The handles may be empty, but the pointers to them are followed unchecked and must not be
  // null.
  for (const auto* sprite : spritesFadingToo) SetAlpha(*sprite, 0);
  if (labelFadingToo) SetAlpha(*labelFadingToo, 0);
  if (Label* level = labelLockedLevel.Get()) level->SetText("ID_LEVEL_LONG_X", std::to_string(unlockLevel));
  if (::Engine::Sprite* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(isLocked);
}

void UIButtonModesBuilding::AppearRibbon(float shownY,
                                         std::initializer_list<const ::Engine::Handle<::Engine::Sprite>*> spritesFadingToo,
                                         const ::Engine::Handle<Label>* labelFadingToo) {
  ::Engine::Sequence appear = Tweens::NewSequence();
  // Everything is inserted at 0 with the same length, so move, scale and fades finish together;
  // OutBack carries the ribbon slightly past its place before it settles.
  if (::Engine::Transform* ribbon = containerModeRibbon.Get()) {
    appear.Insert(0, Tweens::LocalMoveY(ribbon, shownY, RibbonSeconds).SetEase(Ease::OutBack));
    appear.Insert(0, Tweens::Scale(ribbon, 1.0f, RibbonSeconds).SetEase(Ease::OutBack));
  }
  const auto fadeIn = [&](const ::Engine::Handle<::Engine::Sprite>& sprite) {
    if (sprite) appear.Insert(0, SpriteAlphaTween(sprite, 1, RibbonSeconds).SetEase(Ease::InOutSine));
  };
  const auto fadeInLabel = [&](const ::Engine::Handle<Label>& label) {
    if (label) appear.Insert(0, LabelAlphaTween(label, 1, RibbonSeconds).SetEase(Ease::InOutSine));
  };
  fadeIn(spriteModeRibbon);
  fadeInLabel(labelModeName);
  fadeIn(spriteLock);
  for (const auto* sprite : spritesFadingToo) fadeIn(*sprite);
  if (labelFadingToo) fadeInLabel(*labelFadingToo);
  appear.SetTarget(this).SetUpdate(true);
  // The outline is left out of the fades above: a locked building's stays at the alpha 0 from
  // PrepareRibbonLook, and an unlocked one's is driven by the pulse alone.
  if (!isLocked) TweenOutline();
}

void UIButtonModesBuilding::TweenOutline() {
  if (!spriteModeButtonOutline) return;
  ::Engine::Sequence pulse = Tweens::NewSequence();
  pulse.Append(SpriteAlphaTween(spriteModeButtonOutline, 1, OutlineInSeconds).SetEase(Ease::InOutSine));
  pulse.Append(SpriteAlphaTween(spriteModeButtonOutline, 0, OutlineOutSeconds).SetEase(Ease::InOutSine));
  // Loops without end until killed. One round goes from 0 to 1 and back to 0, so restarting shows
  // no jump.
  pulse.SetLoops(-1, ::Engine::LoopType::Restart).SetId(OutlineTweenId()).SetTarget(this).SetUpdate(true);
}

void UIButtonModesBuilding::KillOutline() { Tweens::Kill(OutlineTweenId()); }

void UIButtonModesBadgeBuilding::ShowBadge(bool shown) {
  if (::Engine::GameObject* badge = containerNotification.Get()) badge->SetActive(shown);
}

}  // namespace Quenthal
