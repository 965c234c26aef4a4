#include "core/web/CoreWebClient.h"

#include "core/web/WebRequest.h"
#include "engine/net/HttpClient.h"

namespace Orvandel::Web {

void CoreWebClient::DownloadFileAsync(const std::string& url, const std::string& path,
                                      std::function<void(float)> onProgress,
                                      std::function<void(const Engine::HttpResponse&)> onCompleted) {
  Engine::HttpRequest request;
  request.url = url;
  request.method = "GET";
  request.downloadPath = path;
  // Idle time is counted in half-second ticks; the transfer is cut once the
  // ticks exceed timeout / 500.
  request.stallTimeoutMs = (static_cast<int64_t>(timeout) / 500 + 1) * 500;
  request.connectTimeoutMs = timeout;
  if (onProgress)
    request.onProgress = [onProgress](const Engine::HttpProgress& progress) {
      if (progress.downloadTotal > 0) onProgress(static_cast<float>(progress.downloaded * 100 / progress.downloadTotal));
    };
  operation_ = WebRequest::SharedClient().Send(std::move(request), [this, onCompleted](const Engine::HttpResponse& reply) {
    statusCode_ = reply.statusCode;
    if (onCompleted) onCompleted(reply);
  });
}

void CoreWebClient::CancelAsync() {
  if (operation_) operation_->Cancel();
}

bool CoreWebClient::IsBusy() const { return operation_ && !operation_->IsDone(); }

}  // namespace Orvandel::Web
