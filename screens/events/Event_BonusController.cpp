/*
 * Draws one bonus offer and sells it in two taps: the first zooms the widget in and shows the
 * confirm view, the second pays, delivers the bonus and zooms out. Setup redraws the whole widget
 * from the bonuses manager and runs again whenever RefreshBonuses is raised, so one purchase
 * updates the price and mask of every subscribed widget. The active state of confirmObject is the
 * only record of being zoomed. Touch input is held off through inputOff_ while a zoom runs, and
 * each way out of a zoom has to release it.
 */
#include "screens/events/Event_BonusController.h"

#include <fmt/format.h>

#include <iterator>
#include <string_view>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/types/EnumClass.h"
#include "balance/utils/CharactersManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteCollection.h"
#include "screens/events/EventBonusesShopPopupController.h"
#include "screens/events/Event_BonusesManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

using Manager = Event_BonusesManager;
using ::Engine::SetActive;

bool IsShown(const ::Engine::Handle<::Engine::GameObject>& object) {
  const ::Engine::GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

void SetButtonShown(const ::Engine::Handle<::Engine::UIItem>& button, bool shown) {
  if (::Engine::UIItem* item = button.Get()) item->GetGameObject()->SetActive(shown);
}

bool IsShare(Enum_Bonus bonus) {
  return bonus == Enum_Bonus::Damage || bonus == Enum_Bonus::HP || bonus == Enum_Bonus::MovementSpeed;
}

// The chest pictures and names; an empty sprite leaves the icon as it is.
struct ChestLook {
  const char* sprite;
  float scale;
  float y;
  const char* nameKey;
};
// Indexed by the value of EnumChestType, so the rows must stay in the enum's order; the assertion
// below checks only their number.
constexpr ChestLook kChestLooks[] = {
    {"chestNormal", 0.216f, 0, "ID_REGULARBOX"},
    {"chestBig", 0.216f, 0, "ID_BIGBOX"},
    {"chestSponsor", 0.216f, 0, "ID_SPONSOREDBOX"},
    {"shopChestSmallItems", 0.156f, -13.5f, "ID_SHOP_CHEST_0"},
    {"shopChestMediumItems", 0.156f, -13.5f, "ID_SHOP_CHEST_1"},
    {"shopChestBigItems", 0.156f, -13.5f, "ID_SHOP_CHEST_2"},
    {"shopChestWarrior", 0.18f, -11, "ID_SHOP_CHEST_4"},
    {"shopChestArcher", 0.18f, -10, "ID_SHOP_CHEST_5"},
    {"shopChestMage", 0.18f, -10, "ID_SHOP_CHEST_6"},
    {"shopChestAssassin", 0.18f, -11, "ID_SHOP_CHEST_9"},
    {"shopChestSpearman", 0.18f, -11, "ID_SHOP_CHEST_8"},
    {"shopChestReaper", 0.18f, -11, "ID_SHOP_CHEST_10"},
    {"", 0, 0, ""},  // ChampionsChest
    {"", 0, 0, "ID_SHOP_CHEST_7"},
    {"chestGrand", 0.216f, 0, "ID_GRANDBOX"},
    {"chestSparkling", 0.204f, 0, "ID_SPARKINGBOX"},
    {"chestBoss", 0.216f, 0, "ID_BOSSBOX"},
    {"shopChestPaladin", 0.18f, -11, "ID_SHOP_CHEST_11"},
    {"", 0, 0, "ID_SHOP_CHEST_12"},  // ClassShinobi
};
static_assert(std::size(kChestLooks) == static_cast<size_t>(EnumChestType::Count), "one look per chest type");

const ChestLook* LookOf(EnumChestType chest) {
  const int index = static_cast<int>(chest);
  // The shop's chest type comes from the settings as a plain number, so a value outside the table
  // is possible and gives null; the callers then leave the picture or name unchanged.
  if (index < 0 || index >= static_cast<int>(std::size(kChestLooks))) return nullptr;
  return &kChestLooks[index];
}

EnumChestType ShopChest() { return static_cast<EnumChestType>(Manager::bonusesSettings().Of(Enum_Bonus::Chest).type); }

}  // namespace

