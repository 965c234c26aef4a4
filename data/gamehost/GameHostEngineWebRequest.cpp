#include "data/gamehost/GameHostEngineWebRequest.h"

#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/gamehost/GameHostRequestArgs.h"
#include "engine/net/HttpClient.h"

namespace Orvandel::GameHost {

GameHostRequestBody GameHostRequestBody::From(const GameHostRequestArgs& args) {
  GameHostRequestBody out;
  out.contentType = std::string(Engine::HttpForm::UrlEncodedContentType);
  if (args.parameters && !args.parameters->Empty()) {
    out.body = args.parameters->UrlEncoded();
    if (args.compressRequest && GzipDownloadHandler::IsSupported()) out.gzipCoded = GzipDownloadHandler::CompressBody(*out.body);
  }
  return out;
}

Engine::HttpClient& GameHostEngineWebRequest::SharedClient() {
  // Completions go to the main thread of the runtime current at each send.
  static Engine::HttpClient client;
  return client;
}

void GameHostEngineWebRequest::SetCertificateAuthorityFile(std::filesystem::path caFile) {
  SharedClient().SetCaFile(std::move(caFile));
}

std::shared_ptr<IWebRequest> GameHostEngineWebRequest::Create(const GameHostRequestArgs* args) const {
  if (!args) {
    Exceptions::Throw(ArgumentNullException("args"));
    return nullptr;
  }
  auto made = std::make_shared<GameHostEngineWebRequest>();
  Engine::HttpRequest request;
  request.url = args->CreateRequestUrl();
  request.method = "POST";
  request.timeoutMs = static_cast<int64_t>(args->Timeout()) * 1000;
  request.connectTimeoutMs = request.timeoutMs > 0 ? request.timeoutMs : request.connectTimeoutMs;
  GameHostRequestBody body = GameHostRequestBody::From(*args);
  request.body = body.body ? std::move(*body.body) : std::string();
  request.contentType = body.contentType;
  // The data service's documents: as long as their decoded form may be.
  request.maxBodyBytes = static_cast<int64_t>(GzipDownloadHandler::MaxDecodedSize);
  if (body.gzipCoded) request.headers.push_back({"Content-Encoding", "gzip"});
  if (args->acceptCompressedResponse && GzipDownloadHandler::IsSupported()) {
    request.SetHeader("Accept-Encoding", "gzip");
    made->gzipHandler_ = std::make_unique<GzipDownloadHandler>();
  }
  made->request_ = std::move(request);
  return made;
}

std::optional<std::string> GameHostEngineWebRequest::Error() const {
  if (!response_.error.empty()) return response_.error;
  return decodeError_;
}

void GameHostEngineWebRequest::Send(std::function<void(IWebRequest&)> completion) {
  if (!request_) {
    response_.errorKind = Engine::HttpErrorKind::Other;
    response_.error = "The transport prototype is never sent.";
    if (completion) completion(*this);
    return;
  }
  auto self = shared_from_this();
  operation_ = SharedClient().Send(*request_, [self, completion](const Engine::HttpResponse& reply) {
    self->response_ = reply;
    self->text_ = reply.body;
    const auto encoding = reply.GetHeader("Content-Encoding");
    if (self->gzipHandler_ && encoding && *encoding == "gzip" && !reply.body.empty()) {
      self->gzipHandler_->ReceiveData(reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size());
      self->text_ = self->gzipHandler_->Text();
      self->decodeError_ = self->gzipHandler_->Error();
    }
    self->operation_.reset();
    try {
      if (completion) completion(*self);
    } catch (const std::exception& e) {
      Log::Error(std::string("Game host request completion failed: ") + e.what());
    }
  });
}

void GameHostEngineWebRequest::Abort() {
  if (operation_) operation_->Cancel();
}

std::optional<std::string> GameHostEngineWebRequest::GetResponseHeader(std::string_view name) const {
  return response_.GetHeader(name);
}

}  // namespace Orvandel::GameHost
