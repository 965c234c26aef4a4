/*
 * Draws one talisman button from two sources: the fixed look found by talisman type and the
 * player's record, copied into currentTalisman. Setup saves the template's colours, fills in the
 * pictures and texts, then takes a locked or an unlocked branch; Refresh copies the record again
 * and repaints a smaller part. The arrow's sequence is reached through an id string, so Refresh,
 * OnDisable and a restart can end it without holding it, while the scale tween is kept in scale_
 * and killed before a new one starts.
 */
#include "screens/crafting/talismans/UITalismanButton.h"

#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Adds the grayscale component the first time a sprite needs it and reuses it afterwards, so
// repeated set-ups don't stack components.
template <class T>
void Grey(const ::Engine::Handle<T>& sprite, float amount) {
  if (!sprite) return;
  auto* grey = sprite->GetGameObject()->template GetComponent<SpriteGrayscale>();
  if (!grey) grey = sprite->GetGameObject()->template AddComponent<SpriteGrayscale>();
  grey->SetGrayscaleAmount(amount);
}

template <class T>
void Tint(const ::Engine::Handle<T>& sprite, ::Engine::Color color) {
  if (sprite) sprite->SetColor(color);
}

}  // namespace

// The instance id keeps the ids of several buttons apart: killing one button's arrow leaves the
// others bobbing.
std::string UITalismanButton::ArrowTweenId() const {
  return std::string(ArrowId) + std::to_string(GetGameObject()->GetInstanceID());
}

void UITalismanButton::RememberLooks() {
  // exchange returns the old flag, so the colours are read on the first call only. A later read
  // could come after a locked look and would save its white and black as the template's own.
  if (std::exchange(looksRemembered_, true)) return;
  if (auto* l = labelTalismanName.Get()) nameColor_ = l->Color(), nameOutline_ = l->OutlineColor();
  if (auto* l = labelTalismanLevel.Get()) levelColor_ = l->Color(), levelOutline_ = l->OutlineColor();
  if (auto* s = spriteTalismanSkillBackground.Get()) skillBackgroundColor_ = s->GetColor();
}

void UITalismanButton::OnEnable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UITalismanButton::*)()> buttons[] = {
      {&buttonDetails, &UITalismanButton::ShowTalismanDetails}};
  ::Engine::BindClicks(this, buttons, true);
}

void UITalismanButton::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UITalismanButton::*)()> buttons[] = {
      {&buttonDetails, &UITalismanButton::ShowTalismanDetails}};
  ::Engine::BindClicks(this, buttons, false);
  // The sequence loops without end, so it has to be killed here. OnEnable doesn't start it again;
  // that takes a Setup or a direct TweenUpgradeArrow.
  Tweens::Kill(ArrowTweenId());
}

void UITalismanButton::SetLevelText() {
  if (auto* level = labelTalismanLevel.Get()) {
    // Levels are stored from zero and shown from one: a stored 0 reads 1, a stored 4 reads 5. A
    // locked talisman reads 1 whatever its stored level.
    const std::vector<std::string> shown{std::to_string(currentTalisman.locked() ? 1 : currentTalisman.level + 1)};
    level->SetText("ID_LEVEL_LONG_X", &shown);
  }
}

void UITalismanButton::TintPlate(bool locked) {
  Tint(spriteBackgroundBorder, locked ? colorBackgroundBorderLocked : colorBackgroundBorderUnlocked);
  Tint(spriteBackgroundInside, locked ? colorBackgroundInsideLocked : colorBackgroundInsideUnlocked);
  Tint(spriteBackgroundIcon, locked ? colorBackgroundIconLocked : colorBackgroundIconUnlocked);
}

void UITalismanButton::SetWearer() {
  // Count stands for no wearer; the portrait is then hidden and the avatar setter is not given a
  // class.
  const bool worn = currentTalisman.playerClass != EnumClass::Count;
  ::Engine::SetActive(containerCharacter, worn);
  if (worn)
    if (auto* avatar = avatarSetter.Get()) avatar->SetAvatar(currentTalisman.playerClass);
}

