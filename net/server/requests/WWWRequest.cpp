/*
 * Posts a form through WebConnection and turns the exchange into a handler call. Send makes a
 * single attempt or starts a routine that repeats Attempt on a timer. Replies land in Completed,
 * where the shared done flag lets the first one through to OnDone. The callbacks hold a shared_ptr
 * to the request, so it has to be owned by one before Send is called.
 */
#include "net/server/requests/WWWRequest.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/Core.h"
#include "net/server/requests/WebConnection.h"

namespace OPLUX {
namespace {

constexpr size_t TextBodyBytes = 2000;
constexpr double ResendSeconds = 5;

}  // namespace

WWWRequest::WWWRequest(std::string adress, ::Engine::HttpForm wwwForm,
                       ::Engine::Delegate<void(const std::string&)> onSucceeded, ErrorHandler onFailed)
    : Request<std::string>(std::move(onSucceeded), std::move(onFailed)),
      adress(std::move(adress)),
      wwwForm(std::move(wwwForm)) {}

std::string WWWRequest::ToString() const {
  std::string text = adress;
  if (wwwForm.Empty()) return text;
  // The encoded body is plain ASCII, so the cut never splits a character.
  const std::string body = wwwForm.UrlEncoded();
  // The cut can fall inside a field, which is then printed shortened.
  const std::string_view head = std::string_view(body).substr(0, TextBodyBytes);
  text += '\n';
  bool first = true;
  // For "a=1&&b=2" the empty piece between the ampersands is skipped, giving the lines a=1 and
  // b=2; after the last field start is past head.size() and the loop ends.
  for (size_t start = 0; start <= head.size();) {
    size_t end = head.find('&', start);
    if (end == std::string_view::npos) end = head.size();
    if (end > start) {
      if (!first) text += '\n';
      text += head.substr(start, end - start);
      first = false;
    }
    start = end + 1;
  }
  return text;
}

namespace {

::Engine::Routine Resends(std::shared_ptr<WWWRequest> request, std::function<void()> attempt) {
  while (request->retries <= request->maxRetries && !request->done) {
    attempt();
    co_await ::Engine::WaitForSecondsRealtime{ResendSeconds};
    // Raised after the wait because AttemptTimeLimit reads it when the next attempt starts. With
    // maxRetries 2 the third wait makes it 3 and the loop ends.
    ++request->retries;
  }
}

}  // namespace

void WWWRequest::Send(Handler handler) {
  done = false;
  if (maxRetries == 0) {
    Attempt(handler);
    return;
  }
  auto self = std::static_pointer_cast<WWWRequest>(shared_from_this());
  WebConnection::StartRoutine(Resends(self, [self, handler = std::move(handler)] { self->Attempt(handler); }));
}

int32_t WWWRequest::AttemptTimeLimit() const {
  return maxRetries != 0 ? (maxRetries - retries) * 5 + 5 : WebConnection::timeout;
}

void WWWRequest::Attempt(const Handler& handler) {
  if (done) return;
  const int32_t limit = AttemptTimeLimit();
  auto self = std::static_pointer_cast<WWWRequest>(shared_from_this());
  WebConnection::Send([self, handler](const WebExchange& exchange) { self->Completed(exchange, handler); }, adress,
                      limit, wwwForm);
}

void WWWRequest::Completed(const WebExchange& exchange, const Handler& handler) {
  // The first attempt to end decides; a reply while the core is down is dropped.
  if (done || ignoreResult || !::Orvandel::Core::IsInitialized()) return;
  // Set before the handler is called, so the re-send loop stops at its next check and late replies
  // are turned away.
  done = true;
  if (exchange.finished) {
    response = exchange.text;
    responseHeaders = exchange.headers;
  }
  OnDone(exchange, handler);
}

void WWWRequest::OnDone(const WebExchange& exchange, const Handler& handler) {
  if (!exchange.finished) {
    handler(false, std::string(), ErrorType::Timeout, "time limit for the request reached!");
    return;
  }
  const bool ok = !exchange.error.has_value();
  // The handler gets the type Timeout on success too, so ok has to be tested before the type means
  // anything.
  handler(ok, exchange.text, ok ? ErrorType::Timeout : ErrorType::HTTP, exchange.error.value_or(std::string()));
}

}  // namespace OPLUX
