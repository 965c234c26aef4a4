/*
 * Runs posts and watchdogs as routines on one host component. Send builds the HTTP request and
 * starts Post, which suspends until the operation ends, translates the response with Read and
 * calls the completion. MonitorRequest starts Watch, which holds the request alive through its
 * wait. Both go through StartRoutine, which other transport code can use for its own routines.
 */
#include "net/server/requests/WebConnection.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"

namespace OPLUX {
namespace {

// The component the host's routines run on.
class WebConnectionHost final : public ::Engine::Behaviour {};

WebConnectionHost& Host() { return *::Engine::GameObject::SurvivingComponent<WebConnectionHost>("OPLUXWebConnection"); }

::Engine::HttpClient& Http() {
  // Completions go to the main thread of the runtime current at each send.
  static ::Engine::HttpClient client;
  return client;
}

WebExchange Read(const ::Engine::HttpResponse& reply) {
  WebExchange exchange;
  // A cancelled operation is the one kind that counts as unfinished; other failures are finished
  // and carry an error.
  exchange.finished = reply.errorKind != ::Engine::HttpErrorKind::Cancelled;
  // The name of the error kind stands in when the reply brings no text of its own.
  if (!reply.Succeeded()) exchange.error = reply.error.empty() ? std::string(::Engine::HttpErrorKindName(reply.errorKind)) : reply.error;
  exchange.text = reply.body;
  // When a header name repeats, the last value wins.
  for (const ::Engine::HttpHeader& header : reply.headers) exchange.headers[header.name] = header.value;
  return exchange;
}

::Engine::Routine Post(WebConnection::Completion completion, ::Engine::HttpRequest request) {
  std::shared_ptr<::Engine::HttpOperation> operation = Http().Send(std::move(request));
  co_await operation;
  const WebExchange exchange = Read(operation->Response());
  if (completion) completion(exchange);
}

::Engine::Routine Watch(std::shared_ptr<Request<>> request) {
  co_await ::Engine::WaitForSecondsRealtime{static_cast<double>(WebConnection::timeout)};
  if (request->done) co_return;
  request->Cancel();
}

}  // namespace

void WebConnection::Send(Completion completion, const std::string& adress, std::optional<int32_t> timeLimit,
                         const ::Engine::HttpForm& form) {
  ::Engine::HttpRequest request;
  request.url = adress;
  request.method = "POST";
  request.body = form.UrlEncoded();
  request.contentType = std::string(::Engine::HttpForm::UrlEncodedContentType);
  // Widened to 64 bits before the multiplication, so a large limit cannot overflow; 15 seconds
  // become 15000.
  request.timeoutMs = static_cast<int64_t>(timeLimit.value_or(timeout)) * 1000;
  // Connecting may use up the whole limit; it gets no shorter one.
  request.connectTimeoutMs = request.timeoutMs;
  StartRoutine(Post(std::move(completion), std::move(request)));
}

void WebConnection::MonitorRequest(std::shared_ptr<Request<>> request) {
  if (!request) return;
  StartRoutine(Watch(std::move(request)));
}

::Engine::RoutineHandle WebConnection::StartRoutine(::Engine::Routine routine) {
  return Host().StartRoutine(std::move(routine));
}

}  // namespace OPLUX
