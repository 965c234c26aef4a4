#pragma once
// The transport over the framework's own web request; its completion is
// handed to the main thread.

#include <memory>

#include "core/web/WebRequest.h"
#include "data/gamehost/IWebRequest.h"

namespace Orvandel::GameHost {

class GameHostCoreWebRequest : public IWebRequest {
 public:
  GameHostCoreWebRequest() = default;
  explicit GameHostCoreWebRequest(std::shared_ptr<Web::WebRequest> request) : request_(std::move(request)) {}

  int64_t ResponseCode() const override;
  std::optional<std::string> Error() const override;
  bool IsNetworkError() const override;
  bool IsHttpError() const override { return ResponseCode() > 399; }
  std::string ResponseText() const override;
  std::shared_ptr<IWebRequest> Create(const GameHostRequestArgs* args) const override;
  void Send(std::function<void(IWebRequest&)> completion) override;
  void Abort() override;
  std::optional<std::string> GetResponseHeader(std::string_view name) const override;

  const std::shared_ptr<Web::WebRequest>& Request() const { return request_; }

 private:
  std::shared_ptr<Web::WebRequest> request_;
};

}  // namespace Orvandel::GameHost
