/*
 * Draws one perk row and runs its purchase in two taps. Init settles which perk the row stands for
 * and calls Setup, which reads the level, cost and currency afresh and is also the handler of the
 * shared RefreshPerks event. The confirm object's active flag is the purchase's only state:
 * ButtonUpgrade opens the confirm while it is hidden and pays while it is shown. After paying, the
 * event redraws the enabled rows and the row shrinks back. Both animations hold the input token in
 * state_, so each way out of them has to give it back.
 */
#include "screens/events/Event_PerkController.h"

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/Converters.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "screens/events/Event_CharacterStats.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

// Seconds for the row's move and scale. The confirm's fade starts only after them, so that
// animation lasts 0.3 + 0.2 = 0.5 s in all; on the way back both start together.
constexpr float kAnimation = 0.3f;
constexpr float kFade = 0.2f;

// Perks whose value is a fraction shown as a percentage. The test is a range of the enum, so a
// type moved into or out of HPRegeneration to HealAfterKill changes how its value is written.
bool IsShare(EnumPerkType type) {
  return type >= EnumPerkType::HPRegeneration && type <= EnumPerkType::HealAfterKill;
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// A missing object counts as hidden.
bool IsShown(const ::Engine::Handle<::Engine::GameObject>& object) {
  const ::Engine::GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

// Takes the next entry of a week's order, or leaves the type as it is.
void TakeNext(EnumPerkType& type, const std::vector<int32_t>& order, int32_t& counter) {
  // The counter moves on even past the end of the order: with six entries, a seventh row finds
  // counter 6, keeps its placeholder type and leaves the counter at 7.
  if (counter >= 0 && static_cast<size_t>(counter) < order.size())
    type = static_cast<EnumPerkType>(order[static_cast<size_t>(counter)]);
  ++counter;
}

}  // namespace

// The token that holds the UI input off through an animation.
struct Event_PerkController::State {
  ::Engine::LockToken inputOff;
};

Event_PerkController::Event_PerkController() : state_(std::make_unique<State>()) {}
// Defaulted here and not in the header, because the unique_ptr needs the complete State to delete
// it. Destroying the row also drops a token it still holds.
Event_PerkController::~Event_PerkController() = default;

// A share of 0.05 is multiplied by 100 and reads "+5%", while a flat value of 12 reads "+12". Rage
// has no amount to show, so its value only picks between the active and inactive texts.
std::string Event_PerkController::ValueText(EnumPerkType type, float value) {
  if (type == EnumPerkType::Rage) return VARNPopupManager::Localized(value > 0 ? "ID_SKILLS_ACTIVE" : "ID_INACTIVE");
  const float factor = IsShare(type) ? 100.0f : 1.0f;
  return "+" + ::Engine::FormatNumber(factor * value, "N0") + (IsShare(type) ? "%" : "");
}

std::string Event_PerkController::TitleKey(EnumPerkType type, int32_t heroClass) {
  switch (type) {
    case EnumPerkType::Damage: return "ID_STAT_DAMAGE_TITLE";
    case EnumPerkType::HP: return "ID_STAT_HEALTH_TITLE";
    case EnumPerkType::Multishot:
      return Converters::IsRangedCharacter(heroClass) ? "ID_STAT_MULTISHOT_TITLE" : "ID_STAT_MULTIPLE_ATTACK_TITLE";
    default: break;
  }
  const std::string_view name = EnumName(type);
  // Types without a name, and Count and whatever follows it, have no title. For the others the
  // name is put in capitals, so "DodgeChance" gives "ID_STAT_DODGECHANCE_TITLE".
  if (name.empty() || type >= EnumPerkType::Count) return "";
  std::string key = "ID_STAT_";
  for (char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key + "_TITLE";
}

// Types outside the list, the placeholder Count among them, give an empty name.
std::string Event_PerkController::IconName(EnumPerkType type) {
  switch (type) {
    case EnumPerkType::Damage: return "iconBaseStatisticDamage";
    case EnumPerkType::HP: return "iconBaseStatisticDefense";
    case EnumPerkType::HPRegeneration: return "iconEffectHpRegeneration";
    case EnumPerkType::MovementSpeed: return "iconEffectMovementSpeed";
    case EnumPerkType::DodgeChance: return "iconEffectDodgeChance";
    case EnumPerkType::SlowChance: return "iconEffectSlow";
    case EnumPerkType::DecreaseSkillCooldown: return "iconEffectCooldownReduction";
    case EnumPerkType::StunChance: return "iconEffectStun";
    case EnumPerkType::LifeSteal: return "iconEffectVamp";
    case EnumPerkType::BleedingChance: return "iconEffectBleeding";
    case EnumPerkType::AttackSpeed: return "iconEffectAttackSpeed";
    case EnumPerkType::DamagePercentReduction: return "iconEffectDamagePercentReduction";
    case EnumPerkType::ImmobilityTimeReduction: return "iconEffectImmobilityTimeReduction";
    case EnumPerkType::HealAfterKill: return "iconEffectHealAfterKill";
    case EnumPerkType::SkillLevelUp: return "iconEffectIncreaseSkill";
    case EnumPerkType::Multishot: return "iconEffectMultishot";
    case EnumPerkType::ImmuneToHits: return "iconEffectImmuneToDmg";
    case EnumPerkType::EnchantmentIce: return "iconEffectIce";
    case EnumPerkType::EnchantmentFire: return "iconEffectFire";
    case EnumPerkType::EnchantmentPoison: return "iconEffectPoison";
    case EnumPerkType::EnchantmentLightning: return "iconEffectLightning";
    case EnumPerkType::Rage: return "iconEffectRage";
    default: return "";
  }
}

// Puts the row in its resting state: price shown, confirm hidden, background clear. The first tap
// relies on the hidden confirm, and the first fade on starting from alpha 0.
void Event_PerkController::Awake() {
  if (::Engine::Transform* pivot = animPivot.Get()) {
    pivot->SetLocalPosition({0, 0, 0});
    pivot->SetLocalScale({1, 1, 1});
  }
  SetActive(background, false);
  if (::Engine::Sprite* sprite = spriteBackground.Get()) sprite->SetColor({0, 0, 0, 0});
  SetActive(priceObject, true);
  SetActive(confirmObject, false);
}

void Event_PerkController::OnEnable() {
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Event_PerkController::*)()> buttons[] = {
      {&upgradeButton, &Event_PerkController::ButtonUpgrade}, {&cancelButton, &Event_PerkController::ButtonCancel}};
  for (const auto& [button, method] : buttons)
    if (::Engine::UIItem* item = button->Get()) {
      const auto handler = ::Engine::Delegate<void()>::Bind(this, method);
      // Removed before it is added, so enabling the row again cannot leave two handlers; with two,
      // one tap would both open the confirm and pay.
      item->OnClick.Remove(handler);
      item->OnClick.Add(handler);
    }
  const auto redraw = ::Engine::Delegate<void()>::Bind(this, &Event_PerkController::Setup);
  RefreshPerks.Remove(redraw);
  RefreshPerks.Add(redraw);
}

// Binds the same object and methods as OnEnable so that the handlers match. RefreshPerks is static
// and outlives the row, so a handler left there would still be called after the row is gone.
void Event_PerkController::OnDisable() {
  if (::Engine::UIItem* item = upgradeButton.Get())
    item->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Event_PerkController::ButtonUpgrade));
  if (::Engine::UIItem* item = cancelButton.Get())
    item->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Event_PerkController::ButtonCancel));
  RefreshPerks.Remove(::Engine::Delegate<void()>::Bind(this, &Event_PerkController::Setup));
}

