#pragma once
// A transport that carries one game-host exchange. The configured class is
// made once as a prototype; Create makes the request of each attempt.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StdFunction.h"

namespace Orvandel::GameHost {

class GameHostRequestArgs;

class IWebRequest {
 public:
  virtual ~IWebRequest() = default;
  virtual int64_t ResponseCode() const = 0;
  virtual std::optional<std::string> Error() const = 0;
  // The exchange failed without a usable HTTP reply.
  virtual bool IsNetworkError() const = 0;
  // The server answered with an error status.
  virtual bool IsHttpError() const = 0;
  virtual std::string ResponseText() const = 0;
  // A new request of the same class for these arguments; a missing argument
  // goes to the exception policy and gives nothing.
  virtual std::shared_ptr<IWebRequest> Create(const GameHostRequestArgs* args) const = 0;
  // The completion runs once, on the main thread.
  virtual void Send(std::function<void(IWebRequest&)> completion) = 0;
  virtual void Abort() = 0;
  virtual std::optional<std::string> GetResponseHeader(std::string_view name) const = 0;
};

}  // namespace Orvandel::GameHost
