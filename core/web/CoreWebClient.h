#pragma once
// The transfer behind a file download: one address into one file at a
// time, with progress, cancellation and an idle time-out. The file is
// written under a temporary name and moved into place only when complete.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/StdFunction.h"
#include "engine/net/HttpResponse.h"

namespace Engine {
class HttpOperation;
}

namespace Orvandel::Web {

class CoreWebClient {
 public:
  int32_t timeout = 60000;  // milliseconds without any byte arriving

  // The callbacks run on the client's worker thread.
  void DownloadFileAsync(const std::string& url, const std::string& path,
                         std::function<void(float percentage)> onProgress,
                         std::function<void(const ::Engine::HttpResponse&)> onCompleted);
  void CancelAsync();
  bool IsBusy() const;
  // The HTTP status of the last reply, 0 before one arrived.
  int64_t StatusCode() const { return statusCode_; }

 private:
  std::shared_ptr<::Engine::HttpOperation> operation_;
  int64_t statusCode_ = 0;
};

}  // namespace Orvandel::Web
