#pragma once
// The data containers' binary serializer: objects to bytes or Base64 text
// (standard alphabet, padded) and back, with one shared serializer object
// for the process. The asynchronous forms copy the object on the calling
// thread, encode on a worker thread of their own and call back on the main
// thread on a later frame, so changes made after the call never reach the
// saved bytes. An encoding failure on the worker reaches the callback as a
// failure; it never escapes the thread.
//
// A missing or empty input is an argument error named "input" (through the
// exception policy; when that does not raise, the reads return null and the
// writes return nothing). Unreadable bytes raise SerializationException, a
// value of another type than asked for InvalidCastException.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/reflection/TypeRegistry.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/serialization/AsyncEncoding.h"
#include "data/serialization/BinaryObjectSerializer.h"
#include "data/serialization/ITypeNameConverter.h"
#include "data/serialization/LastEncodedDocument.h"
#include "data/serialization/SerializationException.h"
#include "engine/core/Delegate.h"

namespace Orvandel::Serialization {

class BinarySerializer {
 public:
  using Bytes = std::vector<uint8_t>;
  // success, the bytes (empty on failure), the error text (empty on success)
  using BytesCallback = AsyncEncoding::Callback;
  // success, then the Base64 text or, on failure, the error text
  using TextCallback = ::Engine::Delegate<void(bool success, const std::string& textOrError)>;

  // --- writing ---
  static Bytes Serialize(const TypeInfo& type, const void* input);
  template <class T>
  static Bytes Serialize(const T& input) {
    const ObjectRef ref = Resolve(input);
    return Serialize(ref.type ? *ref.type : TypeRegistry::Of<T>(), ref.object);
  }
  // Empty when there are no bytes.
  static std::string SerializeToString(const TypeInfo& type, const void* input);
  // As SerializeToString, for a writer that keeps its last document: the
  // same values captured again give last's text without encoding; other
  // values are encoded and replace last. The text stays valid while held.
  static std::shared_ptr<const std::string> SerializeToString(const TypeInfo& type, const void* input,
                                                              LastEncodedDocument& last);
  template <class T>
  static std::string SerializeToString(const T& input) {
    const ObjectRef ref = Resolve(input);
    return SerializeToString(ref.type ? *ref.type : TypeRegistry::Of<T>(), ref.object);
  }

  // The handle lets the caller wait for the worker and take the result early.
  static std::shared_ptr<AsyncEncoding> SerializeAsync(const TypeInfo& type, const void* input, BytesCallback callback);
  template <class T>
  static std::shared_ptr<AsyncEncoding> SerializeAsync(const T& input, BytesCallback callback) {
    const ObjectRef ref = Resolve(input);
    return SerializeAsync(ref.type ? *ref.type : TypeRegistry::Of<T>(), ref.object, std::move(callback));
  }
  static std::shared_ptr<AsyncEncoding> SerializeToStringAsync(const TypeInfo& type, const void* input,
                                                               TextCallback callback);
  // As SerializeToStringAsync, for a writer that keeps its last document (as
  // the synchronous form with `last`): the same values give last's text on a
  // later frame without a worker; a finished encoding replaces last.
  static std::shared_ptr<AsyncEncoding> SerializeToStringAsync(const TypeInfo& type, const void* input,
                                                               TextCallback callback,
                                                               std::shared_ptr<LastEncodedDocument> last);
  template <class T>
  static std::shared_ptr<AsyncEncoding> SerializeToStringAsync(const T& input, TextCallback callback) {
    const ObjectRef ref = Resolve(input);
    return SerializeToStringAsync(ref.type ? *ref.type : TypeRegistry::Of<T>(), ref.object, std::move(callback));
  }

  // --- reading ---
  static DeserializedObject Deserialize(const TypeInfo& expectedType, ::Engine::ByteView bytes);
  static DeserializedObject DeserializeFromString(const TypeInfo& expectedType, std::string_view text);
  template <class T>
  static std::shared_ptr<T> Deserialize(const Bytes& bytes) {
    return As<T>(Deserialize(TypeRegistry::Of<T>(), ::Engine::ByteView(bytes)));
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(std::string_view text) {
    return As<T>(DeserializeFromString(TypeRegistry::Of<T>(), text));
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(const char* text) {
    return Deserialize<T>(std::string_view(text ? text : ""));
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::string& text) {
    return Deserialize<T>(std::string_view(text));
  }

  // --- the shared serializer ---
  // The converter in use (a FormerlyKnownAsSupportingTypeNameConverter until
  // replaced).
  static std::shared_ptr<ITypeNameConverter> TypeNameConverter();
  // Replaces the converter (and the serializer object built on it); null
  // restores the standard one. Main thread only.
  static void SetTypeNameConverter(std::shared_ptr<ITypeNameConverter> converter);
  // The largest document written (larger ones fail to serialize).
  static size_t MaxDocumentSize();
  static void SetMaxDocumentSize(size_t bytes);
  // Asynchronous encodings started and not yet handed back to the main thread.
  static int PendingAsyncOperations();

 private:
  static BinaryObjectSerializer& Serializer();
  // Encodes the captured graph on a thread of its own; the result comes on a later frame.
  static std::shared_ptr<AsyncEncoding> EncodeOnWorker(std::shared_ptr<const BinaryObjectSerializer::ObjectGraph> graph,
                                                       BytesCallback callback);

  template <class T>
  static ObjectRef Resolve(const T& input) {
    if constexpr (detail::IsSharedPtr<T>::value) {
      if (!input) return {};
      return TypeRegistry::RuntimeTypeOf(*input);
    } else {
      return TypeRegistry::RuntimeTypeOf(input);
    }
  }
  template <class T>
  static std::shared_ptr<T> As(const DeserializedObject& made) {
    if (!made) return nullptr;
    std::shared_ptr<T> typed = made.As<T>();
    if (!typed)
      throw InvalidCastException("Unable to cast object of type '" + made.type->FullName() + "' to type '" +
                                 TypeRegistry::Of<T>().FullName() + "'.");
    return typed;
  }
};

}  // namespace Orvandel::Serialization