// ---- texts -------------------------------------------------------------------------------------

std::string Event_BonusController::ValueText(Enum_Bonus bonus, float value) {
  if (bonus == Enum_Bonus::Rage) return VARNPopupManager::Localized(value > 0 ? "ID_SKILLS_ACTIVE" : "ID_INACTIVE");
  // A Damage value of 0.15 reads "+15%", while a Multishot value of 2 reads "+2".
  if (IsShare(bonus)) return "+" + ::Engine::FormatNumber(value * 100.0f, "N0") + "%";
  return "+" + ::Engine::FormatNumber(value, "N0");
}

const char* Event_BonusController::TitleKey(Enum_Bonus bonus) {
  switch (bonus) {
    case Enum_Bonus::Damage: return "ID_STAT_DAMAGE_TITLE";
    case Enum_Bonus::HP: return "ID_STAT_HEALTH_TITLE";
    case Enum_Bonus::MovementSpeed: return "ID_STAT_MOVEMENTSPEED_TITLE";
    case Enum_Bonus::Multishot: return "ID_STAT_MULTISHOT_TITLE";
    case Enum_Bonus::MultiBlow: return "ID_STAT_MULTIPLE_ATTACK_TITLE";
    case Enum_Bonus::ImmuneToHits: return "ID_STAT_IMMUNETOHITS_TITLE";
    case Enum_Bonus::Rage: return "ID_STAT_RAGE_TITLE";
    // Chest and Shinobi have no entry here; Setup names them itself and returns before asking.
    default: return "";
  }
}

const char* Event_BonusController::IconName(Enum_Bonus bonus) {
  switch (bonus) {
    case Enum_Bonus::Damage: return "iconBaseStatisticDamage";
    case Enum_Bonus::HP: return "iconBaseStatisticDefense";
    case Enum_Bonus::MovementSpeed: return "iconEffectMovementSpeed";
    case Enum_Bonus::Multishot:
    case Enum_Bonus::MultiBlow: return "iconEffectMultishot";
    case Enum_Bonus::ImmuneToHits: return "iconEffectImmuneToDmg";
    case Enum_Bonus::Rage: return "iconEffectRage";
    default: return "";
  }
}

// ---- life cycle --------------------------------------------------------------------------------

void Event_BonusController::Awake() {
  // The rest pose: ZoomOut tweens back to this same position and scale.
  if (::Engine::Transform* pivot = animPivot.Get()) {
    pivot->SetLocalPosition({0, 0, 0});
    pivot->SetLocalScale({1, 1, 1});
  }
  if (::Engine::Sprite* dim = spriteBackground.Get()) {
    dim->SetColor({0, 0, 0, 0});
    dim->GetGameObject()->SetActive(false);
  }
  SetActive(priceObject, true);
  // With confirmObject off the widget counts as not zoomed, so the first tap cannot buy.
  SetActive(confirmObject, false);
  // Subscribed from Awake to OnDestroy, not per enable, so a widget that is switched off is still
  // redrawn and shows current values when it returns.
  Manager::RefreshBonuses.Add(::Engine::Delegate<void()>::Bind(this, &Event_BonusController::Setup));
  Setup();
}

void Event_BonusController::OnDestroy() {
  // An equal delegate is built again to remove the one added in Awake; left behind, it would call
  // into a destroyed widget.
  Manager::RefreshBonuses.Remove(::Engine::Delegate<void()>::Bind(this, &Event_BonusController::Setup));
}

