#pragma once
// The program's type registry. Stored data and configuration name classes by
// their dotted full names ("Orvandel.Data.PreferencesDataProvider"); this is
// where those names resolve, former names included. A registered type carries
// its kind, base class and interfaces, a factory, its declarations (constant
// data such as required services) and, for records, the list of its fields in
// declared order: the one description that the JSON, binary and configuration
// mappings walk.
//
// Registration is explicit: start-up calls the registration functions in a
// fixed order (static self-registration is silently dropped by static
// libraries). Registering a type again replaces its description, so a
// registration function may run more than once.
//
// Every C++ type used as a field gets a descriptor on first use through
// TypeRegistry::Of<T>(): numbers, text, enumerations, std::vector (list),
// std::array (array), std::map and SortedVectorMap (dictionary),
// std::shared_ptr (reference to a possibly abstract class) and std::optional
// (nullable). Classes are placeholders until a registration describes them,
// so registrations may come in any order.
//
// Values are handled through untyped pointers. A pointer to a value of a
// scalar kind points at the C++ type listed beside the kind below; a pointer
// to a class value points at an object of exactly the described class (for a
// field declared in a base class, upcast first: TypeInfo::Upcast).

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>
#include <array>

#include "core/utility/SortedVectorMap.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {

enum class TypeKind : uint8_t {
  Unknown,     // never described (a class placeholder has kind Class)
  Bool,        // bool
  Char,        // char16_t (one UTF-16 unit)
  SByte,       // int8_t
  Byte,        // uint8_t
  Int16,       // int16_t
  UInt16,      // uint16_t
  Int32,       // int32_t
  UInt32,      // uint32_t
  Int64,       // int64_t
  UInt64,      // uint64_t
  Single,      // float
  Double,      // double
  String,      // std::string (UTF-8)
  Enum,        // an enumeration; read and written through EnumOps
  Class,       // a class, struct or interface; its fields and factory
  List,        // std::vector<E>; ListOps
  Array,       // std::array<E, N>; ListOps (fixed size)
  Dictionary,  // std::map<K, V> or SortedVectorMap<K, V>; DictionaryOps
  Pointer,     // std::shared_ptr<C>; PointerOps
  Nullable,    // std::optional<V>; NullableOps
};

enum class TypeFlags : uint32_t {
  None = 0,
  Abstract = 1u << 0,
  Interface = 1u << 1,
  ValueType = 1u << 2,
  Obsolete = 1u << 3,
  // Marker declarations read by the JSON mapping.
  SerializeToJsonDirectly = 1u << 8,
  EncodeInstanceTypeToJson = 1u << 9,
  SerializeToJsonAsString = 1u << 10,
};

enum class FieldFlags : uint32_t {
  None = 0,
  NonPublic = 1u << 0,      // a private or protected field of the design
  NonSerialized = 1u << 1,  // the language's non-serialized marker
  SerializeField = 1u << 2, // the engine's serialize-field marker
  Constant = 1u << 3,
  // Marker declarations read by the JSON mapping.
  SerializeToJson = 1u << 8,
  DontSerializeToJson = 1u << 9,
  SerializeToJsonAs = 1u << 10,  // set together with the alias
  SerializeToJsonAsString = 1u << 11,
  EncodeInstanceTypeToJson = 1u << 12,
  GenericObject = 1u << 13,
};

