/*
 * Lists the single consent kinds and turns kinds and statuses into text. The name table drives
 * both the single-kind test and the text of a mask, while the value list is kept separately, so a
 * new kind must be added to both. The names also become part of the preference keys, so renaming
 * one changes where its status is looked up.
 */
#include "data/consent/ConsentTypes.h"

namespace Orvandel::Privacy {
namespace {
struct Named {
  ConsentType type;
  const char* name;
};
constexpr Named kNames[] = {{ConsentType::PrivacyPolicy, "PrivacyPolicy"},
                            {ConsentType::Analytics, "Analytics"},
                            {ConsentType::Profiling, "Profiling"},
                            {ConsentType::AdvertisingIdentifier, "AdvertisingIdentifier"},
                            {ConsentType::Over16YearsOld, "Over16YearsOld"}};
}  // namespace

const std::vector<ConsentType>& ConsentTypeValues() {
  static const std::vector<ConsentType> values = {ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                                  ConsentType::Profiling, ConsentType::AdvertisingIdentifier,
                                                  ConsentType::Over16YearsOld};
  return values;
}

bool IsSingleConsentType(ConsentType type) {
  for (const auto& n : kNames)
    if (n.type == type) return true;
  return false;
}

std::string ToText(ConsentType type) {
  const auto bits = static_cast<int32_t>(type);
  if (bits == 0) return "None";
  if (type == ConsentType::All) return "All";
  // 31 covers the five known bits. One bit outside them turns the whole value into a number: 34
  // (32 + 2) gives "34", without naming Analytics.
  if ((bits & ~31) != 0) return std::to_string(bits);
  std::string text;
  for (const auto& n : kNames) {
    if (!HasAny(type, n.type)) continue;
    if (!text.empty()) text += ", ";
    text += n.name;
  }
  return text;
}

std::string ToText(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::Granted: return "Granted";
    case ConsentStatus::Denied: return "Denied";
  }
  // Reached only by values outside the enumeration, for example 7, which gives "7".
  return std::to_string(static_cast<int32_t>(status));
}

}  // namespace Orvandel::Privacy
