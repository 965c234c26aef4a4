/*
 * Turns objects into bytes or Base64 text and back, with the text forms built around the byte
 * forms. The asynchronous writes, and those given a last document, work in two stages: Capture
 * reads the live object on the calling thread, then Encode works from that graph alone, so the
 * second stage can move to a worker or be skipped for equal values. An asynchronous write raises
 * the pending count, completes its AsyncEncoding and passes it to DeliverOnLaterFrame, whose final
 * attempt lowers the count and delivers.
 */
#include "data/serialization/BinarySerializer.h"

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "core/logging/Log.h"
#include "core/threading/ThreadUtility.h"
#include "data/serialization/FormerlyKnownAsSupportingTypeNameConverter.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"

namespace Orvandel::Serialization {

namespace {

// The serializer is built on the converter, so the two are replaced together.
struct Shared {
  std::shared_ptr<ITypeNameConverter> converter;
  std::unique_ptr<BinaryObjectSerializer> serializer;
};

Shared& SharedState() {
  static Shared state;
  if (!state.serializer) {
    state.converter = std::make_shared<FormerlyKnownAsSupportingTypeNameConverter>();
    state.serializer = std::make_unique<BinaryObjectSerializer>(state.converter);
  }
  return state;
}

// Atomic because a call may raise it on one thread while Attempt lowers it on another.
std::atomic<int>& Pending() {
  static std::atomic<int> pending{0};
  return pending;
}

// With no runtime there are no frames to count; -1 makes Attempt deliver at its first try.
int64_t CurrentFrame() { return ::Engine::Runtime::Current() ? ::Engine::Time::FrameCount() : -1; }

// Hands the encoding's result to the main thread on a frame after
// `callFrame`: a result that comes back within the frame of the call waits
// for the next dispatch. The pending count drops when the dispatcher reaches
// it, whether or not the owner has already finished it early.
struct Delivery {
  int64_t callFrame;
  std::shared_ptr<AsyncEncoding> encoding;
};

void Attempt(const std::shared_ptr<Delivery>& delivery) {
  // A call made in frame 120 and attempted in frame 120 is queued again; attempted in frame 121 it
  // is delivered. If the runtime has gone since the call, the frame is not asked for and delivery
  // goes ahead.
  if (delivery->callFrame >= 0 && ::Engine::Runtime::Current() &&
      ::Engine::Time::FrameCount() == delivery->callFrame) {
    // Queuing again leaves the pending count alone, so a postponed result is still counted once.
    Utility::ThreadUtility::AddAwaitingCallback([delivery] { Attempt(delivery); });
    return;
  }
  // Lowered before Deliver, so a callback run there no longer finds its own operation counted, and
  // an exception from it cannot leave the count too high.
  --Pending();
  delivery->encoding->Deliver();
}

void DeliverOnLaterFrame(int64_t callFrame, std::shared_ptr<AsyncEncoding> encoding) {
  auto delivery = std::make_shared<Delivery>(Delivery{callFrame, std::move(encoding)});
  Utility::ThreadUtility::ExecuteOnMainThread([delivery] { Attempt(delivery); });
}

// Throw may return under the exception policy, so the result tells the caller to stop with an
// empty answer.
bool RefuseMissingInput(const void* input) {
  if (input) return false;
  Exceptions::Throw(ArgumentNullException("input"));
  return true;
}

}  // namespace

BinaryObjectSerializer& BinarySerializer::Serializer() { return *SharedState().serializer; }

std::shared_ptr<ITypeNameConverter> BinarySerializer::TypeNameConverter() { return SharedState().converter; }

void BinarySerializer::SetTypeNameConverter(std::shared_ptr<ITypeNameConverter> converter) {
  Shared& state = SharedState();
  state.converter = converter ? std::move(converter) : std::make_shared<FormerlyKnownAsSupportingTypeNameConverter>();
  // The limit belongs to the serializer object: it is read before the old one is replaced and set
  // on the new one, or changing converters would lose it.
  const size_t maxSize = state.serializer ? state.serializer->MaxDocumentSize()
                                         : BinaryObjectSerializer::DefaultMaxDocumentSize;
  // This destroys the previous serializer, so a reference from Serializer() must not be kept
  // across the call.
  state.serializer = std::make_unique<BinaryObjectSerializer>(state.converter);
  state.serializer->SetMaxDocumentSize(maxSize);
}

size_t BinarySerializer::MaxDocumentSize() { return Serializer().MaxDocumentSize(); }
void BinarySerializer::SetMaxDocumentSize(size_t bytes) { Serializer().SetMaxDocumentSize(bytes); }

int BinarySerializer::PendingAsyncOperations() { return Pending().load(); }

BinarySerializer::Bytes BinarySerializer::Serialize(const TypeInfo& type, const void* input) {
  if (RefuseMissingInput(input)) return {};
  return Serializer().Serialize(type, input);
}

std::string BinarySerializer::SerializeToString(const TypeInfo& type, const void* input) {
  const Bytes bytes = Serialize(type, input);
  // Covers input refused under a policy that does not raise.
  if (bytes.empty()) return {};
  return ::Engine::Base64::Encode(bytes);
}

std::shared_ptr<const std::string> BinarySerializer::SerializeToString(const TypeInfo& type, const void* input,
                                                                      LastEncodedDocument& last) {
  if (RefuseMissingInput(input)) return std::make_shared<const std::string>();
  BinaryObjectSerializer::ObjectGraph graph = Serializer().Capture(type, input);
  if (last.Holds(graph)) return last.text;
  // Encoding comes before any change to last: if it throws, the old graph and text still match
  // each other. The graph is moved only after Encode has read it.
  auto text = std::make_shared<const std::string>(::Engine::Base64::Encode(BinaryObjectSerializer::Encode(graph)));
  last.graph = std::make_shared<const BinaryObjectSerializer::ObjectGraph>(std::move(graph));
  last.text = text;
  return text;
}

std::shared_ptr<AsyncEncoding> BinarySerializer::SerializeAsync(const TypeInfo& type, const void* input,
                                                               BytesCallback callback) {
  // Thrown directly, whatever the exception policy, so a caller that gets a return value has a
  // handle.
  if (!input) throw ArgumentNullException("input");
  if (!callback) throw ArgumentNullException("callback");
  // The object is copied here, on the calling thread; the worker only sees the copy.
  return EncodeOnWorker(std::make_shared<const BinaryObjectSerializer::ObjectGraph>(Serializer().Capture(type, input)),
                        std::move(callback));
}

std::shared_ptr<AsyncEncoding> BinarySerializer::EncodeOnWorker(
    std::shared_ptr<const BinaryObjectSerializer::ObjectGraph> graph, BytesCallback callback) {
  // Taken before the worker starts; read later, it could name a newer frame and delay delivery
  // needlessly.
  const int64_t callFrame = CurrentFrame();
  auto encoding = std::make_shared<AsyncEncoding>(std::move(callback));
  // Raised before the thread exists, so a quick delivery cannot lower the count first.
  ++Pending();
  auto work = [graph, encoding, callFrame]() {
    Bytes bytes;
    std::string error;
    bool success = false;
    // An exception leaving a thread's function would end the process, so each one becomes an error
    // text.
    try {
      bytes = BinaryObjectSerializer::Encode(*graph);
      success = true;
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "Unknown error while encoding binary data.";
    }
    // The result is stored before delivery is queued, since Deliver may run as soon as it is.
    encoding->Complete(success, std::move(bytes), std::move(error));
    DeliverOnLaterFrame(callFrame, encoding);
  };
  try {
    // Nothing joins this thread; the lambda's shared pointers keep the graph and the encoding
    // alive even if the caller drops the handle.
    std::thread(work).detach();
  } catch (const std::exception& e) {
    // No thread could be started: the call still answers, with the failure.
    encoding->Complete(false, {}, std::string("Unable to start the serialization thread: ") + e.what());
    DeliverOnLaterFrame(callFrame, encoding);
  }
  return encoding;
}

std::shared_ptr<AsyncEncoding> BinarySerializer::SerializeToStringAsync(const TypeInfo& type, const void* input,
                                                                       TextCallback callback) {
  if (!input) throw ArgumentNullException("input");
  if (!callback) throw ArgumentNullException("callback");
  return SerializeAsync(type, input, [callback](bool success, const Bytes& bytes, const std::string& error) {
    // Base64 runs on the main thread, as the callback does.
    if (!success) {
      callback(false, error);
      return;
    }
    callback(true, ::Engine::Base64::Encode(bytes));
  });
}

std::shared_ptr<AsyncEncoding> BinarySerializer::SerializeToStringAsync(const TypeInfo& type, const void* input,
                                                                       TextCallback callback,
                                                                       std::shared_ptr<LastEncodedDocument> last) {
  if (!input) throw ArgumentNullException("input");
  if (!callback) throw ArgumentNullException("callback");
  if (!last) throw ArgumentNullException("last");
  auto graph = std::make_shared<const BinaryObjectSerializer::ObjectGraph>(Serializer().Capture(type, input));
  if (last->Holds(*graph)) {
    // Nothing to encode; the answer still comes on a later frame.
    auto encoding = std::make_shared<AsyncEncoding>(AsyncEncoding::Callback(
        [callback, text = last->text](bool, const Bytes&, const std::string&) { callback(true, *text); }));
    ++Pending();
    // The bytes stay empty because the callback above ignores them. It holds its own pointer to
    // the text, so replacing last in the meantime does not change the answer.
    encoding->Complete(true, {}, {});
    DeliverOnLaterFrame(CurrentFrame(), encoding);
    return encoding;
  }
  // last changes at delivery, not at the call: while B is being encoded, another write of the held
  // A still matches.
  return EncodeOnWorker(graph, [callback, graph, last](bool success, const Bytes& bytes, const std::string& error) {
    if (!success) {
      callback(false, error);
      return;
    }
    auto text = std::make_shared<const std::string>(::Engine::Base64::Encode(bytes));
    // Graph and text are replaced together and before the callback, so a callback that writes the
    // same values again finds them held.
    last->graph = graph;
    last->text = text;
    callback(true, *text);
  });
}

DeserializedObject BinarySerializer::Deserialize(const TypeInfo& expectedType, ::Engine::ByteView bytes) {
  if (bytes.empty()) {
    Exceptions::Throw(ArgumentNullException("input"));
    return {};
  }
  return Serializer().Deserialize(expectedType, bytes);
}

DeserializedObject BinarySerializer::DeserializeFromString(const TypeInfo& expectedType, std::string_view text) {
  if (text.empty()) {
    Exceptions::Throw(ArgumentNullException("input"));
    return {};
  }
  // Malformed text is a data error and is thrown directly; text that decodes to no bytes is
  // reported by Deserialize as missing input.
  const std::optional<std::vector<uint8_t>> bytes = ::Engine::Base64::Decode(text);
  if (!bytes) throw SerializationException("The input is not a valid Base-64 string.");
  return Deserialize(expectedType, ::Engine::ByteView(*bytes));
}

}  // namespace Orvandel::Serialization
