#include "screens/tutorial/UITutorialElement.h"

#include <string>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace Quenthal {
namespace {

std::string NameOf(const UITutorialElement& element) {
  const ::Engine::GameObject* object = element.GetGameObject();
  return object ? object->Name() : std::string();
}

}  // namespace

void UITutorialElement::Activate(bool useLock) {
  this->useLock = useLock;
  ::Orvandel::Log::Info([&] {
    return "UITutorialElement " + NameOf(*this) + ": lock " + (useLock ? "shown" : "hidden") + " (not drawn yet)";
  });
}

void UITutorialElement::Activate(EnumIndicatorType indicatorType, EnumIndicatorSide indicatorSide,
                                 EnumIndicatorTweenType indicatorTweenType, bool useGlow, bool useLock,
                                 bool useTransition, float delay) {
  currentIndicator = indicatorType;
  currentIndicatorSide = indicatorSide;
  currentIndicatorTweenType = indicatorTweenType;
  this->useGlow = useGlow;
  this->useTransition = useTransition;
  currentDelay = delay;
  this->useLock = useLock;
  // An earlier highlight is cleared first.
  Deactivate();
  isActive = true;
  ::Orvandel::Log::Info([&] {
    return "UITutorialElement " + NameOf(*this) + ": highlighted, indicator " +
           std::to_string(static_cast<int32_t>(indicatorType)) + " on side " +
           std::to_string(static_cast<int32_t>(indicatorSide)) + " (not drawn yet)";
  });
}

void UITutorialElement::Deactivate() { isActive = false; }

}  // namespace Quenthal
