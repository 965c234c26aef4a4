/*
 * Encrypts and decrypts with 32-byte blocks in CBC mode, on a block cipher written out from its
 * field arithmetic. The substitution tables are computed at compile time, and the constructor
 * expands the key into 15 round keys that both directions read. The CBC calls check the sizes
 * first, then build a cipher for that one call and chain the blocks through it. A block is held
 * column by column: row r of column c is byte 4 * c + r.
 */
#include "engine/crypto/Rijndael256.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

constexpr size_t Columns = Rijndael256::BlockSize / 4;  // Nb
constexpr size_t KeyWords = Rijndael256::KeySize / 4;   // Nk
// Row r moves left by Shift[r] columns; these are the offsets of a
// 256-bit block (AES's 128-bit block uses 0, 1, 2, 3).
constexpr size_t Shift[4] = {0, 1, 3, 4};

// Doubles in GF(2^8): a bit shifted out at the top is folded back with 0x1B, so 0x57 gives 0xAE
// and 0xAE gives 0x47.
constexpr uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

// Adds, by XOR, the doublings of a that b's set bits pick: 0x57 times 0x13 is 0x57 ^ 0xAE ^ 0x07 =
// 0xFE.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b) {
    if (b & 1) product ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return product;
}

struct Boxes {
  uint8_t forward[256]{};
  uint8_t inverse[256]{};
};

// The S-box from its definition: the inverse in GF(2^8), then the affine map.
constexpr Boxes MakeBoxes() {
  Boxes boxes;
  for (int x = 0; x < 256; ++x) {
    uint8_t inverse = 0;
    // Zero has no inverse and keeps 0, so its entry becomes 0x63. The others are found by trying
    // each y until the product is 1.
    for (int y = 1; y < 256 && x != 0; ++y)
      if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
        inverse = static_cast<uint8_t>(y);
        break;
      }
    uint8_t s = inverse;
    // The affine map XORs the inverse with itself rotated left by 1 to 4 bits.
    for (int rotate = 1; rotate <= 4; ++rotate)
      s ^= static_cast<uint8_t>((inverse << rotate) | (inverse >> (8 - rotate)));
    s ^= 0x63;
    boxes.forward[x] = s;
    boxes.inverse[s] = static_cast<uint8_t>(x);
  }
  return boxes;
}

constexpr Boxes kBoxes = MakeBoxes();
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x53] == 0xED, "S-box");

using Block = Rijndael256::Block;

// words points at the first of the round's eight columns. XOR undoes itself, so both directions
// use this step unchanged.
void AddRoundKey(Block& state, const std::array<uint8_t, 4>* words) {
  for (size_t c = 0; c < Columns; ++c)
    for (size_t r = 0; r < 4; ++r) state[4 * c + r] ^= words[c][r];
}

void SubBytes(Block& state, const uint8_t* box) {
  for (uint8_t& b : state) b = box[b];
}

void ShiftRows(Block& state, bool inverse) {
  for (size_t r = 1; r < 4; ++r) {
    // The row is gathered apart first, as writing in place would overwrite bytes still to be
    // moved.
    uint8_t row[Columns];
    for (size_t c = 0; c < Columns; ++c) {
      // Forward, row 2 of column 0 comes from column 3; inverse, column 3 takes it back from
      // column 0. Adding Columns keeps the unsigned difference from going below zero.
      const size_t from = inverse ? (c + Columns - Shift[r]) % Columns : (c + Shift[r]) % Columns;
      row[c] = state[4 * from + r];
    }
    for (size_t c = 0; c < Columns; ++c) state[4 * c + r] = row[c];
  }
}

// Multiplies each column by a matrix whose rows are m0 to m3, each turned one place further right.
// The inverse factors undo the forward ones.
void MixColumns(Block& state, bool inverse) {
  const uint8_t m0 = inverse ? 0x0E : 0x02, m1 = inverse ? 0x0B : 0x03, m2 = inverse ? 0x0D : 0x01,
                m3 = inverse ? 0x09 : 0x01;
  for (size_t c = 0; c < Columns; ++c) {
    uint8_t* col = &state[4 * c];
    // All four outputs need the old bytes, so they are copied before col is overwritten.
    const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    col[0] = Multiply(a0, m0) ^ Multiply(a1, m1) ^ Multiply(a2, m2) ^ Multiply(a3, m3);
    col[1] = Multiply(a0, m3) ^ Multiply(a1, m0) ^ Multiply(a2, m1) ^ Multiply(a3, m2);
    col[2] = Multiply(a0, m2) ^ Multiply(a1, m3) ^ Multiply(a2, m0) ^ Multiply(a3, m1);
    col[3] = Multiply(a0, m1) ^ Multiply(a1, m2) ^ Multiply(a2, m3) ^ Multiply(a3, m0);
  }
}

bool CheckSizes(const char* what, ByteView key, ByteView iv) {
  if (key.size() != Rijndael256::KeySize || iv.size() != Rijndael256::BlockSize) {
    Debug::LogError(std::string(what) + ": key and IV must be 32 bytes each, not " + std::to_string(key.size()) +
                    " and " + std::to_string(iv.size()));
    return false;
  }
  return true;
}