void Event_BonusController::OnEnable() {
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Event_BonusController::*)()> buttons[] = {
      {&upgradeButton, &Event_BonusController::ButtonUpgrade}, {&cancelButton, &Event_BonusController::ButtonCancel}};
  for (const auto& [button, method] : buttons)
    if (::Engine::UIItem* item = button->Get()) {
      const auto handler = ::Engine::Delegate<void()>::Bind(this, method);
      // Removing first keeps a single subscription; a doubled one would run ButtonUpgrade twice
      // per tap and turn the first tap into a purchase.
      item->OnClick.Remove(handler);
      item->OnClick.Add(handler);
    }
}

void Event_BonusController::OnDisable() {
  if (::Engine::UIItem* item = upgradeButton.Get())
    item->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Event_BonusController::ButtonUpgrade));
  if (::Engine::UIItem* item = cancelButton.Get())
    item->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Event_BonusController::ButtonCancel));
  // Without this, a widget switched off in mid zoom could leave the touch input held.
  inputOff_.Release();
}

// ---- drawing -----------------------------------------------------------------------------------

void Event_BonusController::Setup() {
  const Enum_Bonus bonus = bonusType;
  const int32_t cost = Manager::GetCost(bonus);
  // Shown exactly when the player cannot pay. ButtonUpgrade makes the same check for itself, so
  // the purchase does not depend on the mask covering the button.
  SetActive(buttonMask, Event_Manager::sharedCurrency() < cost);
  if (Label* label = priceLabel.Get()) label->SetTextDirectly(std::to_string(cost));
  if (UIObjectPositionToTextMesh* price = priceUIObjectPositionToTextMesh.Get()) price->SetSpritePosition(false, true);

  // A chest has no current and next value to compare, so it shows only a description and keeps its
  // button at all times.
  if (bonus == Enum_Bonus::Chest) {
    if (Label* label = descValue.Get()) label->SetText("ID_OPEN_CHEST");
    SetSprite(ShopChest());
    SetChestName(ShopChest());
    SetActive(maxValueContainer, false);
    SetActive(diffValueContainer, false);
    SetActive(descContainer, true);
    SetButtonShown(upgradeButton, true);
    return;
  }
  if (bonus == Enum_Bonus::Shinobi) {
    if (Label* label = NameLabel.Get()) label->SetText("ID_CHARACTER_CLASS_SHINOBI");
    SetActive(diffValueContainer, false);
    // Shinobi is a single unlock: the same text goes into descValue before the purchase and into
    // maxValue after it, and the button disappears once it is owned.
    const bool unlocked = Manager::IsMaxLevelReached(bonus);
    SetActive(maxValueContainer, unlocked);
    SetActive(descContainer, !unlocked);
    SetButtonShown(upgradeButton, !unlocked);
    if (Label* label = (unlocked ? maxValue : descValue).Get()) label->SetText(Manager::ShinobiUnlockKey);
    return;
  }

  if (Label* label = NameLabel.Get()) label->SetText(TitleKey(bonus));
  if (::Engine::Sprite* icon = bonusIcon.Get()) {
    icon->SetSprite(::Engine::SpriteCollection::Get(IconsCollection), IconName(bonus));
    icon->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    // Only x and y are reset; z keeps the icon's depth.
    icon->GetTransform()->SetLocalPosition({0, 0, icon->GetTransform()->LocalPosition().z});
  }
  SetActive(descContainer, false);
  if (Manager::IsMaxLevelReached(bonus)) {
    SetActive(maxValueContainer, true);
    SetActive(diffValueContainer, false);
    SetButtonShown(upgradeButton, false);
    if (Label* label = maxValue.Get()) label->SetTextDirectly(ValueText(bonus, Manager::GetBonusValue(bonus, 0)));
    return;
  }
  SetActive(maxValueContainer, false);
  SetActive(diffValueContainer, true);
  SetButtonShown(upgradeButton, true);
  // The second argument counts levels ahead of the current one: 0 is the present value, 1 what the
  // purchase would give.
  if (Label* label = currentValue.Get()) label->SetTextDirectly(ValueText(bonus, Manager::GetBonusValue(bonus, 0)));
  if (Label* label = newValue.Get()) label->SetTextDirectly(ValueText(bonus, Manager::GetBonusValue(bonus, 1)));
}