constexpr TypeFlags operator|(TypeFlags a, TypeFlags b) {
  return static_cast<TypeFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr TypeFlags operator&(TypeFlags a, TypeFlags b) {
  return static_cast<TypeFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
  return static_cast<FieldFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr FieldFlags operator&(FieldFlags a, FieldFlags b) {
  return static_cast<FieldFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool Any(TypeFlags f) { return static_cast<uint32_t>(f) != 0; }
constexpr bool Any(FieldFlags f) { return static_cast<uint32_t>(f) != 0; }

// Base of every declaration attached to a type (required services, service
// keys, former names, ...). Declarations are immutable once registered.
class Attribute {
 public:
  virtual ~Attribute() = default;
};

// An earlier full name of a type: lookups by that name still find it.
class FormerlyKnownAsAttribute : public Attribute {
 public:
  explicit FormerlyKnownAsAttribute(std::string previousName) : PreviousName(std::move(previousName)) {}
  std::string PreviousName;
};

class TypeInfo;

// An object seen through the registry: `object` points at a value of exactly
// `type` (for a polymorphic class held by reference: the complete object).
struct ObjectRef {
  const TypeInfo* type = nullptr;
  void* object = nullptr;
  explicit operator bool() const { return type && object; }
};

struct EnumMember {
  std::string name;
  int64_t value;
};

struct EnumOps {
  int64_t (*get)(const void* value);
  void (*set)(void* value, int64_t number);
};

struct ListOps {
  size_t (*size)(const void* list);
  void* (*at)(void* list, size_t index);              // null when out of range
  const void* (*atConst)(const void* list, size_t index);
  void* (*append)(void* list);   // appends a default element and returns it; null for a fixed array
  void (*clear)(void* list);     // a fixed array is reset to default elements
  bool fixedSize;
};

struct DictionaryOps {
  size_t (*size)(const void* dictionary);
  // Visits the entries in the dictionary's order.
  void (*forEach)(const void* dictionary, const std::function<void(const void* key, const void* value)>& visit);
  // Adds a default value under the key and returns it; null when the key is present.
  void* (*tryAdd)(void* dictionary, const void* key);
  void* (*find)(void* dictionary, const void* key);
  void (*clear)(void* dictionary);
};

struct PointerOps {
  // The referenced object as (runtime type, object); empty when null.
  ObjectRef (*get)(const void* pointer);
  // Points at `complete`, an object of type `concrete` made by its factory.
  // False (and unchanged) when `concrete` is not the element type or derived from it.
  bool (*set)(void* pointer, std::shared_ptr<void> complete, const TypeInfo& concrete);
  void (*reset)(void* pointer);
};

struct NullableOps {
  bool (*hasValue)(const void* nullable);
  void* (*value)(void* nullable);      // null when empty
  const void* (*valueConst)(const void* nullable);
  void* (*emplace)(void* nullable);    // sets a default value and returns it
  void (*reset)(void* nullable);
};

// One declared field of a record: its name, marker flags and declared type,
// and access to its value in an owner object of the declaring type.
class FieldInfo {
 public:
  using AddressFn = std::function<void*(void* owner)>;
  using GetFn = std::function<void(const void* owner, void* out)>;
  using SetFn = std::function<void(void* owner, const void* value)>;

  FieldInfo(std::string name, FieldFlags flags, std::string alias, const TypeInfo* fieldType,
            const TypeInfo* declaringType, AddressFn address, GetFn get, SetFn set)
      : name_(std::move(name)), alias_(std::move(alias)), flags_(flags), fieldType_(fieldType),
        declaringType_(declaringType), address_(std::move(address)), get_(std::move(get)),
        set_(std::move(set)) {}

  const std::string& Name() const { return name_; }
  // The JSON key given by the alias marker; empty when there is none.
  const std::string& Alias() const { return alias_; }
  FieldFlags Flags() const { return flags_; }
  bool Has(FieldFlags flag) const { return Any(flags_ & flag); }
  bool IsPublic() const { return !Has(FieldFlags::NonPublic); }
  const TypeInfo& FieldType() const { return *fieldType_; }
  const TypeInfo& DeclaringType() const { return *declaringType_; }

  // Member fields have an address; accessor pairs (get/set functions) do not.
  bool HasAddress() const { return static_cast<bool>(address_); }
  // `owner` points at an object of the declaring type.
  void* Address(void* owner) const { return address_ ? address_(owner) : nullptr; }
  const void* Address(const void* owner) const {
    return address_ ? address_(const_cast<void*>(owner)) : nullptr;
  }
  // Copies the value into `out`, a value of FieldType().
  void GetValue(const void* owner, void* out) const { if (get_) get_(owner, out); }
  // Copies `value`, a value of FieldType(), into the field.
  void SetValue(void* owner, const void* value) const { if (set_) set_(owner, value); }

 private:
  std::string name_;
  std::string alias_;
  FieldFlags flags_;
  const TypeInfo* fieldType_;
  const TypeInfo* declaringType_;
  AddressFn address_;
  GetFn get_;
  SetFn set_;
};

class TypeInfo {
 public:
  TypeInfo(std::type_index cppType, TypeKind kind) : cppType_(cppType), kind_(kind) {}
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  // The dotted full name ("Orvandel.Data.DataService"). Numbers and text use
  // the names stored data knows them by ("System.Int32", "System.String");
  // containers are named from their elements ("System.Collections.Generic.List`1[[System.Int32]]").
  // Empty for a class or enumeration that was never registered.
  std::string FullName() const;
  // The last dotted part of the full name.
  std::string Name() const;
  // Everything before the last dot; empty without a namespace.
  std::string Namespace() const;
  // The module the type belongs to (may be empty).
  const std::string& ModuleName() const { return module_; }
  // The name written as a type marker: "<full name>, <module>" or the full
  // name alone when the module is empty.
  std::string QualifiedName() const;

  TypeKind Kind() const { return kind_; }
  TypeFlags Flags() const { return flags_; }
  bool Has(TypeFlags flag) const { return Any(flags_ & flag); }
  bool IsRegistered() const { return registered_; }
  bool IsAbstract() const { return Has(TypeFlags::Abstract) || Has(TypeFlags::Interface); }
  bool IsInterface() const { return Has(TypeFlags::Interface); }
  bool IsValueType() const;
  bool IsClass() const { return kind_ == TypeKind::Class; }
  bool IsEnum() const { return kind_ == TypeKind::Enum; }
  // Bool, Char and the number kinds.
  bool IsPrimitive() const { return kind_ >= TypeKind::Bool && kind_ <= TypeKind::Double; }
  bool IsListOrArray() const { return kind_ == TypeKind::List || kind_ == TypeKind::Array; }
  bool IsDictionary() const { return kind_ == TypeKind::Dictionary; }
  std::type_index CppType() const { return cppType_; }
  // sizeof the C++ type (an enumeration's storage width, for instance).
  size_t Size() const { return size_; }
  // For an enumeration: whether its underlying type is signed.
  bool IsSignedEnum() const { return signedEnum_; }

  // The base class (one at most) and the directly implemented interfaces.
  const TypeInfo* BaseType() const { return base_; }
  const std::vector<const TypeInfo*>& Interfaces() const { return interfaces_; }
  // True when this is `other` or derives from or implements it, at any depth.
  bool InheritsOrImplements(const TypeInfo& other) const;
  // `object` points at a value of this type; the same object seen as `target`
  // (a base or interface), or null when it is not one.
  void* Upcast(void* object, const TypeInfo& target) const;
  const void* Upcast(const void* object, const TypeInfo& target) const {
    return Upcast(const_cast<void*>(object), target);
  }

  const std::vector<std::string>& FormerNames() const { return formerNames_; }

  // This type's own declared fields, in declaration order.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  // Own fields first, then the base class's, and so on up the hierarchy.
  std::vector<const FieldInfo*> AllFields() const;
  // The first field of AllFields with this name.
  const FieldInfo* FindField(std::string_view name) const;

  bool CanCreateInstance() const { return static_cast<bool>(factory_); }
  // A new default value of this type (the complete object), or null when the
  // type cannot be created (abstract, interface, no default construction).
  std::shared_ptr<void> CreateInstance() const { return factory_ ? factory_() : nullptr; }
  // A new instance seen as T (this type or one of its bases); null otherwise.
  template <class T>
  std::shared_ptr<T> CreateInstanceAs() const;
  // Copies the value at `source` into `target`, both of this type. False
  // when the type cannot be copied.
  bool Assign(void* target, const void* source) const { return assign_ && (assign_(target, source), true); }

  const std::vector<std::shared_ptr<const Attribute>>& Declarations() const { return declarations_; }
  template <class A>
  const A* GetDeclaration() const {
    for (const auto& d : declarations_)
      if (auto* a = dynamic_cast<const A*>(d.get())) return a;
    return nullptr;
  }
  template <class A>
  std::vector<const A*> GetDeclarations() const {
    std::vector<const A*> found;
    for (const auto& d : declarations_)
      if (auto* a = dynamic_cast<const A*>(d.get())) found.push_back(a);
    return found;
  }

  // List, array, nullable and pointer: the element type; dictionary: the value type.
  const TypeInfo* ElementType() const { return element_; }
  // Dictionary: the key type.
  const TypeInfo* KeyType() const { return key_; }
  // Array: the fixed length.
  size_t FixedLength() const { return fixedLength_; }
  const ListOps* List() const { return list_; }
  const DictionaryOps* Dictionary() const { return dictionary_; }
  const PointerOps* Pointer() const { return pointer_; }
  const NullableOps* Nullable() const { return nullable_; }
  const EnumOps* Enum() const { return enum_; }

  // Enumeration members in declared order.
  const std::vector<EnumMember>& EnumMembers() const { return enumMembers_; }
  const EnumMember* FindEnumMember(int64_t value) const;
  const EnumMember* FindEnumMember(std::string_view name) const;

 private:
  friend class TypeRegistry;
  template <class T>
  friend class TypeBuilder;

  struct Upcaster {
    const TypeInfo* target;
    void* (*cast)(void*);
  };

  void ClearDescription();

  std::type_index cppType_;
  TypeKind kind_;
  TypeFlags flags_ = TypeFlags::None;
  TypeFlags cppFlags_ = TypeFlags::None;  // what the C++ type itself says (abstract, value type)
  bool registered_ = false;
  std::string name_;
  std::string module_;
  const TypeInfo* base_ = nullptr;
  std::vector<const TypeInfo*> interfaces_;
  std::vector<Upcaster> upcasts_;
  std::vector<std::string> formerNames_;
  std::vector<FieldInfo> fields_;
  std::vector<std::shared_ptr<const Attribute>> declarations_;
  std::vector<EnumMember> enumMembers_;
  std::function<std::shared_ptr<void>()> factory_;
  std::function<std::shared_ptr<void>()> defaultFactory_;  // from the C++ type, kept across re-registration
  void (*assign_)(void*, const void*) = nullptr;
  const TypeInfo* element_ = nullptr;
  const TypeInfo* key_ = nullptr;
  size_t fixedLength_ = 0;
  size_t size_ = 0;
  bool signedEnum_ = false;
  const ListOps* list_ = nullptr;
  const DictionaryOps* dictionary_ = nullptr;
  const PointerOps* pointer_ = nullptr;
  const NullableOps* nullable_ = nullptr;
  const EnumOps* enum_ = nullptr;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  // Describes T under its full name; returns a builder for the rest of the
  // description. Registering T again starts its description afresh.
  template <class T>
  static TypeBuilder<T> Register(std::string fullName);

  // The descriptor of T (created on first use).
  template <class T>
  static const TypeInfo& Of();

  // By current full name; containers by their composed names. Null when unknown.
  static const TypeInfo* Find(std::string_view fullName);
  // Takes a registration back: the type is no longer found by name nor
  // listed (test fixtures that register stand-in classes use this).
  static void Unregister(const TypeInfo& type);
  // By C++ type (runtime type of a polymorphic object included).
  static const TypeInfo* Find(std::type_index type);
  // The same, remembering the last types each thread found: saving asks for
  // the runtime types of thousands of objects of the same few types.
  static const TypeInfo* Find(const std::type_info& type);
  // The current full name a former name maps to, or empty.
  static std::string CurrentNameForFormerName(std::string_view formerName);
  // Adds a former name of a type (the data service adds configured ones).
  static void AddFormerName(const TypeInfo& type, std::string formerName);
  // The runtime type of a polymorphic object, with the complete object.
  template <class T>
  static ObjectRef RuntimeTypeOf(T& object);
  // Every registered type, in registration order.
  static std::vector<const TypeInfo*> AllTypes();
  // Changes whenever a registration is made or taken back (never 0), so a
  // caller that derived something from the registry can tell, with one
  // comparison, whether it may still hold.
  static uint64_t Generation();

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeInfo;

  static TypeInfo& Intern(std::type_index type, const std::function<void(TypeInfo&)>& describe);
  static void Begin(TypeInfo& type, std::string fullName);
  static void AddFormerNameLocked(const TypeInfo& type, std::string formerName);
  template <class T>
  static void Describe(TypeInfo& info);
};

// --- builder ---------------------------------------------------------------

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  const TypeInfo& Info() const { return info_; }
  operator const TypeInfo&() const { return info_; }

  TypeBuilder& Module(std::string module) {
    info_.module_ = std::move(module);
    return *this;
  }
  TypeBuilder& FormerlyKnownAs(std::string previousName) {
    info_.declarations_.push_back(std::make_shared<FormerlyKnownAsAttribute>(previousName));
    info_.formerNames_.push_back(previousName);
    TypeRegistry::AddFormerName(info_, std::move(previousName));
    return *this;
  }
  TypeBuilder& Flags(TypeFlags flags) {
    info_.flags_ = info_.flags_ | flags;
    return *this;
  }
  TypeBuilder& Abstract() { return Flags(TypeFlags::Abstract).NoFactory(); }
  TypeBuilder& Interface() { return Flags(TypeFlags::Interface | TypeFlags::Abstract).NoFactory(); }
  TypeBuilder& Obsolete() { return Flags(TypeFlags::Obsolete); }

  // The one base class (C# single inheritance).
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
    info_.base_ = &TypeRegistry::Of<B>();
    AddUpcast<B>();
    return *this;
  }
  template <class I>
  TypeBuilder& Implements() {
    static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "not an implemented interface");
    info_.interfaces_.push_back(&TypeRegistry::Of<I>());
    AddUpcast<I>();
    return *this;
  }

  TypeBuilder& Declare(std::shared_ptr<const Attribute> declaration) {
    if (declaration) info_.declarations_.push_back(std::move(declaration));
    return *this;
  }
  template <class A, class... Args>
  TypeBuilder& Declare(Args&&... args) {
    return Declare(std::make_shared<const A>(std::forward<Args>(args)...));
  }

  TypeBuilder& Factory(std::function<std::shared_ptr<T>()> make) {
    if (make)
      info_.factory_ = [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
    else
      info_.factory_ = nullptr;
    return *this;
  }
  TypeBuilder& NoFactory() {
    info_.factory_ = nullptr;
    return *this;
  }

  // A member field declared in T, in declaration order.
  template <class C, class M>
  TypeBuilder& Field(std::string name, M C::*member, FieldFlags flags = FieldFlags::None,
                     std::string alias = {}) {
    static_assert(std::is_class_v<T>, "fields belong to classes");
    static_assert(std::is_base_of_v<C, T>, "the member is not one of this type's");
    M T::*own = member;
    if (!alias.empty()) flags = flags | FieldFlags::SerializeToJsonAs;
    info_.fields_.emplace_back(
        std::move(name), flags, std::move(alias), &TypeRegistry::Of<M>(), &info_,
        [own](void* owner) -> void* { return &(static_cast<T*>(owner)->*own); },
        [own](const void* owner, void* out) {
          if constexpr (std::is_copy_assignable_v<M>) *static_cast<M*>(out) = static_cast<const T*>(owner)->*own;
        },
        [own](void* owner, const void* value) {
          if constexpr (std::is_copy_assignable_v<M>) static_cast<T*>(owner)->*own = *static_cast<const M*>(value);
        });
    return *this;
  }
  // A field read and written through functions (no address).
  template <class V>
  TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set,
                        FieldFlags flags = FieldFlags::None, std::string alias = {}) {
    static_assert(std::is_class_v<T>, "fields belong to classes");
    if (!alias.empty()) flags = flags | FieldFlags::SerializeToJsonAs;
    info_.fields_.emplace_back(
        std::move(name), flags, std::move(alias), &TypeRegistry::Of<V>(), &info_, nullptr,
        [get](const void* owner, void* out) {
          if (get) *static_cast<V*>(out) = get(*static_cast<const T*>(owner));
        },
        [set](void* owner, const void* value) {
          if (set) set(*static_cast<T*>(owner), *static_cast<const V*>(value));
        });
    return *this;
  }

  // An enumeration member, in declared order.
  TypeBuilder& Value(std::string name, T value) {
    static_assert(std::is_enum_v<T>, "members belong to enumerations");
    info_.enumMembers_.push_back({std::move(name), static_cast<int64_t>(value)});
    return *this;
  }

 private:
  template <class B>
  void AddUpcast() {
    info_.upcasts_.push_back({&TypeRegistry::Of<B>(), [](void* p) -> void* {
                                return static_cast<B*>(static_cast<T*>(p));
                              }});
  }
  TypeInfo& info_;
};

