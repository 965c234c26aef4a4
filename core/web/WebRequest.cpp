/*
 * Turns a request's fields into one exchange on a shared HTTP client, and the reply into a
 * WebResponse. Send builds the client's request and hands over a completion that owns this object;
 * the completion runs Process, which decodes the body, then Finalise, which stores Response and
 * has RaiseEvents run in place or on the main thread. headersMutex_ covers the response headers,
 * the write of Response and the operation handle, and is not held while handlers run. Address,
 * method, headers and timeout are read inside Send, so later changes to them do not reach that
 * exchange.
 */
#include "core/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "core/logging/Log.h"
#include "core/threading/ThreadUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "core/web/UrlEncodedPayload.h"
#include "engine/compression/Compression.h"
#include "engine/net/HttpClient.h"

namespace Orvandel::Web {
namespace {

// The size test must come first, since std::equal takes only the start of b and would read past a
// shorter one. The casts matter because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsRestricted(std::string_view name) {
  return std::any_of(WebRequest::RestrictedHeaders.begin(), WebRequest::RestrictedHeaders.end(),
                     [&](std::string_view r) { return SameName(r, name); });
}

}  // namespace

Engine::HttpClient& WebRequest::SharedClient() {
  // Deliveries run where the transfer finished; the request hands them to
  // the main thread itself when asked to.
  static Engine::HttpClient client(
      Engine::HttpClientOptions{.caFile = {}, .dispatcher = [](std::function<void()> work) { work(); }});
  return client;
}

void WebRequest::SetCertificateAuthorityFile(std::filesystem::path caFile) { SharedClient().SetCaFile(std::move(caFile)); }

WebRequest::WebRequest(std::string url) : Url(std::move(url)) {}

WebRequest::WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload)
    : Url(std::move(url)), Payload(std::move(payload)) {
  // A null payload leaves both fields empty, and Send then falls back to GET.
  if (Payload) {
    ContentType = Payload->ContentType();
    Method = Payload->DefaultMethod();
  }
}

WebRequest::WebRequest(std::string url, const std::vector<std::pair<std::string, std::string>>& parameters)
    : WebRequest(std::move(url), std::make_shared<UrlEncodedPayload>(UrlEncodedPayload::CreateFromDictionary(parameters))) {}

std::string WebRequest::FullUrl() const {
  if (Payload && Payload->AttachToUri()) return Url + Payload->Payload();
  return Url;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // The map's keys are case-sensitive, so each spelling of the name has to be erased first.
  // Otherwise "accept" and "Accept" would both be kept and both be sent.
  for (auto it = customHeaders.begin(); it != customHeaders.end();) {
    if (SameName(it->first, name)) {
      it = customHeaders.erase(it);
    } else {
      ++it;
    }
  }
  customHeaders[name] = value;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  // Process replaces this list on the thread that delivers the reply, so the search is locked and
  // the value is returned as a copy.
  std::lock_guard lock(headersMutex_);
  for (const auto& h : responseHeaders_)
    if (SameName(h.name, name)) return h.value;
  return std::nullopt;
}

void WebRequest::Abort() {
  std::shared_ptr<Engine::HttpOperation> operation;
  {
    std::lock_guard lock(headersMutex_);
    // Only the handle is copied under the lock; Cancel runs after its release, because a
    // completion run from inside Cancel would take the same non-recursive mutex. Before Send and
    // after the request is finalised the handle is null and Abort does nothing.
    operation = operation_;
  }
  if (operation) operation->Cancel();
}

void WebRequest::Send(std::function<void()> callback) {
  auto self = weak_from_this().lock();
  if (!self) {
    Exceptions::Throw(InvalidOperationException("A web request is sent from a std::shared_ptr that owns it."));
    return;
  }
  sendCallback = std::move(callback);
  Sent = true;

  Engine::HttpRequest request;
  request.url = FullUrl();
  // An explicit Method wins, then the payload's default, then GET.
  request.method = Method.empty() ? (Payload ? Payload->DefaultMethod() : std::string("GET")) : Method;
  request.contentType = ContentType;
  request.timeoutMs = Timeout > 0 ? Timeout : 0;
  // The client would decode without a size limit; the reply is decoded here
  // under MaxDecodedResponseSize instead.
  if (AutomaticDecompression) request.headers.push_back({"Accept-Encoding", "gzip, deflate"});
  // The coded reply is no longer than the decoded one it may become.
  request.maxBodyBytes = static_cast<int64_t>(MaxDecodedResponseSize);
  // Names are matched without regard to case. The content type and length need their own branches
  // ahead of IsRestricted, because both are in the restricted list and would otherwise be passed
  // to SetHeader.
  for (const auto& [name, value] : customHeaders) {
    if (SameName(name, "Content-Type")) {
      request.contentType = value;
      // The client names the type only of a body; a request without one
      // still sends the type its caller set.
      if (!(Payload && Payload->BinaryData())) request.headers.push_back({name, value});
    } else if (SameName(name, "Content-Length")) {
      // The client writes the body's real length.
    } else if (IsRestricted(name)) {
      request.SetHeader(name, value);
    } else {
      request.headers.push_back({name, value});
    }
  }
  if (!Authorization.empty()) request.SetHeader("Authorization", Authorization);
  if (Payload && Payload->BinaryData()) {
    const auto& bytes = *Payload->BinaryData();
    request.body = std::string(bytes.begin(), bytes.end());
  }
  // The captured self keeps the request alive until the reply is processed, even if the caller
  // drops its pointer at once.
  auto operation =
      SharedClient().Send(std::move(request), [self](const Engine::HttpResponse& reply) { self->Process(reply); });
  std::lock_guard lock(headersMutex_);
  // The reply may have been processed before Send returns here. Response is then already set and
  // RaiseEvents may have done its reset, so storing the handle now would leave the request and its
  // operation holding each other.
  if (!Response) operation_ = std::move(operation);
}

