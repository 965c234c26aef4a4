#pragma once
// A typed request whose transport is the test: Send keeps the handler, and
// the test reports the outcome when it wants.

#include <memory>
#include <string>
#include <utility>

#include "net/server/requests/Request.h"

namespace Quenthal::Testing {

class ManualRequest : public OPLUX::Request<int> {
 public:
  explicit ManualRequest(std::string text = "manual") : text_(std::move(text)) {}

  std::string ToString() const override { return text_; }
  void Send(Handler handler) override {
    ++sends;
    handler_ = std::move(handler);
  }
  using OPLUX::Request<int>::Send;

  bool Sent() const { return sends > 0; }
  void Succeed(int value = 1) { Report(true, value, OPLUX::ErrorType::Timeout, ""); }
  void Fail(OPLUX::ErrorType type = OPLUX::ErrorType::HTTP, const std::string& error = "failed") {
    Report(false, 0, type, error);
  }

  int sends = 0;

 private:
  void Report(bool ok, int value, OPLUX::ErrorType type, const std::string& error) {
    const Handler handler = handler_;
    if (handler) handler(ok, value, type, error);
  }
  std::string text_;
  Handler handler_;
};

inline std::shared_ptr<ManualRequest> MakeManual(std::string text = "manual") {
  return std::make_shared<ManualRequest>(std::move(text));
}

}  // namespace Quenthal::Testing