// --- descriptors of C++ types ---------------------------------------------

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsStdArray : std::false_type {};
template <class E, size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {
  using Element = E;
  static constexpr size_t Length = N;
};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <class K, class V, class C> struct IsMap<SortedVectorMap<K, V, C>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <class T> struct IsSharedPtr : std::false_type {};
template <class E> struct IsSharedPtr<std::shared_ptr<E>> : std::true_type { using Element = E; };
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type { using Element = E; };

template <class T>
constexpr TypeKind ScalarKind() {
  if constexpr (std::is_same_v<T, bool>) return TypeKind::Bool;
  else if constexpr (std::is_same_v<T, char16_t>) return TypeKind::Char;
  else if constexpr (std::is_same_v<T, int8_t>) return TypeKind::SByte;
  else if constexpr (std::is_same_v<T, uint8_t>) return TypeKind::Byte;
  else if constexpr (std::is_same_v<T, int16_t>) return TypeKind::Int16;
  else if constexpr (std::is_same_v<T, uint16_t>) return TypeKind::UInt16;
  else if constexpr (std::is_same_v<T, int32_t>) return TypeKind::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>) return TypeKind::UInt32;
  else if constexpr (std::is_same_v<T, int64_t>) return TypeKind::Int64;
  else if constexpr (std::is_same_v<T, uint64_t>) return TypeKind::UInt64;
  else if constexpr (std::is_same_v<T, float>) return TypeKind::Single;
  else if constexpr (std::is_same_v<T, double>) return TypeKind::Double;
  else if constexpr (std::is_same_v<T, std::string>) return TypeKind::String;
  else return TypeKind::Unknown;
}

