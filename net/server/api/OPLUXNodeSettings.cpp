/*
 * Reads single settings of the client's node from the core configuration. Nothing is cached here:
 * each getter asks through Setting again. A missing secret is logged by name and returned empty,
 * so callers must expect an empty result.
 */
#include "net/server/api/OPLUXNodeSettings.h"

#include <string_view>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace OPLUX {
namespace {

// Looks up a path such as "OPLUX/pictureBaseUrl". The fallback covers a missing runtime,
// configuration or property; a property that exists is returned as it is, even when empty.
std::string Setting(std::string_view name, std::string_view fallback) {
  // Without a runtime there is no core to ask.
  if (!::Engine::Runtime::Current()) return std::string(fallback);
  auto config = ::Orvandel::Core::Config();
  if (!config) return std::string(fallback);
  auto property = config->GetProperty(std::string(OPLUXNodeSettings::NodeKey) + "/" + std::string(name));
  return property ? property->Value() : std::string(fallback);
}

}  // namespace

std::string OPLUXNodeSettings::SessionSecret() {
  std::string secret = Setting("sessionSecret", {});
  if (secret.empty()) ::Engine::Debug::LogError("OPLUX/sessionSecret is not configured: the session cannot be signed");
  return secret;
}

std::string OPLUXNodeSettings::PrefsMasterPassword() {
  std::string password = Setting("prefsMasterPassword", {});
  if (password.empty())
    ::Engine::Debug::LogError("OPLUX/prefsMasterPassword is not configured: encrypted preferences cannot be kept");
  return password;
}

std::string OPLUXNodeSettings::PictureBaseUrl() {
  std::string url = Setting("pictureBaseUrl", PlaceholderPictureBaseUrl);
  // Only one slash is removed, and the empty check must come first because back() on an empty
  // string is undefined.
  if (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace OPLUX
