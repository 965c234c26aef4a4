// Our MD5 of a text the size of the built-in configuration document, our
// plain SHA-256 of the longest text Digest takes it of without the
// processor's SHA extensions, and our SHA-256 with them of a save-sized text,
// against OpenSSL's EVP digests of the same text in the same run.
// The two digests are compared after the loop: a difference fails the
// benchmark.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <string>

#include "bench/PeerRatio.h"
#include "engine/crypto/BuiltInDigests.h"

namespace {

std::string Text(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>("{\"key\": 12.5, }\n"[i % 16]);
  return text;
}

template <size_t N, class Ours>
void Compare(benchmark::State& state, const EVP_MD* algorithm, size_t size, Ours&& ours) {
  const std::string text = Text(size);
  std::array<uint8_t, N> mine{};
  unsigned char theirs[EVP_MAX_MD_SIZE] = {};
  unsigned int length = 0;
  Bench::RunAgainstPeer(
      state, "ours", "openssl", [&] { benchmark::DoNotOptimize(mine = ours(text)); },
      [&] {
        EVP_Digest(text.data(), text.size(), theirs, &length, algorithm, nullptr);
        benchmark::DoNotOptimize(theirs);
      });
  if (length != N || std::memcmp(mine.data(), theirs, N) != 0) state.SkipWithError("the digests differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_MD5ConfigSized(benchmark::State& state) {
  Compare<16>(state, EVP_md5(), 77 * 1024, [](const std::string& t) { return Engine::BuiltInDigests::MD5(t); });
  state.SetLabel("peer: OpenSSL EVP");
}
BENCHMARK(BM_MD5ConfigSized)->Unit(benchmark::kMicrosecond);

void BM_SHA256LongestShortText(benchmark::State& state) {
  Compare<32>(state, EVP_sha256(), Engine::BuiltInDigests::kShortSHA256Text,
              [](const std::string& t) { return Engine::BuiltInDigests::SHA256Portable(t); });
  state.SetLabel("ours without SHA extensions; peer: OpenSSL EVP, with them");
}
BENCHMARK(BM_SHA256LongestShortText)->Unit(benchmark::kMicrosecond);

// The size of a fresh cloud save, whose digest a start's log line carries.
void BM_SHA256SaveSized(benchmark::State& state) {
  if (!Engine::BuiltInDigests::HasSHAInstructions()) {
    state.SkipWithError("the processor has no SHA extensions; Digest hands long texts to OpenSSL");
    return;
  }
  Compare<32>(state, EVP_sha256(), 85 * 1024, [](const std::string& t) { return Engine::BuiltInDigests::SHA256(t); });
  state.SetLabel("both with the processor's SHA extensions; peer: OpenSSL EVP");
}
BENCHMARK(BM_SHA256SaveSized)->Unit(benchmark::kMicrosecond);

}  // namespace
