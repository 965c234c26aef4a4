// LZF byte arrays: the library's raw stream, growing only for sound data; a
// corrupt or oversized stream fails at once, and every background call
// answers exactly once.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/threading/ThreadUtility.h"
#include "net/server/CompressionHelper.h"
#include "net/server/api/OPLUXUtil.h"
#include "tests/support/LogCapture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using OPLUX::CompressionHelper;
using Quenthal::Testing::LogCapture;

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A literal "a" then back references of the longest form (264 bytes at
// distance 1) until `length` bytes: a small stream with a large output.
Bytes RunOfA(size_t length) {
  Bytes stream{0, 'a'};
  size_t made = 1;
  while (made < length) {
    const size_t run = std::min<size_t>(264, length - made);
    if (run < 3) {
      stream.push_back(static_cast<uint8_t>(run - 1));
      stream.insert(stream.end(), run, 'a');
    } else if (run < 9) {
      stream.push_back(static_cast<uint8_t>((run - 2) << 5));
      stream.push_back(0);
    } else {
      stream.push_back(0xE0);
      stream.push_back(static_cast<uint8_t>(run - 9));
      stream.push_back(0);
    }
    made += run;
  }
  return stream;
}

TEST(CompressionHelperTest, ABackReferenceRepeatsTheOutput) {
  EXPECT_EQ(CompressionHelper::DecompressBytes(Bytes{0, 97, 224, 0, 0}), Text("aaaaaaaaaa"));
}

TEST(CompressionHelperTest, CompressingAndDecompressingRestoresAnyInput) {
  std::mt19937 random(105);
  std::vector<Bytes> inputs = {Bytes{}, Bytes{7}, Text("ghost ghost ghost ghost ghost"), Bytes(100000, 0)};
  // Noise does not compress: the stream is longer than its input.
  for (size_t length : {1, 2, 31, 32, 33, 1000, 65536, 1 << 20}) {
    Bytes noise(length);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    inputs.push_back(noise);
  }
  Bytes mixed;
  for (int i = 0; i < 5000; ++i) mixed.push_back(static_cast<uint8_t>(i % 7 == 0 ? random() : i % 13));
  inputs.push_back(mixed);
  for (const Bytes& input : inputs) {
    SCOPED_TRACE(std::to_string(input.size()) + " bytes");
    const Bytes stream = CompressionHelper::CompressBytes(input);
    EXPECT_EQ(stream.empty(), input.empty());
    EXPECT_EQ(CompressionHelper::DecompressBytes(stream), input);
  }
}

TEST(CompressionHelperTest, AnEmptyArrayCompressesToNothing) {
  EXPECT_EQ(CompressionHelper::CompressBytes(Bytes{}), Bytes{});
  EXPECT_EQ(CompressionHelper::DecompressBytes(Bytes{}), Bytes{});
  EXPECT_EQ(OPLUX::OPLUXUtil::CompressBytes(Bytes{}), std::string());
}

TEST(CompressionHelperTest, ACorruptStreamFailsAtOnce) {
  // Each would also need a larger buffer than twice its input: the old
  // growing loop took them for short buffers.
  Bytes longClaimThenBadReference = RunOfA(1000);
  longClaimThenBadReference.insert(longClaimThenBadReference.begin(), {0xE0, 0xFF, 0x05});
  const struct {
    const char* what;
    Bytes stream;
  } cases[] = {
      {"a back reference before any output", {0xE0, 0xFF, 0x00}},
      {"a back reference reaching before the start", {0x00, 'a', 0xE0, 0xFF, 0x01}},
      {"a long back reference before any output, then sound data", longClaimThenBadReference},
      {"a literal run cut off", {0x1F, 'a', 'b', 'c'}},
      {"a back reference without its distance", {0x00, 'a', 0x20}},
      {"a long back reference without its length", {0x00, 'a', 0xE0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_EQ(CompressionHelper::DecompressBytes(c.stream), std::nullopt);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "CompressionHelper: the bytes are not an LZF stream"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST(CompressionHelperTest, OutputBeyondSixtyFourMebibytesFails) {
  const size_t limit = CompressionHelper::MaxDecompressedSize;
  {
    LogCapture log;
    EXPECT_EQ(CompressionHelper::DecompressBytes(RunOfA(limit + 1)), std::nullopt);
    EXPECT_TRUE(log.Contains("grows beyond 64 MiB"));
  }
  const auto atTheLimit = CompressionHelper::DecompressBytes(RunOfA(limit));
  ASSERT_TRUE(atTheLimit);
  EXPECT_EQ(atTheLimit->size(), limit);
  EXPECT_EQ(atTheLimit->back(), 'a');
}

// ---------------------------------------------------------------- worker

// What the callbacks received, in the order they came, guarded for the
// worker thread.
struct Answers {
  std::mutex mutex;
  std::vector<std::optional<Bytes>> received;
  CompressionHelper::Callback Recorder() {
    return [this](std::optional<Bytes> bytes) {
      std::lock_guard lock(mutex);
      received.push_back(std::move(bytes));
    };
  }
};

class CompressionWorkerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CompressionHelper::WaitForDecompression();
    Orvandel::Utility::ThreadUtility::InvokeAwaitingCallbacks();
  }
};

TEST_F(CompressionWorkerTest, EveryCallAnswersOnceInOrderAlsoWhileTheWorkerRuns) {
  Answers answers;
  std::vector<Bytes> inputs;
  for (int i = 0; i < 8; ++i) inputs.push_back(Bytes(20000 + i, static_cast<uint8_t>('a' + i)));
  for (const Bytes& input : inputs) CompressionHelper::DecompressBytesAsync(CompressionHelper::CompressBytes(input), answers.Recorder());
  CompressionHelper::WaitForDecompression();
  ASSERT_EQ(answers.received.size(), inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(answers.received[i], inputs[i]) << i;

  // A later run, after the first worker has ended, answers as well.
  CompressionHelper::DecompressBytesAsync(Bytes{0, 97, 224, 0, 0}, answers.Recorder());
  CompressionHelper::DecompressBytesAsync(Bytes{0xE0, 0xFF, 0x00}, answers.Recorder());
  CompressionHelper::WaitForDecompression();
  ASSERT_EQ(answers.received.size(), inputs.size() + 2);
  EXPECT_EQ(answers.received[inputs.size()], Text("aaaaaaaaaa"));
  EXPECT_EQ(answers.received[inputs.size() + 1], std::nullopt);
}

TEST_F(CompressionWorkerTest, CancelledCallsAnswerNoneAndLaterOnesTheBytes) {
  // The first callback holds the worker until the test lets it go, so the
  // next two are surely still queued when the cancel comes.
  std::mutex mutex;
  std::condition_variable changed;
  bool inFirst = false, release = false;
  Answers answers;
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'x'}, [&](std::optional<Bytes> bytes) {
    answers.Recorder()(std::move(bytes));
    std::unique_lock lock(mutex);
    inFirst = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return inFirst; });
  }
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'y'}, answers.Recorder());
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'z'}, answers.Recorder());
  CompressionHelper::CancelDecompression();
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'w'}, answers.Recorder());
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  CompressionHelper::WaitForDecompression();
  const std::vector<std::optional<Bytes>> expected = {Text("x"), std::nullopt, std::nullopt, Text("w")};
  EXPECT_EQ(answers.received, expected);
}

