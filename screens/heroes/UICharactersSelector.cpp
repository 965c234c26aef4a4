/*
 * Drives the hero carousel for two screens, hero selection and skins, which InSelection and
 * InSkins tell apart. SetStartingCharacter sets the opening hero and its slot; SetCharacterPreview
 * then puts the hero under view on the hub figure, and PreviewRoutine hides and shows the rig
 * around the swap. Buying a hero or a chosen skin takes two taps: one opens a confirmation, the
 * next pays, records the unlock and plays UnlockTween, which holds the back key and the input
 * until it ends. The buttons are dressed from state stored in the selected slot or skin button, so
 * that state must be refreshed first.
 */
#include "screens/heroes/UICharactersSelector.h"

#include <cstdlib>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/records/MenuHero.h"
#include "combat/records/PlayersDataController.h"
#include "config/PM_RemoteParameters.h"
#include "state/events/Event_Manager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "balance/utils/VARNExtensions.h"
#include "screens/events/Event_BonusesManager.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/UIHeroStatisticsController.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "screens/heroes/UISkinButton.h"
#include "screens/heroes/UISkinGroup.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/AvatarManager.h"
#include "state/SkinsManager.h"
#include "balance/utils/Converters.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/text/NumberFormat.h"
#include <fmt/format.h>

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;
using N = EnumTutorialNewCharacters;

// An empty handle is skipped, so optional parts of a screen may stay unwired. A GameObject is
// switched directly; a component is switched through the object it sits on, which takes everything
// else on that object with it.
template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (!component) return;
  if constexpr (std::is_same_v<T, ::Engine::GameObject>)
    component->SetActive(shown);
  else
    component->GetGameObject()->SetActive(shown);
}

// Null for an empty handle. SetLocalY and SetLocalZ accept that null, so their callers need no
// check of their own.
template <class T>
::Engine::Transform* TransformOf(const ::Engine::Handle<T>& component) {
  if (!component) return nullptr;
  return component->GetGameObject()->GetTransform();
}

// Takes channels from 0 to 255 and an alpha of 1. The float divisor matters: Rgb(255, 200, 92)
// gives about 1, 0.78 and 0.36, where integer division would leave 1, 0 and 0.
Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// In these three tutorial steps choosing a hero moves the tutorial on. SelectHero therefore
// accepts even the hero already selected, and FinishUnlock selects a new hero without another tap.
bool IsChoosingStep(N step) {
  return step == N::FirstCharacterChose || step == N::SecondCharacterChose || step == N::ThirdCharacterChose;
}

// Without a tutorial manager the answer is Finished, so the carousel behaves as it does after the
// tutorial.
N NewCharactersStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<N>(tutorial->currentTutorialNewCharacters) : N::Finished;
}

// The hub figure of a party slot. Null when there is no SharedManager, the index lies outside
// PlayerUI, or the owner is not a CharacterBase; every caller has to allow for that.
CharacterBase* Figure(int32_t index) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared || index < 0 || index >= static_cast<int32_t>(shared->PlayerUI.size())) return nullptr;
  return dynamic_cast<CharacterBase*>(shared->PlayerUI[static_cast<size_t>(index)].owner.Get());
}

// Switches only the rig's container. The figure's own object is left as it is, so its position and
// components stay reachable while the hero is out of sight.
void SetRigShown(CharacterBase* figure, bool shown) {
  if (figure)
    if (SkeletonController* rig = figure->Skeleton.Get())
      if (::Engine::GameObject* container = rig->Container.Get()) container->SetActive(shown);
}

void SetLabelAlpha(const ::Engine::Handle<UICharactersSelector::Label>& label, float alpha) {
  if (!label) return;
  label->SetAlpha(alpha);
}

// An empty label reads as alpha 0, which gives a fade on a missing label a defined start value.
float LabelAlpha(const ::Engine::Handle<UICharactersSelector::Label>& label) {
  if (!label) return 0;
  return label->Color().a;
}

::Engine::Tween LabelFade(const ::Engine::Handle<UICharactersSelector::Label>& label, float alpha, float seconds) {
  ::Engine::Handle<UICharactersSelector::Label> held = label;
  // The lambdas hold a copy of the handle, since the reference parameter is gone once this
  // function returns. Both go through the null check on each step, so a label destroyed in
  // mid-fade is passed over.
  return Tweens::To([held] { return LabelAlpha(held); }, [held](float a) { SetLabelAlpha(held, a); }, alpha, seconds)
      .SetTarget(label ? label->GetGameObject() : nullptr);
}

::Engine::Tween SpriteFade(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha, float seconds) {
  ::Engine::Handle<::Engine::Sprite> held = sprite;
  // Same scheme as LabelFade: a copied handle, checked at each read and each write.
  return Tweens::To([held] { return held ? held->GetColor().a : 0.f; },
                    [held](float a) {
                      if (held) held->SetAlpha(a);
                    },
                    alpha, seconds)
      .SetTarget(sprite ? sprite->GetGameObject() : nullptr);
}

// Reads the whole position and writes it back with a new y, so x and z keep the values set in the
// scene.
void SetLocalY(::Engine::Transform* t, float y) {
  if (!t) return;
  Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

// Changes depth alone. The confirmation masks use it to move in front of or behind their
// neighbours without shifting on screen.
void SetLocalZ(::Engine::Transform* t, float z) {
  if (!t) return;
  Vector3 p = t->LocalPosition();
  p.z = z;
  t->SetLocalPosition(p);
}

void PaintLabel(const ::Engine::Handle<UICharactersSelector::Label>& label, Color color, Color outline) {
  if (!label) return;
  label->SetColor(color);
  label->SetOutlineColor(outline);
}

}  // namespace

// ---- Tables ------------------------------------------------------------------

int32_t UICharactersSelector::RubiesPrice(EnumClass characterClass) {
  // Only Paladin and Shinobi have a rubies price. A negative configured value counts as 0: -5
  // becomes 0, so a purchase can never add rubies to the wallet.
  switch (characterClass) {
    case EnumClass::Paladin: return std::max(0, PluginManagerBinding::GetCostPaladinInRubies());
    case EnumClass::Shinobi: return std::max(0, PluginManagerBinding::GetCostShinobiInRubies());
    default: return 0;
  }
}

CameraShakeSpec UICharactersSelector::ShakeSpec(int32_t level, float duration) {
  // The position part outlasts the given duration by 0.1 s: a duration of 0.9 gives 1.0, and 0.25
  // gives 0.35. Level 1 has no case of its own and takes the mild default, as does any level
  // outside 2 to 4.
  const float positionTime = duration + 0.1f;
  switch (level) {
    case 2: return {duration, 4, 15, 40, positionTime, 15, 20, 35, true};
    case 3: return {duration, 6, 20, 45, positionTime, 20, 25, 40, true};
    case 4: return {duration, 8, 25, 50, positionTime, 25, 30, 45, true};
    default: return {duration, 0.5f, 5, 30, positionTime, 3, 10, 30, false};
  }
}

::Engine::MinMaxGradient UICharactersSelector::SwapGradient(EnumClass characterClass) {
  // Two colours for the swap particles of each class. Reaper shares Paladin's pair, and a value
  // without a row gets plain white, which leaves the particles untinted.
  switch (characterClass) {
    case EnumClass::WeaponShield: return {Rgb(255, 200, 92), Rgb(52, 214, 238)};
    case EnumClass::Spearman: return {Rgb(43, 138, 234), Rgb(248, 150, 45)};
    case EnumClass::Reaper:
    case EnumClass::Paladin: return {Rgb(253, 153, 24), Rgb(197, 14, 36)};
    case EnumClass::Assassin: return {Rgb(255, 13, 242), Rgb(241, 200, 175)};
    case EnumClass::Archer: return {Rgb(250, 202, 103), Rgb(154, 202, 34)};
    case EnumClass::Mage: return {Rgb(240, 50, 9), Rgb(255, 175, 10)};
    case EnumClass::Shinobi: return {Rgb(52, 214, 238), Rgb(43, 138, 234)};
    default: return {Color::white(), Color::white()};
  }
}

// ---- Life cycle --------------------------------------------------------------

void UICharactersSelector::Awake() {
  // The dimmer starts hidden; UnlockTween is what shows it and hides it again.
  Show(spriteDimmer, false);
  // A camera wired in the scene wins. Otherwise the main camera is taken, and only when there is
  // none, the camera that draws this object's layer.
  if (!camera) {
    ::Engine::Camera* found = ::Engine::Camera::Main();
    if (!found)
      found = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
    camera = ::Engine::Handle<::Engine::Camera>(found);
  }
}

void UICharactersSelector::OnEnable() {
  // Each screen binds its own buttons. The select and rubies buttons are bound only on the
  // selection screen, so the skins screen returns before them.
  if (InSkins()) BindSkinButtons(true);
  if (!InSelection()) return;
  if (auto* button = buttonSelect.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharactersSelector::SelectHero));
  if (auto* button = buttonRubies.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharactersSelector::UnlockByRubies));
}

