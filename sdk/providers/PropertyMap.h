#pragma once
// The properties of one analytics event: text keys in the order they were
// first set, each holding a value that keeps its type (32-bit int, 64-bit
// int, float, bool, text, or null: the key is present and holds nothing).
// Setting a key that is already there replaces its value in place. Values
// are built only from the exact types, so a size_t or a double has to be
// converted by the caller on purpose, and a C string never turns into a bool.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace PM {

enum class PropertyType { Null, Int32, Int64, Float, Bool, Text };

class PropertyValue {
 public:
  PropertyValue() = default;
  PropertyValue(std::nullptr_t) {}
  PropertyValue(int32_t value) : value_(value) {}
  PropertyValue(int64_t value) : value_(value) {}
  PropertyValue(float value) : value_(value) {}
  PropertyValue(bool value) : value_(value) {}
  PropertyValue(std::string value) : value_(std::move(value)) {}
  PropertyValue(std::string_view value) : value_(std::string(value)) {}
  PropertyValue(const char* value) : value_(std::string(value)) {}
  PropertyValue(double) = delete;
  // A missing value goes as null.
  template <typename T>
  PropertyValue(const std::optional<T>& value) {
    if (value) *this = PropertyValue(*value);
  }

  PropertyType Type() const { return static_cast<PropertyType>(value_.index()); }
  bool IsNull() const { return Type() == PropertyType::Null; }
  const int32_t* Int32() const { return std::get_if<int32_t>(&value_); }
  const int64_t* Int64() const { return std::get_if<int64_t>(&value_); }
  const float* Float() const { return std::get_if<float>(&value_); }
  const bool* Bool() const { return std::get_if<bool>(&value_); }
  const std::string* Text() const { return std::get_if<std::string>(&value_); }

  // The value as JSON: text quoted and escaped, a float in its shortest
  // round-trip form, null for null and for a float JSON cannot hold.
  std::string ToJson() const;

  // Same type and same value (floats compared exactly).
  friend bool operator==(const PropertyValue&, const PropertyValue&) = default;

 private:
  std::variant<std::monostate, int32_t, int64_t, float, bool, std::string> value_;
};

std::string_view ToString(PropertyType type);

class PropertyMap {
 public:
  using Entry = std::pair<std::string, PropertyValue>;

  PropertyMap() = default;
  PropertyMap(std::initializer_list<Entry> entries);

  // Replaces the value of an existing key, else appends the key.
  void Set(std::string_view key, PropertyValue value);
  // Sets every entry of the other map in its order. Quick when both hold
  // the same keys in the same order, as repeated pushes of one map do.
  void SetAll(const PropertyMap& other);
  // Appends a key the caller knows is absent.
  void Append(std::string_view key, PropertyValue value) { entries_.emplace_back(std::string(key), std::move(value)); }
  // Writes entry `index` (at most Size(), which appends) over what is
  // there, with a key the caller knows is absent elsewhere. Reuses the
  // entry's storage, so a map rebuilt again and again in one shape
  // allocates nothing after the first time; Truncate then drops the rest.
  void PutAt(size_t index, std::string_view key, const PropertyValue& value);
  void Truncate(size_t size) {
    if (size < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(size), entries_.end());
  }
  // Null when the key is absent.
  const PropertyValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key);
  void Clear() { entries_.clear(); }
  void Reserve(size_t count) { entries_.reserve(count); }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // One JSON object, no spaces, keys in order.
  std::string ToCompactJson() const;

  friend bool operator==(const PropertyMap&, const PropertyMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace PM
