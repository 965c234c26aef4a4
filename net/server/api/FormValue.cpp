/*
 * Turns typed values into the text of form fields, where an empty optional leaves the key out and
 * an empty string still sends it.
 */
#include "net/server/api/FormValue.h"

#include "engine/device/Device.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberCulture.h"

namespace OPLUX::FormValue {

Value NonEmptyText(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  return value;
}

Value Int(int32_t value) { return std::to_string(value); }
Value Long(int64_t value) { return std::to_string(value); }
Value Float(float value) { return ::Engine::FloatToText(value); }

Value FloatLocal(float value) {
  std::string text = ::Engine::FloatToText(value);
  // Looked up on each call, so the mark follows the current culture; 3 has no point and stays 3
  // under any of them.
  const ::Engine::NumberCulture culture = ::Engine::NumberCulture::ForLocale(::Engine::Device::CurrentCultureName());
  // The general format has no group marks, so the point is its only mark.
  if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, culture.decimal);
  return text;
}

Value OptionalInt(std::optional<int32_t> value) { return value ? Int(*value) : std::nullopt; }
Value OptionalLong(std::optional<int64_t> value) { return value ? Long(*value) : std::nullopt; }
Value OptionalFloatLocal(std::optional<float> value) { return value ? FloatLocal(*value) : std::nullopt; }
// The explicit Value gives both branches one type; a bare "1" beside std::nullopt would not
// compile.
Value Flag(bool value) { return value ? Value("1") : std::nullopt; }
Value Bit(bool value) { return value ? "1" : "0"; }

Value List(const std::optional<std::vector<std::string>>& values) {
  // An empty list passes this check and gives "", so its key is still sent.
  if (!values) return std::nullopt;
  std::string joined;
  for (size_t i = 0; i < values->size(); ++i) {
    if (i > 0) joined += ',';
    joined += (*values)[i];
  }
  return joined;
}

Value Winner(EloWinner winner) {
  switch (winner) {
    case EloWinner::Player: return "me";
    case EloWinner::Opponent: return "opponent";
    case EloWinner::Draw: return "draw";
  }
  // Reached only by a number outside 0 to 2 cast to the enum.
  return std::nullopt;
}

}  // namespace OPLUX::FormValue