void UICharactersSelector::OnDisable() {
  // Closed on a locked hero: the party's own hero stands there again.
  GiveFigureColourBack();
  // Remove is given a delegate built afresh from the same object and method. It has to match the
  // one added in OnEnable, so both places must name the same method.
  if (InSkins()) BindSkinButtons(false);
  if (auto* button = buttonSelect.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelector::SelectHero));
  if (auto* button = buttonRubies.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelector::UnlockByRubies));
}

void UICharactersSelector::OnDestroy() {
  // Ids end in this object's instance id, so these kills reach only the tweens of this carousel.
  // The blinks loop without end and would otherwise go on after the object is gone.
  Tweens::Kill(Id("UnlockConfirmationAlpha"));
  Tweens::Kill(Id("UnlockConfirmationAlpha_r"));
  Tweens::Kill(Id("UnlockConfirmation"));
  Tweens::Kill(Id("UnlockConfirmation_r"));
  for (const char* id : {"UnlockSkinVcDiamondsConfirmation", "UnlockSkinVcRubiesConfirmation",
                         "UnlockSkinVcDiamondsConfirmationAlpha", "UnlockSkinVcRubiesConfirmationAlpha"})
    Tweens::Kill(Id(id));
  // The unlock sequence is stopped before the figure is restored below, so none of its later steps
  // can move or darken the figure again.
  unlock_.Kill();
  shake_.Kill(true);
  // Gone mid-unlock: the hub figure stays behind the carousel, so it goes
  // back to its place and its own colours.
  if (CharacterBase* figure = frontFigure_.Get()) {
    // Tweens on the figure go first: a black-out still running would overwrite the colours set in
    // the next two lines.
    Tweens::Kill(figure->GetGameObject());
    figure->SetupBasicColorWhite();
    figure->BlackOutColor(0);
  }
  // Comes after the colours are restored, because PutFigureBack clears frontFigure_, which the
  // block above reads.
  PutFigureBack();
  // The unlock callbacks capture this and are wrapped by guard_, so the guard ends together with
  // the object they point to.
  guard_.End();
  // The back key and the input come back with the tokens.
  backKey_ = {};
  input_ = {};
}

void UICharactersSelector::GiveFigureColourBack() {
  // Fades the black-out to 0 in 0.1 s on the one figure PreviewRoutine darkened. With no such
  // figure nothing happens, so it can be called at any time and more than once.
  if (CharacterBase* figure = darkenedFigure_.Get()) figure->SetBlackOutColor(0, 0.1f, {}, true);
  darkenedFigure_ = {};
}

std::string UICharactersSelector::Id(const char* name) const {
  // Joins a tween name to the instance id, so "UnlockConfirmation" on an object with id 42 becomes
  // "UnlockConfirmation42". Two carousels can then run the same animation without stopping each
  // other's.
  return std::string(name) + std::to_string(GetGameObject()->GetInstanceID());
}

int32_t UICharactersSelector::CurrentCharacterSlot() const {
  // The skins screen works on the first party slot. On the selection screen the slot comes from a
  // static that the inventory screen also uses; a value outside 0 to 2, such as 3 or -1, falls
  // back to 0.
  if (!InSelection()) return 0;
  const int32_t slot = InventoryPopupControllerNew::currentCharacterSlot;
  return slot >= 0 && slot <= 2 ? slot : 0;
}

EnumCharacterState UICharactersSelector::SlotState() const {
  // No selected slot reads as Unselectable. That is not Locked, so PreviewRoutine leaves the
  // figure undarkened in that case.
  const UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  return slot ? slot->currentCharacterState : EnumCharacterState::Unselectable;
}

// Price shown on the select button and charged by SelectHero; both must take it from here so that
// they agree. Shared currency is priced by the event bonuses, other currencies by the slot. 0
// means the hero is free.
int64_t UICharactersSelector::SelectPrice() const {
  const UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  if (!slot) return 0;
  if (slot->currentUnlockCurrencyType == EnumCurrencyType::SharedCurrency)
    return Event_BonusesManager::GetCost(Enum_Bonus::Shinobi);
  return slot->unlockPrice;
}

// ---- Opening and preview -----------------------------------------------------

void UICharactersSelector::SetStartingCharacter(EnumClass characterClass) {
  // Opens the carousel on one hero, who becomes both the selected and the previewed one. It is
  // also called again when a random skin belongs to another hero.
  if (!KnownLocation()) return;
  currentlySelectedClass = characterClass;
  currentlyPreviewedClass = characterClass;
  const SharedManager* shared = SharedManager::Instance();
  // Index of the hero's figure in the party, read later by RefreshCharacterStatistics. It is 0 on
  // the skins screen.
  idOfCurrentlySelectedClassSlot = InSelection() && shared ? shared->GetPlayerIDByClass(characterClass) : 0;
  // Needs currentlyPreviewedClass set above, since the skill icons and texts are those of the hero
  // under view.
  if (auto* skills = charactersSelectionSkills.Get()) skills->SetSkills();
  for (const auto& handle : charactersSlots) {
    UICharactersSelectorSlot* slot = handle.Get();
    // Only the matching slot is marked. An earlier selection is not cleared here, so a caller that
    // switches heroes calls Deselect on the old slot first, as the random skin draw does.
    if (!slot || slot->currentClassInSlot != characterClass) continue;
    slot->isSelected = true;
    slot->MarkBackgroundAsSelected();
    currentlySelectedSlot = handle;
  }
  // Slots reread their state before any button is dressed: the code below decides from
  // currentCharacterState, not from CharactersManager.
  RefreshCharactersState();
  if (InSkins()) {
    // The skin rows are rebuilt for the new hero first, because SetSkinSelectionOptions reads the
    // row selected in the group.
    SkinsHeroChanged();
    SetSkinSelectionOptions();
  }
  if (!InSelection()) return;
  SetButtonSelectHero();
  // The screen opens with no confirmation in view. A pad left from an earlier visit is hidden at
  // once, without the closing animation SetButtonSelectHero would play.
  CloseConfirmationsAtOnce(true, true);
  if (auto* panel = heroStatistics.Get()) panel->PrepareDefaultDisplayMode();
  if (auto* screen = charactersSelectionController.Get()) screen->RefreshCharacterDescription(characterClass);
  RefreshCharacterStatistics();
  CheckForInPartyInconsistencies();
}

// Shows currentlyPreviewedClass on the hub figure of the party slot being edited. It does not
// change the party: only SelectHero does that.
void UICharactersSelector::SetCharacterPreview() {
  if (!KnownLocation()) return;
  // Stays raised until PreviewRoutine has waited twice, about 0.2 s.
  isCharacterPreviewBeingChanged = true;
  switch (CurrentCharacterSlot()) {
    case 1: CharactersManager::PreviewSecondCharacter(currentlyPreviewedClass); break;
    case 2: CharactersManager::PreviewThirdCharacter(currentlyPreviewedClass); break;
    default: CharactersManager::PreviewFirstCharacter(currentlyPreviewedClass); break;
  }
  // The figures are refreshed before the routine starts, so it finds the figure of the new
  // preview.
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  if (InSelection()) SetButtonSelectHero();
  if (InSkins()) SetSkinSelectionOptions();
  StartRoutine(PreviewRoutine());
}

::Engine::Routine UICharactersSelector::PreviewRoutine() {
  // Read once and kept across the waits, so the figure hidden at the start is also the one shown
  // at the end, even if the static slot changes in between.
  const int32_t index = CurrentCharacterSlot();
  CharacterBase* shown = Figure(index);
  // The rig is out of sight while the swap takes place: 0.1 s, then the particles, another 0.1 s,
  // then the rig again. The waits use real time and so do not stretch or stall with the game's
  // time scale.
  SetRigShown(shown, false);
  // The figure is not rebuilt for the hero under view, so it keeps its
  // colours between previews: darken it once, and give the colour back when
  // an owned hero comes into view, instead of darkening the dark again.
  if (SlotState() != EnumCharacterState::Locked) {
    GiveFigureColourBack();
  } else if (shown && darkenedFigure_.Get() != shown) {
    // At most one figure is dark at a time: an earlier one gets its colours back before
    // darkenedFigure_ is pointed at this one.
    GiveFigureColourBack();
    shown->SetBlackOutColor(0.4f, 0.1f, {}, true);
    darkenedFigure_ = shown;
  }
  co_await ::Engine::WaitForSecondsRealtime{0.1f};
  PlayParticlesCharacterSwap();
  co_await ::Engine::WaitForSecondsRealtime{0.1f};
  isCharacterPreviewBeingChanged = false;
  // With two or fewer classes available, the second or third figure is moved to its centre
  // position before the rig appears, so the move is not seen.
  if (CharactersManager::GetAvailableClasses(false).size() <= 2)
    if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) {
      if (index == 1) figures->SetCenterPositionPlayer2();
      if (index == 2) figures->SetCenterPositionPlayer3();
    }
  // Looked up again rather than reusing the pointer from before the waits, as the party's figure
  // may have been replaced meanwhile.
  SetRigShown(Figure(index), true);
  if (InSelection()) RefreshCharacterStatistics();
}

