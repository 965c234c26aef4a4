#pragma once
// HTTP and HTTPS exchanges on libcurl. One worker thread per client drives
// every transfer of that client (connections are kept and reused between
// requests to the same host); completions and progress come back through a
// dispatcher, by default the main-thread queue of the runtime that was
// current when the request was sent, so they run in the frame loop.
//
// TLS: the server's certificate chain and host name are always checked; a
// CA file may replace the system's trust store.
//
// Lifetime: destroying the client cancels whatever is in flight, joins the
// worker and never calls a callback afterwards; destroying the runtime first
// just drops the deliveries meant for it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/MainThreadPort.h"

namespace Engine {

namespace detail {
class HttpClientCore;
}

using HttpCompletion = std::function<void(const HttpResponse&)>;

struct HttpClientOptions {
  std::filesystem::path caFile;  // empty: the system's trust store
  NetDispatcher dispatcher;      // empty: the current runtime's main thread, taken at each Send
};

// A request in flight. Shared by the caller and the client; a routine can
// co_await it (it says when it is done).
class HttpOperation {
 public:
  // Any thread. The completion then reports Cancelled (unless it already
  // finished).
  void Cancel();
  // True once the completion has been delivered (or the client was destroyed
  // before it finished, which counts as cancelled).
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Valid once IsDone.
  const HttpResponse& Response() const { return response_; }
  // Latest byte counts, any thread.
  HttpProgress Progress() const;

  HttpOperation() = default;
  HttpOperation(const HttpOperation&) = delete;
  HttpOperation& operator=(const HttpOperation&) = delete;

 private:
  friend class detail::HttpClientCore;
  friend class HttpClient;
  void Complete(HttpResponse response, bool callBack);

  std::weak_ptr<detail::HttpClientCore> core_;
  std::atomic<bool> cancelRequested_{false};
  std::atomic<bool> done_{false};
  std::atomic<bool> progressPending_{false};
  std::atomic<int64_t> uploaded_{0}, uploadTotal_{0}, downloaded_{0}, downloadTotal_{0};
  std::shared_ptr<std::atomic<bool>> clientAlive_;
  // Touched on the delivery thread only.
  HttpCompletion completion_;
  std::function<void(const HttpProgress&)> onProgress_;
  HttpResponse response_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests sent afterwards. Empty: the system's trust store.
  void SetCaFile(std::filesystem::path caFile);
  std::filesystem::path CaFile() const;

  // Queues the exchange and returns at once. The completion runs exactly
  // once, through the dispatcher, unless the client is destroyed first.
  // Call on the main thread (the default dispatcher is taken from the
  // current runtime).
  std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpCompletion completion = {});

  void CancelAll();
  // Requests sent whose transfer has not finished yet.
  size_t ActiveCount() const;

 private:
  std::shared_ptr<detail::HttpClientCore> core_;
  std::shared_ptr<std::atomic<bool>> alive_;
  NetDispatcher dispatcher_;
  mutable std::mutex caMutex_;
  std::filesystem::path caFile_;
  std::thread worker_;
};

}  // namespace Engine
