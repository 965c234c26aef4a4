#include "net/server/CompressionHelper.h"

#include <lzf.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"

namespace OPLUX {
namespace {

constexpr size_t MaxLibraryLength = std::numeric_limits<unsigned>::max();

enum class StreamCheck { Sound, Corrupt, TooLarge };

// Walks the stream's chunks without writing anything: the exact output
// length, or why the stream cannot be decompressed. A literal run is a
// control byte below 32 and that many bytes plus one; a back reference
// holds its length in the top three bits (7: one more length byte) and its
// distance in the low five bits and the next byte.
StreamCheck MeasureStream(::Engine::ByteView stream, size_t& length) {
  const uint8_t* ip = stream.begin();
  const uint8_t* const end = stream.end();
  length = 0;
  while (ip < end) {
    const unsigned control = *ip++;
    size_t run = 0;
    if (control < 32) {
      run = control + 1;
      if (static_cast<size_t>(end - ip) < run) return StreamCheck::Corrupt;
      ip += run;
    } else {
      run = control >> 5;
      if (ip >= end) return StreamCheck::Corrupt;
      if (run == 7) {
        run += *ip++;
        if (ip >= end) return StreamCheck::Corrupt;
      }
      run += 2;
      const size_t distance = ((control & 0x1F) << 8) + *ip++ + 1;
      if (distance > length) return StreamCheck::Corrupt;
    }
    length += run;
  }
  // Checked once at the end: the walk writes nothing, and an input the
  // library can take cannot make the sum overflow.
  return length > CompressionHelper::MaxDecompressedSize ? StreamCheck::TooLarge : StreamCheck::Sound;
}

// The decompressed bytes, or none (with an error line) for a corrupt or
// oversized stream; checks `cancelled` before the work and after it.
template <class Cancelled>
std::optional<std::vector<uint8_t>> Decompress(::Engine::ByteView bytes, Cancelled cancelled) {
  if (bytes.empty()) return std::vector<uint8_t>{};
  if (cancelled()) return std::nullopt;
  if (bytes.size() > MaxLibraryLength) {
    ::Engine::Debug::LogError("CompressionHelper: input too large to decompress");
    return std::nullopt;
  }
  size_t length = 0;
  switch (MeasureStream(bytes, length)) {
    case StreamCheck::Sound: break;
    case StreamCheck::Corrupt:
      ::Engine::Debug::LogError("CompressionHelper: the bytes are not an LZF stream");
      return std::nullopt;
    case StreamCheck::TooLarge:
      ::Engine::Debug::LogError("CompressionHelper: the LZF stream grows beyond " +
                                std::to_string(CompressionHelper::MaxDecompressedSize >> 20) + " MiB");
      return std::nullopt;
  }
  // The measured length makes the one buffer the right size, so the
  // library's "does not fit" never comes and the buffer never grows.
  std::vector<uint8_t> out(length);
  const unsigned written = lzf_decompress(bytes.data(), static_cast<unsigned>(bytes.size()), out.data(),
                                          static_cast<unsigned>(out.size()));
  if (written != length) {
    ::Engine::Debug::LogError("CompressionHelper: the LZF stream did not decompress to its measured length");
    return std::nullopt;
  }
  if (cancelled()) return std::nullopt;
  return out;
}

// ---------------------------------------------------------------- worker

// Calls back; a throwing callback is logged so the calls after it answer too.
void Answer(const CompressionHelper::Callback& callback, std::optional<std::vector<uint8_t>> result) {
  try {
    if (callback) callback(std::move(result));
  } catch (...) {
    ::Engine::Debug::LogException(std::current_exception(), "CompressionHelper decompression callback");
  }
}

struct Job {
  std::vector<uint8_t> bytes;
  CompressionHelper::Callback callback;
  uint64_t ticket = 0;
};

// The queue of the worker thread. A job whose ticket is below cancelledBelow
// answers none. At exit the worker is cancelled and joined, so no thread
// outlives the program's statics.
struct Worker {
  std::mutex mutex;
  std::condition_variable idle;
  std::deque<Job> jobs;
  std::thread thread;
  bool running = false;
  uint64_t nextTicket = 0;
  std::atomic<uint64_t> cancelledBelow{0};

