/*
 * Shows the Survival win count as a localised text with a "value/maximum" parameter, starting at
 * zero, and lowers the counter's object on narrow screens.
 */
#include "screens/events/SpecialGameEventUI_SurvivalChallenge.h"

#include "balance/constants/SpecialGameEventsManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace Quenthal {

std::string SpecialGameEventUI_SurvivalChallenge::CounterText(int32_t value) {
  return std::to_string(value) + "/" + std::to_string(SpecialGameEventsManager::SurvivalSpecialGameEvent_MaxAmountOfEnemies);
}

void SpecialGameEventUI_SurvivalChallenge::Init() {
  SetValue(0);
  SetupPosition();
}

void SpecialGameEventUI_SurvivalChallenge::SetValue(int32_t value) {
  if (auto* label = WinsCounter.Get()) label->SetText(WinsKey, CounterText(value));
}

void SpecialGameEventUI_SurvivalChallenge::SetupPosition() {
  const float height = static_cast<float>(::Engine::Screen::Height());
  // A height of zero would make the division meaningless, so the layout is kept. 1920 by 1080
  // gives 1.78 and also stays, while 1024 by 768 gives 1.33 and moves to kNarrowY.
  if (height <= 0 || static_cast<float>(::Engine::Screen::Width()) / height > 1.4f) return;
  ::Engine::Transform* transform = GetTransform();
  ::Engine::Vector3 position = transform->LocalPosition();
  position.y = kNarrowY;
  transform->SetLocalPosition(position);
}

}  // namespace Quenthal
