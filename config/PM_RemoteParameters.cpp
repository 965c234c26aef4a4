#include "config/PM_RemoteParameters.h"

#include <optional>

#include "balance/utils/VARNUtils.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/text/NumberParse.h"

namespace PMBindings {
namespace {

PM_RemoteParameters::Source& CustomSource() {
  static PM_RemoteParameters::Source source;
  return source;
}

bool gIsAB_B_User = false;

std::string Text(const std::string& key) {
  if (const auto& source = CustomSource()) return source(key);
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* config = plugins ? plugins->Config() : nullptr;
  return config ? config->GetParameter(key, "") : std::string();
}

std::optional<int32_t> ToInt(const std::string& text) {
  return Engine::ParseInt(text, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
}

std::optional<float> ToFloat(const std::string& text) {
  float value = 0;
  if (!Quenthal::VARNUtils::TryParseFloat(text, value)) return std::nullopt;
  return value;
}

std::optional<bool> ToBool(const std::string& text) { return Engine::ParseBool(text); }

// The variant first for group B, then the plain key; the default when
// neither converts.
template <class T, class Convert>
T Read(const std::string& key, T defaultValue, Convert convert) {
  if (gIsAB_B_User) {
    const std::string variant = Text(key + PM_RemoteParameters::VariantSuffix);
    if (!variant.empty())
      if (auto value = convert(variant)) return *value;
  }
  const std::string text = Text(key);
  if (text.empty()) return defaultValue;
  return convert(text).value_or(defaultValue);
}

}  // namespace

void PM_RemoteParameters::SetSource(Source source) { CustomSource() = std::move(source); }

bool PM_RemoteParameters::IsAB_B_User() { return gIsAB_B_User; }
void PM_RemoteParameters::SetIsAB_B_User(bool value) { gIsAB_B_User = value; }

int32_t PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) {
  return Read(key, defaultValue, ToInt);
}

float PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(const std::string& key, float defaultValue) {
  return Read(key, defaultValue, ToFloat);
}

bool PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(const std::string& key, bool defaultValue) {
  return Read(key, defaultValue, ToBool);
}

PM_RemoteParameters::HolidaysType PM_RemoteParameters::HOLIDAYS_TYPE() {
  switch (GET_REMOTE_PARAMETER_INT("_GAME_HOLIDAYS_TYPE", 0)) {
    case 1: return HolidaysType::christmas;
    case 2: return HolidaysType::easter;
    default: return HolidaysType::none;
  }
}

}  // namespace PMBindings
