/*
 * Describes one event node, a fight or a reward, before the player acts on it. Setup stores the
 * mode, the step and the action, then Fill turns them into texts, pictures and numbers with the
 * help of LookOf, NumbersOf and DescriptionParameters. The action button does not run the action
 * itself: it marks the press and starts the shared closing, and HidePopup runs the action once the
 * exit is over. Closing by the back key alone leaves the action unused.
 */
#include "screens/events/EventSummaryPopupController.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/VARNExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "state/events/EventSettings.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

// The last value tells a fight from a reward, and Fill uses it to choose the title's form and the
// container to show.
EventSummaryPopupController::ModeLook EventSummaryPopupController::LookOf(Event_Mode mode) {
  switch (mode) {
    case Event_Mode::MediumFight:
      return {"ID_EVENT_MEDIUM_FIGHT", "ID_EVENT_MEDIUM_FIGHT_D", "normal-fight-icon", "button-small-wings", true};
    case Event_Mode::BossFight:
      return {"ID_EVENT_BOSS_FIGHT", "ID_EVENT_BOSS_FIGHT_D", "boss-fight-icon", "button-small-wings", true};
    case Event_Mode::MultiFight:
      return {"ID_EVENT_MULTI_FIGHT", "ID_EVENT_MULTI_FIGHT_D", "skull-icon", "button-small-wings", true};
    case Event_Mode::SurvivalTower:
      return {"ID_EVENT_SURVIVAL_TOWER", "ID_EVENT_SURVIVAL_TOWER_D", "tower-icon", "button-small-wings", true};
    case Event_Mode::DragonFight:
      return {"ID_EVENT_DRAGON_FIGHT", "ID_EVENT_DRAGON_FIGHT_D", "dragon-fight-icon", "button-small-wings", true};
    case Event_Mode::EasyFight:
      return {"ID_EVENT_EASY_FIGHT", "ID_EVENT_EASY_FIGHT_D", "icon-fight", "button-small-wings", true};
    case Event_Mode::RewardCrystals:
      return {"ID_EVENT_REWARD_CRYSTALS", "ID_EVENT_REWARD_CRYSTALS_D", "diamond-currency", "button-big-wings",
              false};
    case Event_Mode::RewardEventCurrency:
      return {"ID_EVENT_REWARD_EVENT_CURRENCY", "ID_EVENT_REWARD_EVENT_CURRENCY_D", "icon-currency",
              "button-big-wings", false};
  }
  // Reached for a value outside the listed modes, which then looks like a medium fight. The call
  // ends at once because that mode has its own case.
  return LookOf(Event_Mode::MediumFight);
}

EventSummaryPopupController::Numbers EventSummaryPopupController::NumbersOf(const EventMode& mode, int32_t nodeStep,
                                                                            float relief) {
  // Single precision throughout, as the node's fight computes them.
  const float s = static_cast<float>(nodeStep);
  const float eased = 1 - relief;
  Numbers n;
  n.damage = mode.baseEnemyDmg * (mode.baseEnemyDmgIncrease * s + 1) * eased;
  n.health = mode.baseEnemyHp * (mode.baseEnemyHpIncrease * s + 1) * eased;
  n.victoryCondition = (mode.victoryConditionIncrease * s + 1) * static_cast<float>(mode.victoryCondition) * eased;
  n.opponents = mode.Opponents(nodeStep);
  n.reward = mode.Reward(nodeStep);
  return n;
}

// The order is part of the contract with the localized texts, which take these values by position.
// Easy, medium and boss fights share the default pair, damage then health.
std::vector<std::string> EventSummaryPopupController::DescriptionParameters(Event_Mode mode, const Numbers& n) {
  const auto n0 = [](float value) { return ::Engine::FormatNumber(value, "N0"); };
  switch (mode) {
    case Event_Mode::MultiFight:
    case Event_Mode::SurvivalTower: return {n0(static_cast<float>(n.opponents)), n0(n.damage), n0(n.health)};
    case Event_Mode::DragonFight: return {n0(n.victoryCondition)};
    case Event_Mode::RewardCrystals:
    case Event_Mode::RewardEventCurrency: return {VARNExtensions::KiloFormat(n.reward)};
    default: return {n0(n.damage), n0(n.health)};
  }
}

void EventSummaryPopupController::Setup(Event_Mode mode, int32_t nodeStep, Action action) {
  // Puts the panel into its waiting pose; the fields below must be stored before Fill, which reads
  // the mode and the step from them.
  HookEventBack();
  eventMode = mode;
  step = nodeStep;
  _action = std::move(action);
  Fill();
}

