/*
 * Drives what the player sees around one party hero: the press indicator, the held-down stats
 * badge, the items badge and the floating stat texts. A press starts the hold timer, shows the
 * indicator and hides the items badge; Update opens the stats badge once the timer passes the
 * threshold, and the release undoes all of it. Hide tweens deactivate their object at the end, so
 * a new show first ends a hide that still runs. Floating labels travel from the free queue through
 * risingLabels_ and back, with one numbered entry per use.
 */
#include "screens/hub/UIMenuCharacterFeedback.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/fighters/CharacterBase.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/TransformAxes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/TutorialManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;
using Step = EnumTutorialNewCharacters;
using Handle = ::Engine::Handle<UIMenuCharacterFeedback>;

// Without a tutorial there is nothing left to wait for.
Step NewCharactersStep() {
  const auto* tutorial = TutorialManager::Instance();
  return tutorial ? tutorial->currentTutorialNewCharacters : Step::Finished;
}

// Without a localization service the text is empty.
std::string Localized(const char* key) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string();
}

void SetScale(::Engine::Transform* t, float scale) { t->SetLocalScale({scale, scale, scale}); }

using ::Engine::SetLocalY;

::Engine::Tween Alpha(Orvandel::Localization::TextMeshOutline* label, float end, float duration) {
  return LabelAlphaTween(label, end, duration).SetEase(::Engine::Ease::InOutSine);
}

}  // namespace

// Reads the party ids at each call, so a changed party shows in the next result.
EnumClass UIMenuCharacterFeedback::SlotClass() const {
  switch (characterSlotId) {
    case 1: return Converters::GetClassByIdInJSON(CharactersManager::firstCharacterID());
    case 2: return Converters::GetClassByIdInJSON(CharactersManager::secondCharacterID());
    case 3: return Converters::GetClassByIdInJSON(CharactersManager::thirdCharacterID());
    default: return EnumClass::Count;
  }
}

void UIMenuCharacterFeedback::Awake() {
  // A button assigned beforehand is kept; otherwise the UIItem on this same object serves.
  if (!buttonCharacter) buttonCharacter = GetGameObject()->GetComponent<::Engine::UIItem>();
  // The free queue is filled here and not in OnEnable: filling it at each enable would queue the
  // same label twice.
  for (const auto& label : listLabelsFloatingStatDifference) queueLabelsFloatingStat.push_back(label);
  // Kept as members so that OnDisable removes the very delegates that OnEnable added.
  downHandler_ = ::Engine::Delegate<void()>::Bind(this, &UIMenuCharacterFeedback::OnDownEditCharacter);
  releaseHandler_ = ::Engine::Delegate<void()>::Bind(this, &UIMenuCharacterFeedback::OnReleaseEditCharacter);
}

void UIMenuCharacterFeedback::OnEnable() {
  if (auto* button = buttonCharacter.Get()) {
    button->OnDown.Add(downHandler_);
    button->OnRelease.Add(releaseHandler_);
  }
  const bool middle = characterSlotId == 2;
  const bool side = characterSlotId == 1 || characterSlotId == 3;
  if (auto* stats = containerCharacterStats.Get()) {
    stats->GetGameObject()->SetActive(false);
    stats->SetLocalScale({0, 0, -6});
    // Slot 2 gets x = 15, slots 1 and 3 get x = 25; a slot outside 1 to 3 keeps its position. The
    // y of -160 is where the show tween ends.
    if (middle || side) stats->SetLocalPosition({middle ? 15.0f : 25.0f, -160, -6});
  }
  // The y of -141 is the resting height that ShowReadyForUpgradeItemsBadge tweens to, so the first
  // show after an enable just grows the badge in place.
  if (auto* badge = containerReadyForUpgradeItemsIndicator.Get(); badge && (middle || side))
    badge->SetLocalPosition({middle ? 105.0f : 85.0f, -141, 0});
  if (auto* indicator = containerInventoryClickFeedback.Get()) {
    indicator->GetGameObject()->SetActive(false);
    SetScale(indicator, 0);
  }
  // Inactive and at scale 0 before the count below, so a badge with nothing to report stays hidden
  // and any other grows from nothing.
  if (auto* badge = containerReadyForUpgradeItemsIndicator.Get()) {
    badge->GetGameObject()->SetActive(false);
    SetScale(badge, 0);
  }
  // The amount must be set first: the show that follows decides by readyForUpgradeItemsAmount and
  // isNew.
  SetReadyForUpgradeItemsAmount();
  ShowReadyForUpgradeItemsBadge();

  // The placeholder stands in while there are fewer available classes than the slot's number. With
  // two available, slot 2 hides its placeholder and slot 3 still shows it.
  const size_t available = CharactersManager::GetAvailableClasses(false).size();
  if (auto* shown = placeholder.Get()) {
    if (characterSlotId == 2) shown->SetActive(available < 2);
    if (characterSlotId == 3) shown->SetActive(available < 3);
  }
}

