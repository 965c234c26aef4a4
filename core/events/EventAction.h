#pragma once
// One entry of an event list set up in scene data: a type and method named
// by text, the object to call it on and its single argument. Initialize
// resolves the method by name; Execute calls it. EventAction<> is the action
// of an event without argument, EventAction<T> that of an event raised with
// a T.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/events/EventMethodRegistry.h"
#include "core/events/EventParameterComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Orvandel::Events {

enum class ActionType : int32_t { Static = 0, Instance = 1 };
enum class ParameterType : int32_t { EventDefined = 0, Void = 1, Component = 2, String = 3, Float = 4, Int = 5, Bool = 6 };

struct EventActionParameters {
  ::Engine::Handle<EventParameterComponent> parametersComponent;
  std::string stringParameter;
  float floatParameter = 0;
  int32_t intParameter = 0;
  bool boolParameter = false;
};

class EventActionBase {
 public:
  virtual ~EventActionBase() = default;
  virtual void Initialize();

  ActionType actionType = ActionType::Instance;
  std::string classType;
  std::string classMethod;
  ParameterType parameterType = ParameterType::EventDefined;
  ::Engine::Handle<::Engine::Object> actionComponent;
  // Shared with the typed copies an event makes of this action.
  std::shared_ptr<EventActionParameters> parameters = std::make_shared<EventActionParameters>();

  bool IsResolved() const { return method_.has_value(); }

 protected:
  using Method = EventMethodRegistry::Method;
  static std::optional<Method> GetMethod(const std::string& className, const std::string& methodName,
                                         ParameterType parameterType, EventParameterComponent* parameter);
  void Invoke() const;
  void CopyStoredFields(const EventActionBase& other);

  std::optional<Method> method_;
  EventMethodRegistry::Arguments invokeParameters_;
};

template <class T = void>
class EventAction;

template <>
class EventAction<void> : public EventActionBase {
 public:
  void Execute() const { Invoke(); }
};

template <class T>
class EventAction : public EventActionBase {
 public:
  EventAction() = default;
  explicit EventAction(const EventAction<void>& action) { CopyStoredFields(action); }

  void Initialize() override {
    if (parameterType != ParameterType::EventDefined) {
      EventActionBase::Initialize();
      return;
    }
    InitializeEventDefined(std::type_index(typeid(T)));
  }

  void Execute(const T& parameter) {
    if (parameterType == ParameterType::EventDefined) {
      if (invokeParameters_.empty()) invokeParameters_.resize(1);
      invokeParameters_[0] = parameter;
    }
    Invoke();
  }

 private:
  void InitializeEventDefined(std::type_index parameter);
};

// Shared by every EventAction<T>: the typed lookup by current names only.
void InitializeEventDefinedAction(EventActionBase& action, std::optional<EventMethodRegistry::Method>& method,
                                  EventMethodRegistry::Arguments& arguments, std::type_index parameter);

template <class T>
void EventAction<T>::InitializeEventDefined(std::type_index parameter) {
  InitializeEventDefinedAction(*this, method_, invokeParameters_, parameter);
}

}  // namespace Orvandel::Events
