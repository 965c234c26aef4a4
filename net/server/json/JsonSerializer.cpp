/*
 * Fills reply models from JSON and writes them back through type-erased bindings, and holds the
 * non-template conversions those bindings use. Reading flattens the bindings into a table of keys,
 * applies the keys found directly in the object, then descends into nested objects with shortened
 * keys on the same instance. A value that does not fit throws JsonBindingError, which gains the
 * model and member as it passes out of a binding, while unknown members and models without members
 * are only logged.
 */
#include "net/server/json/JsonSerializer.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "net/server/requests/LoggedRequestText.h"

namespace OPLUX {
namespace {

using ::Engine::JsonValue;

constexpr auto IntegerStyle = ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Sign;
constexpr auto RealStyle = ::Engine::ParseStyle::Float | ::Engine::ParseStyle::Whitespace |
                           ::Engine::ParseStyle::Thousands;

bool IsIntegerLiteral(std::string_view text) { return text.find_first_of(".eE") == std::string_view::npos; }

// A number's own text as the reader hands it over: a whole-number literal as
// it stands, any other as the general text of its double (so 7.0 is "7").
std::string NumberTextForm(const JsonValue& value) {
  // 1e3 is not a whole-number literal, so it goes through its double and comes out as "1000",
  // which still reads as an integer; 12.5 stays "12.5" and does not.
  std::string_view text = value.NumberText().value_or("");
  if (IsIntegerLiteral(text)) return std::string(text);
  return ::Engine::DoubleToText(value.AsDouble());
}

std::string Shown(const JsonValue& value) { return value.ToJson(); }

using Table = std::vector<std::pair<std::string, const JsonMemberBinding*>>;

// The table is in binding order, so when the object directly holds several keys of one member, the
// last listed overwrites the others. Values assigned before a throw stay in the instance.
void Fill(const JsonModel& model, void* instance, const JsonValue& object, const Table& table) {
  for (const auto& [key, binding] : table) {
    const JsonValue* value = object.Find(key);
    if (!value) continue;
    // A session id's value reaches no log line, not even a malformed one.
    const bool secret = IsSecretField(key.substr(key.rfind('/') + 1));
    if (JsonSerializer::debug)
      ::Engine::Debug::Log(key + " -> " + model.typeName + "." + binding->member + "  :  " +
                           (secret ? std::string("***") : value->IsNull() ? std::string("null") : Shown(*value)));
    try {
      binding->read(instance, *value);
    } catch (const JsonBindingError& e) {
      // The caught text quotes the value, so a secret key gets a neutral one instead. Errors of
      // nested models arrive with their own prefix, giving a chain such as Outer.item ("I"):
      // Inner.count ("C"): followed by the reason.
      throw JsonBindingError(model.typeName + "." + binding->member + " (\"" + key + "\"): " +
                             (secret ? std::string("the value does not fit") : std::string(e.what())));
    }
  }
  for (const ::Engine::JsonMember& member : object.Members()) {
    // For the key "HC/G/is", the member "HC" leaves "G/is", the next level's member "G" leaves
    // "is", and there the first loop finds the value.
    const std::string prefix = member.key + "/";
    Table nested;
    bool named = false;
    for (const auto& [key, binding] : table) {
      // The value was already read by the first loop; this match only keeps the error line below
      // from being logged.
      if (key == member.key) named = true;
      if (key.rfind(prefix, 0) != 0) continue;
      std::string rest = key;
      for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix, at)) rest.erase(at, prefix.size());
      nested.emplace_back(std::move(rest), binding);
    }
    if (!nested.empty()) {
      // A null parent leaves the members beneath it unchanged, whereas a null at a key itself is
      // handed to the binding.
      if (member.value.IsNull()) continue;
      if (!member.value.IsObject())
        throw JsonBindingError(model.typeName + ": \"" + member.key + "\" is " + Shown(member.value) +
                               ", not an object");
      // Model and instance stay the same, since a path reaches into nested JSON but its members
      // belong to this model.
      Fill(model, instance, member.value, nested);
    } else if (!named) {
      ::Engine::Debug::LogError("class " + model.typeName +
                                " is missing public field or property with attribute [JsonSerializable(\"" +
                                member.key + "\")]");
    }
  }
}

}  // namespace

