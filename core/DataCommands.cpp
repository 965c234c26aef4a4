/*
 * Implements the data commands and makes them known to event lists. Both commands go through
 * SetProperty, which finds the property by the component's key and stores the component's value.
 * RegisterDataCommands has to run before a list can find them by name.
 */
#include "core/DataCommands.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/events/EventMethodRegistry.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IDataService.h"

namespace Orvandel::Data {
namespace {
// T is given by the caller and selects the property type; P is deduced from the pointer.
template <class T, class P>
void SetProperty(P* propertyParam) {
  auto* data = Core::Data();
  if (!data || !propertyParam) {
    Log::Error("DataCommands need the data service and a parameter component.");
    return;
  }
  // When no property comes back for the key, the value is dropped without a message.
  if (auto property = data->GetProperty<T>(propertyParam->propertyKey)) property->SetValue(propertyParam->propertyValue);
}
}  // namespace

void DataCommands::SetStringProperty(SetStringPropertyParam* propertyParam) {
  SetProperty<std::string>(propertyParam);
}

void DataCommands::SetBoolProperty(SetBoolPropertyParam* propertyParam) { SetProperty<bool>(propertyParam); }

void RegisterDataCommands() {
  TypeRegistry::Register<Events::EventParameterComponent>("Orvandel.Events.EventParameterComponent").NoFactory();
  TypeRegistry::Register<SetBoolPropertyParam>("Orvandel.Data.SetBoolPropertyParam").NoFactory();
  TypeRegistry::Register<SetStringPropertyParam>("Orvandel.Data.SetStringPropertyParam").NoFactory();
  TypeRegistry::Register<DataCommands>("Orvandel.Data.DataCommands").NoFactory();
  // Event lists refer to the command by this string, so renaming the method alone leaves them
  // working.
  Events::EventMethodRegistry::RegisterStatic<DataCommands>("SetStringProperty", &DataCommands::SetStringProperty);
  Events::EventMethodRegistry::RegisterStatic<DataCommands>("SetBoolProperty", &DataCommands::SetBoolProperty);
}

}  // namespace Orvandel::Data
