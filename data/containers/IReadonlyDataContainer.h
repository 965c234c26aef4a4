#pragma once
// The read-only view of a data container that other modules receive (the
// conflict listeners read both copies through it, the data-point service
// reads server copies).

#include <any>
#include <memory>
#include <string>

#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/properties/PropertyData.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class IReadonlyDataContainer {
 public:
  virtual ~IReadonlyDataContainer() = default;
  virtual bool IsInitialized() const = 0;
  // Through this view a container is always initialized read-only.
  virtual void InitializeReadOnly(std::function<void(bool)> callback) = 0;
  // The stored record under the key.
  virtual bool TryLoad(const std::string& key, std::shared_ptr<PropertyData>& record) = 0;

  template <class T>
  T GetPropertyValue(const std::string& key) {
    return GetPropertyValue<T>(key, T());
  }
  // The stored value, or the default when the container does not hold the
  // key. A value of another type than T is a cast error to the caller.
  template <class T>
  T GetPropertyValue(const std::string& key, const T& defaultValue) {
    std::shared_ptr<PropertyData> record;
    if (!TryLoad(key, record) || !record) {
      Log::Error("Property not found: " + key);
      return defaultValue;
    }
    if (!record->Property()) return T();
    const std::any value = record->Property()->BoxedValue();
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    Exceptions::Throw(InvalidCastException("Property '" + key + "' does not hold a value of the requested type."));
    return defaultValue;
  }
};

}  // namespace Orvandel::Data
