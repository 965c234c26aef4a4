#pragma once
// One HTTP request sent on a worker thread, its outcome reported through
// events: Succeeded or Failed, then Executed, then the send callback. The
// events run on the worker thread, or on the main thread (through
// ThreadUtility) when DispatchEventsInMainThread is set. Every sent request
// is finalised exactly once.
//
// A request must be owned by a std::shared_ptr when sent: the exchange keeps
// it alive until it is finalised.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/web/IWebRequestPayload.h"
#include "core/web/WebResponse.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"
#include "engine/net/HttpResponse.h"

namespace Engine {
class HttpClient;
class HttpOperation;
}  // namespace Engine

namespace Orvandel::Web {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static inline bool DispatchEventsToMainThreadByDefault = false;
  // Headers the HTTP client manages itself; they go to its typed settings.
  static constexpr std::array<std::string_view, 14> RestrictedHeaders = {
      "Accept", "Connection", "Content-Length", "Content-Type", "Date", "Expect", "Host",
      "If-Modified-Since", "Keep-Alive", "Proxy-Connection", "Range", "Referer", "Transfer-Encoding", "User-Agent"};
  // Largest body a compressed reply may decode to; a larger one fails the
  // request rather than filling memory.
  static inline size_t MaxDecodedResponseSize = 16u * 1024 * 1024;

  // The trust store of every web request and file download sent afterwards
  // (empty: the system's). Certificates are always verified.
  static void SetCertificateAuthorityFile(std::filesystem::path caFile);
  // The client that carries web requests and downloads; its deliveries run
  // on its worker thread.
  static Engine::HttpClient& SharedClient();

  explicit WebRequest(std::string url);
  WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload);
  WebRequest(std::string url, const std::vector<std::pair<std::string, std::string>>& parameters);

  std::string Url;
  std::map<std::string, std::string> customHeaders;
  std::string ContentType;
  std::string Method;
  int32_t Timeout = 10000;  // milliseconds, the whole request
  std::string Authorization;
  bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
  std::shared_ptr<IWebRequestPayload> Payload;
  std::optional<WebResponse> Response;
  bool Sent = false;
  // Asks for gzip or deflate replies and decodes them.
  bool AutomaticDecompression = false;

  ::Engine::Event<>& Succeeded() { return succeeded_; }
  ::Engine::Event<>& Failed() { return failed_; }
  ::Engine::Event<>& Executed() { return executed_; }

  // The address with the payload's query when the payload goes in the address.
  std::string FullUrl() const;
  void Send(std::function<void()> callback = {});
  // Replaces an earlier value of the same name (compared without regard to case).
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  void Abort();
  bool HasResponse() const { return Response.has_value(); }

 private:
  void Process(const ::Engine::HttpResponse& reply);
  void Finalise(WebResponse response);
  void RaiseEvents();

  std::function<void()> sendCallback;
  std::shared_ptr<::Engine::HttpOperation> operation_;
  mutable std::mutex headersMutex_;
  std::vector<::Engine::HttpHeader> responseHeaders_;
  ::Engine::Event<> succeeded_, failed_, executed_;
};

}  // namespace Orvandel::Web