void JsonModel::Read(void* instance, const JsonValue& object) const {
  if (members.empty()) {
    ::Engine::Debug::LogError("class " + typeName +
                              " doesn't have any public fields or properties with JsonSerializable attribute, "
                              "cannot deserialize");
    return;
  }
  // Entries point into members, so the table must not outlive the model. A key declared twice
  // throws whether or not the object contains it.
  Table table;
  for (const JsonMemberBinding& binding : members) {
    for (const std::string& key : binding.keys) {
      for (const auto& entry : table)
        if (entry.first == key)
          throw JsonBindingError("class " + typeName + " declares the key \"" + key + "\" on " +
                                 entry.second->member + " and on " + binding.member);
      table.emplace_back(key, &binding);
    }
  }
  if (JsonSerializer::debug) ::Engine::Debug::Log(">>>> Deserializing " + typeName);
  Fill(*this, instance, object, table);
  if (JsonSerializer::debug) ::Engine::Debug::Log(">>>> done " + typeName);
}

JsonValue JsonModel::Write(const void* instance) const {
  JsonValue object = JsonValue::MakeObject();
  if (members.empty()) {
    ::Engine::Debug::LogError("class " + typeName +
                              " doesn't have any public fields or properties with JsonSerializable attribute, "
                              "cannot serialize");
    return object;
  }
  for (const JsonMemberBinding& binding : members)
    if (binding.write && !binding.keys.empty()) object.Set(binding.keys.back(), binding.write(instance));
  return object;
}

// Text and numbers share one parser and range check, so 300 for an 8-bit target throws instead of
// wrapping. Null, bools, arrays and objects leave the number unset and throw as well.
int64_t JsonSerializer::ReadInteger(const JsonValue& value, int64_t min, int64_t max, const char* typeName) {
  std::optional<int64_t> number;
  if (value.IsString()) {
    number = ::Engine::ParseLong(*value.GetString(), IntegerStyle);
  } else if (value.IsNumber()) {
    number = ::Engine::ParseLong(NumberTextForm(value), IntegerStyle);
  }
  if (!number || *number < min || *number > max)
    throw JsonBindingError("cannot read " + Shown(value) + " as " + typeName);
  return *number;
}

double JsonSerializer::ReadReal(const JsonValue& value, bool single) {
  std::optional<double> number;
  if (value.IsString()) {
    // A float is parsed as a float at once, not narrowed from a double, which avoids rounding
    // twice; holding it in a double loses nothing.
    if (single) {
      if (auto f = ::Engine::ParseFloat(*value.GetString(), RealStyle)) number = *f;
    } else {
      number = ::Engine::ParseDouble(*value.GetString(), RealStyle);
    }
  } else if (value.IsNumber()) {
    if (single) {
      if (auto f = value.GetFloat()) number = *f;
    } else {
      number = value.GetDouble();
    }
  }
  if (!number) throw JsonBindingError("cannot read " + Shown(value) + (single ? " as a float" : " as a double"));
  return *number;
}

bool JsonSerializer::ReadBool(const JsonValue& value) {
  std::optional<bool> flag;
  if (value.IsBool()) flag = value.GetBool();
  if (value.IsString()) flag = ::Engine::ParseBool(*value.GetString());
  if (!flag) throw JsonBindingError("cannot read " + Shown(value) + " as a bool");
  return *flag;
}

std::string JsonSerializer::ReadText(const JsonValue& value) {
  if (value.IsNull()) return {};
  if (!value.IsString()) FailKind(value, "a text");
  return std::string(*value.GetString());
}

// A bool becomes text so that it can match a member name. Arrays and objects give none, like null,
// and ConvertEnum turns that into the zero value.
std::optional<std::string> JsonSerializer::EnumText(const JsonValue& value) {
  switch (value.Kind()) {
    case ::Engine::JsonKind::String:
      return std::string(*value.GetString());
    case ::Engine::JsonKind::Number:
      return NumberTextForm(value);
    case ::Engine::JsonKind::Bool:
      return value.AsBool() ? "True" : "False";
    default:
      return std::nullopt;
  }
}

bool JsonSerializer::NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  return ::Engine::ToLowerInvariant(a) == ::Engine::ToLowerInvariant(b);
}

// Logs without throwing, so Convert can return the default model and the rest of the binding goes
// on.
void JsonSerializer::LogUnsupported(const JsonValue& value, const std::string& typeName) {
  ::Engine::Debug::LogError("cannot deserialize " + Shown(value) + " into " + typeName + " ; unsupported format");
}

// Must not return: ReadText dereferences the string straight after calling it.
void JsonSerializer::FailKind(const JsonValue& value, const char* expected) {
  throw JsonBindingError("cannot read " + Shown(value) + " as " + expected);
}

}  // namespace OPLUX
