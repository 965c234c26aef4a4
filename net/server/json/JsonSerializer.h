#pragma once
// Binds JSON values (engine/json) to reply models and writes models back.
// A JSON number whose text has no "." reads as a 64-bit integer, any other
// as a double. Conversions, by the target's type:
//   JsonValue          the value unchanged
//   optional<X>        null gives none, anything else converts as X
//   integer and float  a text is parsed in the invariant culture, a number
//                      by its own text, so 12 and 12.5 read back as
//                      themselves and 12.5 fails for an integer; null fails
//   bool               "true"/"false" in any case, or a JSON bool; a
//                      number or null fails
//   string             a JSON text; null gives ""; another kind fails
//   enumeration        a member name in any case, or a number; anything
//                      else (null too) gives the zero value
//   map<K, V>          a JSON object, keys converted to K; null gives empty
//   vector<X>          a JSON array; null gives empty
//   model              a JSON object bound by the model's descriptor
//                      (JsonModel.h); null leaves the default; another kind
//                      is an error line and leaves the default
// A failure anywhere fails the whole binding with a text naming the model,
// the member and the value. Main thread; keeps no state between calls.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/EnumNames.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

template <class T>
concept JsonDescribed = requires { { DescribeJson(std::type_identity<T>{}) } -> std::same_as<const JsonModel&>; };

template <class T>
struct JsonBindResult {
  // None when the JSON was null (or the binding failed).
  std::optional<T> value;
  // Why the binding failed; empty when it did not.
  std::string error;
  bool ok() const { return error.empty(); }
};

class JsonSerializer {
 public:
  // Trace lines for every model bound (">>>> Deserializing ...").
  static inline bool debug = false;

  template <class T>
  static JsonBindResult<T> Deserialize(const ::Engine::JsonValue& value) {
    JsonBindResult<T> result;
    try {
      if (value.IsNull() && !IsOptional<T>::value) return result;
      result.value = Convert<T>(value);
    } catch (const JsonBindingError& e) {
      result.value.reset();
      result.error = e.what();
    }
    return result;
  }
  // The key, or the value, of one object member bound to T.
  template <class T>
  static JsonBindResult<T> SelectKey(const ::Engine::JsonMember& member) {
    return Deserialize<T>(::Engine::JsonValue(member.key));
  }
  template <class T>
  static JsonBindResult<T> SelectValue(const ::Engine::JsonMember& member) {
    return Deserialize<T>(member.value);
  }

  template <class T>
  static ::Engine::JsonValue Serialize(const T& value) {
    return ToJson(value);
  }

  // --- conversions (used by the descriptors) ----------------------------------
  template <class T>
  static T Convert(const ::Engine::JsonValue& value);
  template <class T>
  static ::Engine::JsonValue ToJson(const T& value);

  // Non-template pieces of the conversions.
  static int64_t ReadInteger(const ::Engine::JsonValue& value, int64_t min, int64_t max, const char* typeName);
  static double ReadReal(const ::Engine::JsonValue& value, bool single);
  static bool ReadBool(const ::Engine::JsonValue& value);
  static std::string ReadText(const ::Engine::JsonValue& value);
  // The text an enumeration is read from; none for null.
  static std::optional<std::string> EnumText(const ::Engine::JsonValue& value);
  static bool NamesEqualIgnoringCase(std::string_view a, std::string_view b);
  static void LogUnsupported(const ::Engine::JsonValue& value, const std::string& typeName);
  [[noreturn]] static void FailKind(const ::Engine::JsonValue& value, const char* expected);

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsMap : std::false_type {};
  template <class K, class V, class C, class A>
  struct IsMap<std::map<K, V, C, A>> : std::true_type {};
  // Dictionaries that keep the server's order (state/RankingRewards.h).
  template <class T>
    requires requires { typename T::IsOrderedDictionary; }
  struct IsMap<T> : std::true_type {};

  template <class E>
  static E ConvertEnum(const ::Engine::JsonValue& value);

  static inline ::Engine::RunWide runWide_{debug};
};

// Builds a model's descriptor in binding order:
//   static const JsonModel model = JsonModelBuilder<GetNewDayFlagArgs>("GetNewDayFlagArgs")
//       .Field("newDayFlag", &GetNewDayFlagArgs::newDayFlag, {"NDF"});
template <class T>
class JsonModelBuilder {
 public:
  explicit JsonModelBuilder(std::string typeName) { model_.typeName = std::move(typeName); }

  template <class V>
  JsonModelBuilder& Field(std::string member, V T::*field, std::initializer_list<const char*> keys) {
    return Add(std::move(member), keys,
               [field](void* p, const ::Engine::JsonValue& v) {
                 static_cast<T*>(p)->*field = JsonSerializer::Convert<V>(v);
               },
               [field](const void* p) { return JsonSerializer::ToJson(static_cast<const T*>(p)->*field); });
  }
  // A member read through a setter that may transform or ignore the value;
  // written through the getter.
  template <class V, class Get, class Set>
  JsonModelBuilder& Property(std::string member, std::initializer_list<const char*> keys, Get get, Set set) {
    return Add(std::move(member), keys,
               [set](void* p, const ::Engine::JsonValue& v) { set(*static_cast<T*>(p), JsonSerializer::Convert<V>(v)); },
               [get](const void* p) { return JsonSerializer::ToJson<V>(get(*static_cast<const T*>(p))); });
  }
  // A write-only member: read through the setter, never written.
  template <class V, class Set>
  JsonModelBuilder& Setter(std::string member, std::initializer_list<const char*> keys, Set set) {
    return Add(std::move(member), keys,
               [set](void* p, const ::Engine::JsonValue& v) { set(*static_cast<T*>(p), JsonSerializer::Convert<V>(v)); },
               std::function<::Engine::JsonValue(const void*)>());
  }
  // Appends the base's members, after this class's own.
  template <class Base>
    requires std::derived_from<T, Base> && JsonDescribed<Base>
  JsonModelBuilder& Inherit() {
    for (const JsonMemberBinding& inherited : DescribeJson(std::type_identity<Base>{}).members) {
      JsonMemberBinding binding = inherited;
      binding.read = [read = inherited.read](void* p, const ::Engine::JsonValue& v) {
        read(static_cast<Base*>(static_cast<T*>(p)), v);
      };
      if (inherited.write)
        binding.write = [write = inherited.write](const void* p) {
          return write(static_cast<const Base*>(static_cast<const T*>(p)));
        };
      model_.members.push_back(std::move(binding));
    }
    return *this;
  }

