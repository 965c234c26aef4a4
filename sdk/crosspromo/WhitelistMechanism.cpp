/*
 * Downloads a small table from store ids to URL schemes and answers lookups from it. Initialize
 * picks the address and starts the fetch; the finished request goes to GetSchemeTranslation, which
 * replaces the table only on success. TranslateAppIdToScheme just reads the map, so it can be
 * called at any moment.
 */
#include "sdk/crosspromo/WhitelistMechanism.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/TextCase.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {

void WhitelistMechanism::Initialize() {
  schemeAddress = GetWhitelistConfigUrl();
  StartRoutine(GetSchemeTranslationCoroutine(schemeAddress));
}

std::string WhitelistMechanism::GetWhitelistConfigUrl() {
  // A non-empty remote parameter replaces the whole address, host included, and then the
  // application's identifier plays no part.
  if (std::string address = PluginManager::GetRemoteParameter(AddressParameter); !address.empty()) return address;
  const std::string application = ::Engine::Application::Identifier();
  const bool publisher = application.starts_with(OwnPublisherPrefix) || application.starts_with(SecondPublisherPrefix);
  return std::string(IconHost) + (publisher ? PublisherTablePath : DefaultTablePath);
}

::Engine::Routine WhitelistMechanism::GetSchemeTranslationCoroutine(std::string address) {
  if (address.empty()) co_return;
  // An address without a scheme would be fetched as plain HTTP too.
  if (::Engine::ToLowerInvariant(address.substr(0, 8)) != "https://") {
    QZLogger::Warning("WhitelistMechanism: a scheme table comes over https only; refused, the table stays: " + address);
    co_return;
  }
  // Held by a shared pointer in the routine's frame, so the request outlives the wait and can be
  // read after it.
  auto request = std::make_shared<::Orvandel::Web::WebRequest>(address);
  request->Method = "GET";
  request->DispatchEventsInMainThread = true;
  co_await ::Orvandel::Web::SendAndWait(request);
  GetSchemeTranslation(*request);
}

void WhitelistMechanism::GetSchemeTranslation(const ::Orvandel::Web::WebRequest& request) {
  const std::optional<::Orvandel::Web::WebResponse>& response = request.Response;
  if (!response || !response->success) {
    const std::string error = response && response->message ? *response->message : std::string("no answer");
    ::Engine::Debug::Log("WWW error: " + error);
    return;
  }
  // Emptied only once a good answer is in hand. A successful answer with an empty body therefore
  // leaves an empty table.
  schemeTranslator.clear();
  for (const std::string& line : StringExtensions::SplitWithoutEmpty(response->Text.value_or(""), '\n')) {
    std::vector<std::string> parts = StringExtensions::SplitWithoutEmpty(line, ',');
    // Empty parts are dropped before the count, so "a,,b" still passes as a pair, while "a" and
    // "a,b,c" are skipped.
    if (parts.size() != 2) continue;
    // try_emplace leaves an existing key alone, which is what makes the first line of an id win.
    schemeTranslator.try_emplace(std::move(parts[0]), std::move(parts[1]));
  }
}

std::string WhitelistMechanism::TranslateAppIdToScheme(const std::string& appId) const {
  const auto found = schemeTranslator.find(appId);
  return found == schemeTranslator.end() ? std::string() : found->second;
}

}  // namespace PM