void EventSummaryPopupController::Fill() {
  const ModeLook look = LookOf(eventMode);
  // A mode without settings is filled from a default EventMode, so the screen still opens.
  const EventMode* settings = Event_Manager::settings.modes.ForMode(eventMode);
  const EventMode fallback;
  const Numbers numbers = NumbersOf(settings ? *settings : fallback, step,
                                    Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels);
  const std::string reward = VARNExtensions::KiloFormat(numbers.reward);
  // Steps count from 0 but levels are shown from 1: step 0 reads "1".
  if (Label* label = levelLabel.Get()) label->SetTextDirectly(std::to_string(step + 1));
  if (::Orvandel::Localization::LocalizedTextMesh* label = titleLabel.Get()) {
    // A fight's title is a plain key, while a reward's title has the amount formatted into it.
    if (look.fight) label->SetText(look.title);
    else label->SetTextDirectly(VARNPopupManager::LocalizedFormat(look.title, reward));
  }
  if (Label* label = descriptionLabel.Get()) {
    const std::vector<std::string> parameters = DescriptionParameters(eventMode, numbers);
    label->SetText(look.description, &parameters);
  }
  if (::Engine::Sprite* icon = modeIcon.Get()) {
    // Each event draws its own currency: the picture comes with its background.
    ::Engine::Sprite* background =
        eventMode == Event_Mode::RewardEventCurrency && Event_Manager::companions.BackgroundSprite
            ? Event_Manager::companions.BackgroundSprite()
            : nullptr;
    // When the event's background or its collection is missing, the currency mode keeps the icon
    // the template came with.
    if (background && background->Collection()) icon->SetSprite(background->Collection(), look.icon);
    else if (eventMode != Event_Mode::RewardEventCurrency) icon->SetSprite(look.icon);
  }
  if (::Engine::Sprite* wings = wingsSprite.Get()) wings->SetSprite(look.wings);
  if (::Engine::GameObject* fight = fightContainer.Get()) fight->SetActive(look.fight);
  if (::Engine::GameObject* rewardSide = rewardContainer.Get()) rewardSide->SetActive(!look.fight);
  // Reward modes are done: their amount is already in the title and the description. What follows
  // shows the prize of a fight.
  if (!look.fight) return;
  if (Label* label = rewardValueLabel.Get()) label->SetTextDirectly(reward);
  Event_Manager* manager = Event_Manager::Instance();
  // Without a manager or an icon the holder gets no picture, and the amount stands alone.
  const std::optional<std::string> icon = manager ? manager->LoadCurrencyIcon() : std::nullopt;
  if (::Engine::Transform* holder = currencyContainer.Get(); holder && icon)
    if (::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*icon, holder)) {
      // Places the copy at the holder's origin and at full scale, whatever offset or scale the
      // template was saved with.
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
      copy->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

void EventSummaryPopupController::ActionButton() {
  // Only a press that starts the closing counts: during an entry or exit the
  // closing is refused, and so is the press.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Set before the closing starts, because without an animation HidePopup runs inside the next
  // call and reads it there.
  actionButton = true;
  InitiateHidePopup();
}

// The action runs before the base hides the popup and returns the back key and the input, so both
// are still held while it runs. A day change goes through HideNow and never gets here, so it does
// not run the action.
void EventSummaryPopupController::HidePopup() {
  if (actionButton && _action) {
    // At most once, whatever closes the screen afterwards.
    const Action action = std::exchange(_action, Action{});
    action();
  }
  EventScreenControllerBase::HidePopup();
}

void EventSummaryPopupController::OnEnable() { Bind(true); }
void EventSummaryPopupController::OnDisable() { Bind(false); }

// Both buttons share one handler, since Fill shows either the fight side or the reward side. The
// day-change listener follows the same on and off, so a disabled screen does not react to the
// day's end.
void EventSummaryPopupController::Bind(bool bind) {
  const auto handler = ::Engine::Delegate<void()>::Bind(this, &EventSummaryPopupController::ActionButton);
  for (::Engine::Handle<::Engine::UIItem>* button : {&buttonFight, &buttonClaim}) {
    ::Engine::UIItem* item = button->Get();
    if (!item) continue;
    if (bind) item->OnClick += handler;
    else item->OnClick -= handler;
  }
  ListenToDayEnded(bind);
}

}  // namespace Quenthal