void Event_BonusController::SetSprite(EnumChestType chest) {
  const ChestLook* look = LookOf(chest);
  ::Engine::Sprite* icon = bonusIcon.Get();
  if (!look || !icon || !*look->sprite) return;
  icon->GetGameObject()->SetActive(true);
  // The chest pictures live with the chests, the shop's with the icons.
  const bool chestPicture = std::string_view(look->sprite).starts_with("chest");
  icon->SetSprite(::Engine::SpriteCollection::Get(chestPicture ? ChestsCollection : IconsCollection), look->sprite);
  ::Engine::Transform* t = icon->GetTransform();
  t->SetLocalScale({look->scale, look->scale, 1});
  t->SetLocalPosition({0, look->y, t->LocalPosition().z});
}

void Event_BonusController::SetChestName(EnumChestType chest) {
  const ChestLook* look = LookOf(chest);
  if (!look || !*look->nameKey) return;
  if (Label* label = NameLabel.Get()) label->SetText(look->nameKey);
}

// ---- buying ------------------------------------------------------------------------------------

bool Event_BonusController::IsZoomed() const { return IsShown(confirmObject); }

void Event_BonusController::ButtonUpgrade() {
  const int32_t cost = Manager::GetCost(bonusType);
  // Checked on both taps, since the currency may have changed between opening the confirm view and
  // buying.
  if (Event_Manager::sharedCurrency() < cost) return;
  if (!IsZoomed()) {
    ZoomIn();
    return;
  }
  // The cost was read before Buy raises the level, so the price charged is that of the level being
  // bought.
  Event_Manager::AddSharedCurrency(-int64_t{cost});
  if (Event_Manager::Instance()) Event_Manager::companions.RefreshCurrency.IfPresent();
  if (EventBonusesShopPopupController* shop = EventBonusesShopPopupController::instance()) shop->RefreshCurrency();
  Buy();
  // Raised only after Buy, because Setup reads the new level, cost and currency; this widget is
  // redrawn by it too.
  Manager::RefreshBonuses.Raise();
  ZoomOut();
}

void Event_BonusController::Buy() {
  const Enum_Bonus bonus = bonusType;
  if (bonus == Enum_Bonus::Shinobi) {
    UnlockShinobi();
  } else if (bonus == Enum_Bonus::Chest) {
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowChestOpen(ShopChest(), {}, {}, false, false, false, 0, false);
  } else {
    Manager::AddLevel(bonus);
  }
  ::Orvandel::Log::Info(fmt::format("Event bonuses: {} bought, level {}", EnumName(bonus), Manager::GetBonusLevel(bonus)));
}

void Event_BonusController::UnlockShinobi() {
  using N = EnumTutorialNewCharacters;
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Shinobi, false, 0, false, "challange");
  TutorialManager* tutorial = TutorialManager::Instance();
  // Having no tutorial counts as a finished one, so the boost below is still given.
  const N step = tutorial ? static_cast<N>(tutorial->currentTutorialNewCharacters) : N::Finished;
  // While the player is at one of the three choosing steps, the boosted games are not started.
  if (step != N::FirstCharacterChose && step != N::SecondCharacterChose && step != N::ThirdCharacterChose)
    CharactersManager::ActivateGamesWithBoost(EnumClass::Shinobi);
  if (!tutorial || !PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) return;
  const size_t unlocked = CharactersManager::GetClassesUnlocked().size() + CharactersManager::GetClassesInParty().size();
  // Count and step must agree: a sum of 2 at the second choice fills the second slot, 3 at the
  // third choice fills the third. In other combinations, such as 3 at the second choice, Shinobi
  // is merely unlocked and the party stays as it is.
  const bool second = unlocked == 2 && step == N::SecondCharacterChose;
  const bool third = unlocked == 3 && step == N::ThirdCharacterChose;
  if (!second && !third) return;
  if (second)
    CharactersManager::ChangeSecondCharacter(EnumClass::Shinobi);
  else
    CharactersManager::ChangeThirdCharacter(EnumClass::Shinobi);
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(false, -1);
  if (MainMenuTweens* hub = MainMenuTweens::Instance()) {
    if (second)
      hub->HideChoseCharacter2(false);
    else
      hub->HideChoseCharacter3();
  }
  // The tutorial moves one step on: the second choice leads to the third, the third ends it.
  tutorial->SetTutorialNewCharacters(second ? N::ThirdCharacterChose : N::Finished);
  CharactersManager::SetCharacterAsInParty(EnumClass::Shinobi);
  // Saved last, after the slot and the party mark are set.
  CharactersManager::SaveCharacterInfo();
}

