/*
 * Checks the address before WWWRequest sends anything; a refused address is reported through the
 * handler before Send returns.
 */
#include "net/server/requests/GhostStoreRequest.h"

#include "core/logging/Log.h"
#include "engine/text/TextCase.h"

namespace OPLUX {

bool GhostStoreRequest::IsWebAddress(const std::string& address) {
  const std::string lower = ::Engine::ToLowerInvariant(address.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void GhostStoreRequest::Send(Handler handler) {
  if (!IsWebAddress(adress)) {
    const std::string error = "not a web address: " + adress;
    ::Orvandel::Log::Error("OPLUX ghost store: " + error);
    if (handler) handler(false, std::string(), ErrorType::HTTP, error);
    return;
  }
  WWWRequest::Send(std::move(handler));
}

}  // namespace OPLUX
