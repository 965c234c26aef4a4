#include "tests/support/TrustedHttpsServer.h"

#include <atomic>

#include "core/web/WebRequest.h"

namespace TestSupport {
namespace {

// Peers alive now: the trust store goes back to the system's only with the last.
std::atomic<int> trustedPeers{0};

}  // namespace

TrustedHttpsServer::TrustedHttpsServer(const std::filesystem::path& folder)
    : TrustedHttpsServer(TestCertificates::Generate(folder)) {}

TrustedHttpsServer::TrustedHttpsServer(const TestCertificates& certificates)
    : LoopbackHttpServer(Options{.tls = true, .certFile = certificates.server.certFile,
                                 .keyFile = certificates.server.keyFile}),
      caFile_(certificates.caFile) {
  trustedPeers.fetch_add(1);
  ::Orvandel::Web::WebRequest::SetCertificateAuthorityFile(caFile_);
}

TrustedHttpsServer::~TrustedHttpsServer() {
  Stop();
  if (trustedPeers.fetch_sub(1) == 1) ::Orvandel::Web::WebRequest::SetCertificateAuthorityFile({});
}

}  // namespace TestSupport