  ~Worker() {
    cancelledBelow.store(std::numeric_limits<uint64_t>::max());
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !running; });
    if (thread.joinable()) thread.join();
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (!jobs.empty()) {
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      const auto cancelled = [this, ticket = job.ticket] { return ticket < cancelledBelow.load(); };
      std::optional<std::vector<uint8_t>> result;
      try {
        result = Decompress(job.bytes, cancelled);
      } catch (...) {
        // Out of memory for the output: the call still answers, with none.
        ::Engine::Debug::LogException(std::current_exception(), "CompressionHelper decompression");
      }
      if (cancelled()) result.reset();
      Answer(job.callback, std::move(result));
      lock.lock();
    }
    running = false;
    idle.notify_all();
  }
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

std::vector<uint8_t> CompressionHelper::CompressBytes(::Engine::ByteView bytes) {
  if (bytes.empty()) return {};
  if (bytes.size() > MaxLibraryLength / 2) {
    ::Engine::Debug::LogError("CompressionHelper: input too large to compress");
    return {};
  }
  // An incompressible input grows by one control byte in 32; the library
  // wants a few bytes of slack at the end besides.
  size_t capacity = bytes.size() + bytes.size() / 32 + 8;
  std::vector<uint8_t> out;
  for (;;) {
    out.resize(capacity);
    const unsigned written = lzf_compress(bytes.data(), static_cast<unsigned>(bytes.size()), out.data(),
                                          static_cast<unsigned>(out.size()));
    if (written != 0) {
      out.resize(written);
      return out;
    }
    if (capacity >= MaxLibraryLength / 2) return {};
    capacity *= 2;
  }
}

std::optional<std::vector<uint8_t>> CompressionHelper::DecompressBytes(::Engine::ByteView bytes) {
  return Decompress(bytes, [] { return false; });
}

void CompressionHelper::DecompressWithCallback(::Engine::ByteView bytes, const Callback& callback) {
  std::optional<std::vector<uint8_t>> result = DecompressBytes(bytes);
  if (callback) callback(std::move(result));
}

void CompressionHelper::DecompressBytesAsync(std::vector<uint8_t> bytes, Callback callback) {
  Worker& worker = TheWorker();
  std::unique_lock lock(worker.mutex);
  worker.jobs.push_back(Job{std::move(bytes), std::move(callback), worker.nextTicket++});
  if (worker.running) return;
  // The last worker has left its loop; joining it only waits for its exit.
  if (worker.thread.joinable()) worker.thread.join();
  try {
    worker.thread = std::thread([&worker] { worker.Run(); });
    worker.running = true;
  } catch (const std::system_error& error) {
    // No thread: the queued calls still answer, here, as not done.
    ::Engine::Debug::LogError(std::string("CompressionHelper: no worker thread: ") + error.what());
    std::deque<Job> unanswered = std::move(worker.jobs);
    worker.jobs.clear();
    lock.unlock();
    for (Job& job : unanswered) Answer(job.callback, std::nullopt);
  }
}

void CompressionHelper::CancelDecompression() {
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  worker.cancelledBelow.store(worker.nextTicket);
}

void CompressionHelper::WaitForDecompression() {
  Worker& worker = TheWorker();
  std::unique_lock lock(worker.mutex);
  if (worker.thread.joinable() && worker.thread.get_id() == std::this_thread::get_id()) {
    ::Engine::Debug::LogError("CompressionHelper::WaitForDecompression called from its own callback");
    return;
  }
  worker.idle.wait(lock, [&worker] { return !worker.running; });
  if (worker.thread.joinable()) worker.thread.join();
}

}  // namespace OPLUX
