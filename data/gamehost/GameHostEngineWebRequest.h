#pragma once
// The default transport: the engine's HTTP request, completing on the main
// thread. Asks for gzip replies when told to and decodes them itself, capped.

#include <filesystem>
#include <memory>

#include "data/gamehost/GzipDownloadHandler.h"
#include "data/gamehost/IWebRequest.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine {
class HttpClient;
class HttpOperation;
}  // namespace Engine

namespace Orvandel::GameHost {

class GameHostEngineWebRequest : public IWebRequest, public std::enable_shared_from_this<GameHostEngineWebRequest> {
 public:
  // The trust store of later exchanges (empty: the system's).
  static void SetCertificateAuthorityFile(std::filesystem::path caFile);
  static ::Engine::HttpClient& SharedClient();

  int64_t ResponseCode() const override { return response_.statusCode; }
  std::optional<std::string> Error() const override;
  bool IsNetworkError() const override { return response_.IsNetworkError(); }
  bool IsHttpError() const override { return response_.IsHttpError(); }
  std::string ResponseText() const override { return text_; }
  std::shared_ptr<IWebRequest> Create(const GameHostRequestArgs* args) const override;
  void Send(std::function<void(IWebRequest&)> completion) override;
  void Abort() override;
  std::optional<std::string> GetResponseHeader(std::string_view name) const override;

 private:
  std::optional<::Engine::HttpRequest> request_;
  std::unique_ptr<GzipDownloadHandler> gzipHandler_;
  ::Engine::HttpResponse response_;
  std::string text_;
  std::optional<std::string> decodeError_;
  std::shared_ptr<::Engine::HttpOperation> operation_;
  bool aborted_ = false;
};

// The form body and headers of a request's arguments, gzip-coded when
// asked and possible; shared by both transports.
struct GameHostRequestBody {
  std::optional<std::string> body;
  std::string contentType;
  bool gzipCoded = false;
  static GameHostRequestBody From(const GameHostRequestArgs& args);
};

}  // namespace Orvandel::GameHost
