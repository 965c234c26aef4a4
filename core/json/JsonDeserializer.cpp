/*
 * Turns property trees into typed objects through the registered type descriptions.
 * DeserializeFromPropertyTree chooses the concrete type, creates an instance and lets Filler fill
 * it. Plain values go through ParseAndSetValue, while nested trees go through Filler::ReadFresh,
 * which for references starts again at DeserializeFromPropertyTree. One DeserializationArgs
 * travels through the whole recursion, so field lists and type markers are looked up once per run.
 * Text that does not convert is logged and replaced by the default value, so one bad value does
 * not stop the rest; a missing tree or a repeated dictionary key goes through Exceptions instead.
 */
#include "core/json/JsonDeserializer.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/json/ICustomJsonSerialization.h"
#include "core/json/IDeserializationCallback.h"
#include "core/json/JsonUtility.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/text/Blanks.h"
#include "engine/text/Utf8.h"

namespace Orvandel::Serialization::Json {

// The list is built at the first request for a type and reused for every later key and object of
// that type handled with the same args.
const std::vector<const FieldInfo*>& DeserializationArgs::FieldsOf(const TypeInfo& type) {
  auto it = fieldCache.find(&type);
  if (it == fieldCache.end()) it = fieldCache.emplace(&type, JsonUtility::GetSerializableFields(type)).first;
  return it->second;
}

// A marker that resolves to nothing is cached as null too, so a list of many objects with the same
// unknown marker searches the registry once.
const TypeInfo* DeserializationArgs::TypeOfMarker(std::string_view markerText) {
  auto it = markerCache.find(markerText);
  if (it == markerCache.end())
    it = markerCache.emplace(std::string(markerText), JsonDeserializer::ResolveType(markerText)).first;
  return it->second;
}

namespace {

using ::Engine::TrimBlanks;

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Integer text: blanks around, an optional sign, decimal digits.
bool ParseMagnitude(std::string_view text, bool& negative, uint64_t& magnitude) {
  // The sign is returned apart from the magnitude so that the full range of both int64_t and
  // uint64_t fits. A lone sign or empty text fails at the digit check, and more than 64 bits fails
  // in from_chars.
  text = TrimBlanks(text);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!IsDigits(text)) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

template <class I>
bool ParseIntegral(std::string_view text, void* value) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ParseMagnitude(text, negative, magnitude)) return false;
  if constexpr (std::is_signed_v<I>) {
    // The negative side reaches one further than the positive: for int8_t the limit is 127, or 128
    // after a minus, so "-128" is accepted and "128" is not.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<I>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    // The negation is done in unsigned arithmetic, where it wraps. Negating the converted value
    // instead would overflow for the smallest int64_t, whose magnitude has no positive signed
    // counterpart.
    const int64_t signedValue = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    *static_cast<I*>(value) = static_cast<I>(signedValue);
  } else {
    // "-0" is still zero and is accepted for unsigned types; other negative numbers are refused.
    if (negative && magnitude != 0) return false;
    if (magnitude > std::numeric_limits<I>::max()) return false;
    *static_cast<I*>(value) = static_cast<I>(magnitude);
  }
  return true;
}