void UICharactersSelector::RefreshCharactersState() {
  // Each slot keeps its own copy of the hero's state. Call this after any change made through
  // CharactersManager, or the slots and the select button go on showing the old state.
  for (const auto& handle : charactersSlots)
    if (UICharactersSelectorSlot* slot = handle.Get()) slot->SetupCharacterState();
}

void UICharactersSelector::RefreshCharacterStatistics() {
  UIHeroStatisticsController* panel = heroStatistics.Get();
  // Uses the party index stored by SetStartingCharacter. With no panel or no figure at that index
  // the old numbers stay in place.
  const CharacterBase* figure = Figure(idOfCurrentlySelectedClassSlot);
  if (panel && figure) panel->ShowHeroStatistics(*figure);
}

// Settles slots that say InParty while no hub figure has that class. With Mage and Archer on the
// hub, a Spearman slot marked InParty goes back to unlocked, so the hero can be selected again.
void UICharactersSelector::CheckForInPartyInconsistencies() {
  std::vector<EnumClass> shown;
  if (const SharedManager* shared = SharedManager::Instance())
    for (const MenuHeroView& figure : shared->PlayerUI)
      if (figure) shown.push_back(figure->HeroClass());
  bool changed = false;
  for (const auto& handle : charactersSlots) {
    const UICharactersSelectorSlot* slot = handle.Get();
    if (!slot || slot->currentCharacterState != EnumCharacterState::InParty) continue;
    if (std::find(shown.begin(), shown.end(), slot->currentClassInSlot) != shown.end()) continue;
    CharactersManager::SetCharacterAsUnlocked(slot->currentClassInSlot, false, 0, false, "");
    changed = true;
  }
  // The slots still hold the old state after the loop, so they are refreshed once at the end, and
  // only if something changed.
  if (changed) RefreshCharactersState();
}

void UICharactersSelector::PlayParticlesCharacterSwap() {
  // The colour is set before Play, so the first particles already have the colours of the hero
  // under view.
  colorPsCharacterSwap = SwapGradient(currentlyPreviewedClass);
  for (const auto& handle : psCharacterSwap)
    if (::Engine::ParticleSystem* ps = handle.Get()) {
      ps->SetStartColor(colorPsCharacterSwap);
      ps->Play();
    }
}

// ---- Buttons -----------------------------------------------------------------

void UICharactersSelector::RubiesButtonOut() {
  ::Engine::Transform* rubies = TransformOf(buttonRubies);
  ::Engine::Transform* name = TransformOf(labelHeroName);
  // Sends the rubies button out of view and brings the hero name back to the same hidden height.
  // Harmless to repeat when the button is already out.
  const float out = UIConstants::tweenTimeOut;
  if (name) Tweens::LocalMoveY(name, HiddenY, out).SetUpdate(true);
  if (!rubies) return;
  ::Engine::Handle<::Engine::UIItem> held = buttonRubies;
  Tweens::LocalMoveY(rubies, HiddenY, out).SetUpdate(true);
  // The button is switched off only when the shrink has finished; doing it sooner would cut the
  // animation. The callback holds the button's handle and not this, so it does not depend on the
  // carousel.
  Tweens::Scale(rubies, Vector3{0.5f, 0.5f, 0.001f}, out).SetUpdate(true).OnComplete([held] { Show(held, false); });
}

// Closes without animation. The blink has to be killed too, as it loops for ever. The pads are not
// moved back: ToConfirmation puts them at PadNormalY before showing them.
void UICharactersSelector::CloseConfirmationsAtOnce(bool select, bool rubies) {
  if (select) {
    isCharacterUnlockConfirmation = false;
    Tweens::Kill(Id("UnlockConfirmationAlpha"));
    Show(spriteConfirmationPad, false);
    Show(labelConfirmation, false);
    Show(spriteConfirmationMask, false);
  }
  if (rubies) {
    isCharacterUnlockConfirmation_rubies = false;
    Tweens::Kill(Id("UnlockConfirmationAlpha_r"));
    Show(spriteConfirmationPad_r, false);
    Show(labelConfirmation_r, false);
    Show(spriteConfirmationMask_r, false);
  }
}

void UICharactersSelector::SetButtonSelectHero() {
  // Dresses the select button for the state stored in the selected slot. With no slot, or an
  // Unselectable one, the button keeps its last look.
  const UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  if (!slot) return;
  switch (slot->currentCharacterState) {
    case EnumCharacterState::Locked: {
      if (auto* background = spriteSelectBackground.Get()) background->SetSprite("buttonSlicedBigGreen");
      Show(labelSelect, false);
      const int64_t price = SelectPrice();
      // The price group and the free label exclude each other: exactly one of them is shown for a
      // locked hero.
      Show(unlockContent, price != 0);
      Show(labelUnlockForFree, price == 0);
      if (price != 0) {
        if (auto* label = labelPrice.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(price));
        // Gold and diamonds have their own icons, and any other currency gets the shared currency
        // icon.
        if (auto* icon = spriteCurrencyIcon.Get())
          icon->SetSprite(slot->currentUnlockCurrencyType == EnumCurrencyType::Gold       ? "iconCurrencyGold"
                          : slot->currentUnlockCurrencyType == EnumCurrencyType::Diamonds ? "iconCurrencyDiamond"
                                                                                          : "icon_shared_currency");
      }
      if (IsUnlockByRubies(slot->currentClassInSlot)) {
        if (auto* label = labelRubiesPrice.Get())
          label->SetTextDirectly(std::to_string(RubiesPrice(slot->currentClassInSlot)));
        // The button is switched on before its tweens start. The hero name rises with it to
        // HeroNameRaisedY, and RubiesButtonOut undoes both moves.
        Show(buttonRubies, true);
        const float in = UIConstants::tweenTimeIn;
        if (::Engine::Transform* rubies = TransformOf(buttonRubies)) {
          Tweens::LocalMoveY(rubies, RubiesButtonShownY, in).SetUpdate(true);
          Tweens::Scale(rubies, Vector3{1, 1, 1}, in).SetUpdate(true);
        }
        if (::Engine::Transform* name = TransformOf(labelHeroName))
          Tweens::LocalMoveY(name, HeroNameRaisedY, in).SetUpdate(true);
      } else {
        RubiesButtonOut();
      }
      // SetCharacterPreview comes through here for each new hero, so a confirmation opened for one
      // hero is closed and cannot pay for the next.
      if (isCharacterUnlockConfirmation) TweenCharacterUnlockToNormal();
      if (isCharacterUnlockConfirmation_rubies) TweenCharacterUnlockToNormal_Rubies();
      if (auto* place = labelPricePosToTm.Get()) place->SetSpritePosition(false, false);
      break;
    }
    case EnumCharacterState::Unlocked:
      if (auto* background = spriteSelectBackground.Get()) background->SetSprite("buttonSlicedBigYellow");
      Show(labelSelect, true);
      PaintLabel(labelSelect, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
      Show(unlockContent, false);
      Show(labelUnlockForFree, false);
      // Also ends an unlock: the pads left over from TweenCharacterUnlockToFullWhite disappear
      // here, and the rubies flag, still raised until now, is lowered.
      CloseConfirmationsAtOnce(true, true);
      RubiesButtonOut();
      break;
    case EnumCharacterState::InParty:
      if (auto* background = spriteSelectBackground.Get()) background->SetSprite("buttonSlicedBigBW");
      Show(labelSelect, true);
      // The hero already in the party gets the grey look. A tap has no effect either, as
      // SelectHero returns for this state.
      PaintLabel(labelSelect, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
      Show(unlockContent, false);
      Show(labelUnlockForFree, false);
      CloseConfirmationsAtOnce(isCharacterUnlockConfirmation, isCharacterUnlockConfirmation_rubies);
      RubiesButtonOut();
      break;
    case EnumCharacterState::Unselectable: break;
  }
}

// ---- Unlock and select -------------------------------------------------------

void UICharactersSelector::SelectHero() {
  // One button, two jobs: a locked hero is bought, an unlocked one joins the party. For a hero at
  // 500 gold, a player with 450 gets the no-gold popup; with 600 the first tap opens the
  // confirmation and the second leaves 100 and unlocks. The balance is checked on both taps.
  UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  if (!slot || !KnownLocation()) return;
  SharedManager* shared = SharedManager::Instance();
  // Read before anything changes and used for the whole call, so the tutorial moves on from the
  // step in which the tap was made.
  const N step = NewCharactersStep();
  if (slot->currentCharacterState == EnumCharacterState::Locked) {
    // Only one of the two confirmations stays open: a tap on this button closes the rubies one.
    if (isCharacterUnlockConfirmation_rubies) TweenCharacterUnlockToNormal_Rubies();
    const EnumCurrencyType currency = slot->currentUnlockCurrencyType;
    const int64_t price = SelectPrice();
    if (currency == EnumCurrencyType::SharedCurrency) {
      const int64_t balance = Event_Manager::sharedCurrency();
      if (balance < price) {
        if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
          // The popup names the missing amount, not the price: a price of 30 with 12 owned shows
          // 18.
          std::vector<std::string> missing{std::to_string(price - balance)};
          popups->ShowInformationPopup(VARNPopupManager::Localized("ID_NO_CRYSTALS_TITLE"), VARNPopupManager::LocalizedFormat("ID_NO_CRYSTALS_BODY", missing),
                                       VARNPopupManager::Localized("ID_OK"), {}, {}, {}, true);
        }
        return;
      }
    } else if (currency == EnumCurrencyType::Gold) {
      // A missing SharedManager counts as too little gold, which is why the payment below can use
      // shared without a check.
      if (!shared || shared->Gold() < static_cast<float>(price)) {
        GameUtils::ShowNoGoldPopup({}, {});
        return;
      }
    } else if (currency == EnumCurrencyType::Diamonds) {
      const int64_t diamonds = shared ? shared->Diamonds() : 0;
      if (diamonds < price) {
        GameUtils::ShowNoDiamondsPopup(
            price - diamonds,
            [] {
              if (VARNPopupManager* popups = VARNPopupManager::Instance())
                popups->ShowShop(EnumShopLocation::Popup, EnumShopStartingTab::Diamonds, EnumShopCause::Hud_coins,
                                 true, {}, {}, false);
            },
            {}, false);
        return;
      }
    } else {
      // A currency this button does not handle ends the tap before any confirmation or unlock.
      return;
    }
    // The tap that opens the confirmation pays nothing. A free hero needs the second tap as well.
    if (!isCharacterUnlockConfirmation) {
      TweenCharacterUnlockToConfirmation();
      return;
    }
    if (price > 0) {
      if (currency == EnumCurrencyType::SharedCurrency) {
        // The shared currency is kept by Event_Manager, outside the wallet in SharedManager, so
        // its counter on the top bar is updated by hand.
        Event_Manager::SetsharedCurrency(Event_Manager::sharedCurrency() - price);
        if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUDMinimalSharedCurrency();
      } else if (currency == EnumCurrencyType::Gold) {
        shared->SetGold(shared->Gold() - static_cast<float>(price), WalletSource, true);
      } else {
        // shared cannot be null here: without it the diamonds read as 0, and 0 is less than a
        // price above 0, so the tap ended at the popup.
        shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) - price, WalletSource, true);
      }
    }
    FinishUnlock();
    return;
  }
  // Past this line the hero is owned and not in the party; taps on InParty or Unselectable heroes
  // end here.
  if (slot->currentCharacterState != EnumCharacterState::Unlocked) return;
  // Choosing the current hero again changes nothing, except in a choosing step, where that very
  // tap has to move the tutorial on.
  if (currentlySelectedClass == currentlyPreviewedClass && !IsChoosingStep(step)) return;
  // Both classes are copied now because currentlySelectedClass is overwritten further down, while
  // the replaced hero is still needed for its state and for analytics.
  const EnumClass previous = currentlySelectedClass;
  const EnumClass chosen = currentlyPreviewedClass;
  // The replaced hero leaves the party only after the tutorial. During it the previous hero keeps
  // its state, as each choosing step adds a hero instead of replacing one. Count stands for no
  // hero.
  if (step == N::Finished && previous != EnumClass::Count)
    CharactersManager::SetCharacterAsUnlocked(previous, false, 0, false, UnlockSource);
  if (shared) shared->SetupEquipedItemsFromInventory(chosen);
  const float power = PlayersDataController::GetPower(chosen);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnCharSwitch(UnlockSource, std::string(EnumName(previous)), std::string(EnumName(chosen)), power, 0, 0,
                            "");
  currentlySelectedClass = chosen;
  PutInPartySlot(chosen, CurrentCharacterSlot());
  if (shared) shared->RefreshCharacters();
  // The order counts: the party changes first, then the figures, then the slots, and the button
  // last. The button reads the slot, which now says InParty, and turns grey.
  RefreshCharactersState();
  if (InSelection()) SetButtonSelectHero();
  AdvanceHeroChoice(step);
  if (auto* screen = charactersSelectionController.Get()) screen->InitiateHidePopup();
}