// A vector grows and clears; an array keeps its size: adding gives nothing
// and clearing fills it with default elements.
template <class L, class E, bool FixedSize>
const ListOps* SequenceOps() {
  static const ListOps ops{
      [](const void* l) { return static_cast<const L*>(l)->size(); },
      [](void* l, size_t i) -> void* {
        auto& v = *static_cast<L*>(l);
        return i < v.size() ? static_cast<void*>(&v[i]) : nullptr;
      },
      [](const void* l, size_t i) -> const void* {
        auto& v = *static_cast<const L*>(l);
        return i < v.size() ? static_cast<const void*>(&v[i]) : nullptr;
      },
      []([[maybe_unused]] void* l) -> void* {
        if constexpr (FixedSize) return nullptr;
        else return &static_cast<L*>(l)->emplace_back();
      },
      [](void* l) {
        if constexpr (FixedSize) static_cast<L*>(l)->fill(E{});
        else static_cast<L*>(l)->clear();
      },
      FixedSize};
  return &ops;
}

template <class M, class K, class V>
const DictionaryOps* MapOps() {
  static const DictionaryOps ops{
      [](const void* d) { return static_cast<const M*>(d)->size(); },
      [](const void* d, const std::function<void(const void*, const void*)>& visit) {
        for (const auto& [k, v] : *static_cast<const M*>(d)) visit(&k, &v);
      },
      [](void* d, const void* key) -> void* {
        auto& m = *static_cast<M*>(d);
        const K& k = *static_cast<const K*>(key);
        // Stored maps come back in key order: a key past the last one goes
        // straight to the end, so reading a sorted map stays linear.
        if (m.empty() || m.key_comp()(std::prev(m.end())->first, k))
          return static_cast<void*>(&m.try_emplace(m.end(), k)->second);
        auto [it, added] = m.try_emplace(k);
        return added ? static_cast<void*>(&it->second) : nullptr;
      },
      [](void* d, const void* key) -> void* {
        auto& m = *static_cast<M*>(d);
        auto it = m.find(*static_cast<const K*>(key));
        return it == m.end() ? nullptr : static_cast<void*>(&it->second);
      },
      [](void* d) { static_cast<M*>(d)->clear(); }};
  return &ops;
}