// Number text of the invariant culture: blanks around, a sign, digits with
// thousands separators, a decimal point, an exponent; also NaN and Infinity.
template <class F>
bool ParseFloating(std::string_view text, void* value) {
  // The accepted text is rebuilt in clean, without separators and plus sign, because from_chars
  // knows neither a comma nor a leading plus: "+1,234.5" becomes "1234.5". The output is written
  // only on success.
  text = TrimBlanks(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  F& out = *static_cast<F*>(value);
  if (body == "Infinity") {
    out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  // This compares the whole text, not the part after the sign, so "-NaN" is refused while
  // "-Infinity" is accepted.
  if (text == "NaN") {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  std::string clean;
  clean.reserve(body.size() + 1);
  if (negative) clean.push_back('-');
  size_t i = 0;
  size_t digits = 0;
  // A comma counts as a separator once a digit has been seen, and the size of the groups is not
  // checked: "1,23" reads as 123, but ",5" is refused.
  while (i < body.size() && ((body[i] >= '0' && body[i] <= '9') || (body[i] == ',' && digits > 0))) {
    if (body[i] != ',') {
      clean.push_back(body[i]);
      ++digits;
    }
    ++i;
  }
  if (i < body.size() && body[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      clean.push_back(body[i++]);
      ++digits;
    }
  }
  // The count covers both sides of the point, so ".5" and "5." pass while "." does not.
  if (digits == 0) return false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) clean.push_back(body[i++]);
    size_t exponentDigits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      clean.push_back(body[i++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
  }
  if (i != body.size()) return false;
  F parsed{};
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), parsed);
  // A number beyond the range of F fails here, such as "1e39" read as a float.
  if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return false;
  out = parsed;
  return true;
}

}  // namespace

// References and nullables become empty. Other kinds are overwritten with a newly created
// instance, which brings back the defaults its constructor sets. If no instance can be made or
// assigned, lists and dictionaries are at least emptied, and other kinds keep what they held.
void JsonDeserializer::ResetToDefault(const TypeInfo& type, void* target) {
  switch (type.Kind()) {
    case TypeKind::Pointer: type.Pointer()->reset(target); return;
    case TypeKind::Nullable: type.Nullable()->reset(target); return;
    default: break;
  }
  if (const std::shared_ptr<void> fresh = type.CreateInstance(); fresh && type.Assign(target, fresh.get())) return;
  if (type.IsListOrArray()) type.List()->clear(target);
  if (type.IsDictionary()) type.Dictionary()->clear(target);
}

void JsonDeserializer::LogConversionError(std::string_view fieldName, std::string_view text) {
  Log::Error([&] {
    return "Can't parse and match type for field: " + std::string(fieldName) + " with value '" + std::string(text) + "'";
  });
}

namespace {

bool IsPropertyTreeType(const TypeInfo& type) { return type.InheritsOrImplements(TypeRegistry::Of<PropertyTree>()); }

// Walks a tree and fills one target, going down into nested trees. Populate works on the value as
// it stands, whereas ReadFresh first discards what the slot held. The args are held by reference
// and must outlive the filler.
class Filler {
 public:
  explicit Filler(DeserializationArgs& args) : args_(args) {}

  void Populate(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree);
  // A field or element that receives a nested tree: a value of its own,
  // read afresh.
  void ReadFresh(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree);

 private:
  void Fields(const TypeInfo& type, void* object, const PropertyTree& tree);
  void List(const TypeInfo& type, void* target, const PropertyTree& tree);
  void Array(const TypeInfo& type, void* target, const PropertyTree& tree);
  void Dictionary(const TypeInfo& type, void* target, const PropertyTree& tree);

