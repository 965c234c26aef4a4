#pragma once
// One form posted to one address, reporting one outcome. A game-server call
// sets maxRetries to 2: the same form (the same request id) is posted again
// after 5 and 10 seconds of real time while no attempt has ended, with time
// limits 15, 10 and 5 seconds, and the first attempt to end decides; later
// ones are dropped. A plain request posts once with a 10-second limit.
// The re-sends go on even when the queue dropped the request (its replies
// then raise nothing); no attempt is ever aborted.

#include <cstdint>
#include <map>
#include <string>

#include "engine/net/HttpForm.h"
#include "net/server/requests/Request.h"
#include "net/server/requests/WebExchange.h"

namespace OPLUX {

class WWWRequest : public Request<std::string> {
 public:
  WWWRequest(std::string adress, ::Engine::HttpForm wwwForm, ::Engine::Delegate<void(const std::string&)> onSucceeded = {},
             ErrorHandler onFailed = {});

  // The address, then one encoded field ("name=value") a line, from the
  // first 2000 bytes of the body.
  std::string ToString() const override;
  void Send(Handler handler) override;
  using Request<std::string>::Send;
  // Seconds the next attempt may take: (maxRetries - retries) * 5 + 5 for a
  // game-server request, so that every attempt ends 15 s after the first;
  // 10 for a plain one.
  int32_t AttemptTimeLimit() const;

  std::string adress;
  ::Engine::HttpForm wwwForm;
  // Attempts made beyond the first; never reset.
  int32_t retries = 0;
  int32_t maxRetries = 0;
  // The body and headers of the exchange that decided, once it finished.
  std::string response;
  std::map<std::string, std::string> responseHeaders;

 protected:
  using Request<std::string>::OnDone;
  // Reads the deciding exchange; the game-server reply reader replaces it.
  virtual void OnDone(const WebExchange& exchange, const Handler& handler);

 private:
  void Attempt(const Handler& handler);
  void Completed(const WebExchange& exchange, const Handler& handler);
};

}  // namespace OPLUX
