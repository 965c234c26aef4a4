#include "screens/league/UICharactersSelector_Rankings.h"

#include "balance/types/ItemEnums.h"
#include "balance/types/EnumSkeleton.h"
#include "combat/records/PlayersDataController.h"
#include "screens/heroes/UICharacterButton.h"
#include "screens/league/RankingsPopupController.h"

namespace Quenthal {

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

}  // namespace Quenthal
