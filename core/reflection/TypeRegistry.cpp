/*
 * Holds the process-wide table of type descriptors and answers lookups by C++ type, by current
 * name and by former name. Intern makes one descriptor per C++ type and keeps it, while Begin and
 * Unregister only add or take away its registration: the name entry, the place in the order and
 * the description. The tables are therefore guarded by one recursive mutex, and pointers to
 * descriptors stay usable after a type is unregistered. Begin and Unregister also raise a
 * generation number, which can be read without the lock.
 */
#include "core/reflection/TypeRegistry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/RunWide.h"

namespace Orvandel {
namespace {

struct RegistryState {
  // Recursive because holders call back in: describing a type interns others, and the run-wide
  // reset calls Unregister.
  std::recursive_mutex mutex;
  // Owns the descriptors. Each is allocated on its own, so growth never moves one and the raw
  // pointers in the other tables stay valid.
  std::deque<std::unique_ptr<TypeInfo>> storage;
  std::unordered_map<std::type_index, TypeInfo*> byCppType;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::string, std::string> formerNames;  // former full name -> current full name
  std::vector<const TypeInfo*> registrationOrder;
};

// A changed number tells a reader that registrations have changed since it last looked.
std::atomic<uint64_t> generation{1};

RegistryState& State() {
  // Built on first use, so registrations made during static initialisation find it ready whatever
  // the order of the source files.
  static RegistryState state;
  return state;
}

// A program starts with nothing registered: the run-wide reset takes every
// registration back, so a later test's core (which starts whatever services
// are registered) never finds those an earlier boot registered. The C++
// types' own descriptors stay; registration functions run again after it.
void TakeBackEveryRegistration() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // A copy, because Unregister erases from registrationOrder during the loop.
  const std::vector<const TypeInfo*> registered = s.registrationOrder;
  for (const TypeInfo* type : registered) TypeRegistry::Unregister(*type);
  s.formerNames.clear();
}
[[maybe_unused]] const bool takenBackByRunWideReset = (Engine::RunWideState::Enrol(&TakeBackEveryRegistration), true);

const char* BuiltInName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool: return "System.Boolean";
    case TypeKind::Char: return "System.Char";
    case TypeKind::SByte: return "System.SByte";
    case TypeKind::Byte: return "System.Byte";
    case TypeKind::Int16: return "System.Int16";
    case TypeKind::UInt16: return "System.UInt16";
    case TypeKind::Int32: return "System.Int32";
    case TypeKind::UInt32: return "System.UInt32";
    case TypeKind::Int64: return "System.Int64";
    case TypeKind::UInt64: return "System.UInt64";
    case TypeKind::Single: return "System.Single";
    case TypeKind::Double: return "System.Double";
    case TypeKind::String: return "System.String";
    default: return nullptr;
  }
}

}  // namespace

// --- TypeInfo ----------------------------------------------------------------

std::string TypeInfo::FullName() const {
  // Composed names are built from the element types at each call, so they follow a renamed
  // element. A dictionary from string to int gives
  // "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]".
  switch (kind_) {
    case TypeKind::List:
      return "System.Collections.Generic.List`1[[" + element_->FullName() + "]]";
    case TypeKind::Array:
      return element_->FullName() + "[]";
    case TypeKind::Dictionary:
      return "System.Collections.Generic.Dictionary`2[[" + key_->FullName() + "],[" +
             element_->FullName() + "]]";
    case TypeKind::Nullable:
      return "System.Nullable`1[[" + element_->FullName() + "]]";
    case TypeKind::Pointer:
      // A reference to a class is named as the class itself, as the design's
      // references are.
      return element_->FullName();
    default:
      break;
  }
  if (const char* builtIn = BuiltInName(kind_)) return builtIn;
  return name_;
}

