/*
 * Puts a typed layer over BinarySerializer: the calls pass through with a type description and an
 * untyped pointer, and Deserialize adds the type check that lets the header's templates cast the
 * result back.
 */
#include "data/containers/BinaryText.h"

#include "core/utility/SystemExceptions.h"
#include "data/serialization/BinarySerializer.h"

namespace Orvandel::Data {

using Serialization::BinarySerializer;

int BinaryText::PendingAsyncOperations() { return BinarySerializer::PendingAsyncOperations(); }

std::string BinaryText::SerializeToString(const TypeInfo& type, const void* value) {
  return BinarySerializer::SerializeToString(type, value);
}

std::shared_ptr<const std::string> BinaryText::SerializeToString(const TypeInfo& type, const void* value,
                                                                Serialization::LastEncodedDocument& last) {
  return BinarySerializer::SerializeToString(type, value, last);
}

std::shared_ptr<Serialization::AsyncEncoding> BinaryText::SerializeToStringAsync(const TypeInfo& type,
                                                                                const void* value,
                                                                                TextCallback callback) {
  return BinarySerializer::SerializeToStringAsync(
      type, value, BinarySerializer::TextCallback([callback = std::move(callback)](bool ok, const std::string& text) {
        // The serializer gets a callback that can always be called; a null one from the caller is
        // caught inside it.
        if (callback) callback(ok, text);
      }));
}

std::shared_ptr<Serialization::AsyncEncoding> BinaryText::SerializeToStringAsync(
    const TypeInfo& type, const void* value, TextCallback callback,
    std::shared_ptr<Serialization::LastEncodedDocument> last) {
  return BinarySerializer::SerializeToStringAsync(
      type, value,
      BinarySerializer::TextCallback([callback = std::move(callback)](bool ok, const std::string& text) {
        if (callback) callback(ok, text);
      }),
      std::move(last));
}

std::shared_ptr<void> BinaryText::Deserialize(const TypeInfo& type, const std::string& text) {
  auto made = BinarySerializer::DeserializeFromString(type, text);
  if (!made) throw InvalidCastException("The stored text holds no object.");
  // Types are compared by the address of their TypeInfo, so a subclass takes this branch as well
  // as an unrelated type.
  if (made.type != &type) {
    // A subclass is read as the requested type only through its base.
    void* up = made.type->Upcast(made.object.get(), type);
    if (!up) throw InvalidCastException("The stored text holds another type.");
    // This pointer owns the whole object but points at its base part. The two addresses can
    // differ, as with a second base class, and the template's cast from void needs the requested
    // type's own address.
    return std::shared_ptr<void>(made.object, up);
  }
  return made.object;
}

}  // namespace Orvandel::Data
