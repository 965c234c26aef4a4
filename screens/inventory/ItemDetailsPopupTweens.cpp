/*
 * Moves the item details screen: it brings the panel in and out, plays the dimmed upgrade and
 * evolve sequences with their bursts and camera shakes, slides the options panel and pops up the
 * two mythic tooltips. The item, its icons and its stat rows belong to ItemDetailsPopupController
 * on the same object; callbacks look it up again through Screen() when they fire. PrepareScreen
 * sets the start pose that TweenPopup moves from, and PrepareEvolve stores the counts and cards
 * that EvolveItem later plays, so each has to run before its partner. The panel's entrance and
 * exit share popupRun_, while tooltips, options panel and dimmer are stopped by tween id.
 */
#include "screens/inventory/ItemDetailsPopupTweens.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/utils/TutorialProgress.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ScreenParts.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemStat.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using ::Engine::Vector3;
using Color = ::Engine::Color;
using Highlight = UITutorialElementsManager::Slot;
using Elements = UITutorialElementsManager;

using ScreenParts::Show;

template <class T>
::Engine::Transform* TransformOf(const ::Engine::Handle<T>& part) {
  T* p = part.Get();
  return p ? p->GetTransform() : nullptr;
}

void SetZ(::Engine::Transform* t, float z) {
  if (t) ::Engine::SetLocalZ(t, z);
}

// The object is switched on before Play, since a burst may be left inactive in the layout and
// would not be seen.
void PlayBurst(const ItemDetailsPopupTweens::Particles& particles) {
  if (::Engine::ParticleSystem* p = particles.Get()) {
    Show(p->GetGameObject(), true);
    p->Play();
  }
}

// A label tween to white, its alpha given (the text's colour goes, its outline stays).
::Engine::Tween LabelToWhite(const ::Engine::Handle<ItemDetailsPopupTweens::Label>& label, float alpha, float time) {
  // Getter and setter hold the handle, not the label, so a label that goes away during the tween
  // is read as clear and no longer written to.
  return Tweens::To([label] { return label ? label->Color() : Color::clear(); },
                    [label](Color c) {
                      if (label) label->SetColor(c);
                    },
                    Color::white().WithAlpha(alpha), time);
}

// The transform's local y, or a pause as long when it is missing.
::Engine::Tween MoveY(::Engine::Transform* t, float y, float time) {
  if (t) return Tweens::LocalMoveY(t, y, time);
  return Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, time);
}
::Engine::Tween ScaleTo(::Engine::Transform* t, float scale, float time) {
  if (t) return Tweens::Scale(t, scale, time);
  return Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, time);
}

void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, scale});
}

// Changes the alpha alone, so a part hidden this way fades back in with its own colour.
template <class T>
void KeepColourAlpha(const ::Engine::Handle<T>& part, float alpha) {
  if (T* p = part.Get()) p->SetAlpha(alpha);
}

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The hint's pointing hand: below the button, pointing, glowing, no lock.
void Point(Highlight slot) {
  if (UITutorialElement* element = Elements::Live(slot))
    element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false,
                      true, 0);
}

void HideMentor() {
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
}

// True in the frame a press begins, not while it is held. Of the touches just finger 0 counts, so
// a second finger on the screen does not trigger it.
bool PrimaryPointerPressed() {
  if (::Engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < ::Engine::Input::TouchCount(); ++i) {
    const ::Engine::Touch touch = ::Engine::Input::GetTouch(i);
    if (touch.fingerId == 0 && touch.phase == ::Engine::TouchPhase::Began) return true;
  }
  return false;
}

// One card stack's shake: rotation about z, then position (x = y).
struct StackShake {
  float rotation;
  int rotationVibrato;
  float rotationRandomness, position;
  int positionVibrato;
  float positionRandomness;
};
// Shake of the two card stacks for one starting card: `from` for the cards given up, `to` for the
// cards gained.
struct CardShake {
  const char* name;
  StackShake from, to;
};
// The name is the card picture of the rarity being evolved. Each row's second stack shakes as the
// next row's first, so a rarity moves the same on either side: Rare has rotation 0.5 and position
// 3 both times. No row starts from a higher rarity, and those cards do not shake.
constexpr CardShake kCardShakes[] = {
    {"cardsStackCommon", {0.25f, 2, 10, 0.7f, 10, 10}, {0.5f, 5, 30, 3, 10, 30}},
    {"cardsStackRare", {0.5f, 5, 30, 3, 10, 30}, {1, 8, 30, 6, 13, 30}},
    {"cardsStackEpic", {1, 8, 30, 6, 13, 30}, {2, 10, 30, 10, 15, 30}},
};
constexpr float kCardShakeTime = 1.5f;

}  // namespace

// Bundles one tooltip's parts, so that showing, hiding and resetting are written once for both
// tooltips. It is made for each call and thrown away afterwards; tweens that outlast the call must
// copy what they need.
struct ItemDetailsPopupTweens::Tooltip {
  Ref<::Engine::Transform> container;
  Ref<::Engine::Sprite> frame, inside, arrow;
  Ref<Label> desc;
  // Points at the owner's member flag, so a change made through the temporary bundle reaches the
  // object.
  bool* active;
  // Separate ids let a show stop a hide, and the other way round, without touching the other
  // tooltip.
  const char* showId;
  const char* hideId;
};