void UICharactersSelector::PutInPartySlot(EnumClass chosen, int32_t slot) {
  // Marks the hero as in the party and then writes it to the slot. Any slot other than 1 or 2
  // means the first hero.
  CharactersManager::SetCharacterAsInParty(chosen);
  switch (slot) {
    case 1: CharactersManager::ChangeSecondCharacter(chosen); break;
    case 2: CharactersManager::ChangeThirdCharacter(chosen); break;
    default: CharactersManager::ChangeFirstCharacter(chosen); break;
  }
}

void UICharactersSelector::SetHubFigureShown(int32_t slot, bool shown) { SetRigShown(Figure(slot), shown); }

void UICharactersSelector::AdvanceHeroChoice(N step) {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  // With the one-hero setting the Completed steps are skipped: FirstCharacterChose goes straight
  // to SecondCharacterChose and that one to ThirdCharacterChose, instead of to
  // FirstCharacterChoseCompleted and SecondCharacterChoseCompleted. Steps other than the three
  // choosing ones are left alone.
  const bool oneHero = PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER();
  switch (step) {
    case N::FirstCharacterChose:
      tutorial->SetTutorialNewCharacters(oneHero ? N::SecondCharacterChose : N::FirstCharacterChoseCompleted);
      break;
    case N::SecondCharacterChose:
      tutorial->SetTutorialNewCharacters(oneHero ? N::ThirdCharacterChose : N::SecondCharacterChoseCompleted);
      break;
    case N::ThirdCharacterChose: tutorial->SetTutorialNewCharacters(N::Finished); break;
    default: break;
  }
}

void UICharactersSelector::UnlockByRubies() {
  // Second way to buy Paladin or Shinobi, with the same two taps as SelectHero. At a price of 200
  // and a balance of 260, the first tap opens the confirmation and the second leaves 60.
  UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  if (!slot || !InSelection()) return;
  // Closes the select button's confirmation first, so that only one price is ever waiting for a
  // second tap.
  if (isCharacterUnlockConfirmation) TweenCharacterUnlockToNormal();
  const EnumClass hero = slot->currentClassInSlot;
  if (hero != EnumClass::Paladin && hero != EnumClass::Shinobi) return;
  // The rubies confirmation stays open through the unlock animation: an owned hero is never paid again.
  if (slot->currentCharacterState != EnumCharacterState::Locked) return;
  SharedManager* shared = SharedManager::Instance();
  const int32_t price = RubiesPrice(hero);
  const int32_t rubies = shared ? shared->Rubies() : 0;
  if (rubies < price) {
    GameUtils::ShowNoRubiesPopup(price - rubies, {}, {});
    return;
  }
  if (!isCharacterUnlockConfirmation_rubies) {
    TweenCharacterUnlockToConfirmation_Rubies();
    return;
  }
  shared->SetRubies(rubies - price, WalletSource, true);
  FinishUnlock();
}

void UICharactersSelector::FinishUnlock() {
  // Runs after payment. The unlock is recorded before the animation starts, so leaving during the
  // animation does not lose the hero.
  UnlockCharacter();
  const N step = NewCharactersStep();
  const EnumClass hero = currentlyPreviewedClass;
  if (IsChoosingStep(step)) {
    // In a choosing step the new hero is selected as soon as the animation ends. The slot is
    // Unlocked by then, so SelectHero takes its party half and does not charge again.
    UnlockTween(guard_.Wrap([this] { SelectHero(); }));
  } else {
    UnlockTween();
    CharactersManager::ActivateGamesWithBoost(hero);
  }
  if (auto* screen = charactersSelectionController.Get(); screen && InSelection()) screen->HideStoryModeButton();
}

void UICharactersSelector::UnlockCharacter() {
  UICharactersSelectorSlot* slot = currentlySelectedSlot.Get();
  if (!slot) return;
  CharactersManager::SetCharacterAsUnlocked(slot->currentClassInSlot, false, 0, slot->unlockPrice > 0, UnlockSource);
  // The slot rereads its state at once. SetButtonSelectHero at the end of the animation, and
  // SelectHero as the follow-up, both rely on finding it unlocked.
  slot->SetupCharacterState();
  CharactersManager::SaveCharacterInfo();
  // While the hero tutorial is not Finished, a full save is written as well as the character data.
  if (NewCharactersStep() != N::Finished) VARNSaveLoadManager::Instance().Save();
  if (auto* screen = charactersSelectionController.Get(); screen && InSelection()) screen->SetItemDropRate();
}

// ---- Unlock animation --------------------------------------------------------

void UICharactersSelector::MoveCharacterToFront() {
  // Brings the hub figure in front of the dimmer for the unlock and remembers where it stood;
  // PutFigureBack undoes this.
  CharacterBase* figure = Figure(CurrentCharacterSlot());
  if (!figure) return;
  ::Engine::Transform* t = figure->GetGameObject()->GetTransform();
  // A figure still in front from an unlock cut short keeps its first place.
  if (frontFigure_.Get() != figure) {
    // characterInitialPos has room for one figure only, so another figure still in front is
    // returned before its place is overwritten.
    PutFigureBack();
    characterInitialPos = t->Position();
  }
  frontFigure_ = ::Engine::Handle<CharacterBase>(figure);
  // Smaller z is nearer: the hero stands in front of the dimmer.
  t->SetPosition(Vector3{characterInitialPos.x, characterInitialPos.y, characterInitialPos.z - CharacterFrontDepth});
}

