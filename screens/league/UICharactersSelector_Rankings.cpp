/*
 * Passes the selected class and the chosen score measure on to the hero buttons and the total
 * score label. The selection lives in selectedClass: SetClass changes it and re-marks the buttons,
 * while Init reads it to fill them, so a class set before Init is marked there too. Button handles
 * that no longer resolve are skipped throughout. The score label works apart from the buttons and
 * is driven by the category name it is given.
 */
#include "screens/league/UICharactersSelector_Rankings.h"

#include "balance/types/ItemEnums.h"
#include "balance/types/EnumSkeleton.h"
#include "combat/records/PlayersDataController.h"
#include "screens/heroes/UICharacterButton.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/RankingsPopupController.h"
#include "state/SharedManager.h"
#include "balance/utils/VARNUtils.h"

namespace Quenthal {

// With refreshRank false only the marks change. The selection is stored before the screen is told,
// so OnClassChosen already finds the new class here.
void UICharactersSelector_Rankings::SetClass(EnumClass heroClass, bool refreshRank) {
  if (heroClass == selectedClass) return;
  selectedClass = heroClass;
  for (const auto& handle : buttons)
    if (UICharacterButton* button = handle.Get()) button->SetStatus(button->classEnum == heroClass);
  if (!refreshRank) return;
  if (auto* screen = RankingsPopupController::instance()) screen->OnClassChosen();
}

void UICharactersSelector_Rankings::Init(bool setTrophies) {
  for (const auto& handle : buttons) {
    UICharacterButton* button = handle.Get();
    if (!button) continue;
    const EnumClass heroClass = button->classEnum;
    // Count is not a hero and has no equipment to look up, so its button gets 0 for both body and
    // helmet.
    const bool hero = heroClass != EnumClass::Count;
    const auto skeleton = hero ? static_cast<int32_t>(PlayersDataController::GetSkeletonType(heroClass)) : 0;
    const auto helmet =
        hero ? static_cast<int32_t>(PlayersDataController::GetHelmetRarity(heroClass, true)) : 0;
    button->Init(skeleton, helmet, heroClass == selectedClass, setTrophies);
  }
}

void UICharactersSelector_Rankings::ShowButtons(bool setTrophies) {
  for (const auto& handle : buttons)
    if (UICharacterButton* button = handle.Get()) button->ShowButton(setTrophies);
}

void UICharactersSelector_Rankings::HideButtons(bool instantly) {
  for (const auto& handle : buttons)
    if (UICharacterButton* button = handle.Get()) button->HideButton(instantly);
}

void UICharactersSelector_Rankings::SetTotalPointsLabel(bool active, const std::string& category, bool instantly) {
  // When the label is being hidden its text, colours and icon stay as they were, so the old value
  // is what shrinks away.
  if (active) {
    // Any category other than the trophies one is shown as power.
    const bool trophies = category == RankingsPopupController::categoryTrophiesName;
    // Black stands in if the colour text cannot be converted.
    const auto outline = VARNUtils::HexStringToColor(trophies ? "462000FF" : "171D56FF").value_or(::Engine::Color::black());
    if (auto* value = totalScoreValueLabel.Get()) {
      const int32_t trophiesAll = SharedManager::Instance() ? SharedManager::Instance()->trophiesAll : 0;
      value->SetTextDirectly(trophies ? ::Engine::FormatInt32(trophiesAll, "N0")
                                      : ::Engine::FormatSingle(PlayersDataController::GetPower(), "N0"));
      value->SetOutlineColor(outline);
    }
    if (auto* caption = totalScoreLabel.Get()) {
      caption->SetText(trophies ? "ID_TOTAL_TROPHIES" : "ID_TOTAL_POWER");
      caption->SetOutlineColor(outline);
    }
    if (auto* icon = iconScore.Get()) {
      icon->SetSprite(trophies ? "flyingSandal" : "clanIconSword");
      // The two sprites need different scales here, so the scale has to change together with the
      // sprite.
      const float scale = trophies ? 0.75f : 1.7f;
      icon->SetScale({scale, scale, 1});
    }
  }
  ::Engine::Tweens::Kill(TotalScoreTweenId);
  ::Engine::Transform* value = totalScoreValueLabel ? totalScoreValueLabel->GetTransform() : nullptr;
  // An earlier scale tween has been killed by its id at this point, even for an instant change;
  // otherwise it would go on and overwrite the scale set below. Only the value label is scaled,
  // while the caption and icon keep their size.
  if (!value) return;
  const float scale = active ? 1.0f : 0.0f;
  if (instantly) {
    value->SetLocalScale({scale, scale, scale});
    return;
  }
  ::Engine::Tweens::NewSequence()
      .Append(::Engine::Tweens::Scale(value, scale, 0.2f))
      .SetId(TotalScoreTweenId)
      .SetUpdate(true)
      .SetTarget(GetGameObject());
}

}  // namespace Quenthal