  operator JsonModel() const { return model_; }

 private:
  template <class Read, class Write>
  JsonModelBuilder& Add(std::string member, std::initializer_list<const char*> keys, Read read, Write write) {
    JsonMemberBinding binding;
    binding.member = std::move(member);
    binding.typeName = model_.typeName;
    for (const char* key : keys) binding.keys.emplace_back(key);
    binding.read = std::move(read);
    binding.write = std::move(write);
    model_.members.push_back(std::move(binding));
    return *this;
  }

  JsonModel model_;
};

// --- conversion templates ------------------------------------------------------

template <class E>
E JsonSerializer::ConvertEnum(const ::Engine::JsonValue& value) {
  using U = std::underlying_type_t<E>;
  auto text = EnumText(value);
  if (!text) return E{};
  if constexpr (requires { ::Quenthal::EnumNames<E>::entries; }) {
    for (const auto& entry : ::Quenthal::EnumNames<E>::entries)
      if (NamesEqualIgnoringCase(entry.name, *text)) return entry.value;
  }
  try {
    const int64_t number = ReadInteger(::Engine::JsonValue(*text), std::numeric_limits<U>::min(),
                                       std::numeric_limits<U>::max(), "enumeration");
    return static_cast<E>(static_cast<U>(number));
  } catch (const JsonBindingError&) {
    return E{};
  }
}

template <class T>
T JsonSerializer::Convert(const ::Engine::JsonValue& value) {
  if constexpr (std::same_as<T, ::Engine::JsonValue>) {
    return value;
  } else if constexpr (IsOptional<T>::value) {
    if (value.IsNull()) return std::nullopt;
    return Convert<typename T::value_type>(value);
  } else if constexpr (std::same_as<T, bool>) {
    return ReadBool(value);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t), "64-bit unsigned members are not read");
    return static_cast<T>(
        ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), "an integer"));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ReadReal(value, std::same_as<T, float>));
  } else if constexpr (std::same_as<T, std::string>) {
    return ReadText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return ConvertEnum<T>(value);
  } else if constexpr (IsMap<T>::value) {
    T map;
    if (value.IsNull()) return map;
    if (!value.IsObject()) FailKind(value, "an object");
    for (const ::Engine::JsonMember& member : value.Members()) {
      auto key = Convert<typename T::key_type>(::Engine::JsonValue(member.key));
      map.insert_or_assign(std::move(key), Convert<typename T::mapped_type>(member.value));
    }
    return map;
  } else if constexpr (IsVector<T>::value) {
    T list;
    if (value.IsNull()) return list;
    if (!value.IsArray()) FailKind(value, "an array");
    list.reserve(value.Size());
    for (const ::Engine::JsonValue& item : value.Items()) list.push_back(Convert<typename T::value_type>(item));
    return list;
  } else {
    static_assert(JsonDescribed<T>, "no JSON descriptor (DescribeJson) for this type");
    const JsonModel& model = DescribeJson(std::type_identity<T>{});
    T instance{};
    if (value.IsNull()) return instance;
    if (!value.IsObject()) {
      LogUnsupported(value, model.typeName);
      return instance;
    }
    model.Read(&instance, value);
    return instance;
  }
}

template <class T>
::Engine::JsonValue JsonSerializer::ToJson(const T& value) {
  if constexpr (std::same_as<T, ::Engine::JsonValue>) {
    return value;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : ::Engine::JsonValue();
  } else if constexpr (std::same_as<T, bool> || std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return ::Engine::JsonValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires { ::Quenthal::EnumNames<T>::entries; }) {
      for (const auto& entry : ::Quenthal::EnumNames<T>::entries)
        if (entry.value == value) return ::Engine::JsonValue(entry.name);
    }
    return ::Engine::JsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsMap<T>::value) {
    ::Engine::JsonValue object = ::Engine::JsonValue::MakeObject();
    for (const auto& [key, item] : value) {
      ::Engine::JsonValue keyJson = ToJson(key);
      std::string keyText = keyJson.IsString() ? keyJson.AsString() : std::string(keyJson.NumberText().value_or(""));
      object.Set(keyText, ToJson(item));
    }
    return object;
  } else if constexpr (IsVector<T>::value) {
    ::Engine::JsonValue array = ::Engine::JsonValue::MakeArray();
    for (const auto& item : value) array.Append(ToJson(item));
    return array;
  } else {
    static_assert(JsonDescribed<T>, "no JSON descriptor (DescribeJson) for this type");
    return DescribeJson(std::type_identity<T>{}).Write(&value);
  }
}

}  // namespace OPLUX
