#pragma once
// A loopback HTTPS server under the tests' certificate, whose CA the core's
// web requests trust from its construction until it goes: the form the
// SDK's loopback peers (music service, audio-ad networks, cross-promotion
// documents) share. The certificates are made once per process, so peers
// running side by side share one CA; the last peer to go hands the web
// requests back the system's trust store.

#include <filesystem>

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestCertificates.h"

namespace TestSupport {

class TrustedHttpsServer : public LoopbackHttpServer {
 public:
  // Writes the certificates under `folder`.
  explicit TrustedHttpsServer(const std::filesystem::path& folder);
  // Stops the server, then leaves the web requests to the system's store.
  ~TrustedHttpsServer();

  const std::filesystem::path& CaFile() const { return caFile_; }

 private:
  explicit TrustedHttpsServer(const TestCertificates& certificates);

  std::filesystem::path caFile_;
};

}  // namespace TestSupport