template <class P, class E>
const PointerOps* SharedPtrOps() {
  static const PointerOps ops{
      [](const void* p) -> ObjectRef {
        const auto& sp = *static_cast<const P*>(p);
        if (!sp) return {};
        return TypeRegistry::RuntimeTypeOf(*sp);
      },
      [](void* p, std::shared_ptr<void> complete, const TypeInfo& concrete) -> bool {
        if (!complete) {
          static_cast<P*>(p)->reset();
          return true;
        }
        void* up = concrete.Upcast(complete.get(), TypeRegistry::Of<E>());
        if (!up) return false;
        *static_cast<P*>(p) = std::shared_ptr<E>(std::move(complete), static_cast<E*>(up));
        return true;
      },
      [](void* p) { static_cast<P*>(p)->reset(); }};
  return &ops;
}

template <class O, class E>
const NullableOps* OptionalOps() {
  static const NullableOps ops{
      [](const void* o) { return static_cast<const O*>(o)->has_value(); },
      [](void* o) -> void* {
        auto& v = *static_cast<O*>(o);
        return v ? static_cast<void*>(&*v) : nullptr;
      },
      [](const void* o) -> const void* {
        auto& v = *static_cast<const O*>(o);
        return v ? static_cast<const void*>(&*v) : nullptr;
      },
      [](void* o) -> void* { return &static_cast<O*>(o)->emplace(); },
      [](void* o) { static_cast<O*>(o)->reset(); }};
  return &ops;
}

