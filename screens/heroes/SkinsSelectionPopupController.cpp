/*
 * Opens the skins screen on a chosen hero, animates its parts in and out, and repairs the hub
 * figures on the way out. Setup remembers the hero of the first hub figure, and the closing steps
 * compare the carousel with it and collect the result in three flags, one for each figure.
 * InitiateHidePopup must set those flags before the refresh reads them, then it starts the exit
 * animation, whose end calls HidePopup. The lock taken when closing starts is handed on to the
 * hub's entrance, so the back key stays held until the hub is in.
 */
#include "screens/heroes/SkinsSelectionPopupController.h"

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/MenuHero.h"
#include "combat/records/SoundEffects.h"
#include "combat/rig/SkeletonController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Transform;
using ::Engine::Tweens;
using Anchor = ::Engine::Handle<Transform>;
using Self = SkinsSelectionPopupController;

// Sets x and y but keeps the part's own z, so its depth order in the layout survives. A missing
// part is skipped.
void Place(const Anchor& part, float x, float y, float scale) {
  Transform* t = part.Get();
  if (!t) return;
  t->SetLocalPosition({x, y, t->LocalPosition().z});
  t->SetLocalScale({scale, scale, 1});
}

// Joins the move and the scaling to the run, so all parts placed this way start together. A
// missing part adds nothing, and the others still play.
void JoinMoveY(::Engine::Sequence& run, const Anchor& part, float y, float scale, float seconds, Ease ease) {
  Transform* t = part.Get();
  if (!t) return;
  run.Join(Tweens::LocalMoveY(t, y, seconds).SetEase(ease));
  run.Join(Tweens::Scale(t, ::Engine::Vector3{scale, scale, 1}, seconds).SetEase(ease));
}

void JoinMoveX(::Engine::Sequence& run, const Anchor& part, float x, float seconds, Ease ease) {
  if (Transform* t = part.Get()) run.Join(Tweens::LocalMoveX(t, x, seconds).SetEase(ease));
}

Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b, 255); }

struct NameColours {
  EnumClass hero;
  Color text;
  Color outline;
};

// Text and outline colours of the name label, looked up by class in SetCharacterName. A class
// without a row here keeps the colours that the label had before.
const NameColours kNameColours[] = {
    {EnumClass::WeaponShield, Rgb(225, 253, 255), Rgb(2, 32, 35)},
    {EnumClass::Archer, Rgb(236, 255, 201), Rgb(3, 38, 1)},
    {EnumClass::Mage, Rgb(255, 218, 202), Rgb(43, 7, 12)},
    {EnumClass::Assassin, Rgb(255, 188, 248), Rgb(25, 18, 57)},
    {EnumClass::Spearman, Rgb(193, 237, 255), Rgb(43, 7, 12)},
    {EnumClass::Reaper, Rgb(249, 185, 116), Rgb(35, 12, 75)},
    {EnumClass::Paladin, Rgb(236, 255, 201), Rgb(2, 32, 35)},
    {EnumClass::Shinobi, Rgb(255, 218, 202), Rgb(25, 18, 57)},
};

// Class of the hub figure at this index, read afresh at each call. Count means there is none: no
// shared manager, an index past the list or an empty entry. With two figures in the list, index 2
// gives Count.
EnumClass FigureClass(size_t index) {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared || index >= shared->PlayerUI.size() || !shared->PlayerUI[index]) return EnumClass::Count;
  return shared->PlayerUI[index]->HeroClass();
}

// Without a tutorial manager the track reads as Finished, so neither Setup nor EntranceFinished
// takes its tutorial branch.
EnumTutorialSkinStep SkinsTrack() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<EnumTutorialSkinStep>(tutorial->currentTutorialSkinStep) : EnumTutorialSkinStep::Finished;
}

// The hero that shares his race skins with a class the player may not own.
EnumClass Twin(EnumClass hero) {
  // The mapping goes one way: Mage gives Reaper, but Reaper gives Reaper. Setup asks for the twin
  // only when the skin's own class is locked.
  switch (hero) {
    case EnumClass::Mage: return EnumClass::Reaper;
    case EnumClass::Archer: return EnumClass::Assassin;
    case EnumClass::WeaponShield: return EnumClass::Spearman;
    default: return hero;
  }
}

}  // namespace

