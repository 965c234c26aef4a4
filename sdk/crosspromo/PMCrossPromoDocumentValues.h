#pragma once
// Reading the values of the cross-promotion document. A scalar is read
// through its text form, so 3 and "3" are equal. Lenient reads give nothing
// for a value that does not parse and let the caller choose its default;
// strict reads, and a value of the wrong kind where a list, an object or a
// text is needed, throw PMCrossPromoParseError, which ends the guarded part
// of the parse that catches it (the document's, or one campaign's).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace PM {

class PMCrossPromoParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PMCrossPromoDocumentValues {
 public:
  // The text form; nothing for null. A list or an object is not a text.
  static std::optional<std::string> Text(const ::Engine::JsonValue& value, std::string_view what);
  // The text form, which must be there (not null).
  static std::string RequiredText(const ::Engine::JsonValue& value, std::string_view what);
  // An object's member; throws when the object lacks it.
  static const ::Engine::JsonValue& Member(const ::Engine::JsonValue& object, std::string_view name);

  static std::optional<int32_t> LenientInt(const ::Engine::JsonValue& value);
  static std::optional<float> LenientNumber(const ::Engine::JsonValue& value);
  static int32_t StrictInt(const ::Engine::JsonValue& value, std::string_view what);
  static float StrictNumber(const ::Engine::JsonValue& value, std::string_view what);

  static const ::Engine::JsonArray& List(const ::Engine::JsonValue& value, std::string_view what);
  static const ::Engine::JsonValue& Object(const ::Engine::JsonValue& value, std::string_view what);
};

}  // namespace PM
