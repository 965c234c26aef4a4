/*
 * Shows a copy of one talisman record and opens its details. Setup redraws the button from the
 * record it is given and can be called again whenever that record changes. The screen tweens touch
 * only the scale, through the single tween scale_, so a new one replaces the one before. Clicks
 * are bound in OnEnable and unbound in OnDisable with the same pair.
 */
#include "screens/crafting/UITalismanButton.h"

#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UITalismanGroup.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

// The grey of a locked talisman's art.
constexpr ::Engine::Color kLockedTint{0.45f, 0.45f, 0.45f, 1};

}  // namespace

void UITalismanButton::OnEnable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UITalismanButton::*)()> buttons[] = {
      {&buttonDetails, &UITalismanButton::ShowDetails}};
  ::Engine::BindClicks(this, buttons, true);
}

void UITalismanButton::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UITalismanButton::*)()> buttons[] = {
      {&buttonDetails, &UITalismanButton::ShowDetails}};
  ::Engine::BindClicks(this, buttons, false);
}

void UITalismanButton::Setup(const Talisman& shown) {
  // This copy is what ShowDetails opens and what the group looks the record up by, so a changed
  // record does not show until Setup runs again.
  talisman = shown;
  // When no look is found, the name and art keep what they had, while level, padlock, wearer and
  // arrow are still set.
  const auto* look = InventoryPopupControllerNew::TalismanLookOf(static_cast<int32_t>(shown.type));
  const bool locked = shown.locked();
  if (auto* name = labelName.Get(); name && look) name->SetText(look->nameKey);
  if (auto* level = labelLevel.Get()) {
    // Levels are stored from zero: a stored 0 is shown as 1.
    const std::vector<std::string> shownLevel{std::to_string(shown.level + 1)};
    level->SetText("ID_LEVEL_LONG_X", &shownLevel);
    ::Engine::SetActive(labelLevel, !locked);
  }
  if (auto* background = spriteTalismanBackground.Get(); background && look) {
    background->SetSprite(look->backgroundSprite);
    background->SetColor(locked ? kLockedTint : ::Engine::Color::white());
  }
  if (auto* picture = spriteTalisman.Get(); picture && look) {
    picture->SetSprite(look->talismanSprite);
    picture->SetColor(locked ? kLockedTint : ::Engine::Color::white());
  }
  ::Engine::SetActive(containerPadlock, locked);
  // EnumClass::Count stands for no wearer, and a locked talisman shows none whatever its record
  // says.
  const bool worn = !locked && shown.playerClass != EnumClass::Count;
  if (auto* wearer = spriteWearer.Get(); wearer && worn)
    wearer->SetSprite(std::string(WearerIconPrefix) + std::string(EnumName(shown.playerClass)));
  ::Engine::SetActive(spriteWearer, worn);
  TalismansManager* talismans = TalismansManager::Current();
  ::Engine::SetActive(containerUpgradeArrow, !locked && talismans && talismans->IsUpgradeTalismanAvailable(shown));
}

void UITalismanButton::ShowDetails() {
  if (UITalismanGroup* group = UITalismanGroup::Instance()) group->currentlySelectedTalisman = this;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowTalismansDetailsPopup(talisman);
}

void UITalismanButton::TweenScaleOnScreenIn() {
  scale_.Kill();
  // Scaling in starts from 0.7 each time, even when it cuts off a scale-out; scaling out sets no
  // start and goes on from the present scale.
  GetTransform()->SetLocalScale({ScaleHidden, ScaleHidden, 1});
  scale_ = ::Engine::Tweens::Scale(GetTransform(), 1.0f, UIConstants::tweenTimeIn)
               .SetEase(UIConstants::tweenEaseIn)
               .SetUpdate(true)
               .SetTarget(this);
}

void UITalismanButton::TweenScaleOnScreenOut() {
  scale_.Kill();
  scale_ = ::Engine::Tweens::Scale(GetTransform(), ScaleHidden, UIConstants::tweenTimeOut)
               .SetEase(UIConstants::tweenEaseOut)
               .SetUpdate(true)
               .SetTarget(this);
}

}  // namespace Quenthal