// The skill background is not among these sprites: Setup changes its colour instead, white when
// locked and the saved colour when unlocked.
void UITalismanButton::SetGrey(float amount) {
  Grey(spriteTalismanBackground, amount);
  Grey(spriteTalisman, amount);
  Grey(spriteTalismanFrame, amount);
  Grey(spriteTalismanBottomBackground, amount);
  Grey(spriteTalismanSkill, amount);
}

void UITalismanButton::Setup() {
  // Must come before any colour is set below, or the saved colours would be those of a locked
  // look.
  RememberLooks();
  TalismansManager* talismans = TalismansManager::Current();
  const auto* look = InventoryPopupControllerNew::TalismanLookOf(static_cast<int32_t>(currentTalismanType));
  const Talisman* record = talismans ? talismans->RecordOf(currentTalismanType) : nullptr;
  // Without a look the name and pictures stay as they were and the record isn't copied either; the
  // rest is still drawn from the currentTalisman already held. With a look but no record, only the
  // copy is skipped.
  if (look) {
    if (record) currentTalisman = *record;
    if (auto* name = labelTalismanName.Get()) name->SetText(look->nameKey);
    if (auto* background = spriteTalismanBackground.Get()) {
      background->SetColor(look->backgroundColor);
      background->SetSprite(look->backgroundSprite);
    }
    if (auto* picture = spriteTalisman.Get()) picture->SetSprite(look->talismanSprite);
    if (auto* skill = spriteTalismanSkill.Get()) skill->SetSprite(look->skillSprite);
  }
  SetLevelText();
  isLocked = currentTalisman.locked();
  TintPlate(isLocked);
  // The locked branch sets everything the unlocked one may have switched on, then returns, so the
  // upgrade check and the wearer are never reached.
  if (isLocked) {
    ::Engine::SetActive(spritePadlock, true);
    ::Engine::SetActive(containerCharacter, false);
    ::Engine::SetActive(spriteUpgradeArrow, false);
    ::Engine::SetActive(psTalismanUpgradeReady, false);
    for (auto* label : {labelTalismanName.Get(), labelTalismanLevel.Get()})
      if (label) {
        label->SetOutlineColor(::Engine::Color::black());
        label->SetColor(::Engine::Color::white());
      }
    SetGrey(1);
    Tint(spriteTalismanSkillBackground, ::Engine::Color::white());
    return;
  }
  // An unlocked set-up undoes a locked look left from an earlier one.
  SetGrey(0);
  if (auto* l = labelTalismanName.Get()) l->SetColor(nameColor_), l->SetOutlineColor(nameOutline_);
  if (auto* l = labelTalismanLevel.Get()) l->SetColor(levelColor_), l->SetOutlineColor(levelOutline_);
  Tint(spriteTalismanSkillBackground, skillBackgroundColor_);
  // With no manager the talisman counts as not upgradable, which hides both the arrow and the
  // glow.
  const bool upgradable = talismans && talismans->IsUpgradeTalismanAvailable(currentTalisman);
  ::Engine::SetActive(spritePadlock, false);
  ::Engine::SetActive(spriteUpgradeArrow, upgradable);
  ::Engine::SetActive(psTalismanUpgradeReady, upgradable);
  if (upgradable) {
    // Played only after its object has been switched on above.
    if (auto* glow = psTalismanUpgradeReady.Get()) glow->Play();
    TweenUpgradeArrow();
  }
  SetWearer();
}

