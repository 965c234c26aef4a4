#pragma once
// The cross-promotion document server, on a loopback HTTPS server with its
// own test CA. While it lives web requests trust its CA; that goes back
// when it ends.
//
// It answers:
//   GET  <document path>?lang=<code>   the document set for that country code
//                                      (the text after the last "lang="), else
//                                      the one set for every country; 404
//                                      without either
//   GET  images/<name>                 a PNG picture of the size set for it
// A document can be held (answered only when released, or never) or made to
// fail. Every request is recorded.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"

namespace TestSupport {

class CrossPromoServerFake {
 public:
  static constexpr const char* DocumentPath = "/crosspromo/config.json";

  CrossPromoServerFake();
  ~CrossPromoServerFake();
  CrossPromoServerFake(const CrossPromoServerFake&) = delete;
  CrossPromoServerFake& operator=(const CrossPromoServerFake&) = delete;

  // "https://127.0.0.1:<port>" + the document path (or a path of its own).
  std::string DocumentUrl(std::string_view path = DocumentPath) const;
  // The base of the pictures, with a trailing "/": a document's "domain".
  std::string Domain() const;
  // The CA that signed the server's certificate, for a program started
  // with "--ca-file".
  const std::filesystem::path& CaFile() const { return server_->CaFile(); }

  // "" sets the document for every country without one of its own.
  void SetDocument(const std::string& lang, std::string text);
  // A picture served as images/<name>.
  void SetPicture(const std::string& name, int width, int height);
  // Document requests wait until Release (or the end of the fake).
  void HoldDocuments();
  void Release();
  // Document requests answer this status, or (nothing) as set.
  void FailDocuments(std::optional<int> status);

  // Requests for the document (any path but the pictures'), in arrival order.
  std::vector<ReceivedRequest> DocumentRequests() const;
  std::vector<ReceivedRequest> PictureRequests() const;
  LoopbackHttpServer& Server() { return *server_; }

 private:
  ScriptedReply Answer(const ReceivedRequest& request);

  Quenthal::Testing::TempFolder folder_;
  std::unique_ptr<TrustedHttpsServer> server_;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> documents_;  // by lang
  std::map<std::string, std::string> pictures_;   // PNG bytes by name
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(true);
  std::optional<int> failure_;
};

}  // namespace TestSupport
