/*
 * Serves documents and PNG pictures to the code under test from tables the test fills, choosing
 * between them by request path. The setters and the server's handler share one mutex, so a test
 * can change the answers while the server runs. A hold is a shared flag that travels with each
 * held reply, and releasing it lets those replies go.
 */
#include "tests/support/CrossPromoServerFake.h"

#include "engine/image/ImageEncoder.h"

namespace TestSupport {
namespace {

constexpr std::string_view kPictures = "/images/";

// The country code the document request carries: after the last "lang=",
// so that an address with a query of its own still finds it.
std::string LangOf(const ReceivedRequest& request) {
  // "/crosspromo/config.json?lang=DE&v=2" gives "DE": the code starts 5 characters after the match
  // and ends at the next "&" or "?", or at the end of the target.
  const size_t at = request.target.rfind("lang=");
  if (at == std::string::npos) return {};
  const size_t start = at + 5;
  const size_t end = request.target.find_first_of("&?", start);
  return request.target.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

CrossPromoServerFake::CrossPromoServerFake() {
  server_ = std::make_unique<TrustedHttpsServer>(folder_ / "certs");
  // Set before Start, so that even the first request finds the handler.
  server_->SetFallback([this](const ReceivedRequest& request) { return Answer(request); });
  server_->Start();
}

CrossPromoServerFake::~CrossPromoServerFake() {
  // Lets replies still held on the current flag go before the server is stopped.
  released_->store(true);
  server_->Stop();
}

std::string CrossPromoServerFake::DocumentUrl(std::string_view path) const { return server_->Url(path); }

std::string CrossPromoServerFake::Domain() const { return server_->Url(kPictures); }

void CrossPromoServerFake::SetDocument(const std::string& lang, std::string text) {
  std::lock_guard lock(mutex_);
  documents_[lang] = std::move(text);
}

void CrossPromoServerFake::SetPicture(const std::string& name, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 200;
    pixels[i + 1] = 60;
    pixels[i + 2] = 30;
    pixels[i + 3] = 255;
  }
  // Encoded before the lock is taken, so requests don't wait for it. A picture that fails to
  // encode is stored empty and still answers 200.
  const auto png = ::Engine::ImageEncoder::EncodePng(width, height, pixels);
  std::lock_guard lock(mutex_);
  pictures_[name] = png ? std::string(png->begin(), png->end()) : std::string();
}

void CrossPromoServerFake::HoldDocuments() {
  std::lock_guard lock(mutex_);
  // A new flag instead of resetting the old one: replies released earlier keep theirs and are not
  // held again.
  released_ = std::make_shared<std::atomic<bool>>(false);
}

void CrossPromoServerFake::Release() { released_->store(true); }

void CrossPromoServerFake::FailDocuments(std::optional<int> status) {
  std::lock_guard lock(mutex_);
  failure_ = status;
}

std::vector<ReceivedRequest> CrossPromoServerFake::DocumentRequests() const {
  std::vector<ReceivedRequest> found;
  for (ReceivedRequest& request : server_->Requests())
    if (!request.path.starts_with(kPictures)) found.push_back(std::move(request));
  return found;
}

std::vector<ReceivedRequest> CrossPromoServerFake::PictureRequests() const {
  std::vector<ReceivedRequest> found;
  for (ReceivedRequest& request : server_->Requests())
    if (request.path.starts_with(kPictures)) found.push_back(std::move(request));
  return found;
}

ScriptedReply CrossPromoServerFake::Answer(const ReceivedRequest& request) {
  std::lock_guard lock(mutex_);
  if (request.method != "GET") return ScriptedReply::Text(405, "method not allowed");
  if (request.path.starts_with(kPictures)) {
    const auto found = pictures_.find(request.path.substr(kPictures.size()));
    if (found == pictures_.end()) return ScriptedReply::Text(404, "Not Found");
    return ScriptedReply::Text(200, found->second, "image/png");
  }
  ScriptedReply reply;
  if (failure_) {
    reply = ScriptedReply::Text(*failure_, "failed");
  } else {
    auto found = documents_.find(LangOf(request));
    // A request without "lang=" has already looked up "" and finds the same entry here.
    if (found == documents_.end()) found = documents_.find("");
    reply = found == documents_.end() ? ScriptedReply::Text(404, "Not Found")
                                      : ScriptedReply::Text(200, found->second, "application/json");
  }
  // Failures and 404s of documents are held too; pictures have returned above. Status and text are
  // fixed by now, so a later SetDocument doesn't alter a held reply.
  if (!released_->load()) reply.holdUntil = released_;
  return reply;
}

}  // namespace TestSupport
