/*
 * Keeps one process-wide list of registered methods and answers lookups by scanning it in
 * registration order, under one mutex. Entries are stored by C++ type index and matched to a
 * TypeInfo through TypeRegistry only at lookup, so adding a method does not need its type to be
 * registered yet.
 */
#include "core/events/EventMethodRegistry.h"

#include <mutex>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Events {
namespace {
struct Entry {
  std::type_index declaring;
  EventMethodRegistry::Method method;
};
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

void EventMethodRegistry::Add(std::type_index declaring, const std::string& name,
                              std::optional<std::type_index> parameterType, Invoker invoke) {
  std::lock_guard guard(Lock());
  for (auto& e : Entries()) {
    // The same type, name and parameter again replaces the invoker in place, so no two entries
    // share a key.
    if (e.declaring == declaring && e.method.name == name && e.method.parameterType == parameterType) {
      e.method.invoke = std::move(invoke);
      return;
    }
  }
  Entries().push_back({declaring, Method{nullptr, name, parameterType, std::move(invoke)}});
}

std::optional<EventMethodRegistry::Method> EventMethodRegistry::Find(const TypeInfo& type, const std::string& name,
                                                             std::optional<std::type_index> parameterType) {
  std::lock_guard guard(Lock());
  for (auto& e : Entries()) {
    if (e.method.name != name || e.method.parameterType != parameterType) continue;
    if (TypeRegistry::Find(e.declaring) != &type) continue;
    // The caller gets a copy with declaringType filled in, and can invoke it after the lock is
    // released; a later Add or Clear does not affect it.
    Method found = e.method;
    found.declaringType = &type;
    return found;
  }
  return std::nullopt;
}

bool EventMethodRegistry::HasMethodNamed(const TypeInfo& type, const std::string& name) {
  std::lock_guard guard(Lock());
  for (const auto& e : Entries())
    if (e.method.name == name && TypeRegistry::Find(e.declaring) == &type) return true;
  return false;
}

void EventMethodRegistry::Clear() {
  std::lock_guard guard(Lock());
  Entries().clear();
}

}  // namespace Orvandel::Events