// Rows take their perks in the order in which Init is called on them, as they share the counters.
// The perk taken is written to perkType, so a later Init of the same row finds a real perk and
// takes no further entry.
void Event_PerkController::Init(int32_t& rotatingCounter, int32_t& enchantmentCounter) {
  const CharacterSettings& hero = Event_Manager::eventData.characterSettings;
  if (perkType == EnumPerkType::RandomEnchantment)
    TakeNext(perkType, hero.perksEQueue, enchantmentCounter);
  else if (perkType == EnumPerkType::Count)
    TakeNext(perkType, hero.perksQueue, rotatingCounter);
  if (Label* label = NameLabel.Get()) label->SetText(TitleKey(perkType, hero.heroClass));
  if (::Engine::Sprite* icon = perkIcon.Get()) icon->SetSprite(IconName(perkType));
  Setup();
}

// Also runs on RefreshPerks, so it must not raise that event itself.
void Event_PerkController::Setup() {
  const EnumPerkType type = perkType;
  const bool atMax = Event_CharacterStats::IsMaxLevelReached(type);
  SetActive(maxValueContainer, atMax);
  SetActive(diffValueContainer, !atMax);
  if (::Engine::UIItem* button = upgradeButton.Get()) button->GetGameObject()->SetActive(!atMax);
  if (atMax) {
    if (Label* label = maxValue.Get()) label->SetTextDirectly(ValueText(type, Event_CharacterStats::GetCurrentValue(type, 0)));
  } else {
    const int32_t cost = Event_CharacterStats::GetPerkCost(type);
    // The mask lies over the button only while the currency is below the cost; having exactly the
    // cost is enough, as in ButtonUpgrade.
    SetActive(buttonMask, Event_Manager::eventData.currency < cost);
    if (Label* label = priceLabel.Get()) label->SetTextDirectly(std::to_string(cost));
    // Done after the price text is set, because the sprite's place depends on that text.
    if (UIObjectPositionToTextMesh* price = priceUIObjectPositionToTextMesh.Get()) price->SetSpritePosition(false, true);
    if (Label* label = currentValue.Get())
      label->SetTextDirectly(ValueText(type, Event_CharacterStats::GetCurrentValue(type, 0)));
    if (Label* label = newValue.Get())
      label->SetTextDirectly(ValueText(type, Event_CharacterStats::GetCurrentValue(type, 1)));
  }
  if (::Engine::Sprite* icon = currencyIcon.Get()) {
    ::Engine::Sprite* bg = Event_Manager::companions.BackgroundSprite ? Event_Manager::companions.BackgroundSprite()
                                                                      : nullptr;
    // Without a background sprite or its collection the icon keeps the sprite it has.
    if (bg && bg->Collection()) icon->SetSprite(bg->Collection(), CurrencySprite);
  }
}

