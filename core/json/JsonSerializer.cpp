/*
 * Turns a registered value into JSON text, appended piece by piece to one string. Value picks the
 * form by the type's kind, and Object, Dictionary and List call back into it for what they hold.
 * When the root object provides generic data, null class pointers and fields flagged as generic
 * are written by Generic instead, which looks up the provider's tree under path_. Deeper keeps
 * that path in step with the nesting, so it must be alive while the nested value is written.
 * Nothing written is taken back, so a choice between null, a skipped field and a container has to
 * be made before the first character goes out.
 */
#include "core/json/JsonSerializer.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/config/IGenericDataProvider.h"
#include "core/config/PropertyTree.h"
#include "core/json/ICustomJsonSerialization.h"
#include "core/json/Json.h"
#include "core/json/JsonParser.h"
#include "core/json/JsonUtility.h"
#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/reflection/ValueText.h"
#include "engine/text/GeneralFormat.h"

namespace Orvandel::Serialization::Json {

namespace {

// The slot's declared type leaves the concrete class open.
bool IsOpenType(const TypeInfo& type) {
  // Looks through pointers and nullables to the innermost type: a pointer to an abstract class is
  // open, a pointer to a concrete class is not, even if it may hold a derived object. A missing
  // element type counts as closed.
  if (type.Kind() == TypeKind::Pointer || type.Kind() == TypeKind::Nullable)
    return type.ElementType() && IsOpenType(*type.ElementType());
  return type.IsAbstract();
}

// The flag on the object's own type is enough, even for a root that has no field. Otherwise the
// field's flags or its declared type decide; a list or array is looked into one level, so a field
// that lists pointers to an abstract class gives each object in it a marker.
bool MarkerDue(const TypeInfo& runtimeType, const FieldInfo* field) {
  if (runtimeType.Has(TypeFlags::EncodeInstanceTypeToJson)) return true;
  if (!field) return false;
  if (field->Has(FieldFlags::EncodeInstanceTypeToJson) || field->Has(FieldFlags::GenericObject)) return true;
  const TypeInfo& declared = field->FieldType();
  if (IsOpenType(declared)) return true;
  return declared.IsListOrArray() && declared.ElementType() && IsOpenType(*declared.ElementType());
}

// These kinds turn into one piece of text that can stand between the quotes of a JSON key;
// Dictionary refuses the others.
bool IsScalarKey(const TypeInfo& type) {
  return type.IsPrimitive() || type.IsEnum() || type.Kind() == TypeKind::String;
}

// The cast is unchecked, so the caller must have matched the type's kind first; a wrong T would
// read the wrong bytes.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// An object field that holds nothing: in generic-data mode it is written
// from the generic data instead.
bool IsEmptyObjectSlot(const TypeInfo& type, const void* value) {
  // A null pointer to something other than a class, such as a string, does not count and is
  // written as null.
  if (type.Kind() != TypeKind::Pointer || type.Pointer()->get(value)) return false;
  const TypeInfo* element = type.ElementType();
  return element && element->IsClass();
}

class Writer {
 public:
  // The builder is dereferenced here, so it must not be null, and args must outlive the writer.
  // path_ is a copy: moving it leaves args.currentPath as it was.
  explicit Writer(JsonSerializationArgs& args) : args_(args), out_(*args.builder), path_(args.currentPath) {}

  // `field` holds the value (null for list elements and the root);
  // `markerField` is the field whose declaration decides type markers (the
  // list's field for its elements).
  void Value(const TypeInfo& type, const void* value, const FieldInfo* field, const FieldInfo* markerField);
  // Generic-data mode: the value of a slot of the declared type, read from
  // the provider's tree at the current path.
  void Generic(const TypeInfo& declared);

 private:
  void Scalar(const TypeInfo& type, const void* value, bool quoted);
  void Object(const TypeInfo& type, const void* object, const FieldInfo* markerField);
  void Dictionary(const TypeInfo& type, const void* value, const FieldInfo* markerField);
  void List(const TypeInfo& type, const void* value, const FieldInfo* markerField);
  void GenericScalar(const TypeInfo& declared, const PropertyTree& entry);
  // The first member of an object: its type marker.
  void TypeMarker(std::string_view typeName);
  // A field's key, after a comma unless it is the object's first member.
  void FieldKey(const FieldInfo& field, bool& first);
  // What writing an object of a type needs, worked out once per text: a
  // container writes thousands of records of the same few types.
  struct TypeFacts {
    bool tree = false;    // written as a property tree
    bool custom = false;  // writes itself
    std::string marker;   // the type-marker member, escaped
    std::vector<const FieldInfo*> fields;
  };
  // The reference stays valid while nested objects add more types, because an unordered_map does
  // not move its elements when it grows. Object relies on this during its recursion.
  const TypeFacts& FactsOf(const TypeInfo& type);
  // The serializable fields of a type.
  const std::vector<const FieldInfo*>& FieldsOf(const TypeInfo& type) { return FactsOf(type).fields; }

