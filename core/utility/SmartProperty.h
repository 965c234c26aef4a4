#pragma once
#include <optional>
#include <memory>
// An observable value: a typed cell that raises its change events only when
// the value really changes. It is the value handle of property trees, of
// configuration sections and of the data service's properties.
//
// Interfaces: ISmartProperty<> (untyped: the value as std::any),
// IReadonlySmartProperty<T>, IContentUpdateNotifier<T> and ISmartProperty<T>.
// Setting a value is meant for one thread at a time.

#include <any>
#include <cmath>
#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/reflection/ValueText.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Event.h"
#include "engine/text/ChangedText.h"

namespace Orvandel {

template <class T = void>
class ISmartProperty;

// The untyped view of any property.
template <>
class ISmartProperty<void> {
 public:
  virtual ~ISmartProperty() = default;
  // The value as an object.
  virtual std::any BoxedValue() const = 0;
  // Sets the value from an object of the property's type (an empty object
  // only where the type is a reference); anything else is a cast error and
  // changes nothing.
  virtual void SetBoxedValue(const std::any& value) = 0;
  virtual const std::type_info& ValueType() const = 0;
  // Raised after every change with the property itself.
  virtual Engine::Event<ISmartProperty<>&>& SmartPropertyValueChanged() = 0;
  virtual std::string ToString() const = 0;
};

template <class T>
class IReadonlySmartProperty {
 public:
  virtual ~IReadonlySmartProperty() = default;
  virtual Engine::Event<const T&>& ValueChanged() = 0;
  virtual const T& Value() const = 0;
};

template <class T>
class IContentUpdateNotifier {
 public:
  virtual ~IContentUpdateNotifier() = default;
  virtual Engine::Event<const T&>& ValueChanged() = 0;
};

template <class T>
class ISmartProperty : public IReadonlySmartProperty<T>, public IContentUpdateNotifier<T> {
 public:
  Engine::Event<const T&>& ValueChanged() override = 0;
  const T& Value() const override = 0;
  virtual void SetValue(const T& value) = 0;
  // Receives the new value and then the previous one.
  virtual Engine::Event<const T&, const T&>& ValueChangedFrom() = 0;
};

namespace detail {
template <class T>
bool SmartPropertyEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    // As the design's value equality: NaN equals NaN.
    if (std::isnan(a) && std::isnan(b)) return true;
    return a == b;
  } else if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;  // no equality: every set is a change
  }
}
}  // namespace detail

namespace detail {
// Values for which a null box means "empty": pointers, shared pointers,
// optional values and texts.
template <class T>
struct HoldsNothingAsNull
    : std::bool_constant<std::is_pointer_v<T> || std::is_same_v<T, std::string>> {};
template <class E>
struct HoldsNothingAsNull<std::shared_ptr<E>> : std::true_type {};
template <class E>
struct HoldsNothingAsNull<std::optional<E>> : std::true_type {};
}  // namespace detail

template <class T>
class SmartProperty : public ISmartProperty<T>, public ISmartProperty<> {
 public:
  SmartProperty() : storedValue_() {}
  // Starts with the value; no event.
  explicit SmartProperty(T initial) : storedValue_(std::move(initial)) {}
  SmartProperty(const SmartProperty&) = delete;
  SmartProperty& operator=(const SmartProperty&) = delete;
  ~SmartProperty() override = default;

  const T& Value() const override { return storedValue_; }
  void SetValue(const T& value) override {
    if (detail::SmartPropertyEquals(storedValue_, value)) return;
    T old = std::move(storedValue_);
    storedValue_ = value;
    OnValueChanged(old);
  }
  // Stores a different value without any event; false when equal.
  bool Update(const T& value) {
    // A saved text mostly stays the same: only what changed is copied.
    if constexpr (std::is_same_v<T, std::string>) return Engine::AssignChangedText(storedValue_, value);
    if (detail::SmartPropertyEquals(storedValue_, value)) return false;
    storedValue_ = value;
    return true;
  }
  // Announces a change made with Update, with the value held before it.
  void SendUpdateEvent(const T& oldValue) { OnValueChanged(oldValue); }

  // The value of a property, or the type's default for an absent one.
  static T ValueOf(const SmartProperty* property) { return property ? property->storedValue_ : T(); }
  operator const T&() const { return storedValue_; }

  std::any ContentObject() const { return std::any(storedValue_); }
  void SetContentObject(const std::any&) {}

  Engine::Event<const T&>& ValueChanged() override { return valueChanged_; }
  Engine::Event<const T&, const T&>& ValueChangedFrom() override { return valueChangedFrom_; }
  Engine::Event<ISmartProperty<>&>& SmartPropertyValueChanged() override { return untypedChanged_; }

  std::any BoxedValue() const override { return std::any(storedValue_); }
  void SetBoxedValue(const std::any& value) override {
    if (const T* typed = std::any_cast<T>(&value)) {
      SetValue(*typed);
      return;
    }
    // Nothing boxed is "null": it empties a value that can be empty. Records
    // are not such values, even when one could be built from a null pointer.
    if constexpr (detail::HoldsNothingAsNull<T>::value) {
      if (!value.has_value()) {
        SetValue(T{});
        return;
      }
    }
    Exceptions::Throw(InvalidCastException(std::string("Value of type '") +
                                           (value.has_value() ? value.type().name() : "null") +
                                           "' cannot be assigned to a property of type '" +
                                           TypeRegistry::Of<T>().FullName() + "'"));
  }
  const std::type_info& ValueType() const override { return typeid(T); }
  std::string ToString() const override { return ValueToText(storedValue_); }

 protected:
  // Called first on every change.
  virtual void ValueChange() {}

  void OnValueChanged(const T& oldValue) {
    ValueChange();
    // Handlers get the value as it was set, even if one of them sets another.
    if (!valueChanged_.Empty() || !valueChangedFrom_.Empty()) {
      const T current = storedValue_;
      const T previous = oldValue;
      if (!valueChanged_.Empty()) valueChanged_.Raise(current);
      if (!valueChangedFrom_.Empty()) valueChangedFrom_.Raise(current, previous);
    }
    if (!untypedChanged_.Empty()) untypedChanged_.Raise(*this);
  }

  T storedValue_;

 private:
  Engine::Event<const T&> valueChanged_;
  Engine::Event<const T&, const T&> valueChangedFrom_;
  Engine::Event<ISmartProperty<>&> untypedChanged_;
};

}  // namespace Orvandel