void UICharactersSelector::PutFigureBack() {
  // Does nothing when no figure is in front. The handle is cleared afterwards, so a second call
  // cannot move the figure again.
  if (CharacterBase* figure = frontFigure_.Get()) figure->GetGameObject()->GetTransform()->SetPosition(characterInitialPos);
  frontFigure_ = {};
}

void UICharactersSelector::ShakeCamera(int32_t level, float duration) {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  ::Engine::Transform* t = cam->GetGameObject()->GetTransform();
  // The running shake is stopped before the camera's pose is read below, because that pose is
  // handed over as the rest position to come back to.
  shake_.Kill();
  shake_ = ShakeCameraThenRest(*cam, ShakeSpec(level, duration), {t->LocalPosition(), t->LocalEulerZ()});
  shake_.SetUpdate(true);
}

void UICharactersSelector::UnlockTween(std::function<void()> followUp) {
  // Plays the unlock show for a hero or a skin. On an unknown location it returns at once and
  // followUp is not run.
  if (!KnownLocation()) return;
  // Both tokens are held until OnComplete clears them, or OnDestroy if the object goes first.
  // Meanwhile neither the back key nor a tap can interrupt the show.
  backKey_ = VARNBackButtonManager::Hold("UICharactersSelector unlock");
  input_ = SharedManager::HoldUiInputOff("UICharactersSelector unlock");
  // The waypoints are read as world positions now. Missing ones are skipped, and a side without
  // any gets no flight.
  std::array<std::vector<Vector3>, 2> paths;
  for (size_t side = 0; side < 2; ++side)
    for (const auto& waypoint : helixWaypoints[side])
      if (waypoint) paths[side].push_back(waypoint->GetTransform()->Position());
  if (auto* dimmer = spriteDimmer.Get()) {
    // Alpha goes to 0 before the dimmer is switched on, so it does not flash up at the alpha it
    // had before.
    dimmer->SetAlpha(0);
    dimmer->GetGameObject()->SetActive(true);
  }
  for (size_t side = 0; side < 2; ++side)
    if (::Engine::ParticleSystem* helix = psHelix[side].Get(); helix && !paths[side].empty())
      helix->GetGameObject()->GetTransform()->SetPosition(paths[side].front());

  const int32_t index = CurrentCharacterSlot();
  // A new unlock replaces one still running. The figure that one brought forward is dealt with in
  // MoveCharacterToFront.
  unlock_.Kill();
  unlock_ = Tweens::NewSequence();
  unlock_.SetUpdate(true);
  // The slot index is captured, so the closing step lights up the same party slot that this step
  // darkened.
  unlock_.AppendCallback(guard_.Wrap([this, index] {
    for (const auto& helix : psHelix)
      if (helix) helix->Play();
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(UnlockSound);
    MoveCharacterToFront();
    if (InSelection()) TweenCharacterUnlockToFullWhite();
    if (InSkins()) TweenSkinUnlockVcDiamondsToNormal();
    ShakeCamera(1, 0.9f);
    // The figure darkens to 0.9 over one second, as long as the helix flight, and lights up again
    // at the finish.
    if (CharacterBase* figure = Figure(index)) figure->SetBlackOutColor(0.9f, 1);
  }));
  unlock_.Append(SpriteFade(spriteDimmer, 0.85f, 0.7f).SetEase(Ease::InOutSine));
  for (size_t side = 0; side < 2; ++side) {
    ::Engine::ParticleSystem* helix = psHelix[side].Get();
    if (!helix || paths[side].empty()) continue;
    ::Engine::PathOptions options;
    options.resolution = 10;
    options.orient2D = true;
    // Inserted at 0, so the flight runs beside the dimmer's fade and not after it. It takes 1 s
    // against the 0.7 s of the fade.
    unlock_.Insert(0, Tweens::Path(helix->GetGameObject()->GetTransform(), paths[side], 1, options).SetEase(Ease::Linear));
  }
  // Adds 1 - 0.7 = 0.3 s, the difference between the flight and the fade. The max keeps the
  // interval from turning negative if the numbers are changed.
  unlock_.AppendInterval(std::max(0.f, 1.f - 0.7f));
  unlock_.AppendCallback(guard_.Wrap([this, index] {
    for (const auto& helix : psHelix)
      if (helix) helix->Stop();
    for (const auto& finish : psUnlockFinish)
      if (finish) finish->Play();
    ShakeCamera(3, 0.25f);
    if (CharacterBase* figure = Figure(index)) {
      // Takes the black-out from 0.9 back to 0 in 0.2 s, together with the finish particles and
      // the stronger shake.
      figure->SetBlackOutColor(0, 0.2f, {}, false, true);
      // The unlock ends on the figure's own colours.
      if (darkenedFigure_.Get() == figure) darkenedFigure_ = {};
      if (auto* player = dynamic_cast<PlayerController*>(figure)) player->PlayShowForceAnimation(true);
    }
  }));
  unlock_.Append(SpriteFade(spriteDimmer, 0, UIConstants::tweenTimeOut).SetEase(Ease::InOutSine));
  // followUp comes last, after the figure is back, the button is dressed and both tokens are
  // released. It may be SelectHero, which starts hiding the screen, so nothing of the unlock may
  // still be pending. It is moved into the callback because the parameter does not outlive this
  // call.
  unlock_.OnComplete(guard_.Wrap([this, followUp = std::move(followUp)] {
    PutFigureBack();
    if (InSelection()) SetButtonSelectHero();
    Show(spriteDimmer, false);
    backKey_ = {};
    input_ = {};
    if (followUp) followUp();
  }));
}

// ---- Confirmations -----------------------------------------------------------

UICharactersSelector::ConfirmationParts UICharactersSelector::SelectConfirmation() {
  // Bundles what differs between the two confirmations, so ToConfirmation and ToNormal are written
  // once. The flag has to refer to the member itself, as both functions write it through the
  // bundle.
  return {spriteConfirmationPad, labelConfirmation, spriteConfirmationMask, isCharacterUnlockConfirmation,
          "UnlockConfirmation", "UnlockConfirmationAlpha"};
}

UICharactersSelector::ConfirmationParts UICharactersSelector::RubiesConfirmation() {
  return {spriteConfirmationPad_r, labelConfirmation_r, spriteConfirmationMask_r,
          isCharacterUnlockConfirmation_rubies, "UnlockConfirmation_r", "UnlockConfirmationAlpha_r"};
}

void UICharactersSelector::ToConfirmation(const ConfirmationParts& parts) {
  // The raised flag is what turns the next tap into a payment. It goes up at once, not when the
  // animation ends.
  parts.flag = true;
  Show(parts.pad, true);
  Show(parts.label, true);
  Show(parts.mask, true);
  // The start pose is set in full: pad down, label and mask transparent. The parts may still be
  // where a cut-short animation or an unlock left them.
  SetLocalY(TransformOf(parts.pad), PadNormalY);
  SetLabelAlpha(parts.label, 0);
  if (auto* mask = parts.mask.Get()) mask->SetAlpha(0);
  // Puts the mask just in front again; TweenCharacterUnlockToFullWhite moves it to -6.1.
  SetLocalZ(TransformOf(parts.mask), -0.01f);
  // Open and close share this id. Killing a closing run that has not finished also drops its
  // OnComplete, which would hide the parts just shown.
  Tweens::Kill(Id(parts.sequenceId));
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(TransformOf(parts.pad), PadConfirmationY, 0.2f).SetEase(Ease::OutQuart))
      .Join(LabelFade(parts.label, 1, 0.1f).SetEase(Ease::InOutSine))
      .SetId(Id(parts.sequenceId))
      .SetUpdate(true);
  Tweens::Kill(Id(parts.blinkId));
  // The blink goes from 0 to 0.6 and back in 0.8 s and repeats without end. It has its own id so
  // that it can be stopped apart from the slide.
  Tweens::NewSequence()
      .Append(SpriteFade(parts.mask, 0.6f, 0.4f).SetEase(Ease::InOutSine))
      .Append(SpriteFade(parts.mask, 0, 0.4f).SetEase(Ease::InOutSine))
      .SetLoops(-1)
      .SetId(Id(parts.blinkId))
      .SetUpdate(true);
}

void UICharactersSelector::ToNormal(const ConfirmationParts& parts) {
  // Lowered first, so a tap during the closing animation opens the confirmation again and does not
  // pay.
  parts.flag = false;
  Tweens::Kill(Id(parts.blinkId));
  Tweens::Kill(Id(parts.sequenceId));
  // The callers pass a temporary bundle that is gone when OnComplete runs, so the handles are
  // copied for it.
  const ::Engine::Handle<::Engine::Sprite> pad = parts.pad, mask = parts.mask;
  const ::Engine::Handle<Label> label = parts.label;
  // The label fades for 0.1 s, then the pad slides back for 0.2 s while the mask fades. The parts
  // are hidden after 0.3 s, when the slide is over.
  Tweens::NewSequence()
      .Append(LabelFade(label, 0, 0.1f))
      .Append(Tweens::LocalMoveY(TransformOf(pad), PadNormalY, 0.2f).SetEase(Ease::OutQuart))
      .Join(SpriteFade(mask, 0, 0.1f))
      .SetId(Id(parts.sequenceId))
      .SetUpdate(true)
      .OnComplete([pad, label, mask] {
        Show(pad, false);
        Show(label, false);
        Show(mask, false);
      });
}

