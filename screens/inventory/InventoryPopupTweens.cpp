/*
 * Moves the parts of the inventory screen between an outer pose, where they are small or shifted
 * away, and their resting pose. Enabling the object sets the outer pose; TweenPopup then runs the
 * entrance or the exit, and the exit ends in the caller's callback or in the controller's
 * HidePopup. The main run, the ingot counter and the evolve-all button have separate tween
 * handles, and an old tween is killed before its handle is reused. The entrance also holds the
 * back key while an inventory tutorial is due and gives it back when the hints appear.
 */
#include "screens/inventory/InventoryPopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/MotionRows.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::SetLocalX;
using ::Engine::SetLocalY;
using ::Engine::SetLocalZ;
using ::Engine::Tweens;
using Remote = PMBindings::PM_RemoteParameters;

constexpr float kTimeIn = UIConstants::tweenTimeIn;
constexpr float kTimeOut = UIConstants::tweenTimeOut;
constexpr Ease kEaseIn = UIConstants::tweenEaseIn;
constexpr Ease kEaseOut = UIConstants::tweenEaseOut;

size_t AvailableClasses() { return CharactersManager::GetAvailableClasses(false).size(); }

// The first inventory tutorial: a chest opened, the first upgrade not done.
bool UpgradeTutorialOn() {
  auto& save = VARNSaveLoadManager::Instance();
  // ChestOpened has to be exactly 2. A save without these keys reads as 0 and false, so the
  // tutorial is off. The save is read on each call, so the answer can change between the start and
  // the end of an entrance.
  return save.GetIntFromCore("ChestOpened", 0) == 2 && !save.GetBoolFromCore("UpgradeDone", false);
}

bool NewItemTutorialOn() { return TutorialProgress::NewItemStep() == EnumTutorialNewItem::Unlocked; }

void SetActive(const ::Engine::Handle<::Engine::Transform>& t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

// Unlike SetActive above, this needs a non-null transform; the callers check first.
void SetScale(::Engine::Transform* t, float scale) { t->SetLocalScale({scale, scale, scale}); }

}  // namespace

// ---- Life cycle ------------------------------------------------------------------------------

void InventoryPopupTweens::Awake() {
  // A reference that is already set is kept; otherwise the controller is taken from the same
  // object.
  if (!inventoryPopupController) inventoryPopupController = GetComponent<InventoryPopupControllerNew>();
  if (::Engine::Sprite* icon = spriteSelectCharactersIcon.Get())
    grayscaleSelectCharactersIcon = icon->GetGameObject()->GetComponent<SpriteGrayscale>();
}

// Runs each time the object is enabled, so a new showing starts from the outer pose wherever the
// last one stopped.
void InventoryPopupTweens::OnEnable() { PrepareScreen(); }

InventoryPopupControllerNew* InventoryPopupTweens::Screen() const { return inventoryPopupController.Get(); }

// ---- The outer poses -------------------------------------------------------------------------

