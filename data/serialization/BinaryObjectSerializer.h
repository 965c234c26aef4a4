#pragma once
// The binary object serializer under BinarySerializer: objects described by
// the type registry (numbers, bool, text, enumerations, lists, arrays,
// dictionaries, optionals, references and records by their field lists) to
// bytes and back. The format is described in README.md beside this file.
//
// Writing runs in two steps so that the second can leave the calling
// thread: Capture walks the object and copies everything it holds into an
// ObjectGraph (type names come from the converter here); Encode turns that
// graph into bytes and touches nothing else. Reading checks the header, the
// checksum and every length before it builds anything, and reports damaged,
// truncated or foreign bytes with a SerializationException.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonDeserializer.h"
#include "core/reflection/TypeRegistry.h"
#include "data/serialization/ITypeNameConverter.h"
#include "engine/crypto/ByteView.h"

namespace Orvandel::Serialization {

// What a read produced: the complete object and its type.
using DeserializedObject = ::Orvandel::Serialization::Json::DeserializedObject;

class BinaryObjectSerializer {
 public:
  static constexpr uint8_t Magic[4] = {'O', 'R', 'V', 'B'};
  static constexpr uint8_t FormatVersion = 1;
  // Nesting of records, lists and dictionaries deeper than this is refused
  // (it also stops a reference cycle).
  static constexpr int MaxDepth = 64;
  // A larger document is refused when written: it could not be stored.
  static constexpr size_t DefaultMaxDocumentSize = 64u * 1024 * 1024;

  // The values of one object, copied out of it. Items hold no strings of
  // their own: texts follow one another in `texts`, and type and field names
  // are numbered in `names` in the order they first appear, which is the
  // order the encoder defines them in.
  class ObjectGraph {
   public:
    enum class Token : uint8_t;
    struct Item {
      Token token;
      uint32_t name = 0;  // a record's type name or a field name: its place in `names`
      uint64_t bits = 0;  // a number's bits, a count, or a text's length in `texts`
      bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
    std::vector<std::string> names;
    std::string texts;
    // Encoding refuses documents larger than this.
    size_t maxDocumentSize = DefaultMaxDocumentSize;
    // Equal graphs encode to equal bytes.
    bool operator==(const ObjectGraph&) const = default;
  };

  explicit BinaryObjectSerializer(std::shared_ptr<ITypeNameConverter> converter);

  ITypeNameConverter& Converter() const { return *converter_; }
  size_t MaxDocumentSize() const { return maxDocumentSize_; }
  void SetMaxDocumentSize(size_t bytes) { maxDocumentSize_ = bytes; }

  // Copies the value at `value` (of `type`). Throws SerializationException
  // for what cannot be written (an unregistered class, too deep a nesting).
  ObjectGraph Capture(const TypeInfo& type, const void* value) const;
  // The bytes of a captured graph. Safe on any thread.
  static std::vector<uint8_t> Encode(const ObjectGraph& graph);

  std::vector<uint8_t> Serialize(const TypeInfo& type, const void* value) const {
    return Encode(Capture(type, value));
  }

  // Reads one value that must fit `expectedType`: a record of that class or
  // one derived from it, or a value of that list, dictionary or scalar type.
  // An empty result for a stored null. Throws SerializationException for
  // unreadable bytes and InvalidCastException for a value of another type.
  DeserializedObject Deserialize(const TypeInfo& expectedType, ::Engine::ByteView bytes) const;

 private:
  std::shared_ptr<ITypeNameConverter> converter_;
  size_t maxDocumentSize_ = DefaultMaxDocumentSize;
};

}  // namespace Orvandel::Serialization