void WebRequest::Process(const Engine::HttpResponse& reply) {
  WebResponse response;
  try {
    {
      std::lock_guard lock(headersMutex_);
      responseHeaders_ = reply.headers;
    }
    // A failure of the Http kind still came with a reply, so its status and body are kept next to
    // the error message. Other failures leave code 0 and no Text.
    const bool hasReply = reply.Succeeded() || reply.errorKind == Engine::HttpErrorKind::Http;
    response.success = reply.Succeeded();
    if (!reply.Succeeded()) response.message = reply.error;
    if (hasReply) {
      response.code = static_cast<int32_t>(reply.statusCode);
      std::string body = reply.body;
      const auto encoding = reply.GetHeader("Content-Encoding");
      // A body under another coding is passed on as received, with its Content-Encoding header
      // still in place.
      if (AutomaticDecompression && encoding && !body.empty() && (SameName(*encoding, "gzip") || SameName(*encoding, "deflate"))) {
        auto decoded = Engine::Compression::Decompress(
            body, SameName(*encoding, "gzip") ? Engine::CompressionFormat::Gzip : Engine::CompressionFormat::Zlib,
            MaxDecodedResponseSize);
        if (decoded) {
          body = decoded.Text();
          std::lock_guard lock(headersMutex_);
          // The stored body is now plain, so the header would mislead a reader of the response
          // headers. It stays when decoding fails.
          std::erase_if(responseHeaders_, [](const Engine::HttpHeader& h) { return SameName(h.name, "Content-Encoding"); });
        } else {
          response.success = false;
          response.message = "Unable to decode the " + *encoding + " reply: " + decoded.error;
          body.clear();
        }
      }
      if (!body.empty()) response.Text = std::move(body);
    }
  } catch (const std::exception& e) {
    Log::Error("Unhandled exception with request (" + std::string(Engine::HttpErrorKindName(reply.errorKind)) + ")\n" +
               e.what());
    // Starting afresh drops a half-filled result that may already say success; the default has
    // success false, so Failed is raised.
    response = WebResponse{};
  }
  Finalise(std::move(response));
}

void WebRequest::Finalise(WebResponse response) {
  {
    std::lock_guard lock(headersMutex_);
    // Written under the lock because Send tests Response there to decide whether to keep the
    // handle. The lock ends before the events, so handlers can call GetResponseHeader or Abort.
    Response = std::move(response);
  }
  if (DispatchEventsInMainThread) {
    // The queued work owns the request, which may otherwise lose its last owner before the main
    // thread gets to it.
    auto self = shared_from_this();
    Utility::ThreadUtility::ExecuteOnMainThread([self] { self->RaiseEvents(); });
  } else {
    RaiseEvents();
  }
}

void WebRequest::RaiseEvents() {
  // No handler's failure escapes the worker thread or the dispatcher, and one
  // that throws does not keep the later steps from running: the request is
  // still finalised.
  const auto step = [](const auto& run) {
    try {
      run();
    } catch (const std::exception& e) {
      Log::Error(std::string("Web request event handler failed: ") + e.what());
    } catch (...) {
      Log::Error("Web request event handler failed with an unknown error");
    }
  };
  if (Response && Response->success) {
    step([&] { succeeded_.Raise(); });
  } else {
    step([&] { failed_.Raise(); });
  }
  step([&] { executed_.Raise(); });
  step([&] {
    // The exchange empties the member before the call, so the callback runs once and whatever it
    // captured is released afterwards.
    if (auto callback = std::exchange(sendCallback, nullptr)) callback();
  });
  // The operation's completion holds this request; letting go of it ends
  // the cycle.
  std::lock_guard lock(headersMutex_);
  operation_.reset();
}

}  // namespace Orvandel::Web