void InventoryPopupTweens::PrepareScreen() {
  // These stay off until InPopup switches them on. The evolve-all button is the exception:
  // InButtonEvolveAll brings it in, and only if an item is ready.
  for (const Anchor* part : {&buttonClose, &containerHeroAvatars, &containerHeroStatistics, &buttonEvolveAll,
                             &containerScrollItems})
    SetActive(*part, false);
  SetEquipmentSlotsActive(false);

  // The hero-selection button: offered with three classes to choose from,
  // or greyed while the hero-choice tutorial runs.
  bool yellow = true;
  // In this mode the number of classes decides alone: two hide the button, three show it, and it
  // stays yellow. Otherwise its active state is left as it is and only the colour follows the
  // tutorial.
  if (Remote::USE_ONLY_ONE_CHARACTER()) {
    SetActive(buttonSelectCharacters, AvailableClasses() >= 3);
  } else {
    yellow = TutorialProgress::NewCharactersStep() == EnumTutorialNewCharacters::Finished;
  }
  if (::Engine::Sprite* background = spriteSelectCharactersBackground.Get())
    background->SetSprite(yellow ? "buttonCircleYellow" : "buttonCircleGrey");
  if (SpriteGrayscale* grey = grayscaleSelectCharactersIcon.Get()) grey->SetGrayscaleAmount(yellow ? 0.0f : 1.0f);
  if (Label* label = labelSelectCharacters.Get()) {
    label->SetColor(yellow ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(yellow ? UIConstants::colorUIButtonYellowLabelOutline
                                  : UIConstants::colorUILabelOutlineDisabled);
  }

  // The entrance changes only y and scale here, so the x of 43 and the z of 0 set now are also the
  // resting values.
  if (::Engine::Transform* t = buttonClose.Get()) {
    t->SetLocalPosition({43, sPosButtonClose, 0});
    SetScale(t, ScaleOut);
  }
  if (::Engine::Transform* t = containerHeroAvatars.Get()) {
    SetLocalY(t, sPosContainerHeroAvatars);
    SetLocalZ(t, 0);
  }
  for (const Anchor* slot : {&containerHeroAvatar1, &containerHeroAvatar2, &containerHeroAvatar3})
    if (::Engine::Transform* t = slot->Get()) SetScale(t, ScaleOut);
  if (::Engine::Transform* t = containerHeroStatistics.Get()) SetLocalX(t, sPosContainerHeroStatistics);
  if (::Engine::Transform* t = buttonEvolveAll.Get()) {
    t->SetLocalPosition({0, PosButtonEvolveAllOut, DepthButtonEvolveAllOut});
    SetScale(t, ScaleOut);
  }
  // Only x is tweened later, so the y of -25 is already the final height.
  if (::Engine::Transform* t = containerEquipmentSlots.Get()) {
    SetLocalX(t, sPosContainerEquipmentSlots);
    SetLocalY(t, -25);
  }
  if (::Engine::Transform* t = containerScrollItems.Get()) SetLocalY(t, sPosContainerScrollItems);

  // The counter starts invisible. With a single available class TweenPopup skips
  // ShowCurrencyIngots, and it stays that way.
  if (::Engine::SlicedSprite* background = spriteBackgroundCurrencyIngots.Get()) background->SetAlpha(0);
  if (Label* label = labelCurrencyIngots.Get()) label->SetColor(label->Color().WithAlpha(0));
  if (::Engine::Sprite* icon = spriteIconCurrencyIngots.Get()) SetScale(icon->GetTransform(), 0);
}

void InventoryPopupTweens::SetEquipmentSlotsActive(bool active) const {
  for (const Object* slot : {&containerEquipmentSlotHelmet, &containerEquipmentSlotArmor,
                             &containerEquipmentSlotWeapon, &containerEquipmentSlotAdditionalGear})
    if (::Engine::GameObject* object = slot->Get()) object->SetActive(active);
}

// Leaves out the evolve-all button, which is switched by its own two tweens. Switching it on here
// would show it with nothing ready to evolve.
void InventoryPopupTweens::SetPartsActive(bool active) const {
  for (const Anchor* part : {&buttonClose, &containerHeroAvatars, &containerScrollItems, &containerHeroStatistics})
    SetActive(*part, active);
  SetEquipmentSlotsActive(active);
}

// ---- In and out ------------------------------------------------------------------------------

void InventoryPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In) {
    if (AvailableClasses() > 1) ShowCurrencyIngots();
    ::Engine::Handle<InventoryPopupTweens> self(this);
    // The entrance ends in this step of its own; the callback argument serves the exit. Both the
    // evolve-all button and the release of the entrance locks wait until the parts have arrived.
    InPopup(Callback([self] {
      InventoryPopupTweens* tweens = self.Get();
      if (!tweens) return;
      const SharedManager* shared = SharedManager::Instance();
      if (shared && shared->IsAnyItemRedyToEvolve()) tweens->InButtonEvolveAll();
      // The back-key levels the screen's request held through its entrance.
      tweens->ReleaseEntranceLocks();
    }));
    return;
  }
  if (direction != EnumTweenDirection::Out) return;
  // Only a button that is showing needs an exit. It runs beside the main run, whose callback does
  // not wait for it.
  if (::Engine::Transform* evolve = buttonEvolveAll.Get(); evolve && evolve->GetGameObject()->ActiveSelf())
    OutButtonEvolveAll();
  // InitiateHidePopup passes no callback, so the exit has to finish the close through HidePopup.
  // The controller's Hide passes one that hides the frame itself, and HidePopup, which also brings
  // the hub back in, must not run then.
  if (!callback) {
    // The close's own exit ends in the screen's hide.
    ::Engine::Handle<InventoryPopupControllerNew> screen(Screen());
    callback = Callback([screen] {
      if (InventoryPopupControllerNew* live = screen.Get()) live->HidePopup();
    });
  }
  OutPopup(std::move(callback));
}

