/*
 * Computes MD5 and SHA-256 digests of data held whole in memory. Both hand a per-block compress
 * function to Blocks, which runs it over the message and its padding while the function updates a
 * state array owned by the caller; the state is then written out as bytes. SHA-256 has two
 * interchangeable compress functions, one in plain code and one using x86 SHA instructions, and
 * asks the processor at run time which to use. The only state that outlives a call is the cached
 * answer to that question.
 */
#include "engine/crypto/BuiltInDigests.h"

#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__)
// This decides only whether the instruction path is compiled in; HasSHAInstructions decides
// whether it runs.
#define QUENTHAL_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#else
#define QUENTHAL_SHA_INSTRUCTIONS 0
#endif

namespace Engine::BuiltInDigests {

namespace {

constexpr size_t kBlock = 64;

// Built from single bytes, so neither the host's byte order nor the pointer's alignment matters:
// bytes 01 02 03 04 give 0x04030201 here and 0x01020304 from LoadBig.
uint32_t LoadLittle(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint32_t LoadBig(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Feeds the data, then the padding both digests share (a one bit, zeros,
// the bit length in the last eight bytes), block by block to `compress`.
// Only the byte order of the length differs between the two.
template <class Compress>
void Blocks(std::string_view data, bool bigEndianLength, Compress&& compress) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  size_t whole = data.size() / kBlock * kBlock;
  for (size_t offset = 0; offset < whole; offset += kBlock) compress(bytes + offset);
  unsigned char tail[2 * kBlock] = {};
  const size_t rest = data.size() - whole;
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (rest) std::memcpy(tail, bytes + whole, rest);
  tail[rest] = 0x80;
  // The one bit's byte and the eight length bytes must fit behind the rest. With 55 bytes left, 55
  // + 1 + 8 = 64 fills one block exactly; with 56 a second block is needed.
  const size_t tailSize = rest + 1 + 8 <= kBlock ? kBlock : 2 * kBlock;
  const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
  for (int i = 0; i < 8; ++i) {
    const auto byte = static_cast<unsigned char>(bits >> (8 * i));
    // The loop takes the length's lowest byte first: for SHA-256 it lands in the last byte of the
    // tail, for MD5 eight bytes before the end.
    tail[bigEndianLength ? tailSize - 1 - i : tailSize - 8 + i] = byte;
  }
  for (size_t offset = 0; offset < tailSize; offset += kBlock) compress(tail + offset);
}

constexpr uint32_t kMD5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// The message word each step reads: i, then 5i + 1, 3i + 5 and 7i, mod 16.
constexpr int kMD5Words[64] = {0, 1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 1, 6,  11, 0,  5,  10,
                               15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 5, 8,  11, 14, 1,  4,  7,  10, 13, 0,  3,  6,
                               9,  12, 15, 2, 0, 7, 14, 5, 12, 3, 10, 1, 8, 15, 6, 13, 4, 11, 2, 9};
constexpr int kMD5Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr uint32_t kSHA256Roots[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

}  // namespace

std::array<uint8_t, 16> MD5(std::string_view data) {
  uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  Blocks(data, false, [&state](const unsigned char* block) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) m[i] = LoadLittle(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    // One step of round R; a, b, c, d turn by one place each step. The steps
    // are unrolled, each round's function and shifts then being constants.
    auto step = [&](auto round, int i) {
      // The round arrives as a type, not a value, so that its number is a compile-time constant
      // and if constexpr keeps just one of the four functions.
      constexpr int R = decltype(round)::value;
      uint32_t f;
      if constexpr (R == 0) f = (b & c) | (~b & d);
      if constexpr (R == 1) f = (d & b) | (~d & c);
      if constexpr (R == 2) f = b ^ c ^ d;
      if constexpr (R == 3) f = c ^ (b | ~d);
      const uint32_t rotated = std::rotl(a + f + kMD5Sines[i] + m[kMD5Words[i]], kMD5Shifts[R][i % 4]);
      // The order matters: each variable takes its neighbour's value before that neighbour is
      // overwritten. c has the old b by the time b gets the rotated sum added.
      a = d;
      d = c;
      c = b;
      b += rotated;
    };
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) step(std::integral_constant<int, 0>{}, i);
#pragma GCC unroll 16
    for (int i = 16; i < 32; ++i) step(std::integral_constant<int, 1>{}, i);
#pragma GCC unroll 16
    for (int i = 32; i < 48; ++i) step(std::integral_constant<int, 2>{}, i);
#pragma GCC unroll 16
    for (int i = 48; i < 64; ++i) step(std::integral_constant<int, 3>{}, i);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
  });
  std::array<uint8_t, 16> out{};
  // Low byte of each word first: out[5] is state[1] shifted right by 8.
  for (int i = 0; i < 16; ++i) out[i] = static_cast<uint8_t>(state[i / 4] >> (8 * (i % 4)));
  return out;
}

namespace {
// The FIPS 180-4 rounds in plain code, one 64-byte block.
void CompressPortable(uint32_t state[8], const unsigned char* block) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) w[i] = LoadBig(block + 4 * i);
  // Each further word depends on words 2, 7, 15 and 16 places back, so the schedule must be filled
  // in rising order.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                        kSHA256Roots[i] + w[i];
    const uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    // d still holds its old value here; it is replaced only on the next line. a comes last because
    // b needs the old one.
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

#if QUENTHAL_SHA_INSTRUCTIONS
// The same block with the processor's SHA extensions. The instructions keep
// the working variables packed as (A, B, E, F) and (C, D, G, H); each
// SHA256RNDS2 runs two rounds, and MSG1/MSG2 extend the message schedule
// four words at a time.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressWithInstructions(uint32_t state[8],
                                                                            const unsigned char* block) {
  // Reverses the bytes within each 32-bit lane, the vector form of LoadBig.
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
  __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
  // The names list lanes from high to low. The state loads with a in the lowest lane, so the two
  // shuffles, the align and the blend regroup it into the packed order the round instruction
  // expects.
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  const __m128i abefBefore = abef, cdghBefore = cdgh;
  __m128i words[4];
  for (int group = 0; group < 16; ++group) {
    // The four vectors form a ring of the last 16 schedule words. In group 5, w still holds
    // W[4..7] and becomes W[20..23], while previous is W[16..19] and before is W[12..15].
    __m128i& w = words[group % 4];
    if (group < 4) {
      w = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)), byteSwap);
    } else {
      // W[t..t+3] from W[t-16..t-13] (w itself), W[t-12..t-9], W[t-7..t-4] and W[t-4..t-1].
      const __m128i& previous = words[(group + 3) % 4];
      const __m128i& before = words[(group + 2) % 4];
      w = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(w, words[(group + 1) % 4]),
                                             _mm_alignr_epi8(previous, before, 4)),
                               previous);
    }
    __m128i k = _mm_add_epi32(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kSHA256Roots[4 * group])));
    // The instruction returns the new (A, B, E, F), and the old one serves as the new (C, D, G,
    // H). The variables therefore swap roles after the first call, and the second call swaps them
    // back, so the names hold again at the end of each group.
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
    // The round instruction reads only the two low lanes of k, so the upper two sums are moved
    // down for the second pair of rounds.
    k = _mm_shuffle_epi32(k, 0x0E);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, k);
  }
  abef = _mm_add_epi32(abef, abefBefore);
  cdgh = _mm_add_epi32(cdgh, cdghBefore);
  // Undoes the regrouping from the start, so that state is stored in plain a to h order and the
  // next block can load it the same way.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  dcba = _mm_blend_epi16(feba, dchg, 0xF0);
  hgfe = _mm_alignr_epi8(dchg, feba, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}
