#include "core/events/EventAction.h"

#include <fmt/format.h>

#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::Events {

using Utility::ReflectionUtility;

std::optional<EventActionBase::Method> EventActionBase::GetMethod(const std::string& className,
                                                                  const std::string& methodName,
                                                                  ParameterType parameterType,
                                                                  EventParameterComponent* parameter) {
  std::optional<std::type_index> parameterIndex;
  switch (parameterType) {
    case ParameterType::Component:
      if (!parameter) {
        Log::Error("Event definition error. Event cannot be initialized");
        return std::nullopt;
      }
      // Components travel as engine objects; the method takes the
      // parameter's concrete type.
      parameterIndex = std::type_index(typeid(*parameter));
      break;
    case ParameterType::String: parameterIndex = std::type_index(typeid(std::string)); break;
    case ParameterType::Float: parameterIndex = std::type_index(typeid(float)); break;
    case ParameterType::Int: parameterIndex = std::type_index(typeid(int32_t)); break;
    case ParameterType::Bool: parameterIndex = std::type_index(typeid(bool)); break;
    default: break;
  }
  const TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(className);
  if (!type) return std::nullopt;
  return EventMethodRegistry::Find(*type, methodName, parameterIndex);
}

void EventActionBase::Initialize() {
  const TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(classType);
  if (!type) return;
  method_ = GetMethod(classType, classMethod, parameterType, parameters ? parameters->parametersComponent.Get() : nullptr);
  if (!method_) {
    // A misspelt method in scene data would otherwise fail silently.
    if (!EventMethodRegistry::HasMethodNamed(*type, classMethod))
      Log::Error(fmt::format("Event definition error. Method '{0}' not found on '{1}'", classMethod, classType));
    return;
  }
  switch (parameterType) {
    case ParameterType::Component:
      invokeParameters_ = {static_cast<::Engine::Object*>(parameters->parametersComponent.Get())};
      break;
    case ParameterType::String: invokeParameters_ = {parameters->stringParameter}; break;
    case ParameterType::Float: invokeParameters_ = {parameters->floatParameter}; break;
    case ParameterType::Int: invokeParameters_ = {parameters->intParameter}; break;
    case ParameterType::Bool: invokeParameters_ = {parameters->boolParameter}; break;
    default: break;
  }
}

void EventActionBase::Invoke() const {
  if (method_ && method_->invoke) method_->invoke(actionComponent.Get(), invokeParameters_);
}

void EventActionBase::CopyStoredFields(const EventActionBase& other) {
  actionType = other.actionType;
  classType = other.classType;
  classMethod = other.classMethod;
  parameterType = other.parameterType;
  actionComponent = other.actionComponent;
  parameters = other.parameters;
}

void InitializeEventDefinedAction(EventActionBase& action, std::optional<EventMethodRegistry::Method>& method,
                                  EventMethodRegistry::Arguments& arguments, std::type_index parameter) {
  const TypeInfo* type = ReflectionUtility::GetType(action.classType);
  if (!type) {
    Log::Warning("Undefined action");
    return;
  }
  arguments = EventMethodRegistry::Arguments(1);
  method = EventMethodRegistry::Find(*type, action.classMethod, parameter);
  if (!method && !EventMethodRegistry::HasMethodNamed(*type, action.classMethod))
    Log::Error(fmt::format("Event definition error. Method '{0}' not found on '{1}'", action.classMethod,
                           action.classType));
}

}  // namespace Orvandel::Events