void InventoryPopupTweens::InPopup(Callback callback) {
  // Entrance and exit share run_, so starting one stops the other before both can move the same
  // transforms.
  run_.Kill();
  // Taken before anything moves, so the back key is already held during the entrance.
  // SetTutorialElements gives it back.
  SetLockIfTutorial();
  SetPartsActive(true);
  isTweening = true;
  MotionRows rows;
  rows.MoveY(buttonClose.Get(), ePosButtonClose, kTimeIn, kEaseIn)
      .Scale(buttonClose.Get(), 1, kTimeIn, kEaseIn)
      .MoveY(containerScrollItems.Get(), ePosContainerScrollItems, kTimeIn, kEaseIn)
      .MoveY(containerHeroAvatars.Get(), ePosContainerHeroAvatars, kTimeIn, kEaseIn, DelayContainerHeroAvatars);
  for (const Anchor* slot : {&containerHeroAvatar1, &containerHeroAvatar2, &containerHeroAvatar3})
    rows.Scale(slot->Get(), 1, kTimeIn, kEaseIn);
  rows.MoveX(containerHeroStatistics.Get(), ePosContainerHeroStatistics, kTimeIn, kEaseOut,
             DelayContainerHeroStatistics)
      .MoveX(containerEquipmentSlots.Get(), ePosContainerEquipmentSlots, kTimeIn, kEaseOut);
  // Bound to this object: nothing of the run is left once it goes.
  ::Engine::Handle<InventoryPopupTweens> self(this);
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (InventoryPopupTweens* tweens = self.Get()) tweens->isTweening = false;
    callback.InvokeIfSet();
    // The handle is read a second time because the callback may have destroyed this object. The
    // hints come last, when the slots they point at are at rest.
    if (InventoryPopupTweens* tweens = self.Get()) tweens->SetTutorialElements();
  });
}

void InventoryPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  // An entrance cut short never reaches its hints.
  ReleaseTutorialLocks();
  // Same condition as for showing the counter, so it is faded out only where it could have been
  // faded in.
  if (AvailableClasses() > 1) HideCurrencyIngots();
  isTweening = true;
  MotionRows rows;
  rows.MoveY(buttonClose.Get(), sPosButtonClose, kTimeOut, kEaseOut)
      .Scale(buttonClose.Get(), ScaleOut, kTimeOut, kEaseOut)
      .MoveY(containerHeroAvatars.Get(), sPosContainerHeroAvatars, kTimeOut, kEaseOut);
  for (const Anchor* slot : {&containerHeroAvatar1, &containerHeroAvatar2, &containerHeroAvatar3})
    rows.Scale(slot->Get(), ScaleOut, kTimeOut, kEaseOut);
  rows.MoveX(containerEquipmentSlots.Get(), sPosContainerEquipmentSlots, kTimeOut, kEaseOut)
      .MoveY(containerScrollItems.Get(), sPosContainerScrollItems, kTimeOut, kEaseOut)
      .MoveX(containerHeroStatistics.Get(), sPosContainerHeroStatistics, kTimeOut, kEaseOut);
  ::Engine::Handle<InventoryPopupTweens> self(this);
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    // The parts go off before the callback runs, so whatever it opens or hides finds them already
    // inactive. The callback sits outside this check and does not depend on the handle.
    if (InventoryPopupTweens* tweens = self.Get()) {
      tweens->isTweening = false;
      tweens->SetPartsActive(false);
    }
    callback.InvokeIfSet();
  });
}

// ---- The ingot counter -----------------------------------------------------------------------

void InventoryPopupTweens::ShowCurrencyIngots() {
  showIngots_.Kill();
  MotionRows rows;
  if (spriteBackgroundCurrencyIngots)
    rows.Join(SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackgroundCurrencyIngots.Get()), 1,
                               CurrencyIngotsSeconds)
                  .SetEase(Ease::InOutSine));
  if (labelCurrencyIngots)
    rows.Join(LabelAlphaTween(labelCurrencyIngots, 1, CurrencyIngotsSeconds).SetEase(Ease::InOutSine));
  // The icon starts at a set time within the sequence instead of being queued behind the two
  // fades.
  if (::Engine::Sprite* icon = spriteIconCurrencyIngots.Get())
    rows.Insert(CurrencyIngotsIconInsertAt,
                Tweens::Scale(icon->GetTransform(), 1, CurrencyIngotsSeconds).SetEase(Ease::OutBack));
  showIngots_ = rows.Sequence().SetId(ShowCurrencyIngotsId).SetUpdate(true).SetTarget(this);
}

void InventoryPopupTweens::HideCurrencyIngots() {
  // Both handles are stopped, since a fade-in still running would work against this fade-out.
  showIngots_.Kill();
  hideIngots_.Kill();
  MotionRows rows;
  if (spriteBackgroundCurrencyIngots)
    rows.Join(SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackgroundCurrencyIngots.Get()), 0,
                               CurrencyIngotsSeconds)
                  .SetEase(Ease::InOutSine));
  if (labelCurrencyIngots)
    rows.Join(LabelAlphaTween(labelCurrencyIngots, 0, CurrencyIngotsSeconds).SetEase(Ease::InOutSine));
  if (::Engine::Sprite* icon = spriteIconCurrencyIngots.Get())
    rows.Join(Tweens::Scale(icon->GetTransform(), 0, CurrencyIngotsIconHideSeconds).SetEase(Ease::OutQuad));
  hideIngots_ = rows.Sequence().SetUpdate(true).SetTarget(this);
}