  DeserializationArgs& args_;
};

void Filler::ReadFresh(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree) {
  switch (type.Kind()) {
    case TypeKind::Pointer: {
      const TypeInfo& element = *type.ElementType();
      // Going through the full entry point lets a type marker in the nested tree choose a derived
      // class. The type actually made is passed to set along with the object, and a refused object
      // leaves the reference empty.
      const DeserializedObject made = JsonDeserializer::DeserializeFromPropertyTree(element, tree, args_);
      if (!made) {
        type.Pointer()->reset(target);
        return;
      }
      if (!type.Pointer()->set(target, made.object, *made.type)) {
        Log::Error("Can't assign an object of type " + made.type->FullName() + " to a reference of type " +
                   element.FullName());
        type.Pointer()->reset(target);
      }
      return;
    }
    case TypeKind::Nullable:
      ReadFresh(*type.ElementType(), type.Nullable()->emplace(target), tree);
      return;
    case TypeKind::Class:
      // Without the reset, a field missing from the tree would keep its value from an earlier
      // read. Populate leaves a tree held by value untouched, so that one is not reset either.
      if (!IsPropertyTreeType(type)) JsonDeserializer::ResetToDefault(type, target);
      Populate(type, target, tree);
      return;
    default:
      Populate(type, target, tree);
      return;
  }
}

// Does not reset a class first, so fields the tree lacks keep their values. Lists, arrays and
// dictionaries are cleared by their own methods. A reference or nullable goes to ReadFresh, which
// does not send these two kinds back here, so the calls cannot circle.
void Filler::Populate(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree) {
  if (!tree || !target) return;
  switch (type.Kind()) {
    case TypeKind::Class: {
      if (IsPropertyTreeType(type)) return;  // a tree held by value cannot take another tree's nodes
      const TypeInfo& customType = TypeRegistry::Of<ICustomJsonSerialization>();
      // A class that maps itself gets the whole tree, and its registered fields are not touched
      // here.
      if (type.InheritsOrImplements(customType)) {
        if (auto* custom = static_cast<ICustomJsonSerialization*>(type.Upcast(target, customType)))
          custom->Deserialize(tree);
      } else {
        Fields(type, target, *tree);
      }
      // Runs after either way of filling, so the callback sees the object with its nested values
      // already read.
      const TypeInfo& callbackType = TypeRegistry::Of<IDeserializationCallback>();
      if (type.InheritsOrImplements(callbackType)) {
        if (auto* callback = static_cast<IDeserializationCallback*>(type.Upcast(target, callbackType)))
          callback->OnDeserialization(nullptr);
      }
      return;
    }
    case TypeKind::List: List(type, target, *tree); return;
    case TypeKind::Array: Array(type, target, *tree); return;
    case TypeKind::Dictionary: Dictionary(type, target, *tree); return;
    case TypeKind::Pointer:
    case TypeKind::Nullable: ReadFresh(type, target, tree); return;
    default:
      // A scalar made from a tree is its default value.
      JsonDeserializer::ResetToDefault(type, target);
      return;
  }
}

// Walks the keys of the tree, not the fields of the type, so a key without a matching field is
// skipped. Plain values are set before nested trees; if two keys lead to the same field, through
// its name and its alias for instance, the later one wins.
void Filler::Fields(const TypeInfo& type, void* object, const PropertyTree& tree) {
  auto withField = [&](const FieldInfo& field, auto&& fill) {
    // An inherited field belongs to a base class, whose part may lie at another address within the
    // object.
    void* owner = type.Upcast(object, field.DeclaringType());
    if (!owner) return;
    const TypeInfo& fieldType = field.FieldType();
    if (field.HasAddress()) {
      fill(fieldType, field.Address(owner));
      return;
    }
    // A field without an address cannot be filled in place: the value is built in a temporary and
    // handed over through SetValue once complete.
    const std::shared_ptr<void> value = fieldType.CreateInstance();
    if (!value) return;
    fill(fieldType, value.get());
    field.SetValue(owner, value.get());
  };
  for (const auto& [key, property] : tree.Properties()) {
    const FieldInfo* field = JsonDeserializer::GetFieldForKey(type, key, args_);
    if (!field) continue;
    withField(*field, [&](const TypeInfo& fieldType, void* slot) {
      JsonDeserializer::ParseAndSetValue(fieldType, slot, property->Value(), field->Name());
    });
  }
  for (const auto& [key, nested] : tree.PropertyTrees()) {
    const FieldInfo* field = JsonDeserializer::GetFieldForKey(type, key, args_);
    if (!field) continue;
    withField(*field, [&](const TypeInfo& fieldType, void* slot) { ReadFresh(fieldType, slot, nested); });
  }
}

// Elements are appended, plain values first and then nested trees, each group in the order the
// tree holds it. The keys are not used.
void Filler::List(const TypeInfo& type, void* target, const PropertyTree& tree) {
  const ListOps& ops = *type.List();
  const TypeInfo& element = *type.ElementType();
  ops.clear(target);
  size_t position = 0;
  for (const auto& entry : tree.Properties()) {
    void* slot = ops.append(target);
    if (slot)
      JsonDeserializer::ParseAndSetValue(element, slot, entry.second->Value(), "array[" + std::to_string(position) + "]");
    // Counts even when no slot was given, so the index in an error message still matches the
    // entry's place among the plain values.
    ++position;
  }
  for (const auto& entry : tree.PropertyTrees()) {
    if (void* slot = ops.append(target)) ReadFresh(element, slot, entry.second);
  }
}

// Unlike List, this places elements by key: the key "2" fills index 2. The length is whatever
// clear leaves, and the tree does not change it. With a length of 3, a key "3" is never looked up,
// and an index without a key stays as clear left it.
void Filler::Array(const TypeInfo& type, void* target, const PropertyTree& tree) {
  const ListOps& ops = *type.List();
  const TypeInfo& element = *type.ElementType();
  ops.clear(target);
  const size_t length = ops.size(target);
  for (size_t i = 0; i < length; ++i) {
    const std::string key = std::to_string(i);
    void* slot = ops.at(target, i);
    if (const auto* property = tree.Properties().Find(key)) {
      JsonDeserializer::ParseAndSetValue(element, slot, (*property)->Value(), "array[" + key + "]");
    } else if (const auto* nested = tree.PropertyTrees().Find(key)) {
      ReadFresh(element, slot, *nested);
    }
  }
}

void Filler::Dictionary(const TypeInfo& type, void* target, const PropertyTree& tree) {
  const DictionaryOps& ops = *type.Dictionary();
  const TypeInfo& keyType = *type.KeyType();
  const TypeInfo& valueType = *type.ElementType();
  ops.clear(target);
  // One key instance serves all entries and is parsed over for each of them.
  const std::shared_ptr<void> key = keyType.CreateInstance();
  if (!key) return;
  // An entry whose key does not parse is logged and dropped, while the rest are still read. Keys
  // are compared after parsing, so with integer keys "7" and "+7" collide although their texts
  // differ.
  auto addSlot = [&](const std::string& text) -> void* {
    if (!JsonDeserializer::TryParseValueType(keyType, text, key.get())) {
      JsonDeserializer::LogConversionError("key", text);
      return nullptr;
    }
    void* slot = ops.tryAdd(target, key.get());
    if (!slot) Exceptions::Throw(ArgumentException("An item with the same key has already been added. Key: " + text));
    return slot;
  };
  for (const auto& [text, property] : tree.Properties()) {
    if (void* slot = addSlot(text)) JsonDeserializer::ParseAndSetValue(valueType, slot, property->Value(), "value");
  }
  for (const auto& [text, nested] : tree.PropertyTrees()) {
    if (void* slot = addSlot(text)) ReadFresh(valueType, slot, nested);
  }
}

}  // namespace

