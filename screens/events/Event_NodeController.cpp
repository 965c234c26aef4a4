/*
 * Draws one map node and answers its play button. Draw stores the node with its step, then
 * SetState picks the mode's look from a table and, on a changed state, updates the colour, state
 * icon and button; DrawLine lays the arrows last. Refresh repeats that route for the stored node
 * when RefreshNodes is raised. A press hands the summary popup an action that claims the reward or
 * starts the fight.
 */
#include "screens/events/Event_NodeController.h"

#include <cmath>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/VARNExtensions.h"
#include <fmt/format.h>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Node.h"
#include "screens/events/Nodes.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

struct ModeLook {
  Event_Mode mode;
  const char* name;
  const char* icon;
  const char* wings;
};

// Rows are searched by mode, so their order is free. The fights use the small wings, the two
// rewards the big ones.
constexpr ModeLook kModeLooks[] = {
    {Event_Mode::MediumFight, "ID_EVENT_MEDIUM_FIGHT", "normal-fight-icon", "button-small-wings"},
    {Event_Mode::BossFight, "ID_EVENT_BOSS_FIGHT", "boss-fight-icon", "button-small-wings"},
    {Event_Mode::MultiFight, "ID_EVENT_MULTI_FIGHT", "skull-icon", "button-small-wings"},
    {Event_Mode::SurvivalTower, "ID_EVENT_SURVIVAL_TOWER", "tower-icon", "button-small-wings"},
    {Event_Mode::DragonFight, "ID_EVENT_DRAGON_FIGHT", "dragon-fight-icon", "button-small-wings"},
    {Event_Mode::EasyFight, "ID_EVENT_EASY_FIGHT", "icon-fight", "button-small-wings"},
    {Event_Mode::RewardCrystals, "ID_EVENT_REWARD_CRYSTALS", "diamond-currency", "button-big-wings"},
    {Event_Mode::RewardEventCurrency, "ID_EVENT_REWARD_EVENT_CURRENCY", "icon-currency", "button-big-wings"},
};
// This checks only the number of rows; a mode listed twice in place of another would still pass.
static_assert(std::size(kModeLooks) == 8, "one look per node mode");

// A node keeps its mode as a plain number, so a value without a row is possible. It gives null,
// and DrawMode then leaves the mode's parts as they were.
const ModeLook* LookOf(int32_t mode) {
  for (const ModeLook& look : kModeLooks)
    if (static_cast<int32_t>(look.mode) == mode) return &look;
  return nullptr;
}

bool IsReward(int32_t mode) {
  return mode == static_cast<int32_t>(Event_Mode::RewardCrystals) ||
         mode == static_cast<int32_t>(Event_Mode::RewardEventCurrency);
}

// The event's own sprite collection, from its background; none without one.
std::shared_ptr<const ::Engine::SpriteCollection> EventCollection() {
  // The background, its layers and their sprite may each be absent, so every link is checked and
  // the caller must handle a null collection.
  const Event_BackgroundManager* background = Event_BackgroundManager::Instance();
  const Event_BGLayersController* layers = background ? background->layersController.Get() : nullptr;
  const ::Engine::Sprite* sprite = layers ? layers->sprite.Get() : nullptr;
  return sprite ? sprite->Collection() : nullptr;
}

void Show(::Engine::Sprite* sprite, bool shown) {
  if (sprite) sprite->GetGameObject()->SetActive(shown);
}

}  // namespace

void Event_NodeController::OnEnable() {
  Event_NodesManager::RefreshNodes += ::Engine::Delegate<void()>::Bind(this, &Event_NodeController::Refresh);
  if (::Engine::UIItem* button = buttonPlay.Get())
    button->OnClick += ::Engine::Delegate<void()>::Bind(this, &Event_NodeController::ButtonPlay);
}

// Pairs with the add in OnEnable. A chunk switches its widgets on and off as it changes steps, so
// the play handler has to come off each time.
void Event_NodeController::OnDisable() {
  if (::Engine::UIItem* button = buttonPlay.Get())
    button->OnClick -= ::Engine::Delegate<void()>::Bind(this, &Event_NodeController::ButtonPlay);
}

