/*
 * Lets the player pick two heroes and swap their inventories for diamonds, then leads back to the
 * inventory. Each new pick updates the labels and isSwapPossible, and the button's look follows
 * from that flag. The first valid press on the button arms a confirmation and the second does the
 * swap, while a changed pick disarms it. Closing plays the exit animation, whose end calls
 * HidePopup, and the lock taken at the start of closing travels on with the request for the
 * inventory.
 */
#include "screens/heroes/SwapCharacterInventoryPopupController.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/PlayersDataController.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Self = SwapCharacterInventoryPopupController;

// Length of the popup's own hide, which starts after the exit animation of the content has ended.
constexpr float kHideSeconds = 0.35f;
constexpr const char* kWhite = "<color=#FFFFFFFF>";
constexpr const char* kRed = "<color=#EE0054FF>";
constexpr const char* kGold = "<color=#FCC24EFF>";
constexpr const char* kClose = "</color>";

// Read from the remote parameters at each call, while the price label is written only in Setup.
int32_t Price() { return PMBindings::PM_RemoteParameters::SWAP_INVENTORY_COST(); }

void SetActive(::Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Takes a component and switches the object it sits on. A handle that is empty or whose component
// is gone does nothing.
template <class T>
void SetActive(const ::Engine::Handle<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

void PaintLabel(const ::Engine::Handle<Self::Label>& label, ::Engine::Color color, ::Engine::Color outline) {
  if (auto* l = label.Get()) {
    l->SetColor(color);
    l->SetOutlineColor(outline);
  }
}

}  // namespace

// ---- The popup's motion ---------------------------------------------------------------------

void SwapCharacterInventoryPopupTweens::Awake() {
  // The controller must be known before the exit ends, since the exit's completion reaches
  // HidePopup through it.
  if (!popupController) popupController = GetComponent<SwapCharacterInventoryPopupController>();
  PrepareScreen();
}

void SwapCharacterInventoryPopupTweens::OnDestroy() { run_.Kill(); }

// Puts the popup in the state the entrance starts from: content inactive, moved away and shrunk,
// background fully transparent.
void SwapCharacterInventoryPopupTweens::PrepareScreen() {
  if (::Engine::Transform* content = containerContentMain.Get()) {
    content->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(content, sPosContentMain);
    content->SetLocalScale({ContentScaleHidden, ContentScaleHidden, 1});
  }
  if (auto* background = spriteBackground.Get()) background->SetAlpha(0);
}

// Any direction other than In plays the exit.
void SwapCharacterInventoryPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In)
    InPopup();
  else
    OutPopup();
}

// The fade takes tweenTimeIn in both directions, so an exit is over only when the longer of this
// time and tweenTimeOut has passed.
void SwapCharacterInventoryPopupTweens::TweenBackgroundAlpha(::Engine::Sequence& sequence, float alpha, bool inPopup) {
  if (!spriteBackground) return;
  ::Engine::Tween fade = SpriteAlphaTween(spriteBackground, alpha, UIConstants::tweenTimeIn).SetEase(Ease::InOutSine);
  if (inPopup)
    sequence.Join(fade);
  else
    sequence.Append(fade);
}

