/*
 * Write appends the fields of a hit in one fixed order and Read picks them up again by index, so a
 * change to one needs the same change in the other. Read refuses a text for its field count or its
 * health; other fields that do not read fall back to a default, and the direction, pushes and
 * freeze are also held to a range. The small helpers above the two methods hold those fallback
 * rules.
 */
#include "combat/realtime/DamageText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {

namespace {

// Sizes the reader's array; the smaller count below is the least a record may have.
constexpr size_t kFieldsWithFreeze = 20;
constexpr size_t kFieldsWithoutFreeze = 19;

const char* Flag(bool value) { return value ? "True" : "False"; }

// Splits at `mark` into at most N views; the count found, N + 1 when more.
template <size_t N>
size_t Split(std::string_view text, char mark, std::array<std::string_view, N>& parts) {
  // "a;b" gives 2, and an empty text gives 1, an empty field. With N = 20 a text of 21 fields
  // returns 21, its first 20 stored. The views point into the caller's text and last no longer
  // than it does.
  size_t count = 0;
  for (;;) {
    const size_t end = text.find(mark);
    if (count == N) return N + 1;
    parts[count++] = text.substr(0, end);
    if (end == std::string_view::npos) return count;
    text.remove_prefix(end + 1);
  }
}

// A flag that does not read counts as false, so a garbled one switches nothing on.
bool Boolean(std::string_view text) { return ::Engine::ParseBool(text).value_or(false); }

float NumberOr(std::string_view text, float fallback) { return DamageText::Number(text).value_or(fallback); }

// A peer's push and freeze are kept to what a hit of this game holds: a
// far one would fling the fighter off the world or hold it for good.
constexpr float kMaxVelocityMultiplier = 10;
constexpr float kMaxFreezeSeconds = 10;
// The longest colour text: 8 hex digits.
constexpr size_t kColourDigits = 8;

// The number within -bound..bound; the fallback when it is none.
float Bounded(std::string_view text, float fallback, float bound) {
  // With a bound of 10, "50" gives 10 and "-50" gives -10. An infinite value or NaN takes the
  // fallback instead of the bound.
  const std::optional<float> value = DamageText::Number(text);
  return value && std::isfinite(*value) ? std::clamp(*value, -bound, bound) : fallback;
}

// Zero means no freeze, which matches what Write puts for a missing one; 25 is cut to 10.
std::optional<float> FreezeTime(std::string_view text) {
  const std::optional<float> value = DamageText::Number(text);
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return std::min(*value, kMaxFreezeSeconds);
}

}  // namespace

// May return a value that is not finite, so callers that need a finite one test it themselves.
std::optional<float> DamageText::Number(std::string_view text) {
  if (float value = 0; TextNumbers::TryParseFloat(text, value)) return value;
  if (auto whole = ::Engine::ParseLong(text)) return static_cast<float>(*whole);
  return std::nullopt;
}

std::string DamageText::Write(const HitRecord& hit, float health, std::string_view position) {
  using ::Engine::FloatToText;
  const GotDamageOptions& h = hit.options;
  std::string text;
  text.reserve(160);
  text += FloatToText(hit.damage);
  text += ";";
  text += Flag(h.isCritical);
  text += ";";
  text += VARNUtils::ColorToHexString(h.damageColor);
  text += ";";
  text += Flag(h.isStrong);
  text += ";";
  text += FloatToText(h.direction);
  for (bool flag : {h.doHurtAnimation, h.shouldIncreaseCombo}) {
    text += ";";
    text += Flag(flag);
  }
  text += ";";
  text += FloatToText(h.xVelocityMultiplier);
  text += ";";
  text += FloatToText(h.yVelocityMultiplier);
  // Fields 9 to 18, counted from 0. The order has to match the flags table in Read.
  for (bool flag : {h.useReflect, h.noHurtAnimationWhenLaying, h.increaseAIComboCounter, h.bypassBlock,
                    h.isFromProjectile, h.isFromChargeOrNova, h.alternative_attack, h.avoidHurtAnimation,
                    h.isWarriorFromJumpAttack, h.isFromArcherMele}) {
    text += ";";
    text += Flag(flag);
  }
  text += ";";
  // A missing freeze is written as 0, so the record still has 20 fields.
  text += FloatToText(hit.freezeTime.value_or(0));
  text += "@";
  text += FloatToText(health);
  text += "@";
  text += position;
  return text;
}

std::optional<DamageText::Message> DamageText::Read(std::string_view text, Refusal* refusal) {
  std::array<std::string_view, 3> parts{};
  // The position part may itself hold "@" nowhere; anything past it is kept in it.
  const size_t at = text.find('@');
  // Without an "@" the whole text becomes the hit record, and the health and position parts stay
  // empty.
  parts[0] = text.substr(0, at);
  std::string_view rest = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  const size_t at2 = rest.find('@');
  parts[1] = rest.substr(0, at2);
  parts[2] = at2 == std::string_view::npos ? std::string_view() : rest.substr(at2 + 1);

  std::array<std::string_view, kFieldsWithFreeze> f{};
  const size_t fields = Split(parts[0], ';', f);
  // Writes the reason only on a refusal and only if the caller asked for it.
  const auto refuse = [&](Refusal why) -> std::optional<Message> {
    if (refusal) *refusal = why;
    return std::nullopt;
  };
  // More than 20 fields pass too; the surplus is ignored.
  if (fields < kFieldsWithoutFreeze) return refuse(Refusal::TooFewFields);
  const std::optional<float> health = Number(parts[1]);
  if (!health || !std::isfinite(*health)) return refuse(Refusal::HealthNotANumber);

  Message message;
  // The damage is not limited here; the receiver clamps it against the fighter's health.
  message.hit.damage = NumberOr(f[0], 0);
  GotDamageOptions& h = message.hit.options;
  h.isCritical = Boolean(f[1]);
  // A longer field is no colour, and not worth a log line of the peer's text.
  if (!f[2].empty() && f[2].size() <= kColourDigits)
    if (auto color = VARNUtils::HexStringToColor(f[2])) h.damageColor = *color;
  h.isStrong = Boolean(f[3]);
  h.direction = Bounded(f[4], 1, 1);
  h.doHurtAnimation = Boolean(f[5]);
  h.shouldIncreaseCombo = Boolean(f[6]);
  h.xVelocityMultiplier = Bounded(f[7], 1, kMaxVelocityMultiplier);
  h.yVelocityMultiplier = Bounded(f[8], 1, kMaxVelocityMultiplier);
  // Pointers in Write's order: entry 0 takes f[9] and entry 9 takes f[18].
  bool* const flags[] = {&h.useReflect,         &h.noHurtAnimationWhenLaying, &h.increaseAIComboCounter,
                         &h.bypassBlock,        &h.isFromProjectile,          &h.isFromChargeOrNova,
                         &h.alternative_attack, &h.avoidHurtAnimation,        &h.isWarriorFromJumpAttack,
                         &h.isFromArcherMele};
  for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = Boolean(f[9 + i]);
  // Field 19 was filled only if the count is above 19; otherwise the freeze stays none.
  if (fields > kFieldsWithoutFreeze) message.hit.freezeTime = FreezeTime(f[19]);
  message.health = *health;
  // Copied, because the view would end with the caller's text.
  message.position = std::string(parts[2]);
  return message;
}

}  // namespace Quenthal
