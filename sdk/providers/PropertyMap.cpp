/*
 * Keeps entries in a plain vector, so key order is insertion order and lookups are linear scans.
 * Set and SetAll keep keys unique by searching first, while PutAt trusts its caller on that. Both
 * JSON writers build on the same value text.
 */
#include "sdk/providers/PropertyMap.h"

#include <algorithm>

#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

namespace PM {

std::string PropertyValue::ToJson() const {
  // Type() is the variant's index cast to the enum, so the enumerators must stay in the order of
  // the variant's alternatives.
  switch (Type()) {
    case PropertyType::Null: return "null";
    case PropertyType::Int32: return std::to_string(*Int32());
    case PropertyType::Int64: return std::to_string(*Int64());
    case PropertyType::Float: {
      const ::Engine::JsonValue number(*Float());
      // A float that JSON cannot hold becomes a null JsonValue, which has no number text to read.
      return number.IsNull() ? "null" : std::string(*number.NumberText());
    }
    case PropertyType::Bool: return *Bool() ? "true" : "false";
    case PropertyType::Text: {
      std::string out;
      ::Engine::JsonWriter::WriteString(out, *Text());
      return out;
    }
  }
  return "null";
}

std::string_view ToString(PropertyType type) {
  switch (type) {
    case PropertyType::Null: return "null";
    case PropertyType::Int32: return "int32";
    case PropertyType::Int64: return "int64";
    case PropertyType::Float: return "float";
    case PropertyType::Bool: return "bool";
    case PropertyType::Text: return "text";
  }
  return "?";
}

PropertyMap::PropertyMap(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  // Going through Set, a key repeated in the list keeps its first place and takes its last value.
  for (const auto& [key, value] : entries) Set(key, value);
}

void PropertyMap::Set(std::string_view key, PropertyValue value) {
  for (auto& entry : entries_)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::string(key), std::move(value));
}

void PropertyMap::PutAt(size_t index, std::string_view key, const PropertyValue& value) {
  if (index >= entries_.size()) {
    entries_.emplace_back(std::string(key), value);
    return;
  }
  Entry& entry = entries_[index];
  // Assigning into the existing string lets it reuse its capacity.
  entry.first.assign(key);
  entry.second = value;
}

void PropertyMap::SetAll(const PropertyMap& other) {
  // Tries the entry after the last one set before searching.
  size_t next = 0;
  for (const auto& [key, value] : other.entries_) {
    // With a, b here and a, c coming in: a matches at 0, then b is not c, the search runs to the
    // end and c is appended at 2. With equal key order the search never runs.
    if (next >= entries_.size() || entries_[next].first != key) {
      next = 0;
      while (next < entries_.size() && entries_[next].first != key) ++next;
      if (next == entries_.size()) entries_.emplace_back(key, value);
    }
    if (next < entries_.size()) entries_[next].second = value;
    ++next;
  }
}

const PropertyValue* PropertyMap::Find(std::string_view key) const {
  for (const auto& entry : entries_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

bool PropertyMap::Remove(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  // Later entries move down one, keeping their order.
  entries_.erase(it);
  return true;
}

std::string PropertyMap::ToCompactJson() const {
  std::string out = "{";
  for (const auto& [key, value] : entries_) {
    // Only the opening brace is there before the first entry, so no comma leads.
    if (out.size() > 1) out += ',';
    ::Engine::JsonWriter::WriteString(out, key);
    out += ':';
    out += value.ToJson();
  }
  out += '}';
  return out;
}

}  // namespace PM
