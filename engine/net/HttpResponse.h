#pragma once
// What one HTTP exchange gives back: status, headers, body (or the file it
// was written to) and, when it failed, why.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class HttpErrorKind {
  None,       // the exchange completed with a status below 400
  Timeout,    // the connect or total time-out ran out
  Stalled,    // no bytes moved for longer than the stall time-out
  Connect,    // host not found, connection refused or reset before a reply
  Tls,        // handshake failed or the server's certificate was refused
  Cancelled,  // cancelled by the caller (or the client was destroyed)
  Http,       // the server answered with a status of 400 or more
  File,       // the download file could not be written or moved into place
  Other,      // anything else: malformed reply, bad request settings, ...
};

std::string_view HttpErrorKindName(HttpErrorKind kind);

struct HttpHeader {
  std::string name;
  std::string value;
};

// Bytes moved so far; totals are 0 while unknown.
struct HttpProgress {
  int64_t uploaded = 0;
  int64_t uploadTotal = 0;
  int64_t downloaded = 0;
  int64_t downloadTotal = 0;
  // Fraction of the download done, 0..1 (0 while the size is unknown).
  float DownloadFraction() const;
  float UploadFraction() const;
};

struct HttpResponse {
  int64_t statusCode = 0;            // 0 when no reply arrived
  std::vector<HttpHeader> headers;   // of the final reply, in arrival order
  std::string body;                  // empty for downloads to a file
  std::filesystem::path filePath;    // the finished download, when one was asked for
  HttpErrorKind errorKind = HttpErrorKind::None;
  int errorCode = 0;                 // the transport's own code (libcurl's), 0 for none
  std::string error;                 // human-readable failure text, empty on success

  bool Succeeded() const { return errorKind == HttpErrorKind::None; }
  // The exchange failed without a usable HTTP reply.
  bool IsNetworkError() const { return errorKind != HttpErrorKind::None && errorKind != HttpErrorKind::Http; }
  bool IsHttpError() const { return statusCode >= 400; }
  // First header of that name, compared without regard to case.
  std::optional<std::string> GetHeader(std::string_view name) const;
};

}  // namespace Engine