// The values are matched to the fields by position. Frame, inside and arrow are all sprites, so
// swapping two of them would still compile.
ItemDetailsPopupTweens::Tooltip ItemDetailsPopupTweens::SynergyTooltip() {
  return {containerTooltipMythicSynergy,
          spriteTooltipMythicSynergyBackgroundFrame,
          spriteTooltipMythicSynergyBackgroundInside,
          spriteTooltipMythicSynergyArrow,
          labelTooltipMythicSynergyDesc,
          &tooltipMythicSynergyActive,
          ShowMythicSynergyTooltipId,
          HideMythicSynergyTooltipId};
}

ItemDetailsPopupTweens::Tooltip ItemDetailsPopupTweens::BonusTooltip() {
  return {containerTooltipMythicBonus,
          spriteTooltipMythicBonusBackgroundFrame,
          spriteTooltipMythicBonusBackgroundInside,
          spriteTooltipMythicBonusArrow,
          labelTooltipMythicBonusDesc,
          &tooltipMythicBonusActive,
          ShowMythicBonusTooltipId,
          HideMythicBonusTooltipId};
}

// Can be null, so callers test it before use.
ItemDetailsPopupController* ItemDetailsPopupTweens::Screen() const {
  return GetComponent<ItemDetailsPopupController>();
}

// ---- Life --------------------------------------------------------------------------------

void ItemDetailsPopupTweens::OnEnable() {
  // Before the first PrepareScreen the buttons may not exist yet, so nothing is bound;
  // PrepareScreen then does it itself.
  if (prepared_) BindTooltipButtons(true);
}

void ItemDetailsPopupTweens::OnDisable() { BindTooltipButtons(false); }

void ItemDetailsPopupTweens::BindTooltipButtons(bool bind) {
  const ItemDetailsPopupController* screen = Screen();
  if (!screen) return;
  // The buttons belong to the controller but the handlers are methods of this class, so they are
  // bound here.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (ItemDetailsPopupTweens::*)()> buttons[] = {
      {&screen->buttonTooltipMythicSynergy, &ItemDetailsPopupTweens::TooltipMythicSynergyShow},
      {&screen->buttonTooltipMythicBonus, &ItemDetailsPopupTweens::TooltipMythicBonusShow},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

void ItemDetailsPopupTweens::Update() {
  // A press anywhere closes an open tooltip, its own button included. The flag stays set until the
  // hide has run its 0.25 seconds, so when that same tap arrives as a click within this time,
  // ShowTooltip ignores it and the tooltip does not spring back.
  if (!(tooltipMythicSynergyActive || tooltipMythicBonusActive) || !PrimaryPointerPressed()) return;
  if (tooltipMythicSynergyActive) TooltipMythicSynergyHide();
  if (tooltipMythicBonusActive) TooltipMythicBonusHide();
}

// ---- Preparation -------------------------------------------------------------------------

void ItemDetailsPopupTweens::PrepareScreen() {
  // OnEnable has already passed by without binding, so the first preparation makes up for it.
  // Setting prepared_ keeps later ones from binding again, and an inactive object leaves the
  // binding to its next OnEnable.
  if (!prepared_) {
    prepared_ = true;
    // The template's buttons exist by the first set-up.
    if (IsActiveAndEnabled()) BindTooltipButtons(true);
  }
  // Start pose of the entrance: hidden, at 0.7 scale and at the start height. OutPopup moves back
  // to the same height and scale.
  if (::Engine::Transform* t = containerItemDetails.Get()) {
    Show(t->GetGameObject(), false);
    SetScale(t, 0.7f);
    t->SetLocalPosition({0, sPosContainerItemDetails, 0});
  }
  const ItemDetailsPopupController* screen = Screen();
  // A kept screen opens with its panel closed, whatever the last item left.
  Tweens::Kill(ToggleMoreOptionsId);
  // Cleared by hand because a hide that was stopped halfway may not have reached the completion
  // that clears it.
  isActiveMoreOptions = false;
  if (screen) Show(screen->containerMoreOptions, false);
  // Without a controller the default background is used. Both backgrounds are set, since a kept
  // screen may show the other one.
  const bool red = screen && screen->currentDisplayType == ItemDetailsPopupController::DisplayType::Red;
  Show(spritBackgroundMoreOptionsDefault, !red);
  Show(spritBackgroundMoreOptionsRed, red);
  PrepareTooltips();
}

void ItemDetailsPopupTweens::PrepareTooltips() {
  for (const Tooltip& tip : {SynergyTooltip(), BonusTooltip()}) {
    // Stopped before the pose is set, or a running tween would write over the values below in the
    // next frame.
    Tweens::Kill(tip.showId);
    Tweens::Kill(tip.hideId);
    *tip.active = false;
    SetScale(tip.container.Get(), 0);
    KeepColourAlpha(tip.frame, 0);
    KeepColourAlpha(tip.inside, 0);
    KeepColourAlpha(tip.arrow, 0);
    KeepColourAlpha(tip.desc, 0);
  }
}

// Called by the controller whenever the evolve values are filled in, not just ahead of a flow. It
// must therefore leave the card stacks hidden and in their start pose.
void ItemDetailsPopupTweens::PrepareEvolve(int64_t valueFrom, int64_t valueTo, const std::string& spriteCardNameFrom,
                                           const std::string& spriteCardNameTo) {
  evolveValueFrom = valueFrom;
  evolveValueTo = valueTo;
  evolveCardNameFrom = spriteCardNameFrom;
  if (::Engine::Sprite* from = spriteEvolveCardsFrom.Get()) from->SetSprite(spriteCardNameFrom);
  if (::Engine::Sprite* to = spriteEvolveCardsTo.Get()) to->SetSprite(spriteCardNameTo);
  // Hides the stacks and puts them at their start height; the lines below add the clear alpha and
  // the scale that the flow starts from.
  FinishEvolveFlow();
  KeepColourAlpha(labelEvolveCardsFrom, 0);
  KeepColourAlpha(labelEvolveCardsTo, 0);
  KeepColourAlpha(spriteEvolveCardsFrom, 0);
  KeepColourAlpha(spriteEvolveCardsTo, 0);
  // The 0.7 is also the scale at which the stacks leave at the end of the flow.
  SetScale(containerEvolveCardsFrom.Get(), 0.7f);
  SetScale(containerEvolveCardsTo.Get(), 0.7f);
  if (Label* label = labelEvolveCardsFrom.Get()) label->SetTextDirectly("-" + std::to_string(valueFrom));
  if (Label* label = labelEvolveCardsTo.Get()) label->SetTextDirectly("+" + std::to_string(valueTo));
}

// ---- Entrance and exit -------------------------------------------------------------------

void ItemDetailsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  // Entering needs no tooltip work, as PrepareTooltips has closed both. Leaving first hides any
  // that are open, so they go with the panel.
  if (direction == EnumTweenDirection::In) return InPopup();
  if (tooltipMythicSynergyActive) TooltipMythicSynergyHide();
  if (tooltipMythicBonusActive) TooltipMythicBonusHide();
  OutPopup();
}