  // Moves the current path down to a field, index or key while it lives;
  // only kept up when there is a provider to ask.
  class Deeper {
   public:
    // The old length is kept before anything is appended, and the destructor cuts back to it: "a"
    // with part "b" becomes "a/b", then "a" again. Without a provider the length never changes and
    // the cut does nothing. Instances must end in reverse order of their creation, as nested
    // scopes do.
    Deeper(Writer& writer, std::string_view part) : writer_(writer), saved_(writer.path_.size()) {
      if (!writer_.args_.dataProvider) return;
      if (!writer_.path_.empty()) writer_.path_.push_back('/');
      writer_.path_.append(part);
    }
    ~Deeper() { writer_.path_.resize(saved_); }

   private:
    Writer& writer_;
    size_t saved_;
  };

  JsonSerializationArgs& args_;
  std::string& out_;
  std::string path_;
  // Keyed by the address of the TypeInfo, and kept only as long as this writer.
  std::unordered_map<const TypeInfo*, TypeFacts> facts_;
};

const Writer::TypeFacts& Writer::FactsOf(const TypeInfo& type) {
  auto it = facts_.find(&type);
  if (it != facts_.end()) return it->second;
  TypeFacts facts;
  facts.tree = type.InheritsOrImplements(TypeRegistry::Of<PropertyTree>());
  facts.custom = type.InheritsOrImplements(TypeRegistry::Of<ICustomJsonSerialization>());
  // Holds the whole member, key and quoted name, but no comma, so Object can append it in one go
  // and only has to clear its first flag.
  facts.marker.append("\"").append(JsonUtility::EncodedTypeKey).append("\":\"");
  Json::EscapeTo(facts.marker, type.QualifiedName());
  facts.marker.push_back('"');
  facts.fields = JsonUtility::GetSerializableFields(type);
  return facts_.emplace(&type, std::move(facts)).first->second;
}

// Writes the same shape as TypeFacts::marker, but from a name stored in the generic data, which
// may differ from the name of the type it resolves to.
void Writer::TypeMarker(std::string_view typeName) {
  out_.push_back('"');
  out_.append(JsonUtility::EncodedTypeKey);
  out_.append("\":\"");
  Json::EscapeTo(out_, typeName);
  out_.push_back('"');
}

// The caller's flag is shared with the type marker: once a marker is out, the flag is already
// false and the first field gets its comma.
void Writer::FieldKey(const FieldInfo& field, bool& first) {
  if (!first) out_.push_back(',');
  first = false;
  out_.push_back('"');
  out_.append(field.Alias().empty() ? field.Name() : field.Alias());
  out_.append("\":");
}

void Writer::GenericScalar(const TypeInfo& declared, const PropertyTree& entry) {
  // The entry exists but may have no value of its own; null then keeps the member complete.
  const auto value = entry.GetProperty(JsonUtility::EncodedValueKey);
  if (!value) {
    out_.append("null");
    return;
  }
  const std::string& text = value->Value();
  const bool number = declared.IsPrimitive() && declared.Kind() != TypeKind::Char;
  // Tells an enum stored by number from one stored by name: "3" goes out bare as 3, while "Red" is
  // quoted. An empty enum text is not a number and becomes an empty string, whereas an empty
  // number becomes null. Char is written bare too, as its numeric code is in ObjectValueToString.
  const bool integerText = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
  if (number || declared.Kind() == TypeKind::Char || (declared.IsEnum() && integerText)) {
    out_.append(text.empty() ? "null" : text);
    return;
  }
  out_.push_back('"');
  Json::EscapeTo(out_, text);
  out_.push_back('"');
}

// Works from the declared type alone, as there is no object to read. Pointers and nullables are
// unwrapped without moving the path. The recursion stops where the provider has no entry, so a
// class that refers to itself is written only as deep as the data goes.
void Writer::Generic(const TypeInfo& declared) {
  if (declared.Kind() == TypeKind::Pointer || declared.Kind() == TypeKind::Nullable) {
    Generic(*declared.ElementType());
    return;
  }
  const std::shared_ptr<PropertyTree> entry = args_.dataProvider->GetGenericData(path_);
  if (!entry) {
    out_.append("null");
    return;
  }
  if (declared.IsPrimitive() || declared.IsEnum() || declared.Kind() == TypeKind::String) {
    GenericScalar(declared, *entry);
    return;
  }
  if (declared.IsListOrArray()) {
    out_.push_back('[');
    bool first = true;
    // Only the child's key is used: the nested call asks the provider again with the longer path.
    // Under "items", the child "0" is looked up as "items/0".
    for (const auto& [index, element] : entry->PropertyTrees()) {
      if (!first) out_.push_back(',');
      first = false;
      Deeper down(*this, index);
      Generic(*declared.ElementType());
    }
    out_.push_back(']');
    return;
  }
  if (declared.IsDictionary()) {
    // Checked before the brace is opened, so that null stands as the whole value.
    if (!declared.KeyType() || !declared.ElementType()) {
      Log::Error("Cannot serialize non-generic dictionary");
      out_.append("null");
      return;
    }
    out_.push_back('{');
    bool first = true;
    for (const auto& [key, element] : entry->PropertyTrees()) {
      if (!first) out_.push_back(',');
      first = false;
      out_.push_back('"');
      Json::EscapeTo(out_, key);
      out_.append("\":");
      // The path takes the key as it is stored; the escaped form is for the output only.
      Deeper down(*this, key);
      Generic(*declared.ElementType());
    }
    out_.push_back('}');
    return;
  }
  if (declared.IsClass()) {
    // The stored marker names the concrete class; its fields come from the sub-entries.
    const TypeInfo* type = &declared;
    out_.push_back('{');
    bool first = true;
    // A former name still finds its class. If the name finds none, the declared type's fields are
    // written, but the stored marker text is kept either way.
    if (const auto marker = entry->GetProperty(JsonUtility::EncodedTypeKey); marker && !marker->Value().empty()) {
      if (const TypeInfo* marked = Utility::ReflectionUtility::GetTypeIncludingFormerNames(marker->Value()))
        type = marked;
      TypeMarker(marker->Value());
      first = false;
    }
    for (const FieldInfo* field : FieldsOf(*type)) {
      FieldKey(*field, first);
      // The path uses the field's name even where the JSON key is its alias.
      Deeper down(*this, field->Name());
      Generic(field->FieldType());
    }
    out_.push_back('}');
    return;
  }
  Log::Error("Unable to serialize generic object object " + path_ + " of type " + declared.FullName());
  out_.append("null");
}

// Only primitives come here, and their text needs no escaping: 42 becomes 42, or "42" when quoted.
void Writer::Scalar(const TypeInfo& type, const void* value, bool quoted) {
  if (quoted) out_.push_back('"');
  out_.append(JsonSerializer::ObjectValueToString(type, value));
  if (quoted) out_.push_back('"');
}

void Writer::Value(const TypeInfo& type, const void* value, const FieldInfo* field, const FieldInfo* markerField) {
  // The field survives the step through pointers and nullables, so its flag still applies to what
  // they hold. List and Dictionary pass null instead: a flagged list of the integers 1 and 2 is
  // written as [1,2].
  const bool asString = field && field->Has(FieldFlags::SerializeToJsonAsString);
  switch (type.Kind()) {
    case TypeKind::Pointer: {
      const ObjectRef target = type.Pointer()->get(value);
      if (!target) {
        out_.append("null");
        return;
      }
      // The type comes with the reference, not from the slot's declaration, so the fields written
      // are those of the type the reference names.
      Value(*target.type, target.object, field, markerField);
      return;
    }
    case TypeKind::Nullable: {
      const void* inner = type.Nullable()->valueConst(value);
      if (!inner) {
        out_.append("null");
        return;
      }
      Value(*type.ElementType(), inner, field, markerField);
      return;
    }
    case TypeKind::String:
      out_.push_back('"');
      Json::EscapeTo(out_, As<std::string>(value));
      out_.push_back('"');
      return;
    case TypeKind::Enum: {
      const int64_t number = type.Enum()->get(value);
      if (asString || type.Has(TypeFlags::SerializeToJsonAsString)) {
        // A number without a matching member is written as quoted digits, so the value stays a
        // string in either case.
        const EnumMember* member = type.FindEnumMember(number);
        out_.push_back('"');
        Json::EscapeTo(out_, member ? member->name : std::to_string(number));
        out_.push_back('"');
      } else {
        out_.append(std::to_string(number));
      }
      return;
    }
    case TypeKind::Dictionary:
      Dictionary(type, value, markerField);
      return;
    case TypeKind::List:
    case TypeKind::Array:
      List(type, value, markerField);
      return;
    case TypeKind::Class:
      Object(type, value, markerField);
      return;
    case TypeKind::Unknown:
      Log::Error("Unable to parse object of type " + type.FullName() + " with key " + (field ? field->Name() : ""));
      out_.append("null");
      return;
    default:
      if (type.IsPrimitive()) {
        Scalar(type, value, asString);
        return;
      }
      out_.append("null");
      return;
  }
}

void Writer::Object(const TypeInfo& type, const void* object, const FieldInfo* markerField) {
  const TypeFacts& facts = FactsOf(type);
  // Trees and custom types write their whole value themselves, so both are handled before the
  // brace and get no type marker. A type that is both is written as a tree.
  if (facts.tree) {
    const TypeInfo& treeType = TypeRegistry::Of<PropertyTree>();
    JsonParser::WriteJson(*static_cast<const PropertyTree*>(type.Upcast(object, treeType)), out_);
    return;
  }
  if (facts.custom) {
    const TypeInfo& customType = TypeRegistry::Of<ICustomJsonSerialization>();
    const auto* custom = static_cast<const ICustomJsonSerialization*>(type.Upcast(object, customType));
    const std::shared_ptr<PropertyTree> tree = custom ? custom->Serialize() : nullptr;
    if (tree) {
      JsonParser::WriteJson(*tree, out_);
    } else {
      out_.append("null");
    }
    return;
  }

  out_.push_back('{');
  bool first = true;
  if (MarkerDue(type, markerField)) {
    out_.append(facts.marker);
    first = false;
  }
  for (const FieldInfo* field : facts.fields) {
    // Skipping before FieldKey leaves neither a key nor a stray comma behind.
    if (field->Has(FieldFlags::GenericObject) && !args_.dataProvider) {
      // Generic data comes from a root that provides it; there is none here.
      Log::Error("Could not serialize generic data of the " + field->Name());
      continue;
    }
    FieldKey(*field, first);
    Deeper down(*this, field->Name());
    // An inherited field is read through the class that declares it, whose part of the object may
    // lie at another address than the object itself.
    const void* owner = type.Upcast(object, field->DeclaringType());
    const TypeInfo& fieldType = field->FieldType();
    if (field->Has(FieldFlags::GenericObject)) {
      Generic(fieldType);
      continue;
    }
    if (field->HasAddress()) {
      const void* address = field->Address(owner);
      // Without a provider the same null pointer goes on to Value and is written as null.
      if (args_.dataProvider && IsEmptyObjectSlot(fieldType, address)) {
        Generic(fieldType);
        continue;
      }
      Value(fieldType, address, field, field);
      continue;
    }
    // A field without an address is read into a fresh instance, which has to live until Value has
    // written it. The key is already out here, so a failed creation must still write null.
    const std::shared_ptr<void> copy = fieldType.CreateInstance();
    if (!copy) {
      out_.append("null");
      continue;
    }
    field->GetValue(owner, copy.get());
    Value(fieldType, copy.get(), field, field);
  }
  out_.push_back('}');
}

void Writer::Dictionary(const TypeInfo& type, const void* value, const FieldInfo* markerField) {
  const TypeInfo& keyType = *type.KeyType();
  // Refused before the brace is opened, so the null is the whole value. An empty dictionary with a
  // bad key type is refused too.
  if (!IsScalarKey(keyType)) {
    Log::Error("Type " + keyType.FullName() + " can't be used as a key in serialized dictionary!");
    out_.append("null");
    return;
  }
  out_.push_back('{');
  bool first = true;
  const TypeInfo& valueType = *type.ElementType();
  type.Dictionary()->forEach(value, [&](const void* key, const void* entry) {
    if (!first) out_.push_back(',');
    first = false;
    // Key texts are escaped so that any key stays readable JSON.
    out_.push_back('"');
    // Keys of other kinds are quoted as well: the integer 5 becomes "5". An enum key is written by
    // its member name, even where Value would write the same enum as a number.
    if (keyType.Kind() == TypeKind::String) {
      Json::EscapeTo(out_, As<std::string>(key));
    } else {
      out_.append(JsonSerializer::ObjectValueToString(keyType, key));
    }
    out_.append("\":");
    // The dictionary's own field still decides the markers of its entries, though its string flag
    // does not reach them.
    Value(valueType, entry, nullptr, markerField);
  });
  out_.push_back('}');
}

void Writer::List(const TypeInfo& type, const void* value, const FieldInfo* markerField) {
  const ListOps& ops = *type.List();
  const TypeInfo& elementType = *type.ElementType();
  out_.push_back('[');
  const size_t count = ops.size(value);
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) out_.push_back(',');
    // The temporary index text is gone after this statement, which is fine because Deeper has
    // already copied it into the path.
    Deeper down(*this, std::to_string(i));
    Value(elementType, ops.atConst(value, i), nullptr, markerField);
  }
  out_.push_back(']');
}

}  // namespace

