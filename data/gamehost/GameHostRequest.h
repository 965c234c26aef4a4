#pragma once
// Signs and sends one attempt of a game-host request: draws the random text
// "r", appends "auth" (the MD5 of the authentication format filled with the
// shared secret and "r"), and hands the form to a transport made from the
// prototype.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/gamehost/IWebRequest.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::GameHost {

class GameHostRequestArgs;

class GameHostRequest : public std::enable_shared_from_this<GameHostRequest> {
 public:
  GameHostRequest(uint32_t randomStringLength, std::string authenticationStringFormat,
                  std::string authenticationStringSecret, std::shared_ptr<IWebRequest> webRequest)
      : randomStringLength(randomStringLength),
        authenticationStringFormat(std::move(authenticationStringFormat)),
        authenticationStringSecret(std::move(authenticationStringSecret)),
        webRequest(std::move(webRequest)) {}

  // The completion runs on the main thread with the attempt's transport,
  // also after this object is gone (an aborted attempt still ends). Owned by
  // a std::shared_ptr.
  void Send(const std::shared_ptr<GameHostRequestArgs>& args, std::function<void(IWebRequest&)> completion);
  // Cancels every attempt under way.
  void Abort();
  bool HasTransport() const { return webRequest != nullptr; }
  size_t PendingCount() const { return pendingWebRequests.size(); }

  // The "auth" value of a random text.
  std::string Authorization(const std::string& random) const;

 private:
  uint32_t randomStringLength;
  std::string authenticationStringFormat;
  std::string authenticationStringSecret;
  std::shared_ptr<IWebRequest> webRequest;
  std::vector<std::shared_ptr<IWebRequest>> pendingWebRequests;
};

}  // namespace Orvandel::GameHost
