#include "engine/compression/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

int WindowBits(CompressionFormat format) {
  switch (format) {
    case CompressionFormat::Gzip: return 15 + 16;
    case CompressionFormat::Zlib: return 15;
    case CompressionFormat::Deflate: return -15;
  }
  return 15 + 16;
}

CompressionResult Failure(std::string error) {
  CompressionResult result;
  result.error = std::move(error);
  return result;
}

std::string ZlibMessage(const z_stream& stream, int code) {
  if (stream.msg) return stream.msg;
  return "zlib error " + std::to_string(code);
}

// zlib counts in uInt; feed large buffers in pieces.
constexpr size_t kMaxChunk = 1u << 30;

// One compressor and one decompressor per thread, reset between uses: a
// fresh compressor allocates and clears some 270 KB of tables, which costs
// more than compressing a small body. A reset stream gives the same bytes as
// a fresh one with the same settings.
class Deflater {
 public:
  ~Deflater() { Drop(); }
  // A stream ready for new input with these settings, or null.
  z_stream* Take(int level, int windowBits) {
    if (ready_ && level == level_ && windowBits == windowBits_ && deflateReset(&stream_) == Z_OK) return &stream_;
    Drop();
    stream_ = z_stream{};
    if (deflateInit2(&stream_, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
    ready_ = true;
    level_ = level;
    windowBits_ = windowBits;
    return &stream_;
  }
  void Drop() {
    if (ready_) deflateEnd(&stream_);
    ready_ = false;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
  int level_ = 0, windowBits_ = 0;
};

class Inflater {
 public:
  ~Inflater() { Drop(); }
  z_stream* Take(int windowBits) {
    if (ready_ && inflateReset2(&stream_, windowBits) == Z_OK) return &stream_;
    Drop();
    stream_ = z_stream{};
    if (inflateInit2(&stream_, windowBits) != Z_OK) return nullptr;
    ready_ = true;
    return &stream_;
  }
  void Drop() {
    if (ready_) inflateEnd(&stream_);
    ready_ = false;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

thread_local Deflater tDeflater;
thread_local Inflater tInflater;

}  // namespace

CompressionResult Compression::Compress(ByteView data, CompressionFormat format, int level) {
  if (level != DefaultLevel && (level < 0 || level > 9)) return Failure("compression level must be 0 to 9");
  z_stream* const taken = tDeflater.Take(level, WindowBits(format));
  if (!taken) return Failure("could not start the compressor");
  z_stream& stream = *taken;
  CompressionResult result;
  result.data.resize(deflateBound(&stream, static_cast<uLong>(std::min(data.size(), kMaxChunk))) + 64);
  const uint8_t* next = data.data();
  size_t left = data.size();
  size_t produced = 0;
  int code = Z_OK;
  do {
    size_t chunk = std::min(left, kMaxChunk);
    stream.next_in = const_cast<Bytef*>(next);
    stream.avail_in = static_cast<uInt>(chunk);
    next += chunk;
    left -= chunk;
    int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      if (produced == result.data.size()) result.data.resize(result.data.size() * 2);
      size_t room = std::min(result.data.size() - produced, kMaxChunk);
      stream.next_out = result.data.data() + produced;
      stream.avail_out = static_cast<uInt>(room);
      code = deflate(&stream, flush);
      produced += room - stream.avail_out;
      if (code == Z_STREAM_ERROR) {
        tDeflater.Drop();
        return Failure("compressor failed");
      }
    } while (stream.avail_out == 0 || (flush == Z_FINISH && code != Z_STREAM_END));
  } while (left > 0);
  // The stream stays for the next call; it must not point into this one's buffers.
  stream.next_in = nullptr;
  stream.next_out = nullptr;
  result.data.resize(produced);
  result.ok = true;
  return result;
}

CompressionResult Compression::Decompress(ByteView data, CompressionFormat format, size_t maxDecodedSize) {
  if (data.empty()) return Failure("no compressed data");
  z_stream* const taken = tInflater.Take(WindowBits(format));
  if (!taken) return Failure("could not start the decompressor");
  z_stream& stream = *taken;
  // One byte past the cap is room enough to tell "exactly at the cap" from
  // "over it".
  const size_t limit = maxDecodedSize == SIZE_MAX ? SIZE_MAX : maxDecodedSize + 1;
  CompressionResult result;
  result.data.resize(std::min<size_t>(std::max<size_t>(data.size() * 4, 256), limit));
  const uint8_t* next = data.data();
  size_t left = data.size();
  size_t produced = 0;
  std::string error;
  for (;;) {
    if (stream.avail_in == 0 && left > 0) {
      size_t chunk = std::min(left, kMaxChunk);
      stream.next_in = const_cast<Bytef*>(next);
      stream.avail_in = static_cast<uInt>(chunk);
      next += chunk;
      left -= chunk;
    }
    if (produced == result.data.size()) result.data.resize(std::min(result.data.size() * 2, limit));
    size_t room = std::min(result.data.size() - produced, kMaxChunk);
    stream.next_out = result.data.data() + produced;
    stream.avail_out = static_cast<uInt>(room);
    int code = inflate(&stream, Z_NO_FLUSH);
    produced += room - stream.avail_out;
    if (produced > maxDecodedSize) {
      error = "decoded data exceeds the limit of " + std::to_string(maxDecodedSize) + " bytes";
      break;
    }
    if (code == Z_STREAM_END) {
      size_t remaining = stream.avail_in + left;
      if (remaining == 0) break;
      // Another gzip member may follow; anything else is trailing garbage.
      // (The chunks are contiguous, so next_in reads on into them.)
      if (format == CompressionFormat::Gzip && remaining >= 2 && stream.next_in[0] == 0x1f &&
          stream.next_in[1] == 0x8b) {
        inflateReset(&stream);
        continue;
      }
      error = "unexpected data after the end of the compressed stream";
      break;
    }
    if (code == Z_NEED_DICT || code == Z_DATA_ERROR || code == Z_MEM_ERROR || code == Z_STREAM_ERROR) {
      error = "corrupt compressed data: " + ZlibMessage(stream, code);
      break;
    }
    if (stream.avail_in == 0 && left == 0 && (code == Z_BUF_ERROR || stream.avail_out != 0)) {
      // The input ended before the stream did.
      error = "compressed data is truncated";
      break;
    }
  }
  stream.next_in = nullptr;
  stream.next_out = nullptr;
  if (!error.empty()) {
    // A stream that failed starts afresh next time.
    tInflater.Drop();
    return Failure(std::move(error));
  }
  result.data.resize(produced);
  result.ok = true;
  return result;
}

}  // namespace Engine
