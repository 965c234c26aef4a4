/*
 * Turns a refusal into its log text.
 */
#include "combat/fight/FightRefusal.h"

#include <array>

namespace Quenthal {
namespace {

// Indexed by enumerator value, so the order must follow FightRefusalReason; the assert below
// checks the count, not the order.
constexpr std::array<std::string_view, 5> kReasonNames = {"sandbox", "class record", "rig", "clip table",
                                                           "opponent list"};
static_assert(kReasonNames.size() == static_cast<size_t>(FightRefusalReason::Count), "one name per reason");

}  // namespace

std::string_view FightRefusalReasonName(FightRefusalReason reason) {
  const auto index = static_cast<size_t>(reason);
  // Count itself, 5, is past the last name and gives "unknown".
  return index < kReasonNames.size() ? kReasonNames[index] : std::string_view("unknown");
}

std::string Describe(const FightRefusal& refusal) {
  return std::string(FightRefusalReasonName(refusal.reason)) + " refused: " + refusal.detail;
}

}  // namespace Quenthal