void UICharactersSelector::TweenCharacterUnlockToConfirmation() { ToConfirmation(SelectConfirmation()); }
void UICharactersSelector::TweenCharacterUnlockToConfirmation_Rubies() { ToConfirmation(RubiesConfirmation()); }
void UICharactersSelector::TweenCharacterUnlockToNormal() { ToNormal(SelectConfirmation()); }
void UICharactersSelector::TweenCharacterUnlockToNormal_Rubies() { ToNormal(RubiesConfirmation()); }

void UICharactersSelector::TweenCharacterUnlockToFullWhite() {
  // Both flags are read before the select one is lowered, because they decide at the end which
  // pads are animated.
  const bool selectOpen = isCharacterUnlockConfirmation;
  const bool rubiesOpen = isCharacterUnlockConfirmation_rubies;
  isCharacterUnlockConfirmation = false;
  Tweens::Kill(Id("UnlockConfirmationAlpha"));
  const auto whiten = [this](const ::Engine::Handle<::Engine::Sprite>& pad, const ::Engine::Handle<Label>& label,
                             const ::Engine::Handle<::Engine::Sprite>& mask, const char* id) {
    // Pulls the mask far forward while it brightens to 0.7 for the unlock. It is left lit:
    // SetButtonSelectHero hides it when the unlock ends, and ToConfirmation restores its depth.
    SetLocalZ(TransformOf(mask), -6.1f);
    Tweens::Kill(Id(id));
    Tweens::NewSequence()
        .Append(LabelFade(label, 0, 0.2f).SetEase(Ease::InOutSine))
        .Append(Tweens::LocalMoveY(TransformOf(pad), PadNormalY, 0.2f).SetEase(Ease::OutQuart))
        .Join(SpriteFade(mask, 0.7f, 0.7f).SetEase(Ease::InOutSine))
        .SetId(Id(id))
        .SetUpdate(true);
  };
  if (selectOpen) whiten(spriteConfirmationPad, labelConfirmation, spriteConfirmationMask, "UnlockConfirmation");
  if (rubiesOpen) whiten(spriteConfirmationPad_r, labelConfirmation_r, spriteConfirmationMask_r, "UnlockConfirmation_r");
}

// ---- The skins screen's side -------------------------------------------------

int32_t UICharactersSelector::RandomSkinPrice() { return PMBindings::PM_RemoteParameters::SKIN_RANDOM_RUBIES_PRICE(); }

void UICharactersSelector::BindSkinButtons(bool bind) {
  using D = ::Engine::Delegate<void()>;
  // One table serves both adding and removing, so a button added here is also unbound on disable.
  // Entries whose button is not wired are skipped.
  const std::pair<::Engine::UIItem*, D> buttons[] = {
      {buttonSelectSkin.Get(), D::Bind(this, &UICharactersSelector::TryToSelectSkin)},
      {skinDiamonds.button.Get(), D::Bind(this, &UICharactersSelector::TryToUnlockSkinVcDiamonds)},
      {skinRubies.button.Get(), D::Bind(this, &UICharactersSelector::TryToUnlockSkinVcRubies)},
      {buttonRandomSkin.Get(), D::Bind(this, &UICharactersSelector::TryToUnlockRandomSkinVcRubies)},
  };
  for (const auto& [button, action] : buttons) {
    if (!button) continue;
    if (bind)
      button->OnClick.Add(action);
    else
      button->OnClick.Remove(action);
  }
  SharedManager* shared = SharedManager::Instance();
  // The random skin button is set up again whenever the rubies balance changes.
  const D rubies = D::Bind(this, &UICharactersSelector::SetRandomSkinButton);
  if (shared) {
    if (bind)
      shared->OnRubiesChanged.Add(rubies);
    else
      shared->OnRubiesChanged.Remove(rubies);
  }
  // The sale labels are set only on enabling. Without a SkinsManager there is no sale, so skins is
  // valid wherever sale is true.
  if (!bind) return;
  const SkinsManager* skins = SkinsManager::Instance();
  const bool sale = skins && skins->saleStatus;
  Show(labelLimitedLaunchPrice, sale);
  Show(labelSaleEnd, sale);
  if (sale)
    if (auto* label = labelSaleEnd.Get()) label->SetParameter(0, skins->saleEndsOn);
}

void UICharactersSelector::SkinsHeroChanged() {
  if (auto* screen = skinsSelectionController.Get()) screen->SetCharacterName(currentlyPreviewedClass);
  if (auto* group = skinGroup.Get()) group->PopuplateScroll();
}

void UICharactersSelector::SetCharacterPreview(const ::Engine::JsonValue& record) {
  // Previews the hero from a given record instead of by class. It uses the first hero, matching
  // CurrentCharacterSlot, which is 0 outside the selection screen. The skin options are not
  // refreshed here.
  if (!KnownLocation()) return;
  isCharacterPreviewBeingChanged = true;
  CharactersManager::PreviewFirstCharacter(record);
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  StartRoutine(PreviewRoutine());
}

void UICharactersSelector::SetSkinSelectionOptions() {
  // Rebuilds the buying area for the skin row selected in the group. Everything is hidden first
  // and each branch shows only its own parts, so nothing remains from the previous skin. With no
  // row selected, default skin data is used.
  const UISkinGroup* group = skinGroup.Get();
  const UISkinButton* selected = group ? group->currentlySelectedSkinButton.Get() : nullptr;
  currentSkinData = selected ? selected->currentSkinData : UISkinData{};
  for (const auto& label : {labelUnlockMethod, labelHeroLocked, labelSkinPartsCaption, labelSkinPartsCount,
                            labelEventExplanation, labelEventProgress, labelSelectSkin})
    Show(label, false);
  Show(buttonSelectSkin, false);
  Show(skinDiamonds.button, false);
  Show(skinRubies.button, false);
  // A locked hero hides every way to get the skin, whatever the skin's own state, and shows only
  // the notice.
  if (SlotState() == EnumCharacterState::Locked) {
    Show(labelHeroLocked, true);
    ResetSkinUnlockVcMethods();
    return;
  }
  SetRandomSkinButton();
  const SkinsManager* skins = SkinsManager::Instance();
  const bool sale = skins && skins->saleStatus;
  switch (currentSkinData.skinState) {
    case EnumClassSkinState::InUse:
    case EnumClassSkinState::Unlocked: {
      // The skin in use and an owned one share a button: grey when worn, yellow when it can be put
      // on.
      const bool worn = currentSkinData.skinState == EnumClassSkinState::InUse;
      if (auto* background = spriteSelectSkinBackground.Get())
        background->SetSprite(worn ? "buttonSlicedBigBW" : "buttonSlicedBigYellow");
      PaintLabel(labelSelectSkin, worn ? UIConstants::colorUILabelDisabled : UIConstants::colorUIButtonYellowLabel,
                 worn ? UIConstants::colorUILabelOutlineDisabled : UIConstants::colorUIButtonYellowLabelOutline);
      Show(buttonSelectSkin, true);
      Show(labelSelectSkin, true);
      ResetSkinUnlockVcMethods();
      return;
    }
    case EnumClassSkinState::Locked: break;
    default: return;
  }
  switch (currentSkinData.skinType) {
    case EnumSkinType::Event:
      // The text key is built from the event id, so an eventId of 7 looks up "ID_SKIN_EVENT_7".
      // The progress below reads like "3/10".
      if (auto* label = labelEventExplanation.Get()) label->SetText("ID_SKIN_EVENT_" + std::to_string(currentSkinData.eventId));
      if (auto* label = labelEventProgress.Get())
        label->SetTextDirectly(std::to_string(currentSkinData.currentProgress) + "/" +
                               std::to_string(currentSkinData.totalProgress));
      Show(labelEventExplanation, true);
      Show(labelEventProgress, true);
      ResetSkinUnlockVcMethods();
      return;
    case EnumSkinType::Collectible:
      if (auto* label = labelSkinPartsCount.Get())
        label->SetTextDirectly(std::to_string(currentSkinData.currentProgress) + "/" +
                               std::to_string(currentSkinData.totalProgress));
      Show(labelSkinPartsCaption, true);
      Show(labelSkinPartsCount, true);
      ResetSkinUnlockVcMethods();
      return;
    // Only a locked, purchasable skin of an owned hero gets as far as the two buy buttons below.
    case EnumSkinType::Purchasable: break;
    default: return;
  }
  // One row for each currency. The price is the sale price during a sale, and normal is what the
  // old-price label shows then. Without a SkinsManager both are 0.
  const struct {
    SkinBuyButton& parts;
    int32_t price;
    int32_t normal;
    bool open;
  } buys[] = {
      {skinDiamonds, skins ? (sale ? skins->priceVcDiamondsSale : skins->priceVcDiamondsNormal) : 0,
       skins ? skins->priceVcDiamondsNormal : 0, isSkinUnlockVcDiamondsConfirmation},
      {skinRubies, skins ? (sale ? skins->priceVcRubiesSale : skins->priceVcRubiesNormal) : 0,
       skins ? skins->priceVcRubiesNormal : 0, isSkinUnlockVcRubiesConfirmation},
  };
  for (const auto& buy : buys) {
    if (auto* label = buy.parts.labelPrice.Get()) label->SetTextDirectly(::Engine::FormatInt32(buy.price, "N0"));
    if (auto* place = buy.parts.iconBesidePrice.Get()) place->SetSpritePosition(false, false);
    Show(buy.parts.containerSaleInfo, sale);
    if (sale)
      if (auto* label = buy.parts.labelOldPrice.Get()) label->SetTextDirectly(::Engine::FormatInt32(buy.normal, "N0"));
    // During a sale the price group sits at another height, to go with the sale info shown beside
    // it.
    if (::Engine::GameObject* main = buy.parts.containerMain.Get())
      SetLocalY(main->GetTransform(), sale ? SkinPriceGroupSaleY : SkinPriceGroupNormalY);
  }
  // An open confirmation is closed with its animation; otherwise the pad and mask are simply
  // hidden. Either way a newly selected skin needs its own first tap.
  if (isSkinUnlockVcDiamondsConfirmation)
    TweenSkinUnlockVcDiamondsToNormal();
  else
    for (const auto& hidden : {skinDiamonds.spritePad, skinDiamonds.spriteMask}) Show(hidden, false);
  if (!isSkinUnlockVcDiamondsConfirmation) Show(skinDiamonds.labelConfirmation, false);
  if (isSkinUnlockVcRubiesConfirmation)
    TweenSkinUnlockVcRubiesToNormal();
  else
    for (const auto& hidden : {skinRubies.spritePad, skinRubies.spriteMask}) Show(hidden, false);
  if (!isSkinUnlockVcRubiesConfirmation) Show(skinRubies.labelConfirmation, false);
  Show(labelUnlockMethod, true);
  Show(skinDiamonds.button, true);
  Show(skinRubies.button, true);
}