void ItemDetailsPopupTweens::TweenBackgroundAlpha(::Engine::Sequence& sequence,
                                                  const Ref<::Engine::SlicedSprite>& sprite, float alpha,
                                                  bool isInPopup, std::function<void()> onComplete) {
  sequence.SetId(BackgroundAlphaId);
  ::Engine::Tween fade = SpriteAlphaTween(sprite, alpha, 0.4f).SetEase(Ease::InOutSine);
  // Join starts the fade alongside what the sequence holds, Append after it. Both flows below pass
  // true, so their dimmer comes in from the start.
  if (isInPopup)
    sequence.Join(fade);
  else
    sequence.Append(fade);
  // Both flows hand over an empty callback and set their own completion afterwards.
  sequence.OnComplete(std::move(onComplete));
}

void ItemDetailsPopupTweens::InPopup() {
  // Entrance and exit move the same parts, so whichever starts stops the other.
  popupRun_.Kill();
  isTweening = true;
  ::Engine::Transform* t = containerItemDetails.Get();
  if (t) Show(t->GetGameObject(), true);
  ::Engine::Sequence in = Tweens::NewSequence();
  // Background, height and scale run together for 0.4 seconds; OutBack carries the panel slightly
  // past its goal before it settles.
  in.Join(SpriteAlphaTween(spriteBackground, BackgroundAlpha, 0.4f).SetEase(Ease::InOutSine));
  in.Join(MoveY(t, ePosContainerItemDetails, 0.4f).SetEase(Ease::OutBack));
  in.Join(ScaleTo(t, 1, 0.4f).SetEase(Ease::OutBack));
  // Added before completion, so a hint makes the entrance longer: InCompleted, and with it the
  // release of the back key, waits until the delay is over and the hint has been put up.
  AppendTutorialHint(in);
  in.OnComplete([this] { InCompleted(); });
  popupRun_ = in;
  popupRun_.SetUpdate(true).SetTarget(this);
}

void ItemDetailsPopupTweens::InCompleted() {
  // Cleared before the listeners are told, so they already see a screen at rest.
  isTweening = false;
  OnShowComplete.InvokeIfSet();
  // The back-key level the item icon's request held for the entrance.
  ReleaseEntranceLocks();
}