// ---- zoom --------------------------------------------------------------------------------------

void Event_BonusController::ZoomIn() {
  inputOff_ = SharedManager::HoldUiInputOff("event bonus: confirm");
  SetActive(priceObject, false);
  // From this line on IsZoomed is true, even before the tween ends; the held input keeps a quick
  // second tap from buying during the zoom.
  SetActive(confirmObject, true);
  ::Engine::Transform* pivot = animPivot.Get();
  ::Engine::Transform* center = centerPivot.Get();
  // Without a pivot there is no tween to release the input, so it is released at once; the confirm
  // view is already up and the purchase still works.
  if (!pivot || !center) {
    inputOff_.Release();
    return;
  }
  ::Engine::Tweens::Scale(pivot, center->LocalScale(), ZoomSeconds).SetTarget(this);
  // The callback holds a handle, not a bare pointer, so a widget destroyed before the tween ends
  // is simply skipped.
  const ::Engine::Handle<Event_BonusController> self(this);
  ::Engine::Tweens::Move(pivot, center->Position(), ZoomSeconds).SetTarget(this).OnComplete([self] {
    if (Event_BonusController* widget = self.Get()) {
      widget->FadeDim(true);
      widget->inputOff_.Release();
    }
  });
}

void Event_BonusController::ZoomOut() {
  inputOff_ = SharedManager::HoldUiInputOff("event bonus: back");
  SetActive(priceObject, true);
  SetActive(confirmObject, false);
  // The dim fades together with the way back, while ZoomIn starts it only on arrival.
  FadeDim(false);
  ::Engine::Transform* pivot = animPivot.Get();
  if (!pivot) {
    inputOff_.Release();
    return;
  }
  ::Engine::Tweens::Scale(pivot, ::Engine::Vector3{1, 1, 1}, ZoomSeconds).SetTarget(this);
  const ::Engine::Handle<Event_BonusController> self(this);
  ::Engine::Tweens::LocalMove(pivot, {0, 0, 0}, ZoomSeconds).SetTarget(this).OnComplete([self] {
    if (Event_BonusController* widget = self.Get()) widget->inputOff_.Release();
  });
}

void Event_BonusController::ButtonCancel() {
  if (IsZoomed()) ZoomOut();
}

void Event_BonusController::FadeDim(bool show) {
  ::Engine::Sprite* sprite = spriteBackground.Get();
  if (!sprite) return;
  // An inactive sprite would not show the fade, so it is switched on before fading in and switched
  // off only when the fade out is complete.
  if (show) sprite->GetGameObject()->SetActive(true);
  const ::Engine::Handle<::Engine::Sprite> target(sprite);
  ::Engine::Tweens::ToAlpha(
      [target] { return target.Get() ? target.Get()->GetColor() : ::Engine::Color{}; },
      [target](::Engine::Color c) {
        if (::Engine::Sprite* s = target.Get()) s->SetColor(c);
      },
      show ? DimAlpha : 0.0f, FadeSeconds)
      .SetEase(::Engine::Ease::InOutSine)
      .SetTarget(this)
      .OnComplete([show, target] {
        if (::Engine::Sprite* s = target.Get(); s && !show) s->GetGameObject()->SetActive(false);
      });
}

}  // namespace Quenthal