void Event_PerkController::ButtonUpgrade() {
  const int32_t cost = Event_CharacterStats::GetPerkCost(perkType);
  // Checked on both taps, since the currency may have changed while the confirm was open. With a
  // cost of 50, 49 stops here and 50 goes on.
  if (Event_Manager::eventData.currency < cost) return;
  if (!IsShown(confirmObject)) {
    StartAnimationConfirm();
    return;
  }
  Event_Manager::eventData.AddCurrency(-int64_t{cost});
  Event_Manager::companions.RefreshCurrency.IfPresent();
  Event_CharacterStats::AddPerkLevel(perkType);
  // Raised after the payment and the new level, so the rows redraw with the new currency, value
  // and cost.
  RefreshPerks.Raise();
  StartAnimationSmall();
}

void Event_PerkController::ButtonCancel() {
  if (IsShown(confirmObject)) StartAnimationSmall();
}

// Enlarges the row to the centre pivot's place and scale, with the confirm in place of the price.
void Event_PerkController::StartAnimationConfirm() {
  state_->inputOff = SharedManager::HoldUiInputOff("event perk: confirm");
  SetActive(priceObject, false);
  SetActive(confirmObject, true);
  ::Engine::Transform* pivot = animPivot.Get();
  ::Engine::Transform* center = centerPivot.Get();
  if (!pivot || !center) {
    // No tween will start, so the token has to be given back here or the input would stay off.
    state_->inputOff = {};
    return;
  }
  ::Engine::Tweens::Scale(pivot, center->LocalScale(), kAnimation);
  // The tween can outlast the row, so its end goes through a handle and not through this. If the
  // row has gone, its State has released the token already.
  const ::Engine::Handle<Event_PerkController> self(this);
  ::Engine::Tweens::LocalMove(pivot, center->LocalPosition(), kAnimation).OnComplete([self] {
    if (Event_PerkController* row = self.Get()) {
      row->TweenBackgroundAlpha(true, kFade);
      row->state_->inputOff = {};
    }
  });
}

void Event_PerkController::StartAnimationSmall() {
  state_->inputOff = SharedManager::HoldUiInputOff("event perk: back");
  SetActive(priceObject, true);
  // Hidden at the start of the animation, so the row counts as unconfirmed from this moment on.
  SetActive(confirmObject, false);
  // Started before the pivot check, so the background fades out even when there is nothing to
  // move.
  TweenBackgroundAlpha(false, kFade);
  ::Engine::Transform* pivot = animPivot.Get();
  if (!pivot) {
    state_->inputOff = {};
    return;
  }
  ::Engine::Tweens::Scale(pivot, ::Engine::Vector3{1, 1, 1}, kAnimation);
  const ::Engine::Handle<Event_PerkController> self(this);
  ::Engine::Tweens::LocalMove(pivot, {0, 0, 0}, kAnimation).OnComplete([self] {
    if (Event_PerkController* row = self.Get()) row->state_->inputOff = {};
  });
}

void Event_PerkController::TweenBackgroundAlpha(bool show, float duration) {
  // The object must be active before the fade in can be seen; on the way out it is switched off
  // only when the fade has ended.
  if (show) SetActive(background, true);
  ::Engine::Sprite* sprite = spriteBackground.Get();
  if (!sprite) return;
  // The fade holds handles to the sprite and the object, not to the row, so it can finish or do
  // nothing whatever becomes of the row.
  const ::Engine::Handle<::Engine::Sprite> target(sprite);
  const ::Engine::Handle<::Engine::GameObject> object = background;
  ::Engine::Tweens::ToAlpha(
      [target] { return target.Get() ? target.Get()->GetColor() : ::Engine::Color{}; },
      [target](::Engine::Color c) {
        if (::Engine::Sprite* s = target.Get()) s->SetColor(c);
      },
      show ? 0.5f : 0.0f, duration)
      .SetEase(::Engine::Ease::InOutSine)
      .OnComplete([show, object] {
        if (!show) SetActive(object, false);
      });
}

}  // namespace Quenthal