void Event_NodeController::OnDestroy() {
  Event_NodesManager::RefreshNodes -= ::Engine::Delegate<void()>::Bind(this, &Event_NodeController::Refresh);
}

void Event_NodeController::Refresh() {
  // Redraws happen only for a widget the player can see.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  SetState(false);
  DrawLine();
}

void Event_NodeController::Draw(Event_NodesManager* manager, std::shared_ptr<Nodes> step, std::shared_ptr<Node> node) {
  eventNodesManager = manager;
  nodes = std::move(step);
  currentNode = std::move(node);
  Draw();
}

void Event_NodeController::Draw() {
  SetState(false);
  DrawLine();
}

void Event_NodeController::DrawMode() {
  const Node* node = currentNode.get();
  const ModeLook* look = node ? LookOf(node->mode) : nullptr;
  if (!look) return;
  if (Label* name = modeName.Get()) {
    if (IsReward(node->mode)) {
      // The amount depends on the node's step, so it is looked up at each draw; a mode without a
      // settings record shows 0.
      const EventMode* record = Event_Manager::settings.modes.ForMode(node->mode);
      const int64_t reward = record ? record->Reward(node->step) : 0;
      name->SetText(look->name, VARNExtensions::KiloFormat(reward));
    } else {
      name->SetText(look->name);
    }
  }
  ::Engine::Sprite* wings = wingsSprite.Get();
  if (wings) wings->SetSprite(look->wings);
  if (::Engine::Sprite* icon = modeIcon.Get()) {
    // Event currency takes its picture from the event's own collection, the other modes from the
    // collection of the wings sprite. Without the wanted collection the icon is set by name alone.
    if (node->mode == static_cast<int32_t>(Event_Mode::RewardEventCurrency)) {
      if (auto collection = EventCollection()) icon->SetSprite(collection, look->icon);
      else icon->SetSprite(look->icon);
    } else if (wings && wings->Collection()) {
      icon->SetSprite(wings->Collection(), look->icon);
    } else {
      icon->SetSprite(look->icon);
    }
  }
}

::Engine::Color Event_NodeController::StateColor(Node_State state) {
  // Count marks a state not yet drawn rather than a real one; it and any number outside the enum
  // end up white.
  switch (state) {
    case Node_State::Lock: return ::Engine::Color::gray();
    case Node_State::Active: return ::Engine::Color::yellow();
    case Node_State::Passed: return ::Engine::Color::green();
    case Node_State::Deactivated: return ::Engine::Color::red();
    case Node_State::Count: break;
  }
  return ::Engine::Color::white();
}

void Event_NodeController::DrawStateParts() {
  if (::Engine::Sprite* bg = bgSprite.Get()) bg->SetColor(StateColor(state));
  ::Engine::Sprite* icon = stateIcon.Get();
  const char* iconName = state == Node_State::Lock     ? "lock-icon"
                         : state == Node_State::Passed ? "passed-level-icon"
                                                       : "failed-level-icon";
  // An active node has no state icon. The name chosen above for it is the failed one, which stays
  // unused because both lines here test for Active.
  Show(icon, state != Node_State::Active);
  if (icon && state != Node_State::Active) icon->SetSprite(iconName);
  const Event_NodesManager* manager = eventNodesManager.Get();
  // All three are needed: an active node, a map manager and its day state at 1. A widget that was
  // never given a manager hides the button.
  const bool playable = state == Node_State::Active && manager && manager->dayState == 1;
  if (::Engine::UIItem* button = buttonPlay.Get()) button->GetGameObject()->SetActive(playable);
  if (Label* label = buttonLabel.Get(); label && playable)
    label->SetText(currentNode && IsReward(currentNode->mode) ? "ID_CLAIM" : "ID_PLAY");
}