// ---- Animation -------------------------------------------------------------------------

void SkinsSelectionPopupTweens::SetPartsActive(bool active) const {
  for (const Anchor* part : {&buttonClose, &containerLeft, &containerRight, &buttonSelect, &labelCharacterName})
    if (Transform* t = part->Get()) t->GetGameObject()->SetActive(active);
}

// The side containers move only along x and the select button and name only along y, so each keeps
// its other coordinate from the layout. The close button gets both from constants.
void SkinsSelectionPopupTweens::PrepareScreen() {
  SetPartsActive(false);
  Place(buttonClose, ButtonCloseX, sPosButtonClose, HiddenScale);
  if (Transform* t = containerLeft.Get()) Place(containerLeft, sPosContainerLeft, t->LocalPosition().y, 1);
  if (Transform* t = containerRight.Get()) Place(containerRight, sPosContainerRight, t->LocalPosition().y, 1);
  if (Transform* t = buttonSelect.Get()) Place(buttonSelect, t->LocalPosition().x, sPosButtonSelect, HiddenScale);
  if (Transform* t = labelCharacterName.Get())
    Place(labelCharacterName, t->LocalPosition().x, sPosLabelCharacterName, HiddenScale);
}

void SkinsSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) InPopup();
  if (direction == EnumTweenDirection::Out) OutPopup();
}

void SkinsSelectionPopupTweens::InPopup() {
  if (SkinsSelectionPopupController* screen = skinsSelectionPopupController.Get())
    if (PopupController* popup = screen->popupController.Get()) UIBackgroundLight::LightInventoryWhileShown(*popup);
  // The parts were left inactive by PrepareScreen or by the last exit, so they must be switched on
  // before they can be seen moving.
  SetPartsActive(true);
  const float time = 0.4f;
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  JoinMoveY(run_, buttonClose, ePosButtonClose, 1, time, Ease::OutBack);
  JoinMoveX(run_, containerLeft, ePosContainerLeft, time, Ease::OutQuad);
  JoinMoveX(run_, containerRight, ePosContainerRight, time, Ease::OutQuad);
  JoinMoveY(run_, buttonSelect, ePosButtonSelect, 1, time, Ease::OutBack);
  JoinMoveY(run_, labelCharacterName, ePosLabelCharacterName, 1, time, Ease::OutBack);
  // An empty call at the end of the time keeps the run at its full 0.4 seconds even when parts are
  // missing, so the completion below doesn't depend on which parts are set.
  run_.Insert(0, Tweens::DelayedCall(time, [] {}, true));
  ::Engine::Handle<SkinsSelectionPopupTweens> self(this);
  // The handle is checked because the screen can be gone by the time the run ends. The entrance
  // locks are given back before EntranceFinished, which may bring up the mentor.
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self] {
    SkinsSelectionPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    tweens->ReleaseEntranceLocks();
    if (SkinsSelectionPopupController* screen = tweens->skinsSelectionPopupController.Get()) screen->EntranceFinished();
  });
}

// Mirrors InPopup with the hidden places as targets, in 0.3 seconds instead of 0.4 and without the
// overshoot of OutBack.
void SkinsSelectionPopupTweens::OutPopup() {
  const float time = 0.3f;
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshSkins();
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  JoinMoveY(run_, buttonClose, sPosButtonClose, HiddenScale, time, Ease::OutQuad);
  JoinMoveX(run_, containerLeft, sPosContainerLeft, time, Ease::OutQuad);
  JoinMoveX(run_, containerRight, sPosContainerRight, time, Ease::OutQuad);
  JoinMoveY(run_, buttonSelect, sPosButtonSelect, HiddenScale, time, Ease::OutQuad);
  JoinMoveY(run_, labelCharacterName, sPosLabelCharacterName, HiddenScale, time, Ease::OutQuad);
  run_.Insert(0, Tweens::DelayedCall(time, [] {}, true));
  ::Engine::Handle<SkinsSelectionPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self] {
    SkinsSelectionPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    // Back to the state that PrepareScreen sets up, with the parts inactive at their hidden
    // places, before the popup itself is hidden.
    tweens->SetPartsActive(false);
    if (SkinsSelectionPopupController* screen = tweens->skinsSelectionPopupController.Get()) screen->HidePopup();
  });
}

