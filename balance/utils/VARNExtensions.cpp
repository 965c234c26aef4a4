/*
 * Turns numbers and time spans into display text, reads a vector from text and sets a layer on a
 * transform tree. The integer overloads of KiloFormat share one helper and the float overload has
 * its own steps; both take their number marks from DeviceCulture, whose unlocked function statics
 * are the only shared state. StringToVector3 leaves splitting and number reading to VARNUtils, and
 * the layer change by name resolves the name, then hands the walk to the overload by number.
 */
#include "balance/utils/VARNExtensions.h"

#include <fmt/format.h>


#include "balance/utils/VARNUtils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/device/Device.h"
#include "engine/text/NumberCulture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"

namespace Quenthal {
namespace {

// The device's number marks, looked up again only when its culture changes:
// ICU's locale data costs far more than formatting one number.
const Engine::NumberCulture& DeviceCulture() {
  static std::string name;
  static Engine::NumberCulture culture = Engine::NumberCulture::Invariant();
  static bool known = false;
  std::string current = Engine::Device::CurrentCultureName();
  if (!known || current != name) {
    // The lookup must read current before the next line moves it away.
    culture = Engine::NumberCulture::ForLocale(current);
    name = std::move(current);
    known = true;
  }
  return culture;
}

// Whole numbers of either width: the division is in double precision.
std::string KiloFormatWhole(int64_t n) {
  const Engine::NumberCulture& culture = DeviceCulture();
  // Steps run from the largest down, so the first match decides: 1,500,000 fails this test, passes
  // the next and becomes 1.5 with an M, while 12,340 falls through to 12.34 with a k.
  if (n >= 100'000'000) return Engine::FormatDouble(static_cast<double>(n) / 1'000'000, "0.#M", culture);
  if (n >= 1'000'000) return Engine::FormatDouble(static_cast<double>(n) / 1'000'000, "0.##M", culture);
  if (n >= 100'000) return Engine::FormatDouble(static_cast<double>(n) / 1'000, "0.#k", culture);
  if (n >= 10'000) return Engine::FormatDouble(static_cast<double>(n) / 1'000, "0.##k", culture);
  return Engine::FormatInt64(n, "#,0", culture);
}

}  // namespace

std::string VARNExtensions::KiloFormat(int32_t number) { return KiloFormatWhole(number); }
std::string VARNExtensions::KiloFormat(int64_t number) { return KiloFormatWhole(number); }

std::string VARNExtensions::KiloFormat(float number) {
  const Engine::NumberCulture& culture = DeviceCulture();
  // The steps compare in single precision and divide the widened value.
  const double wide = number;
  // Returned early because a negative number matches no step below and would end in the "#,0"
  // form.
  if (number < 0) return Engine::FormatSingle(number, "0.#", culture);
  if (number >= 1e11f) return Engine::FormatDouble(wide / 1e9, "0.#B", culture);
  if (number >= 1e9f) return Engine::FormatDouble(wide / 1e9, "0.##B", culture);
  if (number >= 1e8f) return Engine::FormatDouble(wide / 1e6, "0.#M", culture);
  if (number >= 1e6f) return Engine::FormatDouble(wide / 1e6, "0.##M", culture);
  if (number >= 1e5f) return Engine::FormatDouble(wide / 1e3, "0.#k", culture);
  if (number >= 1e4f) return Engine::FormatDouble(wide / 1e3, "0.##k", culture);
  return Engine::FormatSingle(number, "#,0", culture);
}

int64_t VARNExtensions::TotalSeconds(Engine::DateTime dateTime) { return dateTime.ToUnixSeconds(); }

std::string VARNExtensions::ToReadableString(Engine::TimeSpan span) {
  const auto plural = [](int count) { return count == 1 ? "" : "s"; };
  std::string text;
  if (span.Days() > 1) {
    text = Engine::Format("{0:0} day{1}, ", span.Days(), "s");
  } else {
    // Magnitudes decide which parts appear, so a negative span is not taken for an empty one. A
    // span of 90 minutes has hours 1 and minutes 30 and gives "1 hour, 30 minutes".
    const Engine::TimeSpan length = span.Duration();
    if (length.Days() >= 1) text += Engine::Format("{0:0} day{1}, ", span.Days(), plural(span.Days()));
    if (length.Hours() >= 1) text += Engine::Format("{0:0} hour{1}, ", span.Hours(), plural(span.Hours()));
    if (length.Minutes() >= 1) text += Engine::Format("{0:0} minute{1}, ", span.Minutes(), plural(span.Minutes()));
  }
  // Each part ends in a comma and a blank, so the last pair is cut here; 45 seconds adds no part
  // and takes the fallback.
  if (text.ends_with(", ")) text.resize(text.size() - 2);
  return text.empty() ? "0 seconds" : text;
}

std::optional<Engine::Vector3> VARNExtensions::StringToVector3(Engine::Vector3 /*vector*/, std::string_view text) {
  if (text.starts_with('(') && text.ends_with(')') && text.size() >= 2) text = text.substr(1, text.size() - 2);
  const std::vector<std::string> pieces = VARNUtils::CommaStringToStringList(text);
  if (pieces.size() < 3) {
    Engine::Debug::LogError(fmt::format("VARNExtensions: \"{}\" is not a vector.", text));
    return std::nullopt;
  }
  const auto x = VARNUtils::ParseFloat(pieces[0]);
  // Each piece is read only if the one before it was, so at most one error is logged and testing z
  // covers all three.
  const auto y = x ? VARNUtils::ParseFloat(pieces[1]) : std::nullopt;
  const auto z = y ? VARNUtils::ParseFloat(pieces[2]) : std::nullopt;
  if (!z) return std::nullopt;
  return Engine::Vector3(*x, *y, *z);
}

void VARNExtensions::ChangeLayersRecursively(Engine::Transform* transform, std::string_view layerName) {
  if (!transform) return;
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    Engine::Debug::LogError(fmt::format("ChangeLayersRecursively: there is no layer \"{}\".", layerName));
    return;
  }
  ChangeLayersRecursively(transform, layer);
}

void VARNExtensions::ChangeLayersRecursively(Engine::Transform* transform, int layer) {
  if (!transform) return;
  // Depth first, each object before its children, children in order.
  std::vector<Engine::Transform*> pending{transform};
  while (!pending.empty()) {
    Engine::Transform* current = pending.back();
    pending.pop_back();
    current->GetGameObject()->SetLayer(layer);
    const auto& children = current->Children();
    // Pushed in reverse because the stack pops from the back: a root with children A and B, where
    // A has a child A1, is visited as root, A, A1, B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
  }
}

}  // namespace Quenthal
