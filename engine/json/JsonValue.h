#pragma once
// A JSON value for game code: objects keep their members in the order they
// were read or added, and numbers keep their exact text ("1.50" is written
// back as "1.50"). Typed accessors report a wrong kind (or a number that does
// not fit) as an empty optional, or give the caller's fallback; nothing here
// throws on a wrong kind.
//
// Reading is JsonReader, writing JsonWriter.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

enum class JsonKind { Null, Bool, Number, String, Array, Object };

class JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<JsonMember>;

class JsonValue {
 public:
  JsonValue() noexcept;
  JsonValue(std::nullptr_t) noexcept;
  JsonValue(bool value);
  template <typename T>
    requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>)
  JsonValue(T value) : JsonValue(NumberTag{}, IntegerText(value)) {}
  // Shortest text that reads back as the same number; NaN and infinities,
  // which JSON cannot hold, become null.
  JsonValue(double value);
  JsonValue(float value);
  JsonValue(const char* text);
  JsonValue(std::string_view text);
  JsonValue(std::string text);
  JsonValue(JsonArray items);
  JsonValue(JsonObject members);

  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  static JsonValue MakeArray();
  static JsonValue MakeObject();
  // A number with exactly this text; none when the text is not a JSON number.
  static std::optional<JsonValue> FromNumberText(std::string_view text);

  JsonKind Kind() const { return static_cast<JsonKind>(value_.index()); }
  bool IsNull() const { return Kind() == JsonKind::Null; }
  bool IsBool() const { return Kind() == JsonKind::Bool; }
  bool IsNumber() const { return Kind() == JsonKind::Number; }
  bool IsString() const { return Kind() == JsonKind::String; }
  bool IsArray() const { return Kind() == JsonKind::Array; }
  bool IsObject() const { return Kind() == JsonKind::Object; }

  std::optional<bool> GetBool() const;
  // Whole numbers only ("3", "3.0" or "3e0"; not "3.5"), within the type's range.
  std::optional<int32_t> GetInt() const;
  std::optional<int64_t> GetInt64() const;
  // Read from the number text with correct rounding; none when out of range.
  std::optional<double> GetDouble() const;
  std::optional<float> GetFloat() const;
  std::optional<std::string_view> GetString() const;
  std::optional<std::string_view> NumberText() const;

  bool AsBool(bool fallback = false) const { return GetBool().value_or(fallback); }
  int32_t AsInt(int32_t fallback = 0) const { return GetInt().value_or(fallback); }
  int64_t AsInt64(int64_t fallback = 0) const { return GetInt64().value_or(fallback); }
  double AsDouble(double fallback = 0) const { return GetDouble().value_or(fallback); }
  float AsFloat(float fallback = 0) const { return GetFloat().value_or(fallback); }
  std::string AsString(std::string_view fallback = {}) const { return std::string(GetString().value_or(fallback)); }

  // Elements of an array or members of an object; 0 for other kinds.
  size_t Size() const;
  bool Empty() const { return Size() == 0; }

  // Array elements; null (or nullptr) when out of range or not an array.
  const JsonValue* At(size_t index) const;
  JsonValue* At(size_t index);
  const JsonValue& operator[](size_t index) const;

  // Object members by key; null (or nullptr) when missing or not an object.
  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const JsonValue& operator[](std::string_view key) const;

  // Empty lists for other kinds; nullptr from the mutable forms.
  const JsonArray& Items() const;
  const JsonObject& Members() const;
  JsonArray* MutableItems();
  JsonObject* MutableMembers();

  // Appends to an array (a null value becomes an empty array first).
  // Returns the stored element, or nullptr when this is another kind.
  JsonValue* Append(JsonValue element);
  // Sets a member of an object (a null value becomes an empty object first):
  // an existing key keeps its place, a new one goes last. Returns the stored
  // value, or nullptr when this is another kind.
  JsonValue* Set(std::string_view key, JsonValue value);
  bool Remove(std::string_view key);
  bool RemoveAt(size_t index);

  // Same kind and content; numbers compare by text, members in order.
  bool operator==(const JsonValue& other) const;

  // Compact text (or pretty, two-space indent); see JsonWriter for options.
  std::string ToJson(bool pretty = false) const;

 private:
  friend class JsonSaxBuilder;
  friend class JsonSaxForwarder;
  struct Number {
    std::string text;
    bool operator==(const Number&) const = default;
  };
  struct NumberTag {};
  JsonValue(NumberTag, std::string text);

  static std::string IntegerText(int64_t value);
  static std::string IntegerText(uint64_t value);
  template <typename T>
  static std::string IntegerText(T value) {
    if constexpr (std::is_signed_v<T>)
      return IntegerText(static_cast<int64_t>(value));
    else
      return IntegerText(static_cast<uint64_t>(value));
  }

  std::variant<std::monostate, bool, Number, std::string, JsonArray, JsonObject> value_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
  bool operator==(const JsonMember&) const = default;
};

}  // namespace Engine