// ---- Life cycle ------------------------------------------------------------------------

void Self::OnEnable() {
  // The delegate is bound to the same object and method here and in OnDisable, which is what lets
  // Remove find the one added.
  if (auto* b = buttonClose.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
}

void Self::OnDisable() {
  if (auto* b = buttonClose.Get()) b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
}

void Self::SetupBack() {
  // Gives the back key the same closing path as the close button, including its check of the lock.
  PopupController::AddBackActionOf(popupController.Get(), ::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
}

// ---- Opening ---------------------------------------------------------------------------

void Self::Setup() {
  // Normally the carousel starts on the hero of the first hub figure. In the Unlocked step of the
  // tutorial it starts on the hero whose skin came from the chest. If that skin belongs to a Mage
  // and the player doesn't own the class, the carousel opens on the Reaper instead.
  if (SkinsManager* skins = SkinsManager::Instance()) skins->SetInUseOutfits();
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &Self::SetupBack);
  UICharactersSelector* carousel = charactersSelector.Get();
  if (SkinsTrack() == EnumTutorialSkinStep::Unlocked) {
    // With no saved value the number is 0, so the skeleton with value 0 then decides the hero.
    const auto body =
        static_cast<EnumSkeleton>(VARNSaveLoadManager::Instance().GetIntFromCore("lastSkinFromChest", 0));
    EnumClass hero = Converters::SkeletonToClass(body);
    if (!CharactersManager::CheckIfClassIsUnlocked(hero)) hero = Twin(hero);
    if (carousel) carousel->SetStartingCharacter(hero);
    // Still the hero of the first figure, not the one the carousel opens on. Closing uses the
    // difference to put the figure back.
    characterSelectedOnStart = FigureClass(0);
  } else {
    characterSelectedOnStart = FigureClass(0);
    if (carousel) carousel->SetStartingCharacter(characterSelectedOnStart);
  }
  if (TopHUDTweens* hud = TopHUDTweens::Instance()) hud->ShowCurrencyRubies();
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 1);
  ::Engine::Debug::Log(fmt::format("Skins: opened on {}", EnumName(carousel ? carousel->currentlyPreviewedClass
                                                                         : characterSelectedOnStart)));
}

void Self::SetCharacterName(EnumClass characterClass) {
  Label* label = labelCharacterName.Get();
  if (!label) return;
  label->SetTextDirectly(CharactersManager::GetCharacterName(characterClass));
  // Only the colours depend on this table; the name has been set already, for a class with or
  // without a row.
  for (const NameColours& colours : kNameColours)
    if (colours.hero == characterClass) {
      label->SetColor(colours.text);
      label->SetOutlineColor(colours.outline);
    }
}

// Runs at the end of the entrance animation. A finished track ends it at once; any other step goes
// on to the mentor, but only Unlocked is moved to Finished here.
void Self::EntranceFinished() {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || SkinsTrack() == EnumTutorialSkinStep::Finished) return;
  if (SkinsTrack() == EnumTutorialSkinStep::Unlocked) {
    // Stored and saved before the mentor speaks, so the next opening finds the track finished and
    // the explanation isn't given twice.
    tutorial->SetTutorialSkinStep(EnumTutorialSkinStep::Finished);
    VARNSaveLoadManager::Instance().Save();
  }
  MentorController* mentor = MentorController::Instance();
  // A mentor who is already on screen is left as he is.
  if (mentor && mentor->currentMentorState == EnumMentorState::Hidden)
    mentor->Show(EnumTutorialStep::TutorialSkinsExplained, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                 EnumSpeechBubblePosition::Up, true, true);
}

// ---- Closing ---------------------------------------------------------------------------