void UICharactersSelector::ResetSkinUnlockVcMethods() {
  // For the states that offer no buy buttons. It puts the method label back to its resting height
  // and size at once, lowers both flags and stops both blinks.
  if (Label* label = labelUnlockMethod.Get()) {
    SetLocalY(label->GetGameObject()->GetTransform(), UnlockMethodNormalY);
    label->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1});
  }
  isSkinUnlockVcDiamondsConfirmation = false;
  isSkinUnlockVcRubiesConfirmation = false;
  Tweens::Kill(Id("UnlockSkinVcDiamondsConfirmationAlpha"));
  Tweens::Kill(Id("UnlockSkinVcRubiesConfirmationAlpha"));
}

void UICharactersSelector::SetRandomSkinButton() {
  // The list is rebuilt from nothing each time and is what the random draw picks from: locked,
  // purchasable skins whose hero has a state above 0. Any reference into the old list is invalid
  // after this call.
  availableSkinsToUnlock.clear();
  if (SkinsManager* skins = SkinsManager::Instance())
    for (const UISkinData& row : skins->GetCharacterSkins())
      if (row.skinState == EnumClassSkinState::Locked && row.skinType == EnumSkinType::Purchasable &&
          CharactersManager::GetCharacterState(Converters::SkeletonToClass(row.skeleton)) > 0)
        availableSkinsToUnlock.push_back(row);
  if (auto* label = labelRandomSkinPrice.Get()) label->SetTextDirectly(std::to_string(RandomSkinPrice()));
  // The mask covers the button when no skin is left to draw.
  Show(spriteRandomSkinMask, availableSkinsToUnlock.empty());
}

void UICharactersSelector::TryToSelectSkin() {
  // Only an owned skin that is not worn can be put on, so a tap on the grey button does nothing.
  if (currentSkinData.skinState != EnumClassSkinState::Unlocked) return;
  if (UISkinGroup* group = skinGroup.Get())
    if (UISkinButton* selected = group->currentlySelectedSkinButton.Get()) selected->SetSkinAsInUse();
  SetSkinSelectionOptions();
}

void UICharactersSelector::TryToUnlockSkinVcDiamonds() { TryToUnlockSkin(EnumCurrencyType::Diamonds); }
void UICharactersSelector::TryToUnlockSkinVcRubies() { TryToUnlockSkin(EnumCurrencyType::Rubies); }

void UICharactersSelector::TryToUnlockSkin(EnumCurrencyType currency) {
  // Buys the selected skin with either currency, in two taps as for a hero. At a price of 300 and
  // a balance of 120 the popup names 180 as missing; with 400 the first tap opens the confirmation
  // and the second leaves 100.
  if (currentSkinData.skinState != EnumClassSkinState::Locked || currentSkinData.skinType != EnumSkinType::Purchasable)
    return;
  const bool diamonds = currency == EnumCurrencyType::Diamonds;
  // A tap on the other button only closes its confirmation.
  if (diamonds && isSkinUnlockVcRubiesConfirmation) {
    TweenSkinUnlockVcRubiesToNormal();
    return;
  }
  if (!diamonds && isSkinUnlockVcDiamondsConfirmation) {
    TweenSkinUnlockVcDiamondsToNormal();
    return;
  }
  const SkinsManager* skins = SkinsManager::Instance();
  if (!skins) return;
  const bool sale = skins->saleStatus;
  // Must follow the same sale rule as SetSkinSelectionOptions, so that the price charged is the
  // one on the button.
  const int32_t price = diamonds ? (sale ? skins->priceVcDiamondsSale : skins->priceVcDiamondsNormal)
                                 : (sale ? skins->priceVcRubiesSale : skins->priceVcRubiesNormal);
  SharedManager* shared = SharedManager::Instance();
  // Without a SharedManager the balance is 0, so any price above 0 ends at the popup.
  const int32_t balance = shared ? (diamonds ? shared->Diamonds() : shared->Rubies()) : 0;
  if (balance < price) {
    if (diamonds)
      GameUtils::ShowNoDiamondsPopup(
          price - balance,
          [] {
            if (VARNPopupManager* popups = VARNPopupManager::Instance())
              popups->ShowShop(EnumShopLocation::Popup, EnumShopStartingTab::Diamonds, EnumShopCause::Hud_gems, true,
                               {}, {}, false);
          },
          {}, false);
    else
      GameUtils::ShowNoRubiesPopup(
          price - balance,
          [] {
            if (VARNPopupManager* popups = VARNPopupManager::Instance())
              popups->ShowShop(EnumShopLocation::Popup, EnumShopStartingTab::Rubies, EnumShopCause::Hud_rubies, true,
                               {}, {}, false);
          },
          {});
    return;
  }
  if (diamonds && !isSkinUnlockVcDiamondsConfirmation) {
    TweenSkinUnlockVcDiamondsToConfirmation();
    return;
  }
  if (!diamonds && !isSkinUnlockVcRubiesConfirmation) {
    TweenSkinUnlockVcRubiesToConfirmation();
    return;
  }
  // A price below 1 is not sold: the tap ends here without a charge or an unlock.
  if (price < 1 || !shared) return;
  if (diamonds) {
    shared->SetDiamonds(static_cast<int64_t>(balance) - price, SkinWalletSource, true);
  } else {
    shared->SetRubies(balance - price, SkinWalletSource, true);
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      analytics->OnVirtualPayment("skin", price, "new_skin", 1, EnumCurrencyType::Rubies);
  }
  // UnlockSkin records and saves the purchase before the animation starts, so an animation cut
  // short does not lose a paid skin.
  UnlockSkin(price, currency);
  PlaySkinUnlock();
}

void UICharactersSelector::PlaySkinUnlock() {
  // Holds a handle instead of this, and checks it when the animation ends. Only then are the
  // options rebuilt, and the skin shows as owned.
  const ::Engine::Handle<UICharactersSelector> self(this);
  UnlockTween([self] {
    if (UICharactersSelector* carousel = self.Get()) carousel->SetSkinSelectionOptions();
  });
}

void UICharactersSelector::UnlockSkin(int32_t price, EnumCurrencyType currency) {
  // Skin ids start at 1 here while SetSkinState takes an index from 0, so skin 3 is passed as 2.
  // The avatar manager below gets the id unchanged.
  if (SkinsManager* skins = SkinsManager::Instance())
    skins->SetSkinState(currentlyPreviewedClass, EnumClassSkinState::Unlocked, currentSkinData.skinId - 1, price,
                        currency, false);
  if (AvatarManager* avatars = AvatarManager::Instance())
    avatars->UnlockFromPurchasableSkin(currentlyPreviewedClass, currentSkinData.skinId);
  currentSkinData.skinState = EnumClassSkinState::Unlocked;
  // The row has its own copy of the skin data. It must be updated as well, because
  // SetSkinSelectionOptions reads the row again and would otherwise offer the skin for sale once
  // more.
  if (UISkinGroup* group = skinGroup.Get())
    if (UISkinButton* selected = group->currentlySelectedSkinButton.Get()) {
      selected->currentSkinData.skinState = EnumClassSkinState::Unlocked;
      selected->DisableSpriteStatusLocked();
    }
  VARNSaveLoadManager::Instance().Save();
  ::Engine::Debug::Log(fmt::format("Skin bought: {} outfit {} for {} {}", EnumName(currentlyPreviewedClass),
                                   currentSkinData.skinId, price, EnumName(currency)));
}