DeserializedObject JsonDeserializer::DeserializeFromPropertyTree(const TypeInfo& type,
                                                                 const std::shared_ptr<PropertyTree>& tree,
                                                                 DeserializationArgs& args) {
  if (!tree) {
    Exceptions::Throw(ArgumentNullException("propertyTree", "Property tree cannot be null"));
    return {};
  }
  // The marker is read before anything is created, since it may replace the requested type with a
  // derived one.
  const auto* marker = tree->Properties().Find(JsonUtility::EncodedTypeKey);
  const TypeInfo* target = TargetType(type, marker ? std::string_view((*marker)->Value()) : std::string_view(), args);
  const TypeInfo& treeType = TypeRegistry::Of<PropertyTree>();
  // When a property tree is asked for, the caller gets the very same tree and shares it; nothing
  // is copied.
  if (target == &treeType) return {&treeType, tree};

  std::shared_ptr<void> instance = target->CreateInstance();
  if (!instance) {
    Log::Error("Can't create an instance of type " + target->FullName());
    return {};
  }
  Filler(args).Populate(*target, instance.get(), tree);
  // The type returned is the one really created, which may be derived from the requested type.
  return {target, std::move(instance)};
}

// A reference type is reduced to the type it points to, as that is what gets created. A marker
// that is empty or cannot be resolved leaves the requested type in place without a message; one
// that resolves to an unrelated type is ignored with a warning.
const TypeInfo* JsonDeserializer::TargetType(const TypeInfo& type, std::string_view marker, DeserializationArgs& args) {
  const TypeInfo* target = &type;
  if (target->Kind() == TypeKind::Pointer && target->ElementType()) target = target->ElementType();
  const TypeInfo& treeType = TypeRegistry::Of<PropertyTree>();
  if (target == &treeType || marker.empty()) return target;
  if (const TypeInfo* marked = args.TypeOfMarker(marker)) {
    // Stored data may only pick among the classes the slot accepts.
    if (marked->InheritsOrImplements(*target)) {
      target = marked;
    } else {
      Log::Warning("The type " + std::string(marker) + " named in the data is not a " + target->FullName() +
                   "; it is ignored");
    }
  }
  return target;
}