// The mode is drawn before the state is compared, because a reused widget can go from one locked
// node to another of a different mode. The stored state starts at Count, so the first real state
// always draws its parts.
void Event_NodeController::SetState(bool force) {
  if (!currentNode) return;
  DrawMode();
  const Node_State now = currentNode->state();
  if (now == state && !force) return;
  state = now;
  DrawStateParts();
}

// A node that is active or passed gets a red arrow from a deactivated previous node and a green
// one from any other. For a locked node the previous state does not matter: the arrow is white.
const char* Event_NodeController::ArrowSprite(Node_State self, Node_State previous) {
  if (self == Node_State::Active || self == Node_State::Passed)
    return previous == Node_State::Deactivated ? "arrow-red" : "arrow-green";
  if (self == Node_State::Lock) return "arrow-white";
  return "arrow-red";
}

void Event_NodeController::DrawLine() {
  // All nine are hidden first, since the new node may have fewer previous nodes than the last one
  // this widget showed.
  for (const auto& arrow : arrows) Show(arrow.Get(), false);
  if (!currentNode) return;
  // All arrows share one depth, taken from the first arrow, or from the widget itself if that
  // arrow is not set.
  const float depth = arrows[0] ? arrows[0]->GetTransform()->Position().z : GetTransform()->Position().z;
  for (const std::shared_ptr<Node>& previous : currentNode->prevNodes.list) {
    Event_NodeController* from = previous ? previous->nodeController.Get() : nullptr;
    // Without a widget the previous node has no position to draw from. The level must be 0 to 2
    // because it selects one of three arrow groups.
    if (!from || previous->level < 0 || previous->level > 2) continue;
    start = from->GetTransform();
    end = GetTransform();
    const ::Engine::Vector3 a = start->Position(), b = end->Position();
    // With the previous node at (0, 20) and this one at (260, 160), d is (-260, -140). Its angle
    // is about -151.7 degrees, and less 180 that is -331.7, the same turn as 28.3: up and to the
    // right.
    const ::Engine::Vector3 d = a - b;
    // The turn takes (-1, 0) onto start - end; the pictures point along +x, on to this node.
    const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 180.0f;
    spriteName = ArrowSprite(currentNode->state(), previous->state());
    // Shares of the way from the previous node: over a width of 260 the pictures sit 91, 130 and
    // 169 along.
    constexpr float kAlong[] = {0.35f, 0.5f, 0.65f};
    // Level 2 uses arrows 2, 5 and 8, so the highest index still fits the array of nine.
    for (int k = 0; k < 3; ++k) {
      ::Engine::Sprite* arrow = arrows[static_cast<size_t>(previous->level + 3 * k)].Get();
      if (!arrow) continue;
      ::Engine::Transform* t = arrow->GetTransform();
      t->SetPosition({a.x + (b.x - a.x) * kAlong[k], a.y + (b.y - a.y) * kAlong[k], depth});
      t->SetEulerZ(degrees);
      arrow->SetSprite(spriteName);
      Show(arrow, true);
    }
  }
}

void Event_NodeController::ButtonPlay() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Local copies matter because the popup's action may run after the map has scrolled and this
  // widget shows another node. The actions capture the mode, level and step, not the widget, and
  // the shared pointer keeps the step alive.
  const std::shared_ptr<Node> node = currentNode;
  const std::shared_ptr<Nodes> step = nodes;
  if (!popups || !node || !step) return;
  const auto mode = static_cast<Event_Mode>(node->mode);
  const int32_t level = node->level;
  VARNPopupManager::Action action;
  if (IsReward(node->mode)) {
    action = VARNPopupManager::Action([mode, level, step] { Event_NodesManager::SetPassed(mode, level, step); });
  } else {
    action = VARNPopupManager::Action([mode, level, step] {
      // The manager is looked up when the action runs, not when the popup opens; if there is none
      // by then, no fight starts.
      if (Event_Manager* manager = Event_Manager::Instance()) manager->StartFight(mode, level, step);
    });
  }
  ::Orvandel::Log::Info(fmt::format("Event map: step {} level {} opens its summary", step->step, level));
  popups->ShowEventSummaryPopup(mode, step->step, action);
}

}  // namespace Quenthal
