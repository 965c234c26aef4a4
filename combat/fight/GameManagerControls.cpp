// The fight's skill buttons bound to the active player's skills, their
// icons, and the real-time marker over the player's own fighter.
#include <array>
#include <string>

#include "app/save/OfflineGameMode.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillButtonController.h"
#include "combat/skills/SkillController.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace {

// Ties the active fighter's skills to the on-screen buttons, draws their icons and runs the marker
// over the player's own fighter. setupSkillButtonsForPlayer binds or locks buttons by the kind of
// fight; ShowButtonIcons then reads those locks, so it has to come second, as in SkillSetRebuilt.
// The icon animations change scale alone, and a running tween is stopped before another starts.
// The marker is shown for a set time and then hidden by a timer.
bool IsSpecialEvent(SpecialGameEventType type) {
  return GameManager::CurrentGameType == GameType::SpecialGameEvent &&
         GameManager::CurrentSpecialGameEventType == type;
}

bool IsBossControlOrSumo() {
  return IsSpecialEvent(SpecialGameEventType::BossControl) || IsSpecialEvent(SpecialGameEventType::Sumo);
}

// The skill of that type binds the button, or the button locks.
void BindOrLock(SkeletonController& rig, EnumSkillType type, SkillButtonController& button) {
  if (SkillController* skill = rig.SkillOf(type))
    skill->SetupSkillButton(&button);
  else
    button.Lock(false);
}

// The marker over that fighter's head, when it is a player's fighter with one.
Engine::GameObject* YouIndicatorOf(CharacterBase* fighter) {
  // dynamic_cast passes null through, so an absent fighter simply has no marker.
  auto* player = dynamic_cast<PlayerController*>(fighter);
  return player ? player->YouIndicator.Get() : nullptr;
}

void HideYouIndicatorOf(CharacterBase* fighter) {
  Engine::GameObject* marker = YouIndicatorOf(fighter);
  if (!marker) return;
  // The tween ends later than this call, so its callback holds a handle and checks that the marker
  // still exists.
  Engine::Handle<Engine::GameObject> handle(marker);
  Engine::Tweens::Scale(marker->GetTransform(), Engine::Vector3{0, 0, 1}, GameManager::YouIndicatorScaleTime)
      .OnComplete([handle] {
        if (Engine::GameObject* m = handle.Get()) m->SetActive(false);
      });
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
    // A member that is the active fighter is not skipped; the branches below bind its skills anew
    // where the fight has any. The test on the button keeps an empty slot from matching a skill
    // without a button.
    const CharacterBase* fighter = member.Get();
    const SkeletonController* memberRig = fighter ? fighter->Skeleton.Get() : nullptr;
    if (!memberRig) continue;
    for (const auto& [type, handle] : memberRig->Skills)
      if (SkillController* skill = handle.Get())
        for (const auto& button : SkillButtons)
          if (button && skill->SkillButton.Get() == button.Get()) skill->SkillButton = {};
  }

  if (IsSpecialEvent(SpecialGameEventType::ClimbFast)) {
    // The climb is run and jump only.
  } else if (IsBossControlOrSumo()) {
    // The event's hero comes with its own pair; a skill its rig lacks leaves
    // the button as it is.
    const auto pair = IsSpecialEvent(SpecialGameEventType::Sumo)
                          ? std::optional(SpecialGameEventsManager::SumoDefaultSkillsSet())
                          : SpecialGameEventsManager::BossControlDefaultSkillsSet(
                                SpecialGameEventsManager::CurrentSpecialGameEvent_BossControl_BossId);
    // The pair may be absent, and then no button changes.
    if (pair)
      for (size_t i = 0; i < 2; ++i)
        if (SkillButtonController* button = buttonAt(i))
          if (SkillController* skill = rig->SkillOf((*pair)[i])) skill->SetupSkillButton(button);
  } else {
    // Unlike in the event branch above, a default skill the rig lacks locks its button, which
    // ShowButtonIcons then passes over.
    if (const auto defaults = VARNConstants::DefaultSkillsSet(player->RigClass())) {
      for (size_t i = 0; i < 2; ++i)
        if (SkillButtonController* button = buttonAt(i)) BindOrLock(*rig, (*defaults)[i], *button);
    }

    // The third button is for a talisman and is left alone in training and in event-map fights.
    SkillButtonController* talismanButton = SkillButtons.size() > 2 ? buttonAt(2) : nullptr;
    if (talismanButton && !SharedManager::IsTraining && !IsBigEvent) {
      // Offline or in the colosseum the fighter's own third skill is taken if it is a talisman. In
      // the colosseum without one neither branch runs and the button keeps its state, while an
      // offline fight falls through to the talisman looked up by class. EnumSkillType::Count means
      // there is none and locks the button.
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
  }

  // Every existing button gets the target, locked and unbound ones included.
  for (const auto& button : SkillButtons)
    if (SkillButtonController* b = button.Get()) b->Target = player->GetGameObject();
}

void GameManager::SkillSetRebuilt(const CharacterBase* fighter) {
  // A benched fighter's new skills must not take the buttons over from the active one.
  if (!fighter || Player.Get() != fighter) return;
  setupSkillButtonsForPlayer();
  ShowButtonIcons();
}