// Move and scale are joined, so the content grows while it travels and runs alongside the
// background fade. Without content only the fade plays.
void SwapCharacterInventoryPopupTweens::InContainerContentMain(::Engine::Sequence& sequence) {
  ::Engine::Transform* content = containerContentMain.Get();
  if (!content) return;
  sequence.Join(Tweens::LocalMoveY(content, ePosContentMain, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(content, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
}

void SwapCharacterInventoryPopupTweens::OutContainerContentMain(::Engine::Sequence& sequence) {
  ::Engine::Transform* content = containerContentMain.Get();
  if (!content) return;
  sequence
      .Join(Tweens::LocalMoveY(content, sPosContentMain, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(content, ContentScaleHidden, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
}

void SwapCharacterInventoryPopupTweens::InPopup() {
  run_.Kill();
  isTweening = true;
  // PrepareScreen and the exit both leave the content inactive, so it has to be switched on before
  // it moves.
  if (::Engine::Transform* content = containerContentMain.Get()) content->GetGameObject()->SetActive(true);
  run_ = Tweens::NewSequence();
  TweenBackgroundAlpha(run_, BackgroundAlphaShown, true);
  InContainerContentMain(run_);
  ::Engine::Handle<SwapCharacterInventoryPopupTweens> self(this);
  // The entrance locks are held until the run completes. The handle covers a popup destroyed
  // before that.
  run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (!self) return;
    self->isTweening = false;
    self->ReleaseEntranceLocks();
  });
}

void SwapCharacterInventoryPopupTweens::OutPopup() {
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  OutContainerContentMain(run_);
  // Passing true joins the fade to the content's motion; with false it would wait until the
  // content had left.
  TweenBackgroundAlpha(run_, 0, true);
  ::Engine::Handle<SwapCharacterInventoryPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (!self) return;
    self->isTweening = false;
    // The content goes inactive before HidePopup, so it's no longer drawn while the popup itself
    // hides.
    if (::Engine::Transform* content = self->containerContentMain.Get()) content->GetGameObject()->SetActive(false);
    if (SwapCharacterInventoryPopupController* screen = self->popupController.Get()) screen->HidePopup();
  });
}

// ---- The switch's preference ----------------------------------------------------------------

bool Self::isSwapEnchantsEnabled() { return ::Engine::PlayerPrefs::GetInt(SwapEnchantsKey, 0) != 0; }

// Kept in the player preferences as 1 or 0, so the choice outlasts the popup. The getter falls
// back to 0, which means the enchantments stay with the heroes until the player switches this on.
void Self::SetisSwapEnchantsEnabled(bool enabled) { ::Engine::PlayerPrefs::SetInt(SwapEnchantsKey, enabled ? 1 : 0); }

// ---- Set-up and bindings --------------------------------------------------------------------

std::string Self::ClassIconName(EnumClass characterClass) { return "iconClass" + std::string(EnumName(characterClass)); }

// Adds the instance ID of this object to the name, so killing a tween by its ID doesn't touch
// those of another popup. A name "x" on an object with ID 42 gives "x42".
std::string Self::SequenceId(const char* name) const {
  return std::string(name) + std::to_string(GetGameObject()->GetInstanceID());
}

void Self::Setup() {
  // Fills the popup with its opening state. SetIsSwapPossible has to come before SetSwapButton,
  // which only reads the flag that the first one sets.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get()) popup->AfterAddBackButtonAction = Action::Bind(this, &Self::SetupBack);
  const std::string select = kWhite + LocalText("ID_SELECT_HERO") + kClose;
  for (const auto* label : {&labelSelectedCharacterLeft, &labelSelectedCharacterRight})
    if (Label* l = label->Get()) l->SetTextDirectly(select);
  SetIsSwapPossible();
  SetSwapButton();
  ResetButtonEnchantConfirmationElements();
  for (const auto* label : {&labelSelectedCharacterPowerLeft, &labelSelectedCharacterPowerRight})
    if (Label* l = label->Get()) {
      // The text gets its key and an empty parameter here and stays hidden. OnCharacterChange
      // later fills in parameter 0 and shows the label.
      l->SetText("ID_POWER_X", std::string());
      l->GetGameObject()->SetActive(false);
    }
  if (Label* price = labelButtonSwapPrice.Get()) price->SetTextDirectly(std::to_string(Price()));
  if (auto* place = labelButtonSwapPricePosToTm.Get()) place->SetSpritePosition(false, true);
  // Writes the stored choice back unchanged; the calls are made for the label of the switch, which
  // they set to match.
  if (isSwapEnchantsEnabled())
    EnableEnchantsSwap();
  else
    DisableEnchantsSwap();
  ::Engine::Debug::Log(fmt::format("Swap: opened, {} diamonds, enchantments {}", Price(),
                                   isSwapEnchantsEnabled() ? "move with the items" : "stay with the heroes"));
}

// Connects or disconnects the three buttons and the two hero selectors, so OnEnable and OnDisable
// share one list and can't drift apart.
void Self::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&buttonSwap, &Self::TryToSwap},
      {&buttonToggleEnchants, &Self::ToggleEnchantsSwap},
      {&buttonClose, &Self::InitiateHidePopup}};
  ::Engine::BindClicks(this, buttons, bind);
  const std::pair<UISimpleCharacterSelectorController*, void (Self::*)()> sides[] = {
      {characterSelectorControllerLeft.Get(), &Self::OnCharacterChangeLeft},
      {characterSelectorControllerRight.Get(), &Self::OnCharacterChangeRight}};
  for (const auto& [selector, method] : sides) {
    if (!selector) continue;
    const auto handler = Action::Bind(this, method);
    // Removing first keeps one handler for each side even if Bind(true) runs twice; otherwise one
    // pick would be handled twice. When unbinding, the removal is all that happens.
    selector->OnCharacterChange.Remove(handler);
    if (bind) selector->OnCharacterChange.Add(handler);
  }
}