// Adds at most one hint, the first case that fits: first upgrade, then equipping a new item, then
// first evolve. Returns whether one was added.
bool ItemDetailsPopupTweens::AppendTutorialHint(::Engine::Sequence& in) {
  // The hints lead on from the inventory, so a screen opened elsewhere gets none.
  if (!InventoryPopupControllerNew::IsOpen()) return false;
  ItemDetailsPopupController* screen = Screen();
  const int32_t counter = Save().GetIntFromCore(ItemDetailsPopupController::ChestOpenedKey, 0);
  std::function<void()> atEnd;
  // Matches the case in SetupStatesAtSetup where the first upgrade is offered because the
  // inventory is open, so the hand points to an upgrade that is being taught.
  if (counter == 2 && !Save().GetBoolFromCore(ItemDetailsPopupController::UpgradeDoneKey, false)) {
    // The old pointer and mentor go at once, while the new ones come at the end of the entrance;
    // the two hints do not overlap.
    Elements::Deactivate(&UITutorialElementsManager::buttonWeaponSlotUpgrade);
    HideMentor();
    atEnd = [] {
      Point(&UITutorialElementsManager::buttonUpgradeItem);
      if (MentorController* m = MentorController::Instance())
        m->Show(EnumTutorialStep::TutorialUpgradeInventoryMove, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                EnumSpeechBubblePosition::UpHigh, true, false);
    };
  } else if (TutorialProgress::NewItemStep() == EnumTutorialNewItem::Unlocked) {
    // Takes down the pointer on the inventory's first item, the step that led here.
    Elements::Deactivate(&UITutorialElementsManager::firstItemInInventory);
    HideMentor();
    atEnd = [] {
      Point(&UITutorialElementsManager::buttonEquipItem);
      constexpr const char* kKey = "ID_TUTORIAL_EQUIP_NEW_ITEM_ITEMDETAILS";
      if (MentorController* m = MentorController::Instance())
        m->Show(VARNPopupManager::Localized(kKey), kKey, EnumMentorSide::Left, EnumMentorVisibility::Partial,
                EnumSpeechBubblePosition::Down, true, false);
    };
  } else if (screen && !Save().GetBoolFromCore("ItemEvolved", false) && screen->isActiveButtonEvolve) {
    // Where the item has an options panel, it is opened before the hand points to the evolve
    // button. This callback stands ahead of the delay, so the panel slides while the delay runs.
    if (screen->isAvailableMoreOptions) {
      Show(particleMoreOptionsTouchEffect, true);
      in.AppendCallback([this] {
        PlayBurst(particleMoreOptionsTouchEffect);
        ShowMoreOptions();
      });
    }
    // Copied out of the controller, so the callbacks below depend on the button's handle and not
    // on the controller still being there.
    const ::Engine::Handle<::Engine::UIItem> toggle = screen->buttonMoreOptionsToggle;
    atEnd = [toggle] {
      Point(&UITutorialElementsManager::buttonEvolveItem);
      // Keeps the player from closing the options panel while the hand points into it; the
      // callback given to the mentor turns the button on again.
      if (toggle) toggle->SetEnabled(false);
      constexpr const char* kKey = "ID_TUTORIAL_EVOLVE";
      if (MentorController* m = MentorController::Instance())
        m->Show(VARNPopupManager::Localized(kKey), kKey, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                EnumSpeechBubblePosition::UpHigh, true, false, [toggle] {
                  if (toggle) toggle->SetEnabled(true);
                });
    };
  }
  // With no hint nothing is appended, so the entrance ends after its own 0.4 seconds.
  if (!atEnd) return false;
  in.AppendInterval(TutorialHintDelay);
  in.AppendCallback(std::move(atEnd));
  return true;
}

void ItemDetailsPopupTweens::OutPopup() {
  popupRun_.Kill();
  isTweening = true;
  ::Engine::Transform* t = containerItemDetails.Get();
  ::Engine::Sequence out = Tweens::NewSequence();
  // The panel leaves in 0.3 seconds and the background in 0.4, so the completion that hides the
  // container comes when both are done.
  out.Join(MoveY(t, sPosContainerItemDetails, 0.3f).SetEase(Ease::OutQuad));
  out.Join(ScaleTo(t, 0.7f, 0.3f).SetEase(Ease::OutQuad));
  out.Join(SpriteAlphaTween(spriteBackground, 0, 0.4f).SetEase(Ease::InOutSine));
  // The screen's own close run hides the popup; this only puts the parts away.
  const Ref<::Engine::Transform> container = containerItemDetails;
  out.OnComplete([this, container] {
    isTweening = false;
    Show(container, false);
  });
  popupRun_ = out;
  popupRun_.SetUpdate(true).SetTarget(this);
}

// ---- Upgrade flow ------------------------------------------------------------------------

void ItemDetailsPopupTweens::UpgradeItem(Callback onComplete) {
  // Holds the back key from the first moment of the flow. The completion below does not release it
  // itself; the lock stays in flowLock_.
  flowLock_ = VARNBackButtonManager::Hold(std::string("Item details: ") + UpgradeFlowId);
  ItemDetailsPopupController* screen = Screen();
  // Starts from a hidden, clear dimmer even if an earlier fade was cut off.
  ResetUpgradeDimmer();
  if (screen) {
    // The icon goes to depth -7 and each row ready for the upgrade to -6, to stand apart from the
    // dimmed screen. The method does not move them back.
    SetZ(screen->containerItemIcon.Get(), -7);
    for (ItemStat* row : screen->CurrentRows())
      if (row && row->currentItemStatState == ItemStatState::UpgradeReady) SetZ(row->GetTransform(), -6);
    if (ItemIcon* icon = screen->itemIcon.Get()) icon->FadeOutIndicatorUp();
  }
  // Has to follow the reset above, which switched the dimmer off.
  Show(spriteUpgradeDimmer, true);
  ::Engine::Sequence flow = Tweens::NewSequence();
  flow.SetId(UpgradeFlowId);
  TweenBackgroundAlpha(flow, spriteUpgradeDimmer, DimmerAlpha, true, {});
  // Placed by time and not by order, so it fires during the steps around it. Controller and icon
  // are fetched again, as either may be gone by then.
  flow.InsertCallback(DepleteItemStatEffectsAt, [this] {
    ItemDetailsPopupController* s = Screen();
    ItemIcon* icon = s ? s->itemIcon.Get() : nullptr;
    if (icon) {
      // The strength of the shake follows the item's rarity.
      ShakeCamera(icon->itemRarity);
      icon->StartItemIconUpgradeEffects();
    }
    DepleteItemStatEffects();
  });
  // Appended steps count from the end of what is already placed: the dimmer stays for another 1.2
  // seconds, then clears in 0.4.
  flow.AppendInterval(1.2f);
  flow.Append(SpriteAlphaTween(spriteUpgradeDimmer, 0, 0.4f).SetEase(Ease::InOutSine));
  // The dimmer is put away before the caller is told, so whatever the caller does next starts on
  // an undimmed screen. An empty callback is allowed.
  flow.OnComplete([this, onComplete = std::move(onComplete)] {
    ResetUpgradeDimmer();
    onComplete.InvokeIfSet();
  });
  flow.SetUpdate(true).SetTarget(this);
}