void UITalismanButton::Refresh() {
  TalismansManager* talismans = TalismansManager::Current();
  // With no manager or no record the last copy is kept and drawn again.
  if (const Talisman* record = talismans ? talismans->RecordOf(currentTalismanType) : nullptr) currentTalisman = *record;
  const bool upgradable = talismans && talismans->IsUpgradeTalismanAvailable(currentTalisman);
  SetLevelText();
  isLocked = currentTalisman.locked();
  ::Engine::SetActive(spritePadlock, isLocked);
  TintPlate(isLocked);
  // Returns before the wearer and the arrow are touched; the portrait is hidden here because
  // SetWearer is skipped.
  if (isLocked) {
    ::Engine::SetActive(containerCharacter, false);
    return;
  }
  SetWearer();
  // While an upgrade can still be paid, the arrow and glow stay as they are, so a running bob
  // isn't interrupted.
  if (upgradable) return;
  // Killing comes first, so the arrow is back at its rest place and full size before it is hidden.
  Tweens::Kill(ArrowTweenId());
  ::Engine::SetActive(spriteUpgradeArrow, false);
  ::Engine::SetActive(psTalismanUpgradeReady, false);
}

void UITalismanButton::TweenUpgradeArrow() {
  const std::string id = ArrowTweenId();
  // Ends an earlier sequence with the same id, so two never move the arrow at once. This also
  // happens when there is no arrow to start.
  Tweens::Kill(id);
  ::Engine::Sprite* arrow = spriteUpgradeArrow.Get();
  if (!arrow) return;
  ::Engine::Transform* t = arrow->GetTransform();
  // The first rest place is kept: a restart from a killed cycle's pose would drift.
  if (!std::exchange(arrowRemembered_, true)) arrowRest_ = t->LocalPosition();
  t->SetLocalPosition(arrowRest_);
  const ::Engine::Vector3 rest = arrowRest_;
  t->SetLocalScale({1, 1, 1});
  ::Engine::Sequence bob = Tweens::NewSequence();
  // One cycle lasts 2 seconds: 1 up by 5 units while squeezing to 0.85 by 0.95, 0.7 back down to
  // full size, then 0.3 of rest. From a rest height of 12 the arrow climbs to 17 and returns to
  // 12. Join runs beside the step before it, Append waits for that step to end.
  bob.Join(Tweens::LocalMoveY(t, rest.y + 5, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleX(t, 0.85f, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleY(t, 0.95f, 1).SetEase(Ease::OutCubic))
      .Append(Tweens::LocalMoveY(t, rest.y, 0.7f).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, 0.7f).SetEase(Ease::OutQuint))
      .AppendInterval(0.3f);
  ::Engine::Handle<::Engine::Transform> handle(t);
  // The loop has no end of its own, so the kill callback is where the pose is restored. It holds
  // the rest place by value and checks the handle, since the arrow may be gone by the time of the
  // kill.
  bob.SetAutoKill(false).SetLoops(-1).SetId(id).SetTarget(this).OnKill([handle, rest] {
    if (!handle) return;
    handle->SetLocalPosition(rest);
    handle->SetLocalScale({1, 1, 1});
  });
}

// The selection is recorded before the popup is asked for, so it already points at this button
// when the details open. The popup is given the copy last taken by Setup or Refresh.
void UITalismanButton::ShowTalismanDetails() {
  if (UITalismanGroup* group = UITalismanGroup::Instance()) group->currentlySelectedTalisman = this;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowTalismansDetailsPopup(currentTalisman);
}

void UITalismanButton::TweenScaleOnScreenIn() {
  // Stops a scale-out still running, which would otherwise pull against the new tween.
  scale_.Kill();
  GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  scale_ = Tweens::Scale(GetTransform(), ::Engine::Vector3{1, 1, 1}, 0.25f)
               .SetEase(UIConstants::tweenEaseOut)
               .SetUpdate(true)
               .SetTarget(this);
}

// Starts from the current scale, so leaving in the middle of the scale-in turns back without a
// jump. It ends at half size and does not hide the button.
void UITalismanButton::TweenScaleOnScreenOut() {
  scale_.Kill();
  scale_ = Tweens::Scale(GetTransform(), ::Engine::Vector3{0.5f, 0.5f, 0.5f}, 0.2f)
               .SetEase(UIConstants::tweenEaseOut)
               .SetUpdate(true)
               .SetTarget(this);
}

}  // namespace Quenthal