void JsonDeserializer::ReadFresh(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree,
                                 DeserializationArgs& args) {
  Filler(args).ReadFresh(type, target, tree);
}

// Fills an object the caller already has. Its type is fixed, so a type marker at the top of the
// tree is not consulted.
void JsonDeserializer::PopulateObject(const TypeInfo& type, void* target, const std::shared_ptr<PropertyTree>& tree,
                                      DeserializationArgs& args) {
  if (!tree) {
    Exceptions::Throw(ArgumentNullException("propertyTree", "Property tree cannot be null"));
    return;
  }
  Filler(args).Populate(type, target, tree);
}

void JsonDeserializer::ParseAndSetValue(const TypeInfo& type, void* target, std::string_view text,
                                        std::string_view fieldName) {
  if (!target) return;
  // The match is exact: "Null" or a padded "null" goes on to normal parsing.
  if (text == "null") {
    ResetToDefault(type, target);
    return;
  }
  if (type.Kind() == TypeKind::Nullable) {
    const TypeInfo& element = *type.ElementType();
    // The text is parsed into a temporary first, so that the nullable gets a value only once the
    // text has proved valid.
    const std::shared_ptr<void> value = element.CreateInstance();
    if (value && TryParseValueType(element, text, value.get())) {
      element.Assign(type.Nullable()->emplace(target), value.get());
      return;
    }
    LogConversionError(fieldName, text);
    ResetToDefault(type, target);
    return;
  }
  // References, lists, arrays, dictionaries and classes have no text form, so any text but "null"
  // is logged for them and the slot is reset.
  if (!TryParseValueType(type, text, target)) {
    LogConversionError(fieldName, text);
    ResetToDefault(type, target);
  }
}