void ItemDetailsPopupTweens::DepleteItemStatEffects() {
  const ItemDetailsPopupController* screen = Screen();
  if (!screen) return;
  // Rows that the upgrade does not touch are not in the ready state and are passed over.
  for (ItemStat* row : screen->CurrentRows())
    if (row && row->currentItemStatState == ItemStatState::UpgradeReady) row->EffectUpgradeToNormal();
}

// Works on the same ready rows as DepleteItemStatEffects, but puts them back with ResetState
// instead of starting the effect.
void ItemDetailsPopupTweens::FinishUpgradeFlow() {
  const ItemDetailsPopupController* screen = Screen();
  if (!screen) return;
  for (ItemStat* row : screen->CurrentRows())
    if (row && row->currentItemStatState == ItemStatState::UpgradeReady) row->ResetState();
}

void ItemDetailsPopupTweens::ResetUpgradeDimmer() {
  // Has to come before the colour is set, or a running fade would bring the dimmer's alpha back.
  Tweens::Kill(BackgroundAlphaId);
  if (::Engine::SlicedSprite* dimmer = spriteUpgradeDimmer.Get()) {
    Show(dimmer->GetGameObject(), false);
    // Clear black, so the next fade rises from nothing.
    dimmer->SetColor(Color(0, 0, 0, 0));
  }
}

// ---- Evolve flow -------------------------------------------------------------------------

