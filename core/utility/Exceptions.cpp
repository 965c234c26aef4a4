/*
 * Keeps one process-wide flag in step with an observed text property. Observe subscribes Apply to
 * the property's changes and applies the current value at once; Report is the path taken when the
 * flag, and the thread's scope count, say not to raise.
 */
#include "core/utility/Exceptions.h"

#include <algorithm>
#include <cctype>

#include "core/utility/SmartProperty.h"
#include "engine/core/Debug.h"

namespace Orvandel {
namespace {
std::shared_ptr<SmartProperty<std::string>>& ObservedProperty() {
  static std::shared_ptr<SmartProperty<std::string>> property;
  return property;
}
Engine::Delegate<void(const std::string&)>& ChangeHandler() {
  static Engine::Delegate<void(const std::string&)> handler;
  return handler;
}
}  // namespace

std::atomic<bool> Exceptions::throwExceptions_{false};

Engine::Event<const std::exception&>& Exceptions::WouldThrow() {
  static Engine::Event<const std::exception&> event;
  return event;
}

void Exceptions::Initialize() { Observe(std::make_shared<SmartProperty<std::string>>("true")); }

void Exceptions::Initialize(std::shared_ptr<SmartProperty<std::string>> throwExceptionsProperty) {
  if (!throwExceptionsProperty) {
    Deinitialize();
    // Deinitialize alone would keep the last value; the empty text turns raising off.
    Apply(std::string());
    return;
  }
  Observe(std::move(throwExceptionsProperty));
}

void Exceptions::Observe(std::shared_ptr<SmartProperty<std::string>> property) {
  // Has to run before the two slots are overwritten, as it needs the old property and the old
  // handler to unsubscribe.
  Deinitialize();
  ObservedProperty() = property;
  ChangeHandler() = Engine::Delegate<void(const std::string&)>([](const std::string& value) { Apply(value); });
  property->ValueChanged().Add(ChangeHandler());
  Apply(property->Value());
}

void Exceptions::Deinitialize() {
  if (auto& property = ObservedProperty()) {
    property->ValueChanged().Remove(ChangeHandler());
    property.reset();
  }
}

void Exceptions::Apply(const std::string& value) {
  std::string lower = value;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Only the exact word counts: "TRUE" becomes "true" and raises, while "1" or " true" with a
  // leading space does not.
  throwExceptions_.store(lower == "true", std::memory_order_relaxed);
}

void Exceptions::Report(const std::exception& error) {
  WouldThrow().Raise(error);
  Engine::Debug::LogError(std::string("Exception has not been thrown! ") + error.what());
}

}  // namespace Orvandel