std::string TypeInfo::Name() const {
  std::string full = FullName();
  // The generic argument list may hold dots of its own.
  size_t end = full.find('[');
  // Searches backwards from the bracket: "System.Collections.Generic.List`1[[System.Int32]]" gives
  // "List`1[[System.Int32]]", and Namespace gives "System.Collections.Generic".
  size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

std::string TypeInfo::Namespace() const {
  std::string full = FullName();
  size_t end = full.find('[');
  size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? std::string() : full.substr(0, dot);
}

std::string TypeInfo::QualifiedName() const {
  std::string full = FullName();
  if (module_.empty()) return full;
  return full + ", " + module_;
}

// A class is a value type only if flagged so. The kinds not listed, such as the numbers and
// Nullable, are value types.
bool TypeInfo::IsValueType() const {
  switch (kind_) {
    case TypeKind::Class: return Has(TypeFlags::ValueType);
    case TypeKind::String:
    case TypeKind::List:
    case TypeKind::Array:
    case TypeKind::Dictionary:
    case TypeKind::Pointer:
    case TypeKind::Unknown: return false;
    default: return true;
  }
}

// Walks the upcasts recursively, so indirect bases count too. A pointer type answers for the class
// it points to.
bool TypeInfo::InheritsOrImplements(const TypeInfo& other) const {
  if (this == &other) return true;
  if (kind_ == TypeKind::Pointer && element_) return element_->InheritsOrImplements(other);
  for (const auto& up : upcasts_)
    if (up.target->InheritsOrImplements(other)) return true;
  return false;
}

// Follows the same upcasts but converts the address at each step, since a base may lie at another
// address than the complete object. The first path that reaches the target is used.
void* TypeInfo::Upcast(void* object, const TypeInfo& target) const {
  if (!object) return nullptr;
  if (this == &target) return object;
  for (const auto& up : upcasts_)
    if (void* found = up.target->Upcast(up.cast(object), target)) return found;
  return nullptr;
}

// Own fields come first, then those of each base in turn. The pointers lead into the descriptors'
// field lists, so they must not be kept past a new registration or an Unregister.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> all;
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& f : t->fields_) all.push_back(&f);
  return all;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  // The search starts at the most derived type, so its field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& f : t->fields_)
      if (f.Name() == name) return &f;
  return nullptr;
}

const EnumMember* TypeInfo::FindEnumMember(int64_t value) const {
  // If several members share a value, the first one listed is found.
  for (const auto& m : enumMembers_)
    if (m.value == value) return &m;
  return nullptr;
}

const EnumMember* TypeInfo::FindEnumMember(std::string_view name) const {
  for (const auto& m : enumMembers_)
    if (m.name == name) return &m;
  return nullptr;
}

// Returns the descriptor to what its C++ type alone says. The name and kind are left alone.
void TypeInfo::ClearDescription() {
  flags_ = cppFlags_;
  module_.clear();
  base_ = nullptr;
  interfaces_.clear();
  upcasts_.clear();
  formerNames_.clear();
  fields_.clear();
  declarations_.clear();
  enumMembers_.clear();
  factory_ = defaultFactory_;
}

// --- TypeRegistry ----------------------------------------------------------

TypeInfo& TypeRegistry::Intern(std::type_index type, const std::function<void(TypeInfo&)>& describe) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (auto it = s.byCppType.find(type); it != s.byCppType.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>(type, TypeKind::Unknown);
  TypeInfo& ref = *info;
  s.storage.push_back(std::move(info));
  // Describing may intern the element types first (the mutex is recursive).
  describe(ref);
  // Entered only once described, so a lookup by C++ type never meets a half-filled descriptor.
  s.byCppType.emplace(type, &ref);
  return ref;
}