std::array<Engine::Sprite*, 4> GameManager::ButtonIcons() const {
  return {ButtonAIcon.Get(), ButtonSkill1Icon.Get(), ButtonSkill2Icon.Get(), ButtonSkill3Icon.Get()};
}

void GameManager::ShowButtonIcons() {
  const CharacterBase* player = Player.Get();
  const SkeletonController* rig = player ? player->Skeleton.Get() : nullptr;
  if (!rig) return;
  if (Engine::Sprite* attack = ButtonAIcon.Get()) attack->SetSprite(std::string(EnumName(player->RigClass())) + "_A");
  const Engine::Handle<Engine::Sprite>* icons[] = {&ButtonSkill1Icon, &ButtonSkill2Icon, &ButtonSkill3Icon};
  size_t shown = 0;
  // The skill list advances per unlocked button, not per position: with the first button locked,
  // the second shows the first listed skill. Locked buttons are passed over untouched, and an
  // unlocked one beyond the end of the list is hidden.
  for (size_t j = 0; j < SkillButtons.size() && j < 3; ++j) {
    SkillButtonController* button = SkillButtons[j].Get();
    if (!button || button->isLocked) continue;
    // Boss control and sumo bring two skills, so there a third unlocked button is hidden even when
    // the list is longer.
    if (shown < rig->SkillsTypesList.size() && (shown < 2 || !IsBossControlOrSumo())) {
      button->GetGameObject()->SetActive(true);
      if (Engine::Sprite* icon = icons[j]->Get())
        icon->SetSprite("Icon_" + std::string(EnumName(rig->SkillsTypesList[shown])));
      ++shown;
    } else {
      button->GetGameObject()->SetActive(false);
    }
  }
  // Until the entry tutorial is finished the icons appear at full size at once.
  const bool animate = TutorialProgress::IsEntryFinished();
  for (Engine::Sprite* icon : ButtonIcons()) {
    if (!icon) continue;
    Engine::Transform* t = icon->GetTransform();
    // A shrink still running would take the icon away again.
    Engine::Tweens::Kill(t);
    if (animate)
      Engine::Tweens::Scale(t, 1.0f, ButtonIconTweenTime).SetEase(Engine::Ease::Linear);
    else
      t->SetLocalScale({1, 1, 1});
  }
}

void GameManager::ReloadButtonIcons() {
  if (!TutorialProgress::IsEntryFinished()) {
    ShowButtonIcons();
    return;
  }
  // The old icons shrink away before the new ones grow in.
  for (Engine::Sprite* icon : ButtonIcons())
    if (icon) {
      Engine::Tweens::Kill(icon->GetTransform());
      Engine::Tweens::Scale(icon->GetTransform(), 0.0f, ButtonIconTweenTime).SetEase(Engine::Ease::Linear);
    }
  // The wait equals the shrink time, so the sprites change when the icons have shrunk away.
  // ShowButtonIcons reads Player after the wait and draws the skills of the fighter active then.
  VARNUtils::WaitForSecondsGlobal(this, ButtonIconTweenTime, VARNUtils::Action([this] { ShowButtonIcons(); }));
}

void GameManager::HideButtonIcons(bool immediately) {
  for (Engine::Sprite* icon : ButtonIcons()) {
    if (!icon) continue;
    Engine::Transform* t = icon->GetTransform();
    Engine::Tweens::Kill(t);
    // The icons stay active at zero scale, so ShowButtonIcons can grow them back without switching
    // them on.
    if (immediately)
      t->SetLocalScale({0, 0, 0});
    else
      Engine::Tweens::Scale(t, 0.0f, ButtonIconTweenTime).SetEase(Engine::Ease::Linear);
  }
}

void GameManager::ShowPvPYouIndicator() {
  CharacterBase* player = Player.Get();
  Engine::GameObject* marker = YouIndicatorOf(player);
  if (!marker) return;
  Engine::Transform* t = marker->GetTransform();
  // A hide or a bob of an earlier show gives way to this one.
  Engine::Tweens::Kill(t);
  marker->SetActive(true);
  // Starts from nothing in x and y and grows to full size; z stays 1 here and in the hiding tween.
  t->SetLocalScale({0, 0, 1});
  Engine::Tweens::Scale(t, Engine::Vector3{1, 1, 1}, YouIndicatorScaleTime);
  // A loop count of -1 has no end, so the bob runs on until its tween is killed.
  Engine::Tweens::LocalMoveY(t, YouIndicatorBobY, YouIndicatorBobTime)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1, Engine::LoopType::Yoyo);
  // The marker of the fighter it was shown over goes, even when another
  // fighter has come in since.
  Engine::Handle<CharacterBase> shownOver(player);
  VARNUtils::WaitForSecondsGlobal(this, YouIndicatorShownTime,
                                  VARNUtils::Action([shownOver] { HideYouIndicatorOf(shownOver.Get()); }));
}

// Takes the marker off the fighter active now, while the timer above aims at the one it was shown
// over.
void GameManager::HidePvPYouIndicator() { HideYouIndicatorOf(Player.Get()); }

}  // namespace Quenthal