// The worker calls back on its own thread; the receiver hands the result to
// the main thread's dispatcher, which runs it there.
TEST_F(CompressionWorkerTest, TheReceiverGetsTheResultOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<Bytes> received;
  std::thread::id answeredOn;
  CompressionHelper::DecompressBytesAsync(Bytes{0, 97, 224, 0, 0}, [&](std::optional<Bytes> bytes) {
    Orvandel::Utility::ThreadUtility::ExecuteOnMainThread([&, bytes = std::move(bytes)] {
      received = bytes;
      answeredOn = std::this_thread::get_id();
    });
  });
  CompressionHelper::WaitForDecompression();
  EXPECT_FALSE(received);
  Orvandel::Utility::ThreadUtility::InvokeAwaitingCallbacks();
  EXPECT_EQ(received, Text("aaaaaaaaaa"));
  EXPECT_EQ(answeredOn, mainThread);
}

TEST_F(CompressionWorkerTest, AFailingCallbackIsLoggedAndTheNextStillAnswers) {
  LogCapture log;
  Answers answers;
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'a'}, [](std::optional<Bytes>) { throw std::runtime_error("boom"); });
  CompressionHelper::DecompressBytesAsync(Bytes{0, 'b'}, answers.Recorder());
  CompressionHelper::WaitForDecompression();
  EXPECT_EQ(answers.received, (std::vector<std::optional<Bytes>>{Text("b")}));
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
