#pragma once
// Certificates for TLS tests, made at run time with OpenSSL: a test CA, a
// server certificate for "127.0.0.1" and "localhost" signed by it, the same
// names signed by themselves, and a certificate for another host name signed
// by the CA. Everything is written as PEM files into the given folder.

#include <filesystem>

namespace TestSupport {

struct CertificateFiles {
  std::filesystem::path certFile;
  std::filesystem::path keyFile;
};

struct TestCertificates {
  std::filesystem::path caFile;  // the CA certificate a client should trust
  CertificateFiles server;       // 127.0.0.1 / localhost, issued by the CA
  CertificateFiles selfSigned;   // 127.0.0.1 / localhost, issued by itself
  CertificateFiles otherHost;    // "other-host.invalid", issued by the CA

  // Keys and certificates are made once per process; each call writes them
  // into its own folder (created when missing).
  static TestCertificates Generate(const std::filesystem::path& folder);
};

}  // namespace TestSupport