void Self::OnEnable() { Bind(true); }

void Self::OnDisable() { Bind(false); }

void Self::OnDestroy() {
  // The confirmation's sequences aren't kept in members, so they are found by ID. The pulse loops
  // without end and wouldn't stop by itself.
  Tweens::Kill(SequenceId(ConfirmationId));
  Tweens::Kill(SequenceId(ConfirmationAlphaId));
}

// ---- Picking --------------------------------------------------------------------------------

void Self::OnCharacterChangeLeft() { OnCharacterChange(true); }

void Self::OnCharacterChangeRight() { OnCharacterChange(false); }

// Updates the side that changed, then everything that depends on both sides. A missing selector
// counts as no pick.
void Self::OnCharacterChange(bool left) {
  const UISimpleCharacterSelectorController* selector =
      (left ? characterSelectorControllerLeft : characterSelectorControllerRight).Get();
  Label* name = (left ? labelSelectedCharacterLeft : labelSelectedCharacterRight).Get();
  Label* power = (left ? labelSelectedCharacterPowerLeft : labelSelectedCharacterPowerRight).Get();
  ::Engine::Sprite* icon = (left ? spriteClassIconLeft : spriteClassIconRight).Get();
  const EnumClass picked = selector ? selector->SelectedClass() : EnumClass::Count;
  if (picked != EnumClass::Count) {
    if (name) name->SetTextDirectly(kGold + CharactersManager::GetCharacterClassName(picked) + kClose);
    // Only the picture is chosen here. Whether the icons show is decided in SetIsSwapPossible,
    // which needs both picks.
    if (icon) icon->SetSprite(ClassIconName(picked));
    if (power) {
      // The format "N0" writes the power as a whole number with its digits grouped.
      power->SetParameter(0, ::Engine::FormatSingle(PlayersDataController::GetPower(picked), "N0"));
      power->GetGameObject()->SetActive(true);
    }
  } else {
    if (name) name->SetTextDirectly(LocalText("ID_SELECT_HERO"));
    if (power) power->GetGameObject()->SetActive(false);
  }
  // A confirmation belongs to the pair it was given for. Without this, an armed button would swap
  // the new pair on the next press without asking.
  if (isSwapButtonConfirmationActive) TweenButtonEnchantConfirmationToNormal();
  SetIsSwapPossible();
  SetSwapButton();
}

// Both sides need a pick and the picks must differ. Mage and nothing gives the white instruction,
// Mage and Mage the red warning, and Mage and Archer allows the swap and shows the arrows and both
// class icons.
void Self::SetIsSwapPossible() {
  const UISimpleCharacterSelectorController* left = characterSelectorControllerLeft.Get();
  const UISimpleCharacterSelectorController* right = characterSelectorControllerRight.Get();
  const EnumClass a = left ? left->SelectedClass() : EnumClass::Count;
  const EnumClass b = right ? right->SelectedClass() : EnumClass::Count;
  const bool both = a != EnumClass::Count && b != EnumClass::Count;
  isSwapPossible = both && a != b;
  // When the swap is possible neither branch runs, so the instruction keeps the text it had.
  if (both && a == b) {
    if (Label* instruction = labelInstruction.Get())
      instruction->SetTextDirectly(kRed + ::Engine::ToUpper(LocalText("ID_INV_SWAP_SAME_CLASS")) + kClose);
  } else if (!both) {
    if (Label* instruction = labelInstruction.Get())
      instruction->SetTextDirectly(kWhite + ::Engine::ToUpper(LocalText("ID_INV_SWAP_INSTR")) + kClose);
  }
  SetActive(containerArrows.Get(), isSwapPossible);
  SetActive(spriteClassIconLeft, isSwapPossible);
  SetActive(spriteClassIconRight, isSwapPossible);
}

