#pragma once
// The binary text form of stored records, as the containers use it: Base64
// text of the binary serializer's bytes, written at once or encoded on a
// worker thread with the values captured at the call.

#include <memory>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Serialization {
class AsyncEncoding;
struct LastEncodedDocument;
}

namespace Orvandel::Data {

class BinaryText {
 public:
  using TextCallback = std::function<void(bool success, const std::string& textOrError)>;

  template <class T>
  static std::string SerializeToString(const T& value) {
    return SerializeToString(TypeRegistry::Of<T>(), &value);
  }
  // The callback runs on the main thread on a later frame, or when the
  // returned encoding is finished early; an encoding failure reaches it as
  // failure with the error text.
  template <class T>
  static std::shared_ptr<Serialization::AsyncEncoding> SerializeToStringAsync(const T& value, TextCallback callback) {
    return SerializeToStringAsync(TypeRegistry::Of<T>(), &value, std::move(callback));
  }
  // Damaged or foreign text raises an error.
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::string& text) {
    std::shared_ptr<void> made = Deserialize(TypeRegistry::Of<T>(), text);
    return std::static_pointer_cast<T>(made);
  }

  // Encodings started on worker threads and not yet handed back to the
  // main thread.
  static int PendingAsyncOperations();

  static std::string SerializeToString(const TypeInfo& type, const void* value);
  // The same text; the same values as last time give last time's text
  // without encoding them again (LastEncodedDocument.h).
  static std::shared_ptr<const std::string> SerializeToString(const TypeInfo& type, const void* value,
                                                              Serialization::LastEncodedDocument& last);
  static std::shared_ptr<Serialization::AsyncEncoding> SerializeToStringAsync(const TypeInfo& type, const void* value,
                                                                             TextCallback callback);
  static std::shared_ptr<Serialization::AsyncEncoding> SerializeToStringAsync(
      const TypeInfo& type, const void* value, TextCallback callback,
      std::shared_ptr<Serialization::LastEncodedDocument> last);
  // An object of exactly `type`, or an error.
  static std::shared_ptr<void> Deserialize(const TypeInfo& type, const std::string& text);
};

}  // namespace Orvandel::Data
