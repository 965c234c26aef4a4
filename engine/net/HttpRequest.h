#pragma once
// One HTTP exchange to send through an HttpClient.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

struct HttpRequest {
  std::string url;
  // Empty: "POST" when a body or a form is given, "GET" otherwise.
  std::string method;
  // Sent as given, in order (names and values must not hold line breaks).
  std::vector<HttpHeader> headers;
  // A raw body; its type comes from contentType (or a "Content-Type" header).
  std::optional<std::string> body;
  std::string contentType;
  // A form body, sent URL-encoded or as multipart/form-data (see HttpForm).
  std::optional<HttpForm> form;

  // Milliseconds; 0 turns a limit off.
  int64_t connectTimeoutMs = 30000;
  int64_t timeoutMs = 0;       // the whole exchange
  int64_t stallTimeoutMs = 0;  // longest time with no byte moving either way

  // Asks for gzip or deflate replies and hands on the decoded body.
  bool acceptCompressed = false;

  // The longest reply body held in memory (decoded); a longer reply fails as
  // a transfer error (Other) and hands on no body. The default is the
  // balance documents' size; a request that expects more names it. A reply
  // written to downloadPath never reaches memory and has no limit.
  static constexpr int64_t DefaultMaxBodyBytes = 1 << 20;
  int64_t maxBodyBytes = DefaultMaxBodyBytes;

  // When set the reply body goes to this file instead of memory. It is
  // written under a temporary name beside it and moved into place only when
  // the exchange succeeds; on failure or cancel nothing is left behind.
  std::filesystem::path downloadPath;

  // Called on the delivery thread as bytes move, at most once per delivery
  // pass (updates in between are merged).
  std::function<void(const HttpProgress&)> onProgress;

  // Replaces every header of that name (compared without regard to case).
  void SetHeader(std::string_view name, std::string value);
};

}  // namespace Engine