// ---- The evolve-all button -------------------------------------------------------------------

void InventoryPopupTweens::InButtonEvolveAll() {
  ::Engine::Transform* t = buttonEvolveAll.Get();
  if (!t) return;
  // The handle is shared with OutButtonEvolveAll. Stopping an unfinished exit keeps its last step
  // from switching the button off after it has been shown again.
  evolveAll_.Kill();
  t->GetGameObject()->SetActive(true);
  ::Engine::Handle<::Engine::Transform> button(t);
  evolveAll_ = Tweens::NewSequence()
                   .Join(Tweens::LocalMoveY(t, PosButtonEvolveAllIn, kTimeIn).SetEase(kEaseIn))
                   .Join(Tweens::Scale(t, 1, kTimeIn).SetEase(kEaseIn))
                   .SetUpdate(true)
                   .SetTarget(this)
                   .OnComplete([button] {
                     // The button travels at its outer depth and takes z 0 only on arrival.
                     // OutButtonEvolveAll does the reverse and sets the outer depth before it
                     // moves.
                     if (button) SetLocalZ(button.Get(), 0);
                   });
}

void InventoryPopupTweens::OutButtonEvolveAll() {
  ::Engine::Transform* t = buttonEvolveAll.Get();
  if (!t) return;
  evolveAll_.Kill();
  SetLocalZ(t, DepthButtonEvolveAllOut);
  ::Engine::Handle<::Engine::Transform> button(t);
  // The move takes half of kTimeOut and the shrinking all of it, so the button reaches its outer
  // height first and goes on shrinking there. It is switched off after the longer of the two.
  evolveAll_ = Tweens::NewSequence()
                   .Join(Tweens::LocalMoveY(t, PosButtonEvolveAllOut, kTimeOut / 2).SetEase(kEaseOut))
                   .Join(Tweens::Scale(t, ScaleOut, kTimeOut).SetEase(kEaseOut))
                   .SetUpdate(true)
                   .SetTarget(this)
                   .OnComplete([button] {
                     if (button) button->GetGameObject()->SetActive(false);
                   });
}

// ---- The inventory tutorials -----------------------------------------------------------------

void InventoryPopupTweens::SetLockIfTutorial() {
  // Old holds are dropped first, so a repeated entrance does not pile them up. The two tutorials
  // are tested independently and may both hold the key at once, each with its own lock.
  ReleaseTutorialLocks();
  if (UpgradeTutorialOn()) upgradeTutorialLock_ = VARNBackButtonManager::Hold("inventory: upgrade tutorial");
  if (NewItemTutorialOn()) newItemTutorialLock_ = VARNBackButtonManager::Hold("inventory: new item tutorial");
}

void InventoryPopupTweens::SetTutorialElements() {
  MentorController* mentor = MentorController::Instance();
  const UITutorialElementsManager* elements = UITutorialElementsManager::Instance();
  // Does nothing when the manager or the element is absent, so a hint without a target is skipped
  // while the locks are still released.
  const auto point = [elements](EnumUITutorialElements id, EnumIndicatorSide side) {
    if (UITutorialElement* element = elements ? elements->Get(id) : nullptr)
      element->Activate(EnumIndicatorType::Hand, side, EnumIndicatorTweenType::Point, true, false, true, 0);
  };
  // The state is read again here, not remembered from SetLockIfTutorial, because it may have
  // changed during the entrance. The lock goes whether or not there is a mentor to speak.
  if (UpgradeTutorialOn()) {
    upgradeTutorialLock_.Release();
    if (mentor)
      mentor->Show(EnumTutorialStep::TutorialUpgradeInventoryPick, EnumMentorSide::Left, EnumMentorVisibility::Partial,
                   EnumSpeechBubblePosition::UpHigh, false, false);
    point(EnumUITutorialElements::inventoryWeaponSlot, EnumIndicatorSide::Bottom);
  }
  if (NewItemTutorialOn()) {
    newItemTutorialLock_.Release();
    constexpr const char* kKey = "ID_TUTORIAL_EQUIP_NEW_ITEM_INVENTORY";
    if (mentor)
      mentor->Show(VARNPopupManager::Localized(kKey), kKey, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                   EnumSpeechBubblePosition::UpHigh, true, false);
    point(EnumUITutorialElements::firstItemInInventory, EnumIndicatorSide::Top);
  }
  // A tutorial that ended during the entrance gives its level back too.
  ReleaseTutorialLocks();
}

// Also called when a lock is empty or was released just before, as at the end of
// SetTutorialElements, so Release has to accept being called twice.
void InventoryPopupTweens::ReleaseTutorialLocks() {
  upgradeTutorialLock_.Release();
  newItemTutorialLock_.Release();
}

}  // namespace Quenthal
