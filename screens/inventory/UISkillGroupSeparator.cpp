/*
 * Shows how far a passive skill group is from opening, by comparing the passive points spent with
 * the threshold of the group's first skill. Setup reads that threshold, writes the texts and
 * decides whether the group is followed; RefreshVisibility then repeats the comparison and moves
 * the box and spend text or fades the lines. Setup leaves the lines transparent, so they appear
 * only once ShowSeparator or ShowSeparatorDimmed is called.
 */
#include "screens/inventory/UISkillGroupSeparator.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/calculator/Skills.h"
#include "balance/constants/UIConstants.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/inventory/UISkillController.h"

namespace Quenthal {
namespace {

constexpr float kLineDelayStep = 0.025f;
constexpr float kQuickHide = 0.05f;
constexpr float kDimmedAlpha = 0.25f;
constexpr float kBoxZ = -0.01f;

// Without a manager nothing counts as spent, so any group with a positive threshold is treated as
// locked.
int32_t PassiveSpent() {
  const SkillsManager* manager = SkillsManager::Instance();
  return manager ? manager->GetSkillPointsSpentPassive() : 0;
}

}  // namespace

// The order matters: the threshold feeds both the remaining points and showSeparator, and
// PrepareSeparators reads showSeparator to decide on the box.
void UISkillGroupSeparator::Setup() {
  SetUnlockThreshold();
  SetSpendToUnlock(true);
  CheckIfGroupIsUnlocked();
  PrepareSeparators();
  GetGameObject()->SetActive(true);
}

void UISkillGroupSeparator::SetUnlockThreshold() {
  const UISkillController* first = firstSkillInGroup.Get();
  const GMCalculator::Skills* skills = GMCalculator::Skills::Instance();
  // An early return keeps the previous unlockThreshold, which is 0 on a fresh object and makes the
  // group count as open.
  if (!first || !skills) {
    ::Engine::Debug::LogError("UISkillGroupSeparator.SetUnlockThreshold: the group has no first skill or no skills table.");
    return;
  }
  unlockThreshold = skills->GetSkillPointsThresholdToUnlock(first->currentSkill);
  if (labelSkillGroupUnlockThreshold)
    labelSkillGroupUnlockThreshold->SetTextDirectly(VARNExtensions::KiloFormat(unlockThreshold));
}

// With a threshold of 10 and 7 points spent the text shows 3. At 10 spent nothing remains: during
// setup the label is simply switched off, later it slides away.
void UISkillGroupSeparator::SetSpendToUnlock(bool onSetup) {
  spendToUnlock = unlockThreshold - PassiveSpent();
  Label* label = labelSpendToUnlock.Get();
  if (!label) return;
  if (spendToUnlock >= 1) {
    // An earlier Setup that found the group open may have switched the label off.
    label->GetGameObject()->SetActive(true);
    label->SetText(UnlockKey, std::to_string(spendToUnlock));
    return;
  }
  if (onSetup) {
    label->GetGameObject()->SetActive(false);
    return;
  }
  label->SetText(UnlockKey, std::to_string(spendToUnlock));
  HideSpendToUnlock();
}

void UISkillGroupSeparator::CheckIfGroupIsUnlocked() { showSeparator = PassiveSpent() < unlockThreshold; }

void UISkillGroupSeparator::PrepareSeparators() {
  for (const auto& line : tabSpritesLines)
    if (line) line->SetColor(colorWhiteNoAlpha);
  if (::Engine::Transform* box = containerUnlockThreshold.Get()) {
    // showSeparator must be current here; a group already open gets no box.
    if (!showSeparator) box->GetGameObject()->SetActive(false);
    box->SetLocalPosition({0, ThresholdBoxY, kBoxZ});
  }
}

// showSeparator stays true after the group opens, so a later reset can still bring the lines, box
// and text back.
void UISkillGroupSeparator::RefreshVisibility(bool onReset) {
  if (!showSeparator) return;
  SetSpendToUnlock(false);
  if (PassiveSpent() >= unlockThreshold) {
    HideSeparator(true);
    return;
  }
  if (!onReset) return;
  ShowSeparator();
  MoveBoxY(ThresholdBoxY, UIConstants::tweenTimeIn);
  // The spend text slid away when the group opened; the group is closed again.
  MoveSpendTextY(spendToUnlockRestY, UIConstants::tweenTimeIn);
}

void UISkillGroupSeparator::ShowSeparator() { FadeLines(1); }
void UISkillGroupSeparator::ShowSeparatorDimmed() { FadeLines(kDimmedAlpha); }

void UISkillGroupSeparator::FadeLines(float alpha) {
  // Each line starts 0.025 s after the one before, so the third begins after 0.05 s.
  for (size_t i = 0; i < tabSpritesLines.size(); ++i)
    SpriteAlphaTween(tabSpritesLines[i], alpha, UIConstants::tweenTimeIn)
        .SetEase(::Engine::Ease::InOutSine)
        .SetDelay(kLineDelayStep * static_cast<float>(i))
        .SetId(TweenIdShowSeparator)
        .SetTarget(this);
}

void UISkillGroupSeparator::HideSeparator(bool afterUpgrade) {
  ::Engine::Tweens::Kill(TweenIdShowSeparator);
  // Without an upgrade the lines vanish within 0.05 s and the box stays put; after one they only
  // dim to a quarter.
  if (!afterUpgrade) {
    for (const auto& line : tabSpritesLines)
      SpriteAlphaTween(line, 0, kQuickHide).SetEase(::Engine::Ease::InOutSine).SetTarget(this);
    return;
  }
  MoveBoxY(ThresholdBoxOpenedY, UIConstants::tweenTimeOut);
  for (const auto& line : tabSpritesLines)
    SpriteAlphaTween(line, kDimmedAlpha, UIConstants::tweenTimeOut).SetEase(::Engine::Ease::InOutSine).SetTarget(this);
}

void UISkillGroupSeparator::HideSpendToUnlock() { MoveSpendTextY(SpendToUnlockHiddenY, UIConstants::tweenTimeOut); }

void UISkillGroupSeparator::MoveBoxY(float y, float duration) {
  ::Engine::Transform* box = containerUnlockThreshold.Get();
  if (!box) return;
  ::Engine::Tweens::Kill(box);
  ::Engine::Tweens::LocalMoveY(box, y, duration).SetEase(UIConstants::tweenEaseOut);
}

void UISkillGroupSeparator::MoveSpendTextY(float y, float duration) {
  Label* label = labelSpendToUnlock.Get();
  if (!label) return;
  ::Engine::Transform* t = label->GetTransform();
  // Repeated refreshes of an open group end here instead of starting another slide.
  if (t->LocalPosition().y == y) return;
  ::Engine::Tweens::Kill(t);
  ::Engine::Tweens::LocalMoveY(t, y, duration).SetEase(UIConstants::tweenEaseOut);
}

}  // namespace Quenthal