// On false the value is left unwritten, so the caller decides what a failure means. The storage
// must be of the kind that the type describes, because it is cast without a check.
bool JsonDeserializer::TryParseValueType(const TypeInfo& type, std::string_view text, void* value) {
  switch (type.Kind()) {
    case TypeKind::Bool: {
      const std::string_view t = TrimBlanks(text);
      // Setting bit 0x20 turns a capital into its small letter, so "TRUE" matches "true". The
      // words passed in must be lower case.
      auto equalsIgnoringCase = [&](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (size_t i = 0; i < t.size(); ++i)
          if ((t[i] | 0x20) != word[i]) return false;
        return true;
      };
      if (equalsIgnoringCase("true")) {
        *static_cast<bool*>(value) = true;
        return true;
      }
      if (equalsIgnoringCase("false")) {
        *static_cast<bool*>(value) = false;
        return true;
      }
      return false;
    }
    case TypeKind::Char: {
      // Exactly one UTF-16 unit: one character of the first plane.
      if (text.empty()) return false;
      // Blanks are not trimmed here, since a blank is itself a valid character.
      size_t next = 0;
      const char32_t c = Engine::Utf8::Decode(text, next);
      if (next != text.size() || c > 0xFFFF) return false;
      // Decode also gives the replacement character for broken input, so it is accepted only if
      // the text really spells U+FFFD in its three bytes.
      if (c == Engine::Utf8::Replacement && text != "\xEF\xBF\xBD") return false;
      *static_cast<char16_t*>(value) = static_cast<char16_t>(c);
      return true;
    }
    case TypeKind::SByte: return ParseIntegral<int8_t>(text, value);
    case TypeKind::Byte: return ParseIntegral<uint8_t>(text, value);
    case TypeKind::Int16: return ParseIntegral<int16_t>(text, value);
    case TypeKind::UInt16: return ParseIntegral<uint16_t>(text, value);
    case TypeKind::Int32: return ParseIntegral<int32_t>(text, value);
    case TypeKind::UInt32: return ParseIntegral<uint32_t>(text, value);
    case TypeKind::Int64: return ParseIntegral<int64_t>(text, value);
    case TypeKind::UInt64: return ParseIntegral<uint64_t>(text, value);
    case TypeKind::Single: return ParseFloating<float>(text, value);
    case TypeKind::Double: return ParseFloating<double>(text, value);
    case TypeKind::String: *static_cast<std::string*>(value) = std::string(text); return true;
    case TypeKind::Enum: {
      bool negative = false;
      uint64_t magnitude = 0;
      // Numbers are tried before names and need not belong to a declared member. A number outside
      // the int64_t range fails at once and is not tried as a name.
      if (ParseMagnitude(text, negative, magnitude)) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0)) return false;
        type.Enum()->set(value, negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
        return true;
      }
      if (const EnumMember* member = type.FindEnumMember(text)) {
        type.Enum()->set(value, member->value);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

// Two passes make a name win over an alias: if one field has the alias "id" and a later one is
// named "id", the key goes to the later one.
const FieldInfo* JsonDeserializer::GetFieldForKey(const TypeInfo& type, std::string_view key, DeserializationArgs& args) {
  const auto& fields = args.FieldsOf(type);
  for (const FieldInfo* field : fields)
    if (field->Name() == key) return field;
  for (const FieldInfo* field : fields)
    if (!field->Alias().empty() && field->Alias() == key) return field;
  return nullptr;
}

// Markers have the form of a type name with an optional module after a comma. In "Box[[Item, A]],
// B" the first comma lies at depth 2 and is skipped, so the name is "Box[[Item, A]]". Without such
// a comma the whole text is the name.
const TypeInfo* JsonDeserializer::ResolveType(std::string_view markerText) {
  std::string_view text = TrimBlanks(markerText);
  // The module part follows the first comma outside generic argument lists.
  int depth = 0;
  size_t comma = std::string_view::npos;
  for (size_t i = 0; i < text.size() && comma == std::string_view::npos; ++i) {
    if (text[i] == '[') ++depth;
    else if (text[i] == ']') --depth;
    else if (text[i] == ',' && depth == 0) comma = i;
  }
  const std::string_view name = TrimBlanks(text.substr(0, comma));
  if (name.empty()) return nullptr;
  if (const TypeInfo* found = TypeRegistry::Find(name)) return found;
  // A renamed type may be registered under its bare former name or under the full marker text with
  // the module, so both are tried, the bare name first.
  for (const std::string_view former : {name, text}) {
    const std::string current = TypeRegistry::CurrentNameForFormerName(former);
    if (!current.empty())
      if (const TypeInfo* found = TypeRegistry::Find(current)) return found;
  }
  return nullptr;
}

}  // namespace Orvandel::Serialization::Json