template <class E>
const EnumOps* EnumValueOps() {
  static const EnumOps ops{
      [](const void* v) { return static_cast<int64_t>(*static_cast<const E*>(v)); },
      [](void* v, int64_t n) { *static_cast<E*>(v) = static_cast<E>(n); }};
  return &ops;
}
}  // namespace detail

template <class T>
void TypeRegistry::Describe(TypeInfo& info) {
  using namespace detail;
  info.size_ = sizeof(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.defaultFactory_ = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    info.factory_ = info.defaultFactory_;
  }
  if constexpr (std::is_copy_assignable_v<T>)
    info.assign_ = [](void* target, const void* source) {
      *static_cast<T*>(target) = *static_cast<const T*>(source);
    };
  if constexpr (std::is_abstract_v<T>) info.cppFlags_ = info.cppFlags_ | TypeFlags::Abstract;

  if constexpr (ScalarKind<T>() != TypeKind::Unknown) {
    info.kind_ = ScalarKind<T>();
  } else if constexpr (std::is_enum_v<T>) {
    info.kind_ = TypeKind::Enum;
    info.enum_ = EnumValueOps<T>();
    info.signedEnum_ = std::is_signed_v<std::underlying_type_t<T>>;
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    info.kind_ = TypeKind::List;
    info.element_ = &Of<E>();
    info.list_ = SequenceOps<T, E, false>();
  } else if constexpr (IsStdArray<T>::value) {
    using E = typename IsStdArray<T>::Element;
    info.kind_ = TypeKind::Array;
    info.element_ = &Of<E>();
    info.fixedLength_ = IsStdArray<T>::Length;
    info.list_ = SequenceOps<T, E, true>();
  } else if constexpr (IsMap<T>::value) {
    info.kind_ = TypeKind::Dictionary;
    info.key_ = &Of<typename IsMap<T>::Key>();
    info.element_ = &Of<typename IsMap<T>::Value>();
    info.dictionary_ = MapOps<T, typename IsMap<T>::Key, typename IsMap<T>::Value>();
  } else if constexpr (IsSharedPtr<T>::value) {
    using E = typename IsSharedPtr<T>::Element;
    info.kind_ = TypeKind::Pointer;
    info.element_ = &Of<E>();
    info.pointer_ = SharedPtrOps<T, E>();
  } else if constexpr (IsOptional<T>::value) {
    using E = typename IsOptional<T>::Element;
    info.kind_ = TypeKind::Nullable;
    info.element_ = &Of<E>();
    info.nullable_ = OptionalOps<T, E>();
  } else if constexpr (std::is_class_v<T>) {
    info.kind_ = TypeKind::Class;
  } else {
    static_assert(!std::is_same_v<T, T>,
                  "no descriptor for this C++ type (use int32_t, int64_t, char16_t, std::string, ...)");
  }
}

template <class T>
const TypeInfo& TypeRegistry::Of() {
  using U = std::remove_cv_t<T>;
  static const TypeInfo& info = Intern(std::type_index(typeid(U)), [](TypeInfo& t) { Describe<U>(t); });
  return info;
}

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string fullName) {
  auto& info = const_cast<TypeInfo&>(Of<T>());
  Begin(info, std::move(fullName));
  return TypeBuilder<T>(info);
}

template <class T>
ObjectRef TypeRegistry::RuntimeTypeOf(T& object) {
  using U = std::remove_cv_t<T>;
  void* self = const_cast<void*>(static_cast<const void*>(&object));
  if constexpr (std::is_polymorphic_v<U>) {
    if (const TypeInfo* runtime = Find(typeid(object)))
      return {runtime, const_cast<void*>(dynamic_cast<const void*>(&object))};
  }
  return {&Of<U>(), self};
}

template <class T>
std::shared_ptr<T> TypeInfo::CreateInstanceAs() const {
  auto made = CreateInstance();
  if (!made) return nullptr;
  void* up = Upcast(made.get(), TypeRegistry::Of<T>());
  if (!up) return nullptr;
  return std::shared_ptr<T>(std::move(made), static_cast<T*>(up));
}

}  // namespace Orvandel
