#pragma once
// The methods that event actions in scene data may name: found by the
// declaring type, the method's name and its one parameter type (or none),
// and called on a target object with an argument list of zero or one value.
// Game code registers its methods at start-up, next to its types.

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {
class TypeInfo;
}

namespace Orvandel::Events {

class EventMethodRegistry {
 public:
  using Arguments = std::vector<std::any>;
  using Invoker = std::function<void(::Engine::Object* target, const Arguments& arguments)>;

  struct Method {
    const TypeInfo* declaringType = nullptr;
    std::string name;
    std::optional<std::type_index> parameterType;  // none: no parameter
    Invoker invoke;
  };

  // A method of `C` (registered in the type registry) taking one `A`.
  template <class C, class A>
  static void Register(const std::string& name, void (C::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    Add(std::type_index(typeid(C)), name, ParameterIndex<Value>(),
        [method](::Engine::Object* target, const Arguments& arguments) {
          (Target<C>(target)->*method)(Argument<Value>(arguments));
        });
  }
  template <class C>
  static void Register(const std::string& name, void (C::*method)()) {
    Add(std::type_index(typeid(C)), name, std::nullopt,
        [method](::Engine::Object* target, const Arguments&) { (Target<C>(target)->*method)(); });
  }
  // A static method of `C`: the target is ignored.
  template <class C, class A>
  static void RegisterStatic(const std::string& name, void (*function)(A)) {
    using Value = std::remove_cvref_t<A>;
    Add(std::type_index(typeid(C)), name, ParameterIndex<Value>(),
        [function](::Engine::Object*, const Arguments& arguments) { function(Argument<Value>(arguments)); });
  }
  template <class C>
  static void RegisterStatic(const std::string& name, void (*function)()) {
    Add(std::type_index(typeid(C)), name, std::nullopt, [function](::Engine::Object*, const Arguments&) { function(); });
  }

  // The method of that type with that name and exactly that parameter list;
  // nothing when there is none.
  static std::optional<Method> Find(const TypeInfo& type, const std::string& name,
                            std::optional<std::type_index> parameterType);
  // Whether the type has any method of that name.
  static bool HasMethodNamed(const TypeInfo& type, const std::string& name);
  static void Clear();

 private:
  static void Add(std::type_index declaring, const std::string& name, std::optional<std::type_index> parameterType,
                  Invoker invoke);

  // A component parameter is known by the component's own type.
  template <class V>
  static std::type_index ParameterIndex() {
    if constexpr (std::is_pointer_v<V>)
      return std::type_index(typeid(std::remove_cv_t<std::remove_pointer_t<V>>));
    else
      return std::type_index(typeid(V));
  }
  template <class C>
  static C* Target(::Engine::Object* target) {
    auto* typed = dynamic_cast<C*>(target);
    if (!typed) throw std::invalid_argument("Event action target is not of the method's type");
    return typed;
  }
  template <class V>
  static V Argument(const Arguments& arguments) {
    if (arguments.size() != 1) throw std::invalid_argument("Event action called with a wrong argument count");
    if constexpr (std::is_pointer_v<V>) {
      // Components travel as engine objects.
      if (const auto* object = std::any_cast<::Engine::Object*>(&arguments[0])) {
        if (!*object) return nullptr;
        if (auto* typed = dynamic_cast<V>(*object)) return typed;
        throw std::invalid_argument("Event action argument has the wrong type");
      }
    }
    return std::any_cast<V>(arguments[0]);
  }
};

}  // namespace Orvandel::Events
