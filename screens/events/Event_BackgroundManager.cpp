/*
 * Builds the event's background under a container that moves with the map, and each frame updates
 * the strips before it turns the arrow. The scroll content's local x is the shared measure: step s
 * is centred at minus s step widths, and both the arrow and the centring tween work from that.
 * Update does nothing until Init has brought in a usable template; CenterMap needs only the scroll
 * and its content.
 */
#include "screens/events/Event_BackgroundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_NodesManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

constexpr float kMaxLength = std::numeric_limits<float>::max();

// The scroll's value that leaves its content where it is, so a scroll
// switched on again after a tween does not pull the map back.
void KeepContentWhereItIs(::Engine::UIScrollArea& scroll) {
  ::Engine::Transform* content = scroll.contentContainer.Get();
  if (!content) return;
  const float range = std::max(0.0f, scroll.ContentLength() - scroll.VisibleAreaLength());
  if (range <= 0) return;
  // With a range of 4000, content at -1000 gives 0.25; no event is raised, as the map has not
  // moved.
  scroll.SetValueWithoutEvent(-content->LocalPosition().x / range);
}

}  // namespace

void Event_BackgroundManager::Start() {
  if (::Engine::UIScrollArea* scroll = scrollableArea.Get()) {
    scroll->SetContentLength(kMaxLength);
    scroll->SetValue(0);
  }
}

void Event_BackgroundManager::Init(Event_Manager* manager, int32_t week) {
  eventManager = manager;
  weekID = week;
  // The old background goes first, so a missing or unusable template leaves the map with none
  // instead of the previous one.
  if (Event_BGLayersController* old = layersController.Get()) ::Engine::Object::Destroy(old->GetGameObject());
  layersController.Reset();
  if (!manager) return;
  const std::optional<std::string> path = manager->LoadBGChunkAssets();
  if (!path) return;
  ::Engine::Transform* parent = container.Get();
  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*path, parent);
  Event_BGLayersController* layers = copy ? copy->GetComponent<Event_BGLayersController>() : nullptr;
  // A template without the layers component cannot be driven; its copy is destroyed so it does not
  // linger under the container.
  if (!layers) {
    if (copy) ::Engine::Object::Destroy(copy);
    return;
  }
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  // At this scale a strip's default width of 1684.9 covers 1347.92 units of the container.
  copy->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
  layersController = layers;
  layers->Setup(this, week);
}

float Event_BackgroundManager::StepWidth() const {
  const Event_NodesManager* nodes = Event_NodesManager::Instance();
  return nodes ? nodes->offset : Event_NodesManager::DefaultOffset;
}

float Event_BackgroundManager::ArrowAngle(float contentX, float stepWidth, int32_t step) {
  // The sum is 0 when the step is centred. With steps of 400, step 3 and content at -1000 the map
  // is 200 off, which turns the arrow -20 degrees; past 900 units off it stays at the bound.
  const float angle = (contentX + stepWidth * static_cast<float>(step)) * ArrowDegreesPerUnit;
  return std::clamp(angle, -ArrowMaxDegrees, ArrowMaxDegrees);
}

void Event_BackgroundManager::Update() {
  if (!Event_Manager::ready) return;
  Event_BGLayersController* layers = layersController.Get();
  if (!layers) return;
  layers->_Update();
  Event_MenuManager* menu = Event_MenuManager::Instance();
  ::Engine::Transform* arrow = menu ? menu->arrowContainer.Get() : nullptr;
  const ::Engine::UIScrollArea* scroll = scrollableArea.Get();
  ::Engine::Transform* content = scroll ? scroll->contentContainer.Get() : nullptr;
  if (!arrow || !content) return;
  arrow->SetLocalEulerZ(ArrowAngle(content->LocalPosition().x, StepWidth(), Event_Manager::eventData.currentStep));
}

void Event_BackgroundManager::CenterMap(float duration, Action callback) {
  // A centring under way ends first, so its caller still hears of it.
  if (centering_.IsActive()) centering_.Complete();
  ::Engine::UIScrollArea* scroll = scrollableArea.Get();
  ::Engine::Transform* content = scroll ? scroll->contentContainer.Get() : nullptr;
  // Without content there is nothing to move; the caller is answered at once and no lock is taken.
  if (!content) {
    if (callback) callback();
    return;
  }
  if (VARNBackButtonManager::Instance())
    centerBackLock_ = VARNBackButtonManager::Hold("event map: centring", true);
  if (SharedManager::Instance()) centerInputOff_ = SharedManager::HoldUiInputOff("event map: centring");
  scroll->SetEnabled(false);
  const float target = -(StepWidth() * static_cast<float>(Event_Manager::eventData.currentStep));
  // A distance of 4000 with a duration of 0.5 takes 0.1 + 0.5 = 0.6 seconds.
  const float seconds = std::fabs(content->LocalPosition().x - target) / CenterSpeed + duration;
  centering_ = ::Engine::Tweens::LocalMoveX(content, target, seconds);
  centering_.SetTarget(this).OnComplete([this, callback] { EndCentering(callback); });
}

void Event_BackgroundManager::EndCentering(Action callback) {
  if (::Engine::UIScrollArea* scroll = scrollableArea.Get()) {
    KeepContentWhereItIs(*scroll);
    scroll->SetEnabled(true);
  }
  centerBackLock_.Release();
  centerInputOff_.Release();
  // Called last, with the scroll on and both locks released, so the callback finds the map usable
  // and can take locks of its own.
  if (callback) callback();
}

std::string Event_BackgroundManager::GetEventName() const {
  const Event_BGLayersController* layers = layersController.Get();
  return layers ? layers->eventName : Event_BGLayersController::DefaultEventName;
}

::Engine::Color Event_BackgroundManager::GetEventColor() const {
  const Event_BGLayersController* layers = layersController.Get();
  return layers ? layers->eventColor : Event_BGLayersController::DefaultEventColor;
}

::Engine::Sprite* Event_BackgroundManager::BackgroundSprite() const {
  const Event_BGLayersController* layers = layersController.Get();
  return layers ? layers->sprite.Get() : nullptr;
}

}  // namespace Quenthal