void Self::SetSwapButton() {
  if (isSwapPossible)
    SetSwapButtonAsEnabled();
  else
    SetSwapButtonAsDisabled();
}

void Self::SetSwapButtonAsEnabled() {
  if (auto* bg = spriteButtonSwapBg.Get()) bg->SetSprite("buttonSlicedBigGreen");
  if (auto* icon = spriteButtonSwapCurrencyIcon.Get()) icon->SetSprite("iconCurrencyDiamond");
  PaintLabel(labelButtonSwapText, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
  PaintLabel(labelButtonSwapPrice, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
}

// Changes only the look. The button still takes presses, and TryToSwap answers them with a message
// saying what is missing.
void Self::SetSwapButtonAsDisabled() {
  if (auto* bg = spriteButtonSwapBg.Get()) bg->SetSprite("buttonSlicedBigBW");
  if (auto* icon = spriteButtonSwapCurrencyIcon.Get()) icon->SetSprite("iconCurrencyDiamondBW");
  PaintLabel(labelButtonSwapText, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
  PaintLabel(labelButtonSwapPrice, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
}

// ---- The swap button ------------------------------------------------------------------------

void Self::TryToSwap() {
  // Tells the player why nothing happens: the same hero on both sides, or a side without a pick.
  if (!isSwapPossible) {
    const UISimpleCharacterSelectorController* left = characterSelectorControllerLeft.Get();
    const UISimpleCharacterSelectorController* right = characterSelectorControllerRight.Get();
    const EnumClass a = left ? left->SelectedClass() : EnumClass::Count;
    const EnumClass b = right ? right->SelectedClass() : EnumClass::Count;
    // Two empty sides are equal as well, so the first one is tested against Count; that case asks
    // for a hero instead of complaining about the same class.
    const bool same = a != EnumClass::Count && a == b;
    SharedManager::ShowMessage(LocalText(same ? "ID_INV_SWAP_SAME_CLASS" : "ID_SELECT_HERO"), MessageSeconds);
    return;
  }
  const SharedManager* shared = SharedManager::Instance();
  // Having exactly the price is enough: at a price of 50, 50 diamonds pass and 49 don't. The test
  // runs on the arming press and again on the confirming one, so diamonds spent in between are
  // noticed.
  if (!shared || shared->Diamonds() < Price()) {
    SharedManager::ShowMessage(LocalText("ID_NO_DIAMONDS_AVAILABLE_TITLE"), MessageSeconds);
    return;
  }
  // The first press that gets this far only arms the button; the swap waits for a second press
  // with the same pair.
  if (isSwapButtonConfirmationActive)
    SwapInventory();
  else
    TweenButtonEnchantConfirmationToActive();
}

void Self::SwapInventory() {
  // Disarmed before anything else, so the button is back to normal even if the method returns
  // early below.
  TweenButtonEnchantConfirmationToNormal();
  UISimpleCharacterSelectorController* left = characterSelectorControllerLeft.Get();
  UISimpleCharacterSelectorController* right = characterSelectorControllerRight.Get();
  SharedManager* shared = SharedManager::Instance();
  if (!left || !right || !shared) return;
  // Both picks and the switch are read into locals up front, because the slots are deselected
  // further down.
  const EnumClass from = left->SelectedClass();
  const EnumClass to = right->SelectedClass();
  const bool withEnchantments = isSwapEnchantsEnabled();
  shared->SwapInventoryItems(from, to, withEnchantments);
  ExponeaManager::OnSwap(from, to, Price());
  ::Engine::Debug::Log(fmt::format("Swap: {} <-> {} for {} diamonds{}", EnumName(from), EnumName(to), Price(),
                                   withEnchantments ? ", enchantments moved" : ""));
  if (auto* slot = left->currentlySelectedSlot.Get()) slot->Deselect();
  if (auto* slot = right->currentlySelectedSlot.Get()) slot->Deselect();
  SharedManager::ShowMessage(LocalText("ID_SWAP_INVENTORY_SUCCESS"), MessageSeconds);
  // Does nothing while the back key is locked. The swap is done by then, and the popup stays open
  // with its button disarmed.
  InitiateHidePopup();
  // Reached whether or not the popup began to close, so the swapped items are marked for saving in
  // both cases.
  SharedManager::MarkCharacterSaveDirty();
}

// ---- The enchantment switch -----------------------------------------------------------------

void Self::ToggleEnchantsSwap() {
  // Decides by the stored preference and not by the label, then writes the opposite value and the
  // matching text.
  if (isSwapEnchantsEnabled())
    DisableEnchantsSwap();
  else
    EnableEnchantsSwap();
}

void Self::EnableEnchantsSwap() {
  SetisSwapEnchantsEnabled(true);
  if (Label* label = labelButtonToggleEnchants.Get()) label->SetText("ID_ENABLED");
}

void Self::DisableEnchantsSwap() {
  SetisSwapEnchantsEnabled(false);
  if (Label* label = labelButtonToggleEnchants.Get()) label->SetText("ID_DISABLED");
}

// ---- The confirmation -----------------------------------------------------------------------

void Self::PreparButtonEnchantConfirmationElements() {
  // Sets the starting state of the confirmation: pad at rest, text and mask active but
  // transparent. It also clears the armed flag, so whoever arms the button must set the flag after
  // this call.
  isSwapButtonConfirmationActive = false;
  if (auto* pad = spriteButtonSwapBgPad.Get()) {
    pad->GetGameObject()->SetActive(true);
    ::Engine::SetLocalY(pad->GetTransform(), PadRestY);
  }
  if (Label* text = labelTextSwapConfirmation.Get()) {
    text->GetGameObject()->SetActive(true);
    text->SetAlpha(0);
  }
  if (auto* mask = spriteButtonSwapMask.Get()) {
    mask->GetGameObject()->SetActive(true);
    mask->SetAlpha(0);
    ::Engine::SetLocalZ(mask->GetTransform(), MaskZ);
  }
}

// Only switches the three objects off. Their position and transparency are set anew by the
// preparation before the next use.
void Self::ResetButtonEnchantConfirmationElements() {
  SetActive(spriteButtonSwapBgPad, false);
  SetActive(labelTextSwapConfirmation, false);
  SetActive(spriteButtonSwapMask, false);
}

// Arms the button with two separate sequences: one raises the pad and shows the text once, the
// other keeps the mask pulsing until the button is disarmed or the popup destroyed.
void Self::TweenButtonEnchantConfirmationToActive() {
  PreparButtonEnchantConfirmationElements();
  isSwapButtonConfirmationActive = true;
  // A fall from an earlier disarming may still be running under this ID. Left alive, its
  // completion would switch off the pad, text and mask that were just prepared.
  Tweens::Kill(SequenceId(ConfirmationId));
  Tweens::Kill(SequenceId(ConfirmationAlphaId));
  ::Engine::Sequence rise = Tweens::NewSequence();
  if (auto* pad = spriteButtonSwapBgPad.Get())
    rise.Join(Tweens::LocalMoveY(pad->GetTransform(), PadArmedY, 0.2f).SetEase(Ease::OutQuart));
  if (labelTextSwapConfirmation) rise.Join(LabelAlphaTween(labelTextSwapConfirmation, 1, 0.1f).SetEase(Ease::InOutSine));
  rise.SetId(SequenceId(ConfirmationId)).SetUpdate(true).SetTarget(this);
  ::Engine::Sequence pulse = Tweens::NewSequence();
  if (spriteButtonSwapMask) {
    // One pulse takes 0.8 seconds, 0.4 up to the armed alpha and 0.4 back to zero, so it repeats
    // without a jump.
    pulse.Append(SpriteAlphaTween(spriteButtonSwapMask, MaskArmedAlpha, 0.4f).SetEase(Ease::InOutSine))
        .Append(SpriteAlphaTween(spriteButtonSwapMask, 0, 0.4f).SetEase(Ease::InOutSine));
  }
  pulse.SetLoops(-1).SetId(SequenceId(ConfirmationAlphaId)).SetUpdate(true).SetTarget(this);
}

// Disarms at once by the flag; the animation that follows is only for show, so a press during it
// counts as a first press again.
void Self::TweenButtonEnchantConfirmationToNormal() {
  isSwapButtonConfirmationActive = false;
  // The pulse has to stop first, since it would go on changing the mask's alpha against the fade
  // below.
  Tweens::Kill(SequenceId(ConfirmationAlphaId));
  Tweens::Kill(SequenceId(ConfirmationId));
  ::Engine::Sequence fall = Tweens::NewSequence();
  if (labelTextSwapConfirmation) fall.Append(LabelAlphaTween(labelTextSwapConfirmation, 0, 0.1f).SetEase(Ease::InOutSine));
  ::Engine::Sequence down = Tweens::NewSequence();
  if (auto* pad = spriteButtonSwapBgPad.Get())
    down.Join(Tweens::LocalMoveY(pad->GetTransform(), PadRestY, 0.2f).SetEase(Ease::OutQuart));
  if (spriteButtonSwapMask) down.Join(SpriteAlphaTween(spriteButtonSwapMask, 0, 0.1f));
  // The pad drops only after the text has faded: 0.1 seconds for the text, then 0.2 for the pad
  // with the mask fading beside it, 0.3 in all.
  fall.Append(down);
  ::Engine::Handle<Self> self(this);
  // Shares the ID of the rise, so a new arming can stop it. The elements are switched off only at
  // the end, when they have faded and come to rest.
  fall.SetId(SequenceId(ConfirmationId)).SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (self) self->ResetButtonEnchantConfirmationElements();
  });
}

// ---- Closing --------------------------------------------------------------------------------

void Self::SetupBack() { PopupController::AddBackActionOf(popupController.Get(), Action::Bind(this, &Self::InitiateHidePopup)); }

void Self::InitiateHidePopup() {
  // Tested before the popup takes its own lock, which also turns away further presses while the
  // exit plays.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // The level rides on to the inventory's request, which needs no
  // default-locking exemption.
  closeLock_ = VARNBackButtonManager::Hold("popup SwapCharacterInventory: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit animation calls HidePopup when it ends. Without tweens it's called directly, so the
  // lock taken above is still passed on or released.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// Hides the popup and asks for the inventory again, on the character slot it was last showing.
void Self::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, Ease::InBack, kHideSeconds, false);
  VARNPopupManager* popups = VARNPopupManager::Instance();
  const int32_t slot = InventoryPopupControllerNew::currentCharacterSlot;
  PlayerUIController* hero = nullptr;
  // The slot is checked against both ends of the list before it's used as an index. If it's
  // outside, or the entry is of another type, the hero stays null and the inventory is requested
  // with that.
  if (SharedManager* shared = SharedManager::Instance(); shared && slot >= 0 &&
                                                         static_cast<size_t>(slot) < shared->PlayerUI.size())
    hero = dynamic_cast<PlayerUIController*>(shared->PlayerUI[static_cast<size_t>(slot)].Get());
  // With no popup manager there is no inventory to take over the lock, so it's released here;
  // otherwise the back key would stay held.
  if (!popups) {
    closeLock_.Release();
    return;
  }
  // The inventory's entrance gives the closing level back.
  popups->QueueHolding(std::move(closeLock_), [&] { popups->ShowInventory(hero, slot); });
}

}  // namespace Quenthal