std::string JsonSerializer::Serialize(const TypeInfo& type, const void* value) {
  std::string out;
  // A root that provides generic data switches generic-data mode on; reading
  // that data may parse it on first use, so the provider is not const.
  Config::IGenericDataProvider* provider = nullptr;
  // The null test comes first because Upcast works on the object. The cast also moves the pointer
  // to the provider part of the object, which need not be at its start.
  if (value && type.IsClass() && type.InheritsOrImplements(TypeRegistry::Of<Config::IGenericDataProvider>()))
    provider = static_cast<Config::IGenericDataProvider*>(
        const_cast<void*>(type.Upcast(value, TypeRegistry::Of<Config::IGenericDataProvider>())));
  JsonSerializationArgs args{&out, provider, {}};
  Serialize(type, value, std::nullopt, nullptr, args);
  return out;
}

// Appends one value, with its key if given, to text the caller has begun; commas are left to the
// caller. With no builder, or for a generic field without a provider, nothing is appended, not
// even the key.
void JsonSerializer::Serialize(const TypeInfo& type, const void* value, std::optional<std::string_view> key,
                               const FieldInfo* field, JsonSerializationArgs& args) {
  if (!args.builder) return;
  std::string& out = *args.builder;
  if (field && field->Has(FieldFlags::GenericObject) && !args.dataProvider) {
    Log::Error("Could not serialize generic data of the " + field->Name());
    return;
  }
  if (key) {
    // Dictionary keys arrive quoted already.
    if (key->find('"') == std::string_view::npos) {
      out.push_back('"');
      out.append(*key);
      out.push_back('"');
    } else {
      out.append(*key);
    }
    out.push_back(':');
  }
  // Comes before the null test, so a generic field is written from the provider even when value is
  // null.
  if (field && field->Has(FieldFlags::GenericObject)) {
    Writer(args).Generic(type);
    return;
  }
  if (!value) {
    out.append("null");
    return;
  }
  Writer(args).Value(type, value, field, field);
}

