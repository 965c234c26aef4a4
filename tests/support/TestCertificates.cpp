/*
 * Makes a small test certificate authority and three server certificates with OpenSSL, then writes
 * them as PEM files. Pems builds the whole set in memory once per process, and Generate copies it
 * into whichever folder it is given, so folders filled by one process share the same authority.
 * Failures that Check sees surface as exceptions.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace TestSupport {
namespace fs = std::filesystem;

namespace {

// The deleters let unique_ptr release OpenSSL objects, also when Check throws halfway.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

Key MakeKey() {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  return key;
}

// The context names issuer and subject because the key identifier extensions are computed from
// those certificates, not from the value text alone.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "certificate extension");
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// Issued by `issuer` with `issuerKey`; self-signed when issuer is null.
Cert MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa,
              const char* altNames) {
  Cert cert(X509_new());
  Check(cert != nullptr, "certificate");
  // The field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  // With the top bit clear, the number needs no extra leading zero byte to stay positive when
  // encoded.
  serial[0] &= 0x7F;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Starts an hour in the past, so a slightly slow clock still accepts it, and ends seven days
  // from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quenthal tests"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                             0);
  X509* signer = issuer ? issuer : cert.get();
  // When self-signed, the signer is this certificate, so its subject name must be filled in before
  // it is copied as issuer.
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  if (isCa) {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    // altNames must be given for a server certificate; the authority passes null and never gets
    // here.
    AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
  }
  AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  // Reads the key identifier from the issuer, which works because the authority received its own
  // in the line above when it was made.
  if (issuer) AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  // Signing comes last because the signature covers every field and extension set before it.
  Check(X509_sign(cert.get(), issuer ? issuerKey : key, EVP_sha256()) > 0, "signing");
  return cert;
}

std::string ToPem(X509* cert) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  Check(PEM_write_bio_X509(bio.get(), cert) == 1, "PEM certificate");
  char* data = nullptr;
  // The data still belongs to the BIO, so it is copied into the string before the BIO is freed.
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

std::string ToPem(EVP_PKEY* key) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  // No cipher or passphrase is passed, so the key is written unencrypted and loads without a
  // prompt.
  Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM key");
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

struct PemSet {
  std::string ca;
  std::string serverCert, serverKey;
  std::string selfCert, selfKey;
  std::string otherCert, otherKey;
};

const PemSet& Pems() {
  static PemSet set;
  static std::once_flag once;
  // If making the set throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    Key caKey = MakeKey();
    Cert ca = MakeCert(caKey.get(), "Quenthal Test CA", nullptr, nullptr, true, nullptr);
    // The address is listed as an IP entry because clients match a numeric host against those, not
    // against DNS names.
    const char* localNames = "IP:127.0.0.1,DNS:localhost";
    Key serverKey = MakeKey();
    Cert server = MakeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false, localNames);
    Key selfKey = MakeKey();
    // Has the right names but no issuer behind it, so only trust in the chain is missing.
    Cert self = MakeCert(selfKey.get(), "127.0.0.1", nullptr, nullptr, false, localNames);
    Key otherKey = MakeKey();
    // Signed by the test authority but for another name, so the chain verifies and the host name
    // check is what fails.
    Cert other = MakeCert(otherKey.get(), "other-host.invalid", ca.get(), caKey.get(), false,
                          "DNS:other-host.invalid");
    set.ca = ToPem(ca.get());
    set.serverCert = ToPem(server.get());
    set.serverKey = ToPem(serverKey.get());
    set.selfCert = ToPem(self.get());
    set.selfKey = ToPem(selfKey.get());
    set.otherCert = ToPem(other.get());
    set.otherKey = ToPem(otherKey.get());
  });
  return set;
}

fs::path Write(const fs::path& folder, const char* name, const std::string& text) {
  fs::path path = folder / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  Check(static_cast<bool>(out), "writing a PEM file");
  return path;
}

}  // namespace

// Creates the folder if needed and overwrites files of the same names, so repeated calls on one
// folder leave the same contents.
TestCertificates TestCertificates::Generate(const fs::path& folder) {
  const PemSet& pem = Pems();
  fs::create_directories(folder);
  TestCertificates files;
  files.caFile = Write(folder, "test-ca.pem", pem.ca);
  files.server = {Write(folder, "server-cert.pem", pem.serverCert), Write(folder, "server-key.pem", pem.serverKey)};
  files.selfSigned = {Write(folder, "self-signed-cert.pem", pem.selfCert),
                      Write(folder, "self-signed-key.pem", pem.selfKey)};
  files.otherHost = {Write(folder, "other-host-cert.pem", pem.otherCert),
                     Write(folder, "other-host-key.pem", pem.otherKey)};
  return files;
}

}  // namespace TestSupport