void UICharactersSelector::TryToUnlockRandomSkinVcRubies() {
  // The price is read once and passed on to the popup text and both callbacks, so the amount shown
  // is also the amount charged.
  const int32_t price = RandomSkinPrice();
  SharedManager* shared = SharedManager::Instance();
  const int32_t rubies = shared ? shared->Rubies() : 0;
  if (rubies < price) {
    GameUtils::ShowNoRubiesPopup(
        price - rubies,
        [] {
          if (VARNPopupManager* popups = VARNPopupManager::Instance())
            popups->ShowShop(EnumShopLocation::Popup, EnumShopStartingTab::Rubies, EnumShopCause::Hud_rubies, true, {},
                             {}, false);
        },
        {});
    return;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // The popup may outlast the carousel, so the callbacks hold a handle and check it before use.
  const ::Engine::Handle<UICharactersSelector> self(this);
  popups->ShowRandomSkinPopup(
      availableSkinsToUnlock, std::to_string(price),
      [self, price] {
        UICharactersSelector* carousel = self.Get();
        // An empty list or a price below 1 draws nothing. unlockRandomSkin then stays down, and
        // the last callback charges nothing.
        if (!carousel || carousel->availableSkinsToUnlock.empty() || price < 1) return;
        const auto& list = carousel->availableSkinsToUnlock;
        // A copy, not a reference: SetStartingCharacter below rebuilds availableSkinsToUnlock and
        // would leave a reference dangling. The upper bound is the list's size, so five skins give
        // an index from 0 to 4.
        const UISkinData drawn = list[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int>(list.size())))];
        const EnumClass hero = Converters::SkeletonToClass(drawn.skeleton);
        // The draw covers all owned heroes. If the skin belongs to another one, the carousel moves
        // there first, because UnlockSkin writes to the hero under view.
        if (hero != carousel->currentlyPreviewedClass) {
          if (UICharactersSelectorSlot* slot = carousel->currentlySelectedSlot.Get()) slot->Deselect();
          carousel->SetStartingCharacter(hero);
        }
        // Selects the drawn skin's row, matched by both skeleton and id. UnlockSkin takes the id
        // from currentSkinData, so that has to be the drawn skin by the time of payment.
        if (UISkinGroup* group = carousel->skinGroup.Get())
          for (const auto& handle : group->skinsButtons)
            if (UISkinButton* row = handle.Get();
                row && row->currentSkinData.skeleton == drawn.skeleton && row->currentSkinData.skinId == drawn.skinId)
              row->Select();
        carousel->unlockRandomSkin = true;
      },
      {},
      [self, price] {
        UICharactersSelector* carousel = self.Get();
        if (!carousel || !carousel->unlockRandomSkin) return;
        // Lowered before the payment, so a second call of this callback neither charges nor
        // unlocks again.
        carousel->unlockRandomSkin = false;
        if (SharedManager* wallet = SharedManager::Instance())
          wallet->SetRubies(wallet->Rubies() - price, SkinWalletSource, true);
        if (ExponeaManager* analytics = ExponeaManager::Instance())
          analytics->OnVirtualPayment("skin", price, "new_random_skin", 1, EnumCurrencyType::Rubies);
        carousel->UnlockSkin(price, EnumCurrencyType::Rubies);
        carousel->PlaySkinUnlock();
      });
}

void UICharactersSelector::SkinBuyToConfirmation(SkinBuyButton& parts, bool& flag, const char* sequenceId,
                                                 const char* blinkId) {
  // Skin counterpart of ToConfirmation. It also moves and shrinks the unlock method label, which
  // both buy buttons share.
  flag = true;
  Show(parts.spritePad, true);
  Show(parts.labelConfirmation, true);
  Show(parts.spriteMask, true);
  SetLocalY(TransformOf(parts.spritePad), PadNormalY);
  SetLabelAlpha(parts.labelConfirmation, 0);
  if (auto* mask = parts.spriteMask.Get()) mask->SetAlpha(0);
  SetLocalZ(TransformOf(parts.spriteMask), 0.01f);
  ::Engine::Transform* method = TransformOf(labelUnlockMethod);
  // Stops a closing run still under way, together with its OnComplete, which would hide the parts
  // shown above.
  Tweens::Kill(Id(sequenceId));
  ::Engine::Sequence run = Tweens::NewSequence();
  run.Append(Tweens::LocalMoveY(TransformOf(parts.spritePad), PadConfirmationY, 0.2f).SetEase(Ease::OutQuart));
  // Joined to the pad's slide, so the label reaches 0.8 of its size in the same 0.2 s. Without the
  // label the rest still plays.
  if (method) {
    run.Join(Tweens::LocalMoveY(method, UnlockMethodConfirmationY, 0.2f).SetEase(Ease::OutQuart));
    run.Join(Tweens::Scale(method, Vector3{0.8f, 0.8f, 1}, 0.2f).SetEase(Ease::OutQuart));
  }
  run.Join(LabelFade(parts.labelConfirmation, 1, 0.1f).SetEase(Ease::InOutSine));
  run.SetId(Id(sequenceId)).SetUpdate(true);
  // The old blink goes before the new one starts, or two endless loops would drive the same mask.
  Tweens::Kill(Id(blinkId));
  Tweens::NewSequence()
      .Append(SpriteFade(parts.spriteMask, 0.6f, 0.4f).SetEase(Ease::InOutSine))
      .Append(SpriteFade(parts.spriteMask, 0, 0.4f).SetEase(Ease::InOutSine))
      .SetLoops(-1)
      .SetId(Id(blinkId))
      .SetUpdate(true);
}

void UICharactersSelector::SkinBuyToNormal(SkinBuyButton& parts, bool& flag, const char* sequenceId,
                                           const char* blinkId) {
  // Lowered at once, so a tap during the closing animation has to confirm again. Both the blink
  // and an opening slide are stopped before the way back starts.
  flag = false;
  Tweens::Kill(Id(blinkId));
  Tweens::Kill(Id(sequenceId));
  // The callback gets its own handles and does not capture this or parts, so it can finish without
  // the carousel.
  const ::Engine::Handle<::Engine::Sprite> pad = parts.spritePad, mask = parts.spriteMask;
  const ::Engine::Handle<Label> label = parts.labelConfirmation;
  ::Engine::Transform* method = TransformOf(labelUnlockMethod);
  ::Engine::Sequence run = Tweens::NewSequence();
  run.Append(LabelFade(label, 0, 0.1f));
  run.Append(Tweens::LocalMoveY(TransformOf(pad), PadNormalY, 0.2f).SetEase(Ease::OutQuart));
  // Returns the shared label to its resting height and full size along with the pad, undoing
  // SkinBuyToConfirmation.
  if (method) {
    run.Join(Tweens::LocalMoveY(method, UnlockMethodNormalY, 0.2f).SetEase(Ease::OutQuart));
    run.Join(Tweens::Scale(method, Vector3{1, 1, 1}, 0.2f).SetEase(Ease::OutQuart));
  }
  run.Join(SpriteFade(mask, 0, 0.1f));
  run.SetId(Id(sequenceId)).SetUpdate(true).OnComplete([pad, label, mask] {
    Show(pad, false);
    Show(label, false);
    Show(mask, false);
  });
}

void UICharactersSelector::TweenSkinUnlockVcDiamondsToConfirmation() {
  // These two ids have to be spelt as in the matching ToNormal call and in OnDestroy. With a
  // different spelling the blink would never be found and would go on looping.
  SkinBuyToConfirmation(skinDiamonds, isSkinUnlockVcDiamondsConfirmation, "UnlockSkinVcDiamondsConfirmation",
                        "UnlockSkinVcDiamondsConfirmationAlpha");
}

void UICharactersSelector::TweenSkinUnlockVcRubiesToConfirmation() {
  SkinBuyToConfirmation(skinRubies, isSkinUnlockVcRubiesConfirmation, "UnlockSkinVcRubiesConfirmation",
                        "UnlockSkinVcRubiesConfirmationAlpha");
}

void UICharactersSelector::TweenSkinUnlockVcDiamondsToNormal() {
  // UnlockTween also calls this on the skins screen, whether or not the confirmation is open. On a
  // closed one it just ends in the same resting pose.
  SkinBuyToNormal(skinDiamonds, isSkinUnlockVcDiamondsConfirmation, "UnlockSkinVcDiamondsConfirmation",
                  "UnlockSkinVcDiamondsConfirmationAlpha");
}

void UICharactersSelector::TweenSkinUnlockVcRubiesToNormal() {
  SkinBuyToNormal(skinRubies, isSkinUnlockVcRubiesConfirmation, "UnlockSkinVcRubiesConfirmation",
                  "UnlockSkinVcRubiesConfirmationAlpha");
}

}  // namespace Quenthal