// Returns the text without surrounding quotes, which the caller adds where needed; strings and
// names are already escaped and must not be escaped again.
std::string JsonSerializer::ObjectValueToString(const TypeInfo& type, const void* value) {
  switch (type.Kind()) {
    case TypeKind::Bool: return As<bool>(value) ? "true" : "false";
    // A character is given as its numeric code, so 'A' becomes 65.
    case TypeKind::Char: return std::to_string(static_cast<uint32_t>(As<char16_t>(value)));
    case TypeKind::SByte: return std::to_string(As<int8_t>(value));
    case TypeKind::Byte: return std::to_string(As<uint8_t>(value));
    case TypeKind::Int16: return std::to_string(As<int16_t>(value));
    case TypeKind::UInt16: return std::to_string(As<uint16_t>(value));
    case TypeKind::Int32: return std::to_string(As<int32_t>(value));
    case TypeKind::UInt32: return std::to_string(As<uint32_t>(value));
    case TypeKind::Int64: return std::to_string(As<int64_t>(value));
    case TypeKind::UInt64: return std::to_string(As<uint64_t>(value));
    case TypeKind::Single: return Engine::FloatToText(As<float>(value));
    case TypeKind::Double: return Engine::DoubleToText(As<double>(value));
    case TypeKind::String: return Json::Escape(As<std::string>(value));
    case TypeKind::Enum: {
      const int64_t number = type.Enum()->get(value);
      const EnumMember* member = type.FindEnumMember(number);
      return Json::Escape(member ? member->name : std::to_string(number));
    }
    // Kinds without a text form give the name of their type, not their content.
    default: return Json::Escape(type.FullName());
  }
}

}  // namespace Orvandel::Serialization::Json
