#include "net/realtime/EffectRollsText.h"

#include <algorithm>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {

namespace {
constexpr char kSeparator = '@';
}

std::string EffectRollsText::Write(const Rolls& rolls, std::string_view synchronization) {
  std::string text;
  for (float roll : rolls) {
    text += Engine::FormatSingle(roll, "R");
    text += kSeparator;
  }
  text += synchronization;
  return text;
}

std::optional<EffectRollsText::Message> EffectRollsText::Read(std::string_view text) {
  Message message;
  for (float& roll : message.rolls) {
    const size_t end = text.find(kSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    std::string piece(text.substr(0, end));
    std::replace(piece.begin(), piece.end(), ',', '.');
    const std::optional<float> value = Engine::ParseFloat(piece);
    if (!value) return std::nullopt;
    roll = *value;
    text.remove_prefix(end + 1);
  }
  message.synchronization = std::string(text);
  return message;
}

}  // namespace Quenthal