void Self::InitiateHidePopup() {
  // The check has to come before the hold, since the screen's own lock would otherwise stop it
  // from closing. Once the lock is taken, a second press during the exit ends here.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closingLock_ = VARNBackButtonManager::Hold("skins: closing");
  // The first two calls only raise flags and the third acts on them, so this order must stay.
  // Called earlier, the third would miss a figure that still needs rebuilding.
  CheckForCharactersRefresh();
  ResetInitialSlotClassToSelectedOnStart();
  CheckForCharacterPreviewRefresh();
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // With tweens the exit animation calls HidePopup when it ends; without them it's called
  // directly, so the closing lock is passed on either way.
  if (SkinsSelectionPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(SkinsSelectionPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
  if (TopHUDTweens* hud = TopHUDTweens::Instance()) hud->HideCurrencyRubies();
  if (SharedManager* shared = SharedManager::Instance()) shared->TryExecuteCharacterSave();
}

// Raises the flag of each hub figure whose hero was visited in the carousel. If the hub shows
// Archer, Mage and Paladin and only the Mage's slot has both skin records, only the second flag
// goes up. Flags are never lowered here.
void Self::CheckForCharactersRefresh() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  if (!carousel) return;
  for (const auto& handle : carousel->charactersSlots) {
    const UICharactersSelectorSlot* slot = handle.Get();
    // Only a hero visited here has both.
    if (!slot || !slot->skinDataSelected || !slot->skinDataPreviewed) continue;
    if (FigureClass(0) == slot->currentClassInSlot) characterSkinChangedUiSlot1 = true;
    if (FigureClass(1) == slot->currentClassInSlot) characterSkinChangedUiSlot2 = true;
    if (FigureClass(2) == slot->currentClassInSlot) characterSkinChangedUiSlot3 = true;
  }
}

// Raises the first flag and restores nothing itself; the preview refresh does that. With an Archer
// at the start and the carousel on a Mage, the classes differ, so the first figure will be rebuilt
// as the Archer.
void Self::ResetInitialSlotClassToSelectedOnStart() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  if (carousel && carousel->currentlyPreviewedClass != characterSelectedOnStart) characterSkinChangedUiSlot1 = true;
}

// Rebuilds the flagged figures one by one, then refreshes the characters once for all of them. The
// first figure gets the hero remembered in Setup, the other two the class they have now.
void Self::CheckForCharacterPreviewRefresh() {
  if (characterSkinChangedUiSlot1) CharactersManager::PreviewFirstCharacter(characterSelectedOnStart);
  if (characterSkinChangedUiSlot2) CharactersManager::PreviewSecondCharacter(FigureClass(1));
  if (characterSkinChangedUiSlot3) CharactersManager::PreviewThirdCharacter(FigureClass(2));
  if (characterSkinChangedUiSlot1 || characterSkinChangedUiSlot2 || characterSkinChangedUiSlot3)
    if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  ::Engine::Debug::Log(fmt::format("Skins: closed, hub figures rebuilt {}{}{}", characterSkinChangedUiSlot1 ? 1 : 0,
                                   characterSkinChangedUiSlot2 ? 1 : 0, characterSkinChangedUiSlot3 ? 1 : 0));
  // On the hub's driver: this screen is gone before the blink ends.
  if (characterSkinChangedUiSlot1)
    if (SharedManager* shared = SharedManager::Instance()) shared->StartRoutine(CharacterPreviewChanged());
}

::Engine::Routine Self::CharacterPreviewChanged() {
  // Hides the first figure for a tenth of a second in real time, so a changed time scale doesn't
  // stretch the blink. The body must not touch members of this screen, because it resumes after
  // the screen is gone.
  UICharactersSelector::SetHubFigureShown(0, false);
  co_await ::Engine::WaitForSecondsRealtime{0.1f};
  UICharactersSelector::SetHubFigureShown(0, true);
}

void Self::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, 0.35f, false);
  // The callback and the fallback branch share one lock. It is released when the hub's entrance
  // ends, or at once if there is no hub to animate; otherwise the back key would stay held.
  auto lock = std::make_shared<::Engine::LockToken>(std::move(closingLock_));
  // The whole hub comes back: its buttons, the full top bar and the side figures.
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  if (MainMenuTweens* hub = MainMenuTweens::Instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In, MainMenuTweens::Callback([lock] { lock->Release(); }));
  else
    lock->Release();
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(false, 0);
}

}  // namespace Quenthal
