// The fight's skill buttons bound to the active player's skills, and their
// icons.
#include <string>

#include "app/save/OfflineGameMode.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace {

bool IsBossControlOrSumo() {
  return GameManager::CurrentGameType == GameType::SpecialGameEvent &&
         (GameManager::CurrentSpecialGameEventType == SpecialGameEventType::BossControl ||
          GameManager::CurrentSpecialGameEventType == SpecialGameEventType::Sumo);
}

// The skill of that type binds the button, or the button locks.
void BindOrLock(SkeletonController& rig, EnumSkillType type, SkillButtonController& button) {
  if (SkillController* skill = rig.SkillOf(type))
    skill->SetupSkillButton(&button);
  else
    button.Lock(false);
}

}  // namespace

void GameManager::setupSkillButtonsForPlayer() {
  CharacterBase* player = Player.Get();
  SkeletonController* rig = player ? player->Skeleton.Get() : nullptr;
  if (!rig) return;
  auto buttonAt = [this](size_t index) {
    return index < SkillButtons.size() ? SkillButtons[index].Get() : nullptr;
  };
  // A benched hero's skills let go of the buttons, so its cool-down calls
  // (a refresh, a full reset) never reach the new hero's buttons.
  for (const auto& member : Players) {
    const CharacterBase* fighter = member.Get();
    const SkeletonController* memberRig = fighter ? fighter->Skeleton.Get() : nullptr;
    if (!memberRig) continue;
    for (const auto& [type, handle] : memberRig->Skills)
      if (SkillController* skill = handle.Get())
        for (const auto& button : SkillButtons)
          if (button && skill->SkillButton.Get() == button.Get()) skill->SkillButton = {};
  }

  if (const auto defaults = VARNConstants::DefaultSkillsSet(player->RigClass())) {
    for (size_t i = 0; i < 2; ++i)
      if (SkillButtonController* button = buttonAt(i)) BindOrLock(*rig, (*defaults)[i], *button);
  }

  SkillButtonController* talismanButton = SkillButtons.size() > 2 ? buttonAt(2) : nullptr;
  if (talismanButton && !SharedManager::IsTraining && !IsBigEvent) {
    const bool ownThirdSkill = OfflineGameMode::IsOfflineGameMode || CurrentGameType == GameType::Competitive;
    const bool thirdIsTalisman = rig->SkillsTypesList.size() > 2 &&
                                 TalismansManager::GetTalismanSkill(rig->SkillsTypesList[2]) != TalismanType::Count;
    if (ownThirdSkill && thirdIsTalisman) {
      BindOrLock(*rig, rig->SkillsTypesList[2], *talismanButton);
    } else if (CurrentGameType != GameType::Competitive) {
      const TalismansManager* talismans = TalismansManager::Instance();
      const EnumSkillType talisman =
          talismans ? talismans->GetTalismanSkillByPlayer(player->RigClass()) : EnumSkillType::Count;
      if (talisman == EnumSkillType::Count)
        talismanButton->Lock(false);
      else
        BindOrLock(*rig, talisman, *talismanButton);
    }
  }

  for (const auto& button : SkillButtons)
    if (SkillButtonController* b = button.Get()) b->Target = player->GetGameObject();
}

void GameManager::SkillSetRebuilt(const CharacterBase* fighter) {
  if (!fighter || Player.Get() != fighter) return;
  setupSkillButtonsForPlayer();
  ShowButtonIcons();
}

void GameManager::ShowButtonIcons() {
  const CharacterBase* player = Player.Get();
  const SkeletonController* rig = player ? player->Skeleton.Get() : nullptr;
  if (!rig) return;
  const Engine::Handle<Engine::Sprite>* icons[] = {&ButtonSkill1Icon, &ButtonSkill2Icon, &ButtonSkill3Icon};
  size_t shown = 0;
  for (size_t j = 0; j < SkillButtons.size() && j < 3; ++j) {
    SkillButtonController* button = SkillButtons[j].Get();
    if (!button || button->isLocked) continue;
    if (shown < rig->SkillsTypesList.size() && (shown < 2 || !IsBossControlOrSumo())) {
      button->GetGameObject()->SetActive(true);
      if (Engine::Sprite* icon = icons[j]->Get())
        icon->SetSprite("Icon_" + std::string(EnumName(rig->SkillsTypesList[shown])));
      ++shown;
    } else {
      button->GetGameObject()->SetActive(false);
    }
  }
}

}  // namespace Quenthal
