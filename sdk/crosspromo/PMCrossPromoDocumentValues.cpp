/*
 * Turns JSON values into the texts, numbers, lists and objects that the document's parsers ask
 * for. Scalars pass through one text form; the lenient number reads parse that text, and the
 * strict ones wrap them and throw when nothing came back. No state is kept. What the list and
 * object reads return by reference belongs to the caller's document, which has to outlive its use.
 */
#include "sdk/crosspromo/PMCrossPromoDocumentValues.h"

#include "engine/text/NumberParse.h"

namespace PM {
namespace {

using ::Engine::JsonKind;
using ::Engine::JsonValue;

[[noreturn]] void Fail(std::string_view what, std::string_view problem) {
  throw PMCrossPromoParseError(std::string(what) + ": " + std::string(problem));
}

// The number forms the document writes: invariant culture, blanks around
// and group marks allowed, as its writer's runtime reads them.
constexpr auto kNumberStyle = ::Engine::ParseStyle::Any;
// Neither a decimal point nor a group mark is accepted, so "3.5" gives no integer at all rather
// than a shortened 3.
constexpr auto kIntegerStyle = ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Sign;

// A list or an object gives nothing here, just as null does, which lets the lenient reads pass
// over them; Text has to refuse both before it calls this.
std::optional<std::string> Scalar(const JsonValue& value) {
  switch (value.Kind()) {
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Bool: return value.AsBool() ? "True" : "False";
    case JsonKind::Number: return std::string(value.NumberText().value_or(""));
    case JsonKind::String: return std::string(value.GetString().value_or(""));
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> PMCrossPromoDocumentValues::Text(const JsonValue& value, std::string_view what) {
  if (value.IsArray() || value.IsObject()) Fail(what, "a text was expected");
  return Scalar(value);
}

std::string PMCrossPromoDocumentValues::RequiredText(const JsonValue& value, std::string_view what) {
  std::optional<std::string> text = Text(value, what);
  if (!text) Fail(what, "null where a text is required");
  return *text;
}

const JsonValue& PMCrossPromoDocumentValues::Member(const JsonValue& object, std::string_view name) {
  const JsonValue* member = object.Find(name);
  if (!member) Fail(name, "missing");
  return *member;
}

std::optional<int32_t> PMCrossPromoDocumentValues::LenientInt(const JsonValue& value) {
  std::optional<std::string> text = Scalar(value);
  if (!text) return std::nullopt;
  return ::Engine::ParseInt(*text, kIntegerStyle);
}

std::optional<float> PMCrossPromoDocumentValues::LenientNumber(const JsonValue& value) {
  std::optional<std::string> text = Scalar(value);
  if (!text) return std::nullopt;
  return ::Engine::ParseFloat(*text, kNumberStyle);
}

// Null, a list and "3.5" all end in the same message, because LenientInt tells only that there is
// no number, not why.
int32_t PMCrossPromoDocumentValues::StrictInt(const JsonValue& value, std::string_view what) {
  std::optional<int32_t> number = LenientInt(value);
  if (!number) Fail(what, "not a whole number");
  return *number;
}

float PMCrossPromoDocumentValues::StrictNumber(const JsonValue& value, std::string_view what) {
  std::optional<float> number = LenientNumber(value);
  if (!number) Fail(what, "not a number");
  return *number;
}

const ::Engine::JsonArray& PMCrossPromoDocumentValues::List(const JsonValue& value, std::string_view what) {
  if (!value.IsArray()) Fail(what, "a list was expected");
  return value.Items();
}

const JsonValue& PMCrossPromoDocumentValues::Object(const JsonValue& value, std::string_view what) {
  if (!value.IsObject()) Fail(what, "an object was expected");
  return value;
}

}  // namespace PM
