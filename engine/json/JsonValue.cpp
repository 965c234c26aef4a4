/*
 * Holds a JSON value as a variant in which a number is text: constructors format C++ numbers once,
 * and the typed getters parse that text again for the type asked for. Const lookups do the
 * searching, and their mutable twins and operator[] build on them. Pointers, references and views
 * handed out point into the value's own storage, so they last only until that storage is changed,
 * for instance by a later Append, Set or Remove.
 */
#include "engine/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/JsonWriter.h"

namespace Engine {
namespace {

// One constant shared by both operator[] forms, so they can return a reference when nothing is
// found. A chain such as v["a"]["b"] yields null when "a" is missing.
const JsonValue& NullValue() {
  static const JsonValue null;
  return null;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
  size_t i = 0, n = t.size();
  if (i < n && t[i] == '-') ++i;
  if (i >= n) return false;
  // A leading zero stands alone: for "01" the index stops at 1, and the final comparison with the
  // length 2 refuses the text.
  if (t[i] == '0') {
    ++i;
  } else if (IsDigit(t[i])) {
    while (i < n && IsDigit(t[i])) ++i;
  } else {
    return false;
  }
  if (i < n && t[i] == '.') {
    ++i;
    if (i >= n || !IsDigit(t[i])) return false;
    while (i < n && IsDigit(t[i])) ++i;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= n || !IsDigit(t[i])) return false;
    while (i < n && IsDigit(t[i])) ++i;
  }
  return i == n;
}

bool IsIntegerSyntax(std::string_view t) { return t.find_first_of(".eE") == std::string_view::npos; }

// Gives a number only when the whole text was consumed and the result fits T. "300" as an int64_t
// works, "3.0" stops at the point and gives none, and "1e400" as a double is out of range and
// gives none.
template <typename T>
std::optional<T> ParseNumber(std::string_view t) {
  T value{};
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

template <typename T>
std::string ShortestText(T value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace

JsonValue::JsonValue() noexcept = default;
JsonValue::JsonValue(std::nullptr_t) noexcept {}
JsonValue::JsonValue(bool value) : value_(value) {}
// Stores the text unchecked. FromNumberText validates it first, and the integer constructor passes
// digits it has just formatted.
JsonValue::JsonValue(NumberTag, std::string text) : value_(Number{std::move(text)}) {}
JsonValue::JsonValue(double value) {
  if (std::isfinite(value)) value_ = Number{ShortestText(value)};
}
// Formatted as a float rather than widened first: 0.1f is stored as "0.1", where the widened
// double would give "0.10000000149011612".
JsonValue::JsonValue(float value) {
  if (std::isfinite(value)) value_ = Number{ShortestText(value)};
}
// A null pointer becomes an empty string, not a JSON null.
JsonValue::JsonValue(const char* text) : value_(std::string(text ? text : "")) {}
JsonValue::JsonValue(std::string_view text) : value_(std::string(text)) {}
JsonValue::JsonValue(std::string text) : value_(std::move(text)) {}
JsonValue::JsonValue(JsonArray items) : value_(std::move(items)) {}
JsonValue::JsonValue(JsonObject members) : value_(std::move(members)) {}

// Defaulted here because copying or destroying value_ needs JsonMember complete, and the class
// body sees only its declaration. A moved-from value keeps its kind; it does not turn into null.
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// The class's template widens other integer types to one of these two by signedness, so
// 18446744073709551615 keeps all its digits, though GetInt64 then reports none for it.
std::string JsonValue::IntegerText(int64_t value) { return ShortestText(value); }
std::string JsonValue::IntegerText(uint64_t value) { return ShortestText(value); }

JsonValue JsonValue::MakeArray() { return JsonValue(JsonArray{}); }
JsonValue JsonValue::MakeObject() { return JsonValue(JsonObject{}); }

// Checks the form, not the range: "1e400" is accepted and kept, and GetDouble then gives none.
std::optional<JsonValue> JsonValue::FromNumberText(std::string_view text) {
  if (!IsJsonNumber(text)) return std::nullopt;
  return JsonValue(NumberTag{}, std::string(text));
}

std::optional<bool> JsonValue::GetBool() const {
  if (const bool* b = std::get_if<bool>(&value_)) return *b;
  return std::nullopt;
}

std::optional<int64_t> JsonValue::GetInt64() const {
  const Number* number = std::get_if<Number>(&value_);
  if (!number) return std::nullopt;
  std::string_view text = number->text;
  // Plain digits skip the double, which would round above 2^53: 9007199254740993 would come back
  // as 9007199254740992.
  if (IsIntegerSyntax(text)) return ParseNumber<int64_t>(text);
  // "3.0" or "3e2": whole in value though not in form.
  std::optional<double> d = ParseNumber<double>(text);
  if (!d || std::trunc(*d) != *d) return std::nullopt;
  // 2^63 is exact in a double; anything at or above it does not fit.
  if (*d < -9223372036854775808.0 || *d >= 9223372036854775808.0) return std::nullopt;
  // The cast is defined only within the range just checked. "3e2" arrives here as 300.0 and
  // returns 300.
  return static_cast<int64_t>(*d);
}

std::optional<int32_t> JsonValue::GetInt() const {
  std::optional<int64_t> wide = GetInt64();
  if (!wide || *wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*wide);
}

std::optional<double> JsonValue::GetDouble() const {
  const Number* number = std::get_if<Number>(&value_);
  if (!number) return std::nullopt;
  return ParseNumber<double>(number->text);
}

// Parses straight to float, which avoids rounding twice by way of a double. "1e39" fits a double
// but not a float, so it gives none here.
std::optional<float> JsonValue::GetFloat() const {
  const Number* number = std::get_if<Number>(&value_);
  if (!number) return std::nullopt;
  return ParseNumber<float>(number->text);
}

std::optional<std::string_view> JsonValue::GetString() const {
  if (const std::string* s = std::get_if<std::string>(&value_)) return std::string_view(*s);
  return std::nullopt;
}

std::optional<std::string_view> JsonValue::NumberText() const {
  if (const Number* number = std::get_if<Number>(&value_)) return std::string_view(number->text);
  return std::nullopt;
}

size_t JsonValue::Size() const {
  if (const JsonArray* items = std::get_if<JsonArray>(&value_)) return items->size();
  if (const JsonObject* members = std::get_if<JsonObject>(&value_)) return members->size();
  return 0;
}

const JsonValue* JsonValue::At(size_t index) const {
  const JsonArray* items = std::get_if<JsonArray>(&value_);
  if (!items || index >= items->size()) return nullptr;
  return &(*items)[index];
}

// Reuses the const lookup; casting const away is allowed because this object is not const here.
JsonValue* JsonValue::At(size_t index) {
  return const_cast<JsonValue*>(static_cast<const JsonValue&>(*this).At(index));
}

const JsonValue& JsonValue::operator[](size_t index) const {
  const JsonValue* element = At(index);
  return element ? *element : NullValue();
}

// Scans in order, so if a key occurs twice the first one wins.
const JsonValue* JsonValue::Find(std::string_view key) const {
  const JsonObject* members = std::get_if<JsonObject>(&value_);
  if (!members) return nullptr;
  for (const JsonMember& member : *members)
    if (member.key == key) return &member.value;
  return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
  return const_cast<JsonValue*>(static_cast<const JsonValue&>(*this).Find(key));
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const JsonValue* value = Find(key);
  return value ? *value : NullValue();
}

const JsonArray& JsonValue::Items() const {
  static const JsonArray empty;
  const JsonArray* items = std::get_if<JsonArray>(&value_);
  return items ? *items : empty;
}

const JsonObject& JsonValue::Members() const {
  static const JsonObject empty;
  const JsonObject* members = std::get_if<JsonObject>(&value_);
  return members ? *members : empty;
}

JsonArray* JsonValue::MutableItems() { return std::get_if<JsonArray>(&value_); }
JsonObject* JsonValue::MutableMembers() { return std::get_if<JsonObject>(&value_); }

// The element is taken by value, so appending a copy of one of this array's own elements still
// works when push_back reallocates.
JsonValue* JsonValue::Append(JsonValue element) {
  if (IsNull()) value_ = JsonArray{};
  JsonArray* items = MutableItems();
  if (!items) return nullptr;
  items->push_back(std::move(element));
  return &items->back();
}

JsonValue* JsonValue::Set(std::string_view key, JsonValue value) {
  if (IsNull()) value_ = JsonObject{};
  JsonObject* members = MutableMembers();
  if (!members) return nullptr;
  if (JsonValue* existing = Find(key)) {
    *existing = std::move(value);
    return existing;
  }
  members->push_back(JsonMember{std::string(key), std::move(value)});
  return &members->back().value;
}

bool JsonValue::Remove(std::string_view key) {
  JsonObject* members = MutableMembers();
  if (!members) return false;
  for (auto it = members->begin(); it != members->end(); ++it) {
    if (it->key == key) {
      // Later members move down and keep their order. The iterator is invalid after the erase, so
      // the loop must end here; a second member with the same key would stay.
      members->erase(it);
      return true;
    }
  }
  return false;
}

bool JsonValue::RemoveAt(size_t index) {
  JsonArray* items = MutableItems();
  if (!items || index >= items->size()) return false;
  items->erase(items->begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool JsonValue::operator==(const JsonValue& other) const { return value_ == other.value_; }

std::string JsonValue::ToJson(bool pretty) const { return JsonWriter::Write(*this, {.pretty = pretty}); }

}  // namespace Engine