// Reads 32 bytes without looking at the size, so CheckSizes must have passed first.
std::array<uint8_t, Rijndael256::KeySize> KeyArray(ByteView key) {
  std::array<uint8_t, Rijndael256::KeySize> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = key.data()[i];
  return out;
}

}  // namespace

// The first eight columns are the key itself; each of the other 112 is the column eight back XORed
// with the one just before it, which is altered first at every fourth column.
Rijndael256::Rijndael256(const std::array<uint8_t, KeySize>& key) {
  for (size_t i = 0; i < KeyWords; ++i)
    for (size_t r = 0; r < 4; ++r) roundKeys_[i][r] = key[4 * i + r];
  uint8_t rcon = 0x01;
  for (size_t i = KeyWords; i < roundKeys_.size(); ++i) {
    std::array<uint8_t, 4> word = roundKeys_[i - 1];
    if (i % KeyWords == 0) {
      // The bytes turn one place and are substituted, and rcon sets each group of eight apart. It
      // doubles in the field: 0x01, 0x02 up to 0x80, then 0x1B.
      word = {static_cast<uint8_t>(kBoxes.forward[word[1]] ^ rcon), kBoxes.forward[word[2]], kBoxes.forward[word[3]],
              kBoxes.forward[word[0]]};
      rcon = XTime(rcon);
    } else if (i % KeyWords == 4) {
      for (uint8_t& b : word) b = kBoxes.forward[b];
    }
    for (size_t r = 0; r < 4; ++r) roundKeys_[i][r] = roundKeys_[i - KeyWords][r] ^ word[r];
  }
}

void Rijndael256::EncryptBlock(Block& block) const {
  AddRoundKey(block, &roundKeys_[0]);
  for (int round = 1; round <= Rounds; ++round) {
    SubBytes(block, kBoxes.forward);
    ShiftRows(block, false);
    // The last round leaves the mixing out, and DecryptBlock counts on that.
    if (round != Rounds) MixColumns(block, false);
    AddRoundKey(block, &roundKeys_[round * Columns]);
  }
}

// Undoes EncryptBlock from the last round key back. Round key 0 was added before any mixing, so no
// mixing is undone after it.
void Rijndael256::DecryptBlock(Block& block) const {
  AddRoundKey(block, &roundKeys_[Rounds * Columns]);
  for (int round = Rounds - 1; round >= 0; --round) {
    ShiftRows(block, true);
    SubBytes(block, kBoxes.inverse);
    AddRoundKey(block, &roundKeys_[round * Columns]);
    if (round != 0) MixColumns(block, true);
  }
}

std::optional<std::vector<uint8_t>> Rijndael256::EncryptCbc(ByteView key, ByteView iv, ByteView plain) {
  if (!CheckSizes("Rijndael256 encrypt", key, iv)) return std::nullopt;
  const Rijndael256 cipher(KeyArray(key));
  // PKCS#7: always 1 to 32 bytes of padding, each holding the count.
  const size_t padding = BlockSize - plain.size() % BlockSize;
  std::vector<uint8_t> out(plain.begin(), plain.end());
  // Five bytes of text get 27 bytes of value 27. A text of exactly 32 bytes gets a whole extra
  // block of 32s, so decryption has a count to read in every case.
  out.insert(out.end(), padding, static_cast<uint8_t>(padding));
  // Holds the IV at first, then the cipher block just made, which is mixed into the next plain
  // block.
  Block chain;
  for (size_t i = 0; i < BlockSize; ++i) chain[i] = iv.data()[i];
  for (size_t offset = 0; offset < out.size(); offset += BlockSize) {
    for (size_t i = 0; i < BlockSize; ++i) chain[i] ^= out[offset + i];
    cipher.EncryptBlock(chain);
    for (size_t i = 0; i < BlockSize; ++i) out[offset + i] = chain[i];
  }
  return out;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptCbc(ByteView key, ByteView iv, ByteView cipherText) {
  if (!CheckSizes("Rijndael256 decrypt", key, iv)) return std::nullopt;
  // Refusing empty input here also means out.back() below has a byte to read.
  if (cipherText.empty() || cipherText.size() % BlockSize != 0) return std::nullopt;
  const Rijndael256 cipher(KeyArray(key));
  std::vector<uint8_t> out(cipherText.size());
  Block previous, block;
  for (size_t i = 0; i < BlockSize; ++i) previous[i] = iv.data()[i];
  for (size_t offset = 0; offset < cipherText.size(); offset += BlockSize) {
    for (size_t i = 0; i < BlockSize; ++i) block[i] = cipherText.data()[offset + i];
    // DecryptBlock overwrites block, but the next block has to be XORed with the cipher text, so a
    // copy is kept.
    const Block encrypted = block;
    cipher.DecryptBlock(block);
    for (size_t i = 0; i < BlockSize; ++i) out[offset + i] = block[i] ^ previous[i];
    previous = encrypted;
  }
  const uint8_t padding = out.back();
  // A count of 1 to 32 also keeps the start of the check below inside out, which holds at least
  // one block. A text that was all padding gives an empty vector, not nullopt.
  if (padding == 0 || padding > BlockSize) return std::nullopt;
  for (size_t i = out.size() - padding; i < out.size(); ++i)
    if (out[i] != padding) return std::nullopt;
  out.erase(out.end() - padding, out.end());
  return out;
}

}  // namespace Engine