// Starts a registration, new or repeated. A repeated one keeps its place in the registration order
// but loses its old name, former names and description.
void TypeRegistry::Begin(TypeInfo& type, std::string fullName) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Forget what an earlier registration of this type said.
  if (type.registered_) {
    // Uses the old name, so this must happen before name_ is replaced below. The entry is left
    // alone if it belongs to another type.
    if (auto it = s.byName.find(type.name_); it != s.byName.end() && it->second == &type) s.byName.erase(it);
    for (auto it = s.formerNames.begin(); it != s.formerNames.end();) {
      if (it->second == type.name_) it = s.formerNames.erase(it);
      else ++it;
    }
  } else {
    s.registrationOrder.push_back(&type);
  }
  type.ClearDescription();
  type.registered_ = true;
  type.name_ = std::move(fullName);
  auto [it, added] = s.byName.emplace(type.name_, &type);
  if (!added && it->second != &type) {
    Engine::Debug::LogWarning("Type name '" + type.name_ + "' registered for two types; the later one is kept.");
    // The earlier holder of the name leaves the order as well, so AllTypes does not list two types
    // under one name.
    it->second->registered_ = false;
    std::erase(s.registrationOrder, it->second);
    it->second = &type;
  }
  generation.fetch_add(1, std::memory_order_acq_rel);
}

void TypeRegistry::Unregister(const TypeInfo& constType) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto& type = const_cast<TypeInfo&>(constType);
  // A second call changes nothing and does not raise the generation.
  if (!type.registered_) return;
  if (auto it = s.byName.find(type.name_); it != s.byName.end() && it->second == &type) s.byName.erase(it);
  for (auto it = s.formerNames.begin(); it != s.formerNames.end();) {
    if (it->second == type.name_) it = s.formerNames.erase(it);
    else ++it;
  }
  std::erase(s.registrationOrder, &type);
  type.ClearDescription();
  type.registered_ = false;
  generation.fetch_add(1, std::memory_order_acq_rel);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  if (fullName.empty()) return nullptr;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (auto it = s.byName.find(std::string(fullName)); it != s.byName.end()) return it->second;
  // Built-in and composed types can be known without a registered name, so they are compared by
  // computed name. This finds only types already interned: a list type no code has asked for gives
  // null. The scan builds many strings, which makes an unknown name the slow case.
  for (const auto& info : s.storage) {
    // Still being described: its element types may not be set yet, and FullName would need them.
    if (info->kind_ == TypeKind::Unknown) continue;
    if (info->IsPrimitive() || info->kind_ == TypeKind::String || info->IsListOrArray() || info->IsDictionary() ||
        info->kind_ == TypeKind::Nullable) {
      if (info->FullName() == fullName) return info.get();
    }
  }
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.byCppType.find(type);
  return it == s.byCppType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
  // A type's descriptor never changes once made, so a found one may be kept;
  // an unknown type is asked again, since it may be described later.
  struct Recent {
    const std::type_info* type = nullptr;
    const TypeInfo* info = nullptr;
  };
  // One small table per thread, so a hit takes no lock.
  thread_local std::array<Recent, 16> recent{};
  // The slot follows from the address, divided by the alignment because the low bits do not vary.
  // With alignment 8, address 4096 gives 512 and slot 0, and 4104 gives slot 1. Two types that
  // share a slot just replace each other.
  Recent& slot = recent[(reinterpret_cast<uintptr_t>(&type) / alignof(std::type_info)) % recent.size()];
  if (slot.type == &type) return slot.info;
  const TypeInfo* info = Find(std::type_index(type));
  if (info) slot = {&type, info};
  return info;
}

// Empty when the name is unknown. The result is a copy, as the entry may change once the lock is
// released.
std::string TypeRegistry::CurrentNameForFormerName(std::string_view formerName) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.formerNames.find(std::string(formerName));
  return it == s.formerNames.end() ? std::string() : it->second;
}

void TypeRegistry::AddFormerName(const TypeInfo& type, std::string formerName) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  AddFormerNameLocked(type, std::move(formerName));
}

// The caller must hold the mutex.
void TypeRegistry::AddFormerNameLocked(const TypeInfo& type, std::string formerName) {
  if (formerName.empty()) return;
  // Stores the current name as text; a later Begin or Unregister of the type removes entries by
  // that text. Adding the same former name again replaces its target.
  State().formerNames[std::move(formerName)] = type.FullName();
}

uint64_t TypeRegistry::Generation() { return generation.load(std::memory_order_acquire); }

std::vector<const TypeInfo*> TypeRegistry::AllTypes() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Returns a copy, so the caller may register types while going through it.
  return s.registrationOrder;
}

}  // namespace Orvandel