void ItemDetailsPopupTweens::EvolveItem(Callback onComplete) {
  flowLock_ = VARNBackButtonManager::Hold(std::string("Item details: ") + EvolveFlowId);
  ItemDetailsPopupController* screen = Screen();
  ResetUpgradeDimmer();
  if (screen) SetZ(screen->containerItemIcon.Get(), -7);
  Show(spriteUpgradeDimmer, true);
  ::Engine::Transform* evolved = screen ? screen->containerItemIconEvolve.Get() : nullptr;
  ::Engine::Transform* cards = containerEvolveCards.Get();
  ::Engine::Transform* from = containerEvolveCardsFrom.Get();
  ::Engine::Transform* to = containerEvolveCardsTo.Get();

  ::Engine::Sequence flow = Tweens::NewSequence();
  flow.SetId(EvolveFlowId);
  TweenBackgroundAlpha(flow, spriteUpgradeDimmer, DimmerAlpha, true, {});
  // 0.4: the evolved icon to the middle, the card stacks in.
  constexpr float kIn = 0.4f;
  // The evolved icon is optional; without it the stacks and the dimmer still play.
  if (evolved) {
    flow.Insert(kIn, Tweens::LocalMoveX(evolved, 0, 0.4f).SetEase(Ease::OutBack));
    flow.Insert(kIn, Tweens::Scale(evolved, 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  // Both card stacks towards one look from `at`: pictures and counts fade, the stacks move and scale.
  const auto cardStacks = [&](float at, float alpha, float y, float scale, float time, Ease ease) {
    // Pictures and labels fade with a smooth curve of their own, while the moves use the caller's
    // curve, so the overshoot of OutBack does not reach the alpha.
    flow.Insert(at, SpriteAlphaTween(spriteEvolveCardsFrom, alpha, time).SetEase(Ease::InOutSine));
    flow.Insert(at, SpriteAlphaTween(spriteEvolveCardsTo, alpha, time).SetEase(Ease::InOutSine));
    flow.Insert(at, LabelToWhite(labelEvolveCardsFrom, alpha, time).SetEase(Ease::InOutSine));
    flow.Insert(at, LabelToWhite(labelEvolveCardsTo, alpha, time).SetEase(Ease::InOutSine));
    flow.Insert(at, MoveY(cards, y, time).SetEase(ease));
    flow.Insert(at, ScaleTo(from, scale, time).SetEase(ease));
    flow.Insert(at, ScaleTo(to, scale, time).SetEase(ease));
  };
  const Ref<::Engine::Transform> cardsRef = containerEvolveCards;
  // PrepareEvolve left the stacks' container switched off, so it is shown at the moment they begin
  // to fade in.
  flow.InsertCallback(kIn, [cardsRef] { Show(cardsRef, true); });
  // The stacks come in from 0.4 to 0.8, rest for 0.2 seconds and go out from 1.0 to 1.3, back to
  // the height and scale they came from.
  cardStacks(kIn, 1, ePosContainerEvolveCards, 1, 0.4f, Ease::OutBack);
  flow.InsertCallback(EvolveHelper1At, [this] { EvolveHelper1(); });
  // 1.0: the stacks out.
  cardStacks(1.0f, 0, sPosContainerEvolveCards, 0.7f, 0.3f, Ease::OutQuad);
  // The dimmer starts to clear a full second after this, which leaves room for the burst and
  // second shake that follow half a second in.
  flow.InsertCallback(EvolveHelper2At, [this] { EvolveHelper2(); });
  // 2.3: the dimmer away.
  flow.Insert(EvolveHelper2At + 1, SpriteAlphaTween(spriteUpgradeDimmer, 0, 0.4f).SetEase(Ease::InOutSine));
  // As in the upgrade flow, the dimmer is reset before the caller's callback runs.
  flow.OnComplete([this, onComplete = std::move(onComplete)] {
    ResetUpgradeDimmer();
    onComplete.InvokeIfSet();
  });
  flow.SetUpdate(true).SetTarget(this);
}

void ItemDetailsPopupTweens::EvolveHelper1() {
  // Uses the counts stored by PrepareEvolve. With 12 parts and a cost of 5, the old icon's
  // progress goes down by 10 while the evolved icon's goes up by 2.
  ItemDetailsPopupController* screen = Screen();
  if (!screen) return;
  ItemIcon* old = screen->itemIcon.Get();
  ItemIcon* evolved = screen->itemIconEvolve.Get();
  // Either icon may be missing, so each is handled by itself. The camera shake follows the evolved
  // rarity, not the old one.
  if (evolved) {
    SetZ(evolved->GetTransform(), -2);
    ShakeCamera(evolved->itemRarity);
  }
  if (old) {
    old->TweenScaleEvolveCardsOut();
    old->TweenEvolveChangeProgressValueBy(evolveValueFrom, false);
    old->ShakeItemIcon();
    old->TweenAlphaOuterGlow(true, true);
    // The burst of leaving cards takes the old rarity's colour set; the arriving cards below take
    // the evolved one's.
    ParticlesPlayEvolveCardsOut(old->itemRarity);
  }
  if (evolved) {
    evolved->TweenScaleEvolveCardsIn();
    evolved->TweenEvolveChangeProgressValueBy(evolveValueTo, true);
    evolved->ShakeItemIcon();
    evolved->TweenAlphaOuterGlow(true, true);
    ParticlesPlayEvolveCardsIn(evolved->itemRarity);
  }
}

void ItemDetailsPopupTweens::EvolveHelper2() {
  ItemDetailsPopupController* screen = Screen();
  ItemIcon* evolved = screen ? screen->itemIconEvolve.Get() : nullptr;
  // Without an evolved icon there is nothing to reveal, and the shake is left out with it.
  if (!evolved) return;
  evolved->FadeOutIndicatorUp();
  // Its mask calls the evolve burst and a second shake half a second later.
  evolved->TweenItemIconMask(true);
  ShakeCamera(evolved->itemRarity);
}

// Safe to repeat, as it just hides the stacks and sets their start position; PrepareEvolve calls
// it each time it runs.
void ItemDetailsPopupTweens::FinishEvolveFlow() {
  if (::Engine::Transform* cards = containerEvolveCards.Get()) {
    Show(cards->GetGameObject(), false);
    cards->SetLocalPosition({0, sPosContainerEvolveCards, -7});
  }
}

// ---- Particles and shakes ----------------------------------------------------------------

void ItemDetailsPopupTweens::ParticlesPlayUpgradeFlow() {
  PlayBurst(particleItemUpgrade1);
  PlayBurst(particleItemUpgrade2);
}

void ItemDetailsPopupTweens::ParticlesPlayEvolveFlow() {
  PlayBurst(particleEvolveDisappearSmoke);
  PlayBurst(particleEvolveExplodeLights);
  PlayBurst(particleEvolveExplodeGlow);
}

void ItemDetailsPopupTweens::ParticlesPlayEvolveCardsOut(EnumItemRarity rarity) {
  // Cards can leave from three rarities. Legendary and Mythic have no burst here and play nothing.
  switch (rarity) {
    case EnumItemRarity::Common: return PlayBurst(particleEvolveCardsOutCommon);
    case EnumItemRarity::Rare: return PlayBurst(particleEvolveCardsOutRare);
    case EnumItemRarity::Epic: return PlayBurst(particleEvolveCardsOutEpic);
    default: return;
  }
}

void ItemDetailsPopupTweens::ParticlesPlayEvolveCardsIn(EnumItemRarity rarity) {
  // Common plays nothing, as no item evolves into it. Legendary and Mythic share one burst.
  switch (rarity) {
    case EnumItemRarity::Rare: return PlayBurst(particleEvolveCardsInRare);
    case EnumItemRarity::Epic: return PlayBurst(particleEvolveCardsInEpic);
    case EnumItemRarity::Legendary:
    case EnumItemRarity::Mythic: return PlayBurst(particleEvolveCardsInLegendary);
    default: return;
  }
}

// Fills spec and returns true for a known rarity; otherwise spec stays as it was and the caller
// must not use it. No figure falls from one rarity to the next, and Mythic differs from Legendary
// in just two: 27 against 25 and 35 against 30.
bool ItemDetailsPopupTweens::ShakeOf(EnumItemRarity rarity, CameraShakeSpec& spec) {
  switch (rarity) {
    case EnumItemRarity::Common: spec = {0.4f, 2, 10, 30, 0.5f, 10, 15, 30, true}; return true;
    case EnumItemRarity::Rare: spec = {0.4f, 4, 15, 40, 0.5f, 15, 20, 35, true}; return true;
    case EnumItemRarity::Epic: spec = {0.4f, 6, 20, 45, 0.5f, 20, 25, 40, true}; return true;
    case EnumItemRarity::Legendary: spec = {0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true}; return true;
    case EnumItemRarity::Mythic: spec = {0.4f, 8, 25, 50, 0.5f, 27, 35, 45, true}; return true;
    default: return false;
  }
}

void ItemDetailsPopupTweens::FindCamera() {
  // The rest pose is taken once, before this class's first shake. Reading it again later could
  // catch the camera in the middle of a shake and make that the new rest.
  if (cameraFound_) return;
  // An assigned camera is kept; after that the main camera is tried, then the one that draws this
  // object's layer. If none is found, the next shake searches again.
  if (!camera) camera = ::Engine::Camera::Main();
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  if (::Engine::Camera* cam = camera.Get()) {
    cameraFound_ = true;
    cameraRest_ = {cam->GetTransform()->LocalPosition(), cam->GetTransform()->LocalEulerZ()};
  }
}

void ItemDetailsPopupTweens::ShakeCamera(EnumItemRarity itemRarity) {
  CameraShakeSpec spec{};
  // A rarity without a shake leaves the camera alone and does not look for it.
  if (!ShakeOf(itemRarity, spec)) return;
  FindCamera();
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // A shake starts from the rest pose, not from where the last one stands.
  cameraShake_.Kill();
  cam->GetTransform()->SetLocalPosition(cameraRest_.position);
  cam->GetTransform()->SetLocalEulerZ(cameraRest_.rotation);
  // Kept in a member so that the next shake can stop this one before it starts.
  cameraShake_ = ShakeCameraThenRest(*cam, spec, cameraRest_);
  cameraShake_.SetUpdate(true);
}

void ItemDetailsPopupTweens::ShakeCards(const std::string& cardNameFrom) {
  // Compares by picture name: "cardsStackRare" finds the second row, which shakes the stack given
  // up at position strength 3 and the gained one at 6. An unlisted name ends the method without a
  // shake.
  const auto found = std::find_if(std::begin(kCardShakes), std::end(kCardShakes),
                                  [&cardNameFrom](const CardShake& c) { return cardNameFrom == c.name; });
  if (found == std::end(kCardShakes)) return;
  ::Engine::Sequence shake = Tweens::NewSequence();
  const auto join = [&shake](::Engine::Transform* t, const StackShake& k) {
    if (!t) return;
    // Turns about z alone, so the flat cards do not tilt out of view.
    shake.Join(Tweens::ShakeRotation(t, kCardShakeTime, Vector3{0, 0, k.rotation}, k.rotationVibrato,
                                     k.rotationRandomness, true));
    // Equal strength in x and y and none in z, so the shake does not change the stacks' depth
    // order.
    shake.Join(Tweens::ShakePosition(t, kCardShakeTime, Vector3{k.position, k.position, 0}, k.positionVibrato,
                                     k.positionRandomness, true, true));
  };
  join(containerEvolveCardsFrom.Get(), found->from);
  join(containerEvolveCardsTo.Get(), found->to);
  // Both stacks' shakes are joined in one sequence, so they start and end together.
  shake.SetUpdate(true).SetTarget(this);
}

// ---- More options ------------------------------------------------------------------------

void ItemDetailsPopupTweens::ToggleMoreOptions() {
  // Taps during a slide are dropped; otherwise two tweens would pull the panel in opposite
  // directions.
  if (Tweens::IsTweening(ToggleMoreOptionsId)) return;
  if (isActiveMoreOptions)
    HideMoreOptions();
  else
    ShowMoreOptions();
}

void ItemDetailsPopupTweens::ShowMoreOptions() {
  // Tested again because the evolve hint calls this method directly, past the toggle.
  if (Tweens::IsTweening(ToggleMoreOptionsId)) return;
  ItemDetailsPopupController* screen = Screen();
  // Set as the slide out begins, while HideMoreOptions clears it when the slide back ends, so the
  // flag covers the whole time the panel can be seen.
  isActiveMoreOptions = true;
  if (screen) screen->RefreshMoreOptionsLabel(true);
  ::Engine::Transform* panel = screen ? screen->containerMoreOptions.Get() : nullptr;
  if (!panel) return;
  // The panel travels at depth 5.1 and takes -0.01 once it has arrived, so its depth does not
  // change while it moves.
  panel->SetLocalPosition({0, sPosContainerMoreOptions, 5.1f});
  Show(panel->GetGameObject(), true);
  // The completion holds a handle, so a panel destroyed during the slide is skipped.
  const Ref<::Engine::Transform> moved = panel;
  Tweens::LocalMoveY(panel, ePosContainerMoreOptions, MoreOptionsTime)
      .SetEase(Ease::OutBack)
      .SetId(ToggleMoreOptionsId)
      .SetUpdate(true)
      .OnComplete([moved] {
        if (moved) moved->SetLocalPosition({0, ePosContainerMoreOptions, -0.01f});
      });
}

void ItemDetailsPopupTweens::HideMoreOptions() {
  if (Tweens::IsTweening(ToggleMoreOptionsId)) return;
  ItemDetailsPopupController* screen = Screen();
  ::Engine::Transform* panel = screen ? screen->containerMoreOptions.Get() : nullptr;
  // With no panel there will be no slide and no completion, so flag and label are changed at once.
  if (!panel) {
    isActiveMoreOptions = false;
    if (screen) screen->RefreshMoreOptionsLabel(false);
    return;
  }
  // Back to the travelling depth before it moves, the reverse of the last step in ShowMoreOptions.
  panel->SetLocalPosition({0, ePosContainerMoreOptions, 5.1f});
  const Ref<::Engine::Transform> moved = panel;
  Tweens::LocalMoveY(panel, sPosContainerMoreOptions, MoreOptionsTime)
      .SetEase(Ease::InBack)
      .SetId(ToggleMoreOptionsId)
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([this, moved] {
        // Flag, panel and label change together when the panel is back in, so a tap cannot open it
        // again before then.
        isActiveMoreOptions = false;
        Show(moved, false);
        if (ItemDetailsPopupController* s = Screen()) s->RefreshMoreOptionsLabel(false);
      });
}

// ---- Mythic tooltips ---------------------------------------------------------------------

void ItemDetailsPopupTweens::TooltipMythicSynergyShow() { ShowTooltip(SynergyTooltip()); }
void ItemDetailsPopupTweens::TooltipMythicSynergyHide() { HideTooltip(SynergyTooltip()); }
void ItemDetailsPopupTweens::TooltipMythicBonusShow() { ShowTooltip(BonusTooltip()); }
void ItemDetailsPopupTweens::TooltipMythicBonusHide() { HideTooltip(BonusTooltip()); }

void ItemDetailsPopupTweens::ShowTooltip(const Tooltip& tip) {
  // The flag is cleared at the end of a hide, so a show asked for during the hide is ignored too.
  if (*tip.active) return;
  *tip.active = true;
  Tweens::Kill(tip.hideId);
  ::Engine::Transform* t = tip.container.Get();
  if (t) Show(t->GetGameObject(), true);
  ::Engine::Sequence show = Tweens::NewSequence();
  // Grows in 0.2 seconds with a slight overshoot; the frame fades for 0.25 and so decides when the
  // show is over.
  show.Join(ScaleTo(t, 1, 0.2f).SetEase(Ease::OutBack));
  show.Join(SpriteAlphaTween(tip.frame, 1, 0.25f).SetEase(Ease::InOutSine));
  show.Join(SpriteAlphaTween(tip.inside, 1, 0.2f).SetEase(Ease::InOutSine));
  show.Join(SpriteAlphaTween(tip.arrow, 1, 0.2f).SetEase(Ease::InOutSine));
  show.Join(LabelAlphaTween(tip.desc, 1, 0.2f).SetEase(Ease::InOutSine));
  show.SetId(tip.showId).SetUpdate(true).SetTarget(this);
}

void ItemDetailsPopupTweens::HideTooltip(const Tooltip& tip) {
  // Stops a show still running, so the two do not drive the same scale and alphas at once.
  Tweens::Kill(tip.showId);
  ::Engine::Transform* t = tip.container.Get();
  ::Engine::Sequence hide = Tweens::NewSequence();
  // Shrinks in 0.15 seconds, but the frame's 0.25 second fade sets the end, when the flag is
  // cleared.
  hide.Join(ScaleTo(t, 0, 0.15f).SetEase(Ease::InBack));
  hide.Join(SpriteAlphaTween(tip.frame, 0, 0.25f).SetEase(Ease::InOutSine));
  hide.Join(SpriteAlphaTween(tip.inside, 0, 0.2f).SetEase(Ease::InOutSine));
  hide.Join(SpriteAlphaTween(tip.arrow, 0, 0.2f).SetEase(Ease::InOutSine));
  hide.Join(LabelAlphaTween(tip.desc, 0, 0.2f).SetEase(Ease::InOutSine));
  // Copied out because the bundle passed in is a temporary and gone long before the hide ends. The
  // flag it points at is a member of this object and outlives the call.
  bool* active = tip.active;
  const Ref<::Engine::Transform> container = tip.container;
  hide.OnComplete([active, container] {
    *active = false;
    // Switching the container off follows the shrink, so the hide can be seen to its end;
    // ShowTooltip turns it on again.
    Show(container, false);
  });
  hide.SetId(tip.hideId).SetUpdate(true).SetTarget(this);
}

}  // namespace Quenthal
