#pragma once
// Data commands that event lists in scene data can call: set a text or bool
// property of the data service's default container from a parameter
// component that carries the key and the value.

#include <string>

#include "core/events/EventParameterComponent.h"

namespace Orvandel::Data {

template <class T>
class SetPropertyParam : public ::Orvandel::Events::EventParameterComponent {
 public:
  std::string propertyKey;
  T propertyValue{};
};

class SetBoolPropertyParam : public SetPropertyParam<bool> {};
class SetStringPropertyParam : public SetPropertyParam<std::string> {};

class DataCommands {
 public:
  static void SetStringProperty(SetStringPropertyParam* propertyParam);
  static void SetBoolProperty(SetBoolPropertyParam* propertyParam);
};

// Registers the commands and their parameter components for event lists.
void RegisterDataCommands();

}  // namespace Orvandel::Data
