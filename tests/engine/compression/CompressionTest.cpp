/*
 * Checks the compression wrapper against outside judges, zlib called directly and the gzip
 * program, as well as against itself. Sample text is packed, unpacked and compared byte for byte,
 * across formats, levels and threads. Other tests feed it damaged, oversized or joined streams and
 * look for a failed result with a reason. The helpers at the top supply repeatable text, files in
 * a temporary folder and the direct zlib calls. The tests that run gzip need that program on the
 * path.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/compression/Compression.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A folder of its own per test, removed afterwards.
class TempFolder {
 public:
  // The process id and a random number keep test processes that run side by side out of each
  // other's folders.
  TempFolder() {
    std::random_device entropy;
    path_ = fs::temp_directory_path() /
            ("quenthal-compression-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Binary mode and an explicit length keep zero bytes and line ends as they are.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that is empty or can't be opened gives an empty string, so callers notice the failure
// when they compare the contents.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// zlib's own inflate, set up by hand, as the reference reader.
std::string ReferenceInflate(const std::vector<uint8_t>& data, int windowBits) {
  // Zeroed allocator fields make zlib use its own default allocation.
  z_stream stream{};
  // The window bits also choose the wrapper: 15 expects a zlib header, 15 + 16 a gzip one.
  EXPECT_EQ(inflateInit2(&stream, windowBits), Z_OK);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buffer[4096];
  int code;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    // Z_OK means there is more to do. Truncated input ends the loop too, with an error code
    // instead of Z_STREAM_END, and then fails the check below.
    code = inflate(&stream, Z_NO_FLUSH);
    // avail_out is the room left over, so the difference is what this pass wrote. For 100000 bytes
    // that is 24 full buffers and a last one of 1696.
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (code == Z_OK);
  inflateEnd(&stream);
  EXPECT_EQ(code, Z_STREAM_END);
  return out;
}

// The fixed seed gives the same text on every run, so sizes and bytes can be compared. A shorter
// sample is the beginning of a longer one, and the last word may be cut to reach the exact size.
std::string SampleText(size_t size) {
  std::mt19937 generator(1);
  std::string text;
  const char* words[] = {"hero ", "sword ", "chest ", "rubies ", "arena ", "{\"level\":", "42,", "\n"};
  while (text.size() < size) text += words[generator() % 8];
  text.resize(size);
  return text;
}

TEST(CompressionTest, OurGzipReadsWithZlibsReferenceInflateAndTheGzipProgram) {
  const std::string text = SampleText(100000);
  auto packed = Compression::Compress(text);
  ASSERT_TRUE(packed) << packed.error;
  // A gzip file has at least a 10-byte header and an 8-byte trailer.
  ASSERT_GE(packed.data.size(), 18u);
  EXPECT_EQ(packed.data[0], 0x1f);
  EXPECT_EQ(packed.data[1], 0x8b);
  EXPECT_LT(packed.data.size(), text.size() / 3);
  EXPECT_EQ(ReferenceInflate(packed.data, 15 + 16), text);

  TempFolder folder;
  WriteFile(folder.Path() / "ours.gz", packed.Text());
  std::string command = "gzip -dc '" + (folder.Path() / "ours.gz").string() + "' > '" +
                        (folder.Path() / "ours.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadFile(folder.Path() / "ours.txt"), text);
}

TEST(CompressionTest, ReadsWhatTheGzipProgramWrites) {
  TempFolder folder;
  // The length is given because the tail starts with a zero byte, which would otherwise end the
  // string at once and leave nothing binary to test.
  const std::string text = SampleText(50000) + std::string("\0\xff binary tail", 14);
  WriteFile(folder.Path() / "plain.txt", text);
  for (const char* level : {"-1", "-9"}) {
    std::string command = std::string("gzip ") + level + " -c '" + (folder.Path() / "plain.txt").string() +
                          "' > '" + (folder.Path() / "plain.gz").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto unpacked = Compression::Decompress(ReadFile(folder.Path() / "plain.gz"));
    ASSERT_TRUE(unpacked) << unpacked.error;
    EXPECT_EQ(unpacked.Text(), text) << level;
  }
}

TEST(CompressionTest, RoundTripsEveryFormatAndLevel) {
  // The empty input must still give a valid stream. Level 0 stores the bytes unpacked in blocks of
  // at most 65535, so the 70000-byte text needs more than one.
  const std::string inputs[] = {"", "a", SampleText(70000), std::string(300000, '\0')};
  for (auto format : {CompressionFormat::Gzip, CompressionFormat::Zlib, CompressionFormat::Deflate}) {
    for (int level : {Compression::DefaultLevel, 0, 1, 9}) {
      for (const std::string& input : inputs) {
        auto packed = Compression::Compress(input, format, level);
        ASSERT_TRUE(packed) << packed.error;
        auto unpacked = Compression::Decompress(packed.data, format);
        ASSERT_TRUE(unpacked) << unpacked.error << " format " << static_cast<int>(format) << " level " << level;
        EXPECT_EQ(unpacked.Text(), input);
      }
    }
  }
  // zlib format interoperates with zlib's one-shot calls.
  const std::string text = SampleText(5000);
  auto packed = Compression::Compress(text, CompressionFormat::Zlib);
  EXPECT_EQ(ReferenceInflate(packed.data, 15), text);
  // Levels end at 9. A higher one gives a failed result, not the nearest valid level.
  EXPECT_FALSE(Compression::Compress("x", CompressionFormat::Gzip, 10));
}

// What a fresh zlib compressor with these settings writes for the text.
std::vector<uint8_t> FreshDeflate(const std::string& text, int windowBits, int level) {
  z_stream stream{};
  // The packed bytes depend on the memory level, 8, and on the strategy as well as on the level.
  // The comparisons hold only while Compression uses these same settings.
  EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound is asked after the setup because the bound depends on it. With this much room a
  // single Z_FINISH call completes the stream.
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())) + 64);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// The streams a thread keeps between calls give, after any mix of formats,
// levels and failed decodes, the very bytes of a fresh compressor, and a
// failed decode leaves nothing behind for the next one.
TEST(CompressionTest, KeptStreamsWriteWhatFreshOnesDo) {
  const std::string text = SampleText(12000), other = SampleText(3000) + "other";
  const std::vector<uint8_t> expected = FreshDeflate(text, 15 + 16, Z_DEFAULT_COMPRESSION);
  auto first = Compression::Compress(text);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.data, expected);

  auto packed = Compression::Compress(other, CompressionFormat::Zlib, 9);
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed.data, FreshDeflate(other, 15, 9));
  // Three decodes fail in different ways: input cut short, output over a cap of 100 bytes, and
  // zlib data read as gzip. The good zlib decode between them shows that the first two left no
  // state behind.
  auto truncated = std::vector<uint8_t>(first.data.begin(), first.data.begin() + first.data.size() / 2);
  EXPECT_FALSE(Compression::Decompress(truncated));
  EXPECT_FALSE(Compression::Decompress(first.data, CompressionFormat::Gzip, 100));
  EXPECT_EQ(Compression::Decompress(packed.data, CompressionFormat::Zlib).Text(), other);
  EXPECT_FALSE(Compression::Decompress(packed.data, CompressionFormat::Gzip));

  for (int round = 0; round < 3; ++round) {
    auto again = Compression::Compress(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.data, expected) << "round " << round;
    EXPECT_EQ(Compression::Decompress(again.data).Text(), text) << "round " << round;
  }

  // Threads keep streams of their own.
  std::vector<std::vector<uint8_t>> results(4);
  // The results have their full size before any thread starts, so each thread writes to an element
  // that stays in place and no lock is needed.
  std::vector<std::thread> threads;
  for (auto& result : results)
    threads.emplace_back([&] {
      // Even rounds pack text and odd ones other. The last round is 19, so each result ends as the
      // packed form of other, which is what the check below expects.
      for (int i = 0; i < 20; ++i) result = Compression::Compress(i % 2 ? other : text).data;
    });
  for (auto& t : threads) t.join();
  for (const auto& result : results) EXPECT_EQ(result, FreshDeflate(other, 15 + 16, Z_DEFAULT_COMPRESSION));
}

TEST(CompressionTest, DecodedSizeCap) {
  const std::string zeros(10 * 1024 * 1024, '\0');
  auto bomb = Compression::Compress(zeros, CompressionFormat::Gzip, 9);
  ASSERT_TRUE(bomb);
  // The packed input is tiny and its output is ten times the cap used next, so a limit on input
  // size alone would not catch it.
  ASSERT_LT(bomb.data.size(), 64u * 1024);

  auto capped = Compression::Decompress(bomb.data, CompressionFormat::Gzip, 1024 * 1024);
  EXPECT_FALSE(capped);
  EXPECT_NE(capped.error.find("limit of 1048576 bytes"), std::string::npos) << capped.error;
  // What was decoded before the limit was hit is not handed out.
  EXPECT_TRUE(capped.data.empty());

  // Exactly at the cap is fine; one byte under it is not.
  EXPECT_TRUE(Compression::Decompress(bomb.data, CompressionFormat::Gzip, zeros.size()));
  EXPECT_FALSE(Compression::Decompress(bomb.data, CompressionFormat::Gzip, zeros.size() - 1));
}

TEST(CompressionTest, DamagedStreamsFailWithAReason) {
  const std::string text = SampleText(20000);
  auto packed = Compression::Compress(text);
  ASSERT_TRUE(packed);
  auto truncated = std::vector<uint8_t>(packed.data.begin(), packed.data.begin() + packed.data.size() / 2);
  // A gzip trailer is four bytes of checksum followed by four of length. Dropping the last four
  // leaves the packed data and the checksum whole, so only a reader that insists on the length
  // notices.
  auto noTrailer = std::vector<uint8_t>(packed.data.begin(), packed.data.end() - 4);
  auto badCrc = packed.data;
  // The checksum takes the bytes from size - 8 to size - 5, so this one lies inside it. Flipping
  // all its bits is sure to change it.
  badCrc[badCrc.size() - 6] ^= 0xFF;
  auto badHeader = packed.data;
  badHeader[0] = 0x00;
  auto trailing = packed.data;
  // The extra bytes are not the start of another gzip member, so they must be refused, unlike the
  // joined members in the test below.
  trailing.push_back('x');
  trailing.push_back('y');

  struct Case {
    const char* what;
    std::vector<uint8_t> data;
    const char* reason;
  };
  const Case cases[] = {
      {"cut in half", truncated, "truncated"},
      {"without its length trailer", noTrailer, "truncated"},
      {"wrong checksum", badCrc, "corrupt"},
      {"not gzip", badHeader, "corrupt"},
      {"garbage after the end", trailing, "after the end"},
      {"empty", {}, "no compressed data"},
  };
  for (const Case& c : cases) {
    auto result = Compression::Decompress(c.data);
    EXPECT_FALSE(result) << c.what;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
  }
}

// Gzip allows members one after another, so the decoder has to start again where the first one
// ends instead of stopping there or calling the rest garbage.
TEST(CompressionTest, ConcatenatedGzipMembersAreJoined) {
  auto first = Compression::Compress("hello, ");
  auto second = Compression::Compress("world");
  std::vector<uint8_t> both = first.data;
  both.insert(both.end(), second.data.begin(), second.data.end());
  auto result = Compression::Decompress(both);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.Text(), "hello, world");
  // Not for zlib streams, which have no such form.
  auto z1 = Compression::Compress("a", CompressionFormat::Zlib), z2 = Compression::Compress("b", CompressionFormat::Zlib);
  std::vector<uint8_t> zz = z1.data;
  zz.insert(zz.end(), z2.data.begin(), z2.data.end());
  EXPECT_FALSE(Compression::Decompress(zz, CompressionFormat::Zlib));
}

}  // namespace
}  // namespace Engine