#endif

template <class Compress>
std::array<uint8_t, 32> SHA256With(std::string_view data, Compress compress) {
  uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  Blocks(data, true, [&state, compress](const unsigned char* block) { compress(state, block); });
  std::array<uint8_t, 32> out{};
  // High byte of each word first, the reverse of MD5: out[0] is the top byte of state[0].
  for (int i = 0; i < 32; ++i) out[i] = static_cast<uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}
}  // namespace

bool HasSHAInstructions() {
#if QUENTHAL_SHA_INSTRUCTIONS
  // The processor is asked once, on the first call; initialization of a local static is
  // thread-safe, so threads may race to it.
  static const bool has = [] {
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    // Both flags are taken out of c before the second query overwrites the registers.
    const bool ssse3 = c & bit_SSSE3, sse41 = c & bit_SSE4_1;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & bit_SHA);
  }();
  return has;
#else
  return false;
#endif
}

std::array<uint8_t, 32> SHA256(std::string_view data) {
#if QUENTHAL_SHA_INSTRUCTIONS
  // The check must come before the call: the target attribute lets the function compile without
  // matching build flags, but a processor lacking the extensions would fault on its instructions.
  if (HasSHAInstructions()) return SHA256With(data, &CompressWithInstructions);
#endif
  return SHA256With(data, &CompressPortable);
}

// Takes the plain rounds even where the processor has the extensions; the digest is the same
// either way.
std::array<uint8_t, 32> SHA256Portable(std::string_view data) { return SHA256With(data, &CompressPortable); }

}  // namespace Engine::BuiltInDigests
