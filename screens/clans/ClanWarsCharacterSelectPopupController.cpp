/*
 * Animates the hero picker in and out and carries a chosen class back to the clan wars line that
 * opened it. Setup stores the line and then fills the party row, which answers through
 * SetFightAvailability; that flag drives the select button's look and gates SelectHero. Selecting,
 * the back action and a return from the background meet in InitiateHidePopup, which plays the
 * exit; the exit's completion calls HidePopup. A picker without a tweens controller goes straight
 * to HidePopup.
 */
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
constexpr float kTimeIn = 0.4f, kTimeOut = 0.3f, kDimmerAlpha = 0.85f, kHiddenScale = 0.9f;

}  // namespace

// ---- animation ---------------------------------------------------------------------------

void ClanWarsCharacterSelectPopupTweens::Awake() {
  ::Engine::Transform* content = containerCharacterSelect.Get();
  if (!content) return;
  // The content waits inactive in the pose an exit also ends in (start height, scale 0.9), so the
  // first entrance has its full way to travel; x and z stay as the scene laid them out.
  content->GetGameObject()->SetActive(false);
  ::Engine::Vector3 at = content->LocalPosition();
  content->SetLocalPosition({at.x, sPosCharacterSelect, at.z});
  content->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

void ClanWarsCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  sequence_.Kill();
  isTweening = true;
  ::Engine::Transform* content = containerCharacterSelect.Get();
  const bool in = direction == EnumTweenDirection::In;
  sequence_ = Tweens::NewSequence().SetTarget(this).SetUpdate(true);
  // Active before the tweens start, or the entrance would move a hidden object; an exit leaves the
  // switch-off to the completion.
  if (in && content) content->GetGameObject()->SetActive(true);
  // The background fades over kTimeIn both ways, while the content leaves in kTimeOut: on the way
  // out the content is in place after 0.3 s and the sequence ends with the fade at 0.4 s.
  sequence_.Join(SpriteAlphaTween(spriteBackground, in ? kDimmerAlpha : 0, kTimeIn).SetEase(Ease::InOutSine));
  if (content) {
    const Ease ease = in ? Ease::OutBack : Ease::OutQuad;
    const float time = in ? kTimeIn : kTimeOut;
    sequence_.Join(Tweens::LocalMoveY(content, in ? ePosCharacterSelect : sPosCharacterSelect, time).SetEase(ease));
    sequence_.Join(Tweens::Scale(content, in ? 1.0f : kHiddenScale, time).SetEase(ease));
  }
  // The completion holds a handle, not this: the object can be destroyed before the sequence ends,
  // and then nothing is left to update.
  const ::Engine::Handle<ClanWarsCharacterSelectPopupTweens> self(this);
  sequence_.OnComplete([self, in] {
    ClanWarsCharacterSelectPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (in) return tweens->ReleaseEntranceLocks();
    if (::Engine::Transform* shown = tweens->containerCharacterSelect.Get()) shown->GetGameObject()->SetActive(false);
    if (auto* picker = tweens->clanWarsCharacterSelectPopupController.Get()) picker->HidePopup();
  });
}

// ---- the picker --------------------------------------------------------------------------

void ClanWarsCharacterSelectPopupController::Setup(::Engine::Handle<ClanWarsEntryController> entry) {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction =
        ::Engine::Delegate<void()>::Bind(this, &ClanWarsCharacterSelectPopupController::SetupBack);
  // The line is stored before the row is set up: SetupPartyRow calls back into this object while
  // it runs.
  clanWarsEntryController = entry;
  SetupPartyRow(EnumPartySelectionMode::ClanWars, GameType::ClanWars);
  if (Label* counter = labelCharacterCounter.Get())
    counter->SetParameter(0, std::to_string(ClanViewClanWarsController::myHero.size()));
}

void ClanWarsCharacterSelectPopupController::SetFightAvailability(bool isAvailable) {
  UIPartyFormationHost::SetFightAvailability(isAvailable);
  // The flag is written before SetFightButton, which reads it; the other order would paint the
  // previous state.
  isSelectAvailable = isAvailable;
  SetFightButton();
}

void ClanWarsCharacterSelectPopupController::SetFightButton() {
  ShowFightButtonLook(spriteButtonSelectBg.Get(), labelButtonSelect.Get(), isSelectAvailable);
}

void ClanWarsCharacterSelectPopupController::SelectHero() {
  // While the back key is held (the entrance) the picker could not close:
  // the hero would be placed under a picker still open.
  if (!isSelectAvailable || VARNBackButtonManager::IsLockedNow()) return;
  const int32_t classId = SelectedClassId();
  // No selected class (a negative id) becomes -1, which SetHero takes as clearing the line.
  // Otherwise the class id is turned into the class enum, the number the line stores as heroType.
  if (ClanWarsEntryController* entry = clanWarsEntryController.Get())
    entry->SetHero(classId < 0 ? -1 : static_cast<int32_t>(SharedManager::GetClassEnumFromClassId(classId)));
  InitiateHidePopup();
}

void ClanWarsCharacterSelectPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      ::Engine::Delegate<void()>::Bind(this, &ClanWarsCharacterSelectPopupController::InitiateHidePopup));
}

void ClanWarsCharacterSelectPopupController::InitiateHidePopup() {
  const ::Engine::Handle<ClanWarsCharacterSelectPopupController> self(this);
  closing_.Begin("clan wars hero selection: closing", [self] {
    ClanWarsCharacterSelectPopupController* picker = self.Get();
    if (!picker) return;
    if (auto* tweens = picker->tweensController.Get())
      tweens->TweenScreen(ClanWarsCharacterSelectPopupTweens::EnumTweenDirection::Out);
    else
      picker->HidePopup();
  });
}

void ClanWarsCharacterSelectPopupController::HidePopup() { closing_.Hide(popupController.Get()); }

void ClanWarsCharacterSelectPopupController::OnApplicationPause(bool paused) {
  if (!paused) InitiateHidePopup();
}

void ClanWarsCharacterSelectPopupController::OnEnable() { BindButtons(true); }

void ClanWarsCharacterSelectPopupController::OnDisable() { BindButtons(false); }

void ClanWarsCharacterSelectPopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (ClanWarsCharacterSelectPopupController::*)()>
      buttons[] = {{&buttonSelect, &ClanWarsCharacterSelectPopupController::SelectHero}};
  ::Engine::BindClicks(this, buttons, bind);
}

}  // namespace Quenthal
