#include "data/gamehost/GameHostCoreWebRequest.h"

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/gamehost/GameHostEngineWebRequest.h"
#include "data/gamehost/GameHostRequestArgs.h"
#include "data/gamehost/RawWebRequestPayload.h"

namespace Orvandel::GameHost {

std::shared_ptr<IWebRequest> GameHostCoreWebRequest::Create(const GameHostRequestArgs* args) const {
  if (!args) {
    Exceptions::Throw(ArgumentNullException("args"));
    return nullptr;
  }
  auto payload = std::make_shared<Configuration::RawWebRequestPayload>();
  auto request = std::make_shared<Web::WebRequest>(args->CreateRequestUrl(), payload);
  request->DispatchEventsInMainThread = true;
  request->Timeout = args->Timeout() * 1000;
  GameHostRequestBody body = GameHostRequestBody::From(*args);
  if (body.body) payload->SetBinaryData(std::vector<uint8_t>(body.body->begin(), body.body->end()));
  if (body.gzipCoded) request->SetRequestHeader("Content-Encoding", "gzip");
  request->AutomaticDecompression = args->acceptCompressedResponse && GzipDownloadHandler::IsSupported();
  request->SetRequestHeader("Content-Type", body.contentType);
  return std::make_shared<GameHostCoreWebRequest>(std::move(request));
}

int64_t GameHostCoreWebRequest::ResponseCode() const {
  return request_ && request_->Response ? request_->Response->code : 0;
}

std::optional<std::string> GameHostCoreWebRequest::Error() const {
  return request_ && request_->Response ? request_->Response->message : std::nullopt;
}

bool GameHostCoreWebRequest::IsNetworkError() const {
  const bool success = request_ && request_->Response && request_->Response->success;
  return ResponseCode() <= 399 && !success;
}

std::string GameHostCoreWebRequest::ResponseText() const {
  return request_ && request_->Response ? request_->Response->Text.value_or("") : std::string();
}

void GameHostCoreWebRequest::Send(std::function<void(IWebRequest&)> completion) {
  if (!request_) return;
  // The request keeps this transport alive until it has called back.
  auto self = std::make_shared<GameHostCoreWebRequest>(*this);
  request_->Send([self, completion] {
    if (completion) completion(*self);
  });
}

void GameHostCoreWebRequest::Abort() {
  if (request_) request_->Abort();
}

std::optional<std::string> GameHostCoreWebRequest::GetResponseHeader(std::string_view name) const {
  return request_ ? request_->GetResponseHeader(name) : std::nullopt;
}

}  // namespace Orvandel::GameHost
