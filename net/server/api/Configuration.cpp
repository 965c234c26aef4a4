/*
 * Holds the longer setters of the shared request values; the address loses its final slash because
 * OPLUXRequest::GetURL appends "/api/" itself.
 */
#include "net/server/api/Configuration.h"

#include <utility>

namespace OPLUX {

void Configuration::SetEnviroment(std::string serverUrl, std::string appId, std::string code) {
  if (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
  serverUrl_ = std::move(serverUrl);
  appId_ = std::move(appId);
  code_ = std::move(code);
}

void Configuration::Clear() {
  serverUrl_.clear();
  appId_.clear();
  code_.clear();
  sessionId_.clear();
  playerId_.clear();
}

}  // namespace OPLUX
