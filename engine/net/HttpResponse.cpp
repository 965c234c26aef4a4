/*
 * Turns an exchange's outcome into what callers read: a failure kind's name, progress fractions
 * and a header looked up by name.
 */
#include "engine/net/HttpResponse.h"

#include <strings.h>

namespace Engine {

std::string_view HttpErrorKindName(HttpErrorKind kind) {
  switch (kind) {
    case HttpErrorKind::None: return "None";
    case HttpErrorKind::Timeout: return "Timeout";
    case HttpErrorKind::Stalled: return "Stalled";
    case HttpErrorKind::Connect: return "Connect";
    case HttpErrorKind::Tls: return "Tls";
    case HttpErrorKind::Cancelled: return "Cancelled";
    case HttpErrorKind::Http: return "Http";
    case HttpErrorKind::File: return "File";
    case HttpErrorKind::Other: return "Other";
  }
  // Reached only by a value outside the enumerators.
  return "Other";
}

namespace {
float Fraction(int64_t done, int64_t total) {
  // An unknown total is 0, so this also prevents a division by zero.
  if (total <= 0) return 0.0f;
  // Caps a count that passes its total: 120 of 100 gives 1, while 25 of 100 gives 0.25.
  if (done >= total) return 1.0f;
  return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}
}  // namespace

float HttpProgress::DownloadFraction() const { return Fraction(downloaded, downloadTotal); }
float HttpProgress::UploadFraction() const { return Fraction(uploaded, uploadTotal); }

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
  for (const auto& h : headers) {
    if (h.name.size() == name.size() && ::strncasecmp(h.name.data(), name.data(), name.size()) == 0)
      return h.value;
  }
  return std::nullopt;
}

}  // namespace Engine