void UIMenuCharacterFeedback::OnDisable() {
  if (auto* button = buttonCharacter.Get()) {
    button->OnDown.Remove(downHandler_);
    button->OnRelease.Remove(releaseHandler_);
  }
}

void UIMenuCharacterFeedback::OnDownEditCharacter() {
  if (const auto* hub = MainMenuTweens::Instance(); hub && hub->isTweening) return;
  const Step step = NewCharactersStep();
  // During these three steps a press is refused for every slot. The two tests below compare steps
  // by order, so they depend on the order of the enum's values: slot 3 opens only after
  // SecondCharacterChoseCompleted.
  if (step == Step::FirstCharacterChose || step == Step::SecondCharacterChose || step == Step::ThirdCharacterChose)
    return;
  if (characterSlotId == 2 && step < Step::SecondCharacterChose) return;
  if (characterSlotId == 3 && step <= Step::SecondCharacterChoseCompleted) return;
  if (const auto* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return;
  if (isClicked) return;
  isHeld = true;
  // The hold is timed from this press, whatever an earlier one left behind.
  timePressed = 0;
  ShowCharacterFeedbackIndicator();
  HideNewItemsBadge();
}

// Stands still once the stats badge is displayed, so one hold opens it once. With frames of 0.1 s
// the timer passes 0.35 s on the fourth frame of the hold.
void UIMenuCharacterFeedback::Update() {
  if (isClicked || additionalStatsInfoIsDisplayed) return;
  if (isHeld) timePressed += ::Engine::Time::DeltaTime();
  if (timePressed > HoldThreshold) {
    timePressed = 0;
    ShowCharacterBadge();
  }
}

// Has no guards of its own, so it also runs after a press that was refused. The displayed flag
// then keeps it from animating a stats badge that was not opened.
void UIMenuCharacterFeedback::OnReleaseEditCharacter() {
  if (additionalStatsInfoIsDisplayed) {
    HideCharacterBadge();
    additionalStatsInfoIsDisplayed = false;
  }
  isHeld = false;
  timePressed = 0;
  HideCharacterFeedbackIndicator();
  // Brings back the badge that the press hid; without items to report, or with the hero clicked,
  // the call returns at once.
  ShowReadyForUpgradeItemsBadge();
}

// ---- Press indicator --------------------------------------------------------------------

void UIMenuCharacterFeedback::ShowCharacterFeedbackIndicator() {
  auto* indicator = containerInventoryClickFeedback.Get();
  if (!indicator) return;
  // Ends a hide that may still run, or two sequences would pull at the same position and scale.
  Tweens::Kill(indicator);
  // Each show starts from the same pose, scale 0 at y = 130, and rises to 170 at full size.
  SetScale(indicator, 0);
  indicator->SetLocalPosition({posInventoryFeedback, 130, -5.5f});
  indicator->GetGameObject()->SetActive(true);
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(indicator, 170, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(indicator, 1, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .SetTarget(indicator);
}

void UIMenuCharacterFeedback::HideCharacterFeedbackIndicator() {
  auto* indicator = containerInventoryClickFeedback.Get();
  if (!indicator) return;
  Tweens::Kill(indicator);
  ::Engine::Handle<::Engine::Transform> target(indicator);
  // Starts from wherever the show has got to, so a short tap shrinks a half-grown indicator
  // without a jump. The callback looks the transform up again through its handle, as it may be
  // gone by then.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(indicator, 140, 0.1f).SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(indicator, 0, 0.1f).SetEase(UIConstants::tweenEaseOut))
      .SetTarget(indicator)
      .OnComplete([target] {
        if (auto* t = target.Get()) t->GetGameObject()->SetActive(false);
      });
}

// ---- Stats badge ------------------------------------------------------------------------

void UIMenuCharacterFeedback::SetupCharacterBadge() {
  // Any slot other than 2 or 3 takes the first party id for the name, while the stats below need a
  // slot from 1 to 3.
  const EnumClass heroClass =
      Converters::GetClassByIdInJSON(characterSlotId == 3   ? CharactersManager::thirdCharacterID()
                                     : characterSlotId == 2 ? CharactersManager::secondCharacterID()
                                                            : CharactersManager::firstCharacterID());
  if (auto* label = labelCharacterName.Get()) label->SetTextDirectly(CharactersManager::GetCharacterClassName(heroClass));
  const IMenuHero* hero = nullptr;
  // PlayerUI counts from 0: slot 3 reads entry 2.
  if (const auto* shared = SharedManager::Instance(); shared && characterSlotId >= 1 && characterSlotId <= 3)
    hero = shared->PlayerUI[static_cast<size_t>(characterSlotId - 1)].Get();
  // With no hero the name is already set and both stat labels keep their former text.
  if (!hero) return;
  if (auto* label = labelCharacterStat1.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(hero->HeroAverageDamage()));
  if (auto* label = labelCharacterStat2.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(hero->HeroMaxHP()));
}

void UIMenuCharacterFeedback::ShowCharacterBadge() {
  // Set before the container test, so that Update does not come back here on later frames of the
  // same hold even when there is no container.
  additionalStatsInfoIsDisplayed = true;
  SetupCharacterBadge();
  auto* stats = containerCharacterStats.Get();
  if (!stats) return;
  stats->GetGameObject()->SetActive(true);
  SetScale(stats, 0);
  SetLocalY(stats, -190);
  Tweens::Kill(stats);
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(stats, -160, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(stats, 1, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .SetTarget(stats);
}

void UIMenuCharacterFeedback::HideCharacterBadge() {
  auto* stats = containerCharacterStats.Get();
  if (!stats) return;
  Tweens::Kill(stats);
  ::Engine::Handle<::Engine::Transform> target(stats);
  // The move ends after 0.1 s but the shrink takes 0.2 s; the sequence completes with the longer
  // one, so the badge is deactivated only at scale 0.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(stats, -190, 0.1f).SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(stats, 0, 0.2f).SetEase(UIConstants::tweenEaseOut))
      .SetTarget(stats)
      .OnComplete([target] {
        if (auto* t = target.Get()) t->GetGameObject()->SetActive(false);
      });
}

// ---- Items badge ------------------------------------------------------------------------

void UIMenuCharacterFeedback::SetReadyForUpgradeItemsAmount() {
  auto* inventory = InventoryPopupControllerNew::Instance();
  auto* scroll = inventory ? inventory->scrollManager.Get() : nullptr;
  // Without the inventory's scroll manager the previous amount, isNew and badge look all stay as
  // they were.
  if (!scroll) return;
  // This refresh comes before the counts are read below.
  scroll->RefreshItemsCount();
  isNew = false;
  const EnumClass heroClass = SlotClass();
  const auto* shared = SharedManager::Instance();
  readyForUpgradeItemsAmount = shared ? shared->GetReadyForUpgradeItems(heroClass) : 0;
  auto* label = labelReadyForUpgradeItemsAmount.Get();
  auto* sprite = spriteBadgeNewItem.Get();
  // New items take precedence over upgradeable ones: with 2 new and 5 upgradeable items the badge
  // is red with "!", while the amount still holds 5.
  if (inventory->GetNewItemCountClass(heroClass) >= 1) {
    if (sprite) sprite->SetSprite("indicatorRed");
    isNew = true;
    if (label) {
      label->SetTextDirectly("!");
      label->SetColor(::Engine::Color::FromBytes(255, 227, 227, 255));
      label->SetOutlineColor(::Engine::Color::FromBytes(53, 13, 11, 255));
    }
    return;
  }
  if (sprite) sprite->SetSprite("indicatorGreen");
  if (readyForUpgradeItemsAmount >= 1) {
    if (label) {
      label->SetTextDirectly(std::to_string(readyForUpgradeItemsAmount));
      label->SetColor(::Engine::Color::FromBytes(230, 255, 227, 255));
      label->SetOutlineColor(::Engine::Color::FromBytes(10, 52, 2, 255));
    }
    return;
  }
  // Neither new nor upgradeable: the badge goes at once, without the hide tween.
  if (auto* badge = containerReadyForUpgradeItemsIndicator.Get()) badge->GetGameObject()->SetActive(false);
}

void UIMenuCharacterFeedback::ShowReadyForUpgradeItemsBadge() {
  // isNew counts on its own, since a hero may have new items while the upgradeable amount is 0.
  if ((readyForUpgradeItemsAmount < 1 && !isNew) || isClicked) return;
  auto* badge = containerReadyForUpgradeItemsIndicator.Get();
  if (!badge) return;
  // A hide left running would shrink the badge and deactivate it at its end.
  Tweens::Kill(HideItemsBadgeTweenId);
  badge->GetGameObject()->SetActive(true);
  // No starting pose is set: the badge goes on from where the hide left it, at the lowest y = -170
  // and scale 0.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(badge, -141, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(badge, 1, 0.35f).SetEase(UIConstants::tweenEaseIn))
      .SetId(ShowItemsBadgeTweenId);
}

void UIMenuCharacterFeedback::HideNewItemsBadge() {
  // The same condition as for the show, without isClicked: a clicked hero's badge can still be
  // hidden.
  if (readyForUpgradeItemsAmount < 1 && !isNew) return;
  auto* badge = containerReadyForUpgradeItemsIndicator.Get();
  if (!badge) return;
  Tweens::Kill(ShowItemsBadgeTweenId);
  ::Engine::Handle<::Engine::Transform> target(badge);
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(badge, -170, 0.1f).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(badge, 0, 0.1f).SetEase(UIConstants::tweenEaseIn))
      .SetId(HideItemsBadgeTweenId)
      .OnComplete([target] {
        if (auto* t = target.Get()) t->GetGameObject()->SetActive(false);
      });
}

// ---- Floating stat texts ----------------------------------------------------------------

void UIMenuCharacterFeedback::ShowFloatingStatDifference(float value, bool valueIsPositive, EnumItemStat stat,
                                                         float delay) {
  OutlinedLabel label;
  // Takes the first label that still exists and drops dead handles on the way. When every label is
  // in use the queue is empty and this text is not shown at all; it does not wait.
  while (!label && !queueLabelsFloatingStat.empty()) {
    label = queueLabelsFloatingStat.front();
    queueLabelsFloatingStat.pop_front();
  }
  auto* text = label.Get();
  if (!text) return;

  std::string body;
  if (stat == EnumItemStat::HP) body = VARNExtensions::KiloFormat(value) + " " + Localized("ID_STAT_HP_TITLE");
  if (stat == EnumItemStat::Damage)
    body = VARNExtensions::KiloFormat(value) + " " + Localized("ID_STAT_DMG_SHORTTITLE");
  const ::Engine::Color tint = valueIsPositive ? UIConstants::colorUIGreen : UIConstants::colorUIRed;
  // Starts fully transparent, so nothing is seen until the fade-in after the delay.
  text->SetColor(tint.WithAlpha(0));

  if (auto* container = containerFloatingText.Get()) {
    auto p = container->LocalPosition();
    p.x = InventoryPopupControllerNew::IsOpen() ? posContainerFloatingTextInventoryCharacter
                                                : posContainerFloatingTextMenuCharacter;
    container->SetLocalPosition(p);
  }
  // The sign comes from valueIsPositive alone, which is why value is expected as an absolute
  // amount.
  text->SetTextDirectly((valueIsPositive ? "+" : "-") + body);
  auto* t = text->GetTransform();
  SetScale(t, 0.9f);

  // Each use has its own number, not each label. A label may be out again under a new number when
  // an old sequence reports its end, and that old number then finds no entry.
  const int32_t use = ++nextUse_;
  risingLabels_[use] = label;
  Handle self(this);
  // With a delay of 0.5 s the label fades in and grows from 0.5 to 0.7 s, rises from 0.5 to 1.5 s,
  // and fades out and shrinks from 1.3 to 1.5 s. Both Insert times count from the sequence's
  // start, hence the added delay.
  Tweens::NewSequence()
      .AppendInterval(delay)
      .Append(Alpha(text, 1, 0.2f))
      .Join(Tweens::Scale(t, 1, 0.2f).SetEase(::Engine::Ease::OutCubic))
      .Join(Tweens::LocalMoveY(t, 110, 1).SetEase(::Engine::Ease::OutQuad))
      .Insert(delay + 0.8f, Alpha(text, 0, 0.2f))
      .Insert(delay + 0.8f, Tweens::Scale(t, 0.9f, 0.2f).SetEase(::Engine::Ease::OutCubic))
      .SetId(FloatingStatisticsTweenId)
      .SetAutoKill(false)
      .OnPlay([label] {
        // The label may already be active during the delay; its alpha of 0 keeps it unseen.
        if (auto* l = label.Get()) l->GetGameObject()->SetActive(true);
      })
      .OnComplete([self, use] {
        auto* me = self.Get();
        if (!me) return;
        auto it = me->risingLabels_.find(use);
        if (it == me->risingLabels_.end()) return;
        // Copied before the erase, which destroys the map's own handle.
        const OutlinedLabel done = it->second;
        me->risingLabels_.erase(it);
        me->ReturnFloatingLabel(done);
      })
      .OnKill([self, use] {
        // Auto-kill is off, so a kill can come after the run completed; the use has then left the
        // map and nothing happens. A kill midway still finds it and sends the label through a
        // short fade.
        auto* me = self.Get();
        if (!me) return;
        auto it = me->risingLabels_.find(use);
        if (it == me->risingLabels_.end()) return;
        const OutlinedLabel cut = it->second;
        me->risingLabels_.erase(it);
        me->FadeOutFloatingLabel(cut);
      });
}

// The label joins the queue only when the fade completes, so a new text cannot take it while it
// fades. This sequence does not carry the floating-text id, so a kill by that id leaves it
// running.
void UIMenuCharacterFeedback::FadeOutFloatingLabel(const OutlinedLabel& label) {
  auto* text = label.Get();
  if (!text) return;
  Handle self(this);
  Tweens::NewSequence()
      .Join(Alpha(text, 0, 0.1f))
      .Join(Tweens::Scale(text->GetTransform(), 0.9f, 0.1f).SetEase(::Engine::Ease::OutCubic))
      .OnComplete([self, label] {
        if (auto* me = self.Get()) me->ReturnFloatingLabel(label);
      });
}

void UIMenuCharacterFeedback::ReturnFloatingLabel(const OutlinedLabel& label) {
  auto* text = label.Get();
  if (!text) return;
  text->GetGameObject()->SetActive(false);
  // The next rise tweens y from here to 110, so it needs the label back at 0. Colour and scale are
  // set anew at each use.
  text->GetTransform()->SetLocalPosition({0, 0, 0});
  // Added at the back, so the label that has rested longest is used first.
  queueLabelsFloatingStat.push_back(label);
}

}  // namespace Quenthal
