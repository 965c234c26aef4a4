/*
 * Drives the survival tower's hero picker together with its entrance and exit motion. Setup hooks
 * the back action, puts the panel in its hidden pose, writes the bonus line and sets up the party
 * row, which answers through SetFightAvailability. Closing passes from InitiateHidePopup to the
 * outward tween, whose completion calls HidePopup; closeLock_ is held from the first step to the
 * last. FightSurvival stores the hero in the shared state and then starts the tower.
 */
#include "screens/modes/SurvivalCharacterSelectPopupController.h"

#include <fmt/format.h>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/audio/VARNAudioManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "app/widgets/SpriteTweens.h"
#include "engine/ui/UIItem.h"
#include "screens/league/PanelPartTweens.h"
#include "screens/modes/tower/SurvivalTowerBonusGroup.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ---------------------------------------------------------------- motion

void SurvivalCharacterSelectPopupTweens::PrepareScreen() {
  PanelPartTweens::Hide({{containerCharacterSelect.Get(), sPosCharacterSelect}}, HiddenScale);
}

void SurvivalCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  // A sequence still running is dropped first, so two of them never move the panel at once.
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  ::Engine::Transform* panel = containerCharacterSelect.Get();
  // The outward run ends by switching the panel off, so it has to be switched on again before it
  // can be seen rising.
  if (in && panel) panel->GetGameObject()->SetActive(true);
  const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  const ::Engine::Ease ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
  const float scale = in ? 1.0f : HiddenScale;
  run_ = ::Engine::Tweens::NewSequence();
  PanelPartTweens::MoveAndScale(run_, {{panel, in ? ePosCharacterSelect : sPosCharacterSelect}}, scale, time, ease);
  // The background fades on the entrance's time both ways.
  if (spriteBackground)
    run_.Insert(0, SpriteAlphaTween(spriteBackground, in ? BackgroundAlpha : 0.0f, UIConstants::tweenTimeIn)
                       .SetEase(::Engine::Ease::InOutSine));
  run_.Insert(0, PanelPartTweens::Lasting(time));
  // The completion holds a handle and not a bare pointer, since the screen may be destroyed before
  // the sequence ends.
  const ::Engine::Handle<SurvivalCharacterSelectPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in] {
    auto* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (in) {
      tweens->ReleaseEntranceLocks();
      return;
    }
    // The popup is hidden after its panel has gone, so the popup's own hide follows the outward
    // motion and does not overlap it.
    if (::Engine::Transform* hidden = tweens->containerCharacterSelect.Get()) hidden->GetGameObject()->SetActive(false);
    if (auto* screen = tweens->GetComponent<SurvivalCharacterSelectPopupController>()) screen->HidePopup();
  });
}

// ---------------------------------------------------------------- screen

void SurvivalCharacterSelectPopupController::Setup() {
  // A controller set by the template is kept; otherwise the one on the same object is used.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction =
        ::Engine::Delegate<void()>::Bind(this, &SurvivalCharacterSelectPopupController::SetupBack);
  if (auto* tweens = tweensController.Get()) tweens->PrepareScreen();
  WriteBonusLine();
  // Draws the button from the current flag; the row set up next reports its own answer, which
  // draws it again.
  SetFightButton();
  SetupPartyRow(EnumPartySelectionMode::Survival, GameType::SurvivalTower);
}

void SurvivalCharacterSelectPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      ::Engine::Delegate<void()>::Bind(this, &SurvivalCharacterSelectPopupController::InitiateHidePopup));
}

std::string SurvivalCharacterSelectPopupController::BonusLine() {
  const SurvivalTowerManager::floorData& floor = SurvivalTowerManager::Instance()->GetCurrentFloorData();
  const std::optional<SurvivalTowerBonusGroup> group = SurvivalTowerBonusGroup::Of(floor);
  if (!group) return "";
  // The modifier is a fraction and the line wants percent: 0.25 is passed on as 25.
  return DamageBonusLine(group->key, floor.weaknessDmgModifier * 100);
}

void SurvivalCharacterSelectPopupController::WriteBonusLine() {
  Label* line = labelHeroesBasedDamageBonus.Get();
  if (!line) return;
  const std::optional<SurvivalTowerBonusGroup> group =
      SurvivalTowerBonusGroup::Of(SurvivalTowerManager::Instance()->GetCurrentFloorData());
  // A floor without a bonus group shows the "none" text in white. The colour is set here too,
  // because a group's colour could remain from an earlier write.
  if (!group) {
    line->SetText("ID_NONE");
    line->SetColor(::Engine::Color::white());
    return;
  }
  line->SetTextDirectly(BonusLine());
  line->SetColor(group->color);
}

void SurvivalCharacterSelectPopupController::SetFightAvailability(bool isAvailable) {
  // The host's version runs first, because SetFightButton draws from the isFightAvailable flag and
  // must see the new answer.
  UIPartyFormationHost::SetFightAvailability(isAvailable);
  SetFightButton();
}

void SurvivalCharacterSelectPopupController::SetFightButton() {
  ShowFightButtonLook(spriteButtonFightBg.Get(), labelButtonFight.Get(), isFightAvailable);
}

void SurvivalCharacterSelectPopupController::OnEnable() { BindButtons(true); }

void SurvivalCharacterSelectPopupController::OnDisable() { BindButtons(false); }

// If the screen is destroyed while closing, HidePopup may not run; the back-key lock is given back
// here instead.
void SurvivalCharacterSelectPopupController::OnDestroy() { closeLock_.Release(); }

void SurvivalCharacterSelectPopupController::BindButtons(bool bind) {
  // The same table binds and unbinds, which keeps OnEnable and OnDisable matched.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (SurvivalCharacterSelectPopupController::*)()>
      buttons[] = {{&buttonFight, &SurvivalCharacterSelectPopupController::FightSurvival},
                   {&buttonClose, &SurvivalCharacterSelectPopupController::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
}

void SurvivalCharacterSelectPopupController::FightSurvival() {
  // The picker stays up until the fight scene replaces the hub: a second tap
  // meanwhile would pick the hero again for a climb already on its way.
  if (!isFightAvailable || VARNScenesManager::IsWhileChangingScene) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  int32_t classId = SelectedClassId();
  // A negative id means that the row has no pick, and the saved hero is used.
  if (classId < 0) classId = SharedManager::currentSelectedPlayerInFormation();
  const EnumClass hero = SharedManager::GetClassEnumFromClassId(classId);
  // StartSurvivalTower takes no hero, so the choice has to be stored before it is called.
  state->SetPlayerForSingleFight(hero);
  ::Orvandel::Log::Info(fmt::format("Survival tower: fight on floor {} with {}",
                                    SurvivalTowerManager::Instance()->currentFloor(), EnumName(hero)));
  state->StartSurvivalTower();
}

void SurvivalCharacterSelectPopupController::InitiateHidePopup() {
  // The lock taken on the next line also makes a second tap or back key end here while the panel
  // is leaving.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup SurvivalCharacterSelect: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // Without a tween controller there is no completion to wait for, so the popup is hidden at once.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// Reached from the end of the outward tween, or directly when there is none. The lock is released
// after the hide has been asked for, so a back key cannot start a second closing in between.
void SurvivalCharacterSelectPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
