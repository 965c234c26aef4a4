/*
 * Turns registered values into a compact binary document and back. Capture walks the live value
 * through its TypeInfo into a flat ObjectGraph of items, texts and names; Encode then needs only
 * that graph, so it can run apart from the objects. Deserialize checks header and checksum before
 * a Decoder builds the result in one forward pass. Capturer, Encoder and Decoder all number names
 * in the order of first use, and that shared numbering keeps the three in step.
 */
#include "data/serialization/BinaryObjectSerializer.h"

#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>

#include <zlib.h>

#include "core/utility/SystemExceptions.h"
#include "data/serialization/SerializationException.h"

namespace Orvandel::Serialization {

// The wire tags of README.md; FieldName exists only in captured graphs.
enum class BinaryObjectSerializer::ObjectGraph::Token : uint8_t {
  // These values are bytes of the stored documents, so changing one makes existing data
  // unreadable. ReadTag treats Dictionary as the highest valid tag; a new wire tag above it needs
  // that check moved too.
  Null = 0x00,
  False = 0x01,
  True = 0x02,
  Char = 0x03,
  SByte = 0x04,
  Byte = 0x05,
  Int16 = 0x06,
  UInt16 = 0x07,
  Int32 = 0x08,
  UInt32 = 0x09,
  Int64 = 0x0A,
  UInt64 = 0x0B,
  Single = 0x0C,
  Double = 0x0D,
  String = 0x0E,
  Enum = 0x0F,
  Record = 0x10,
  List = 0x11,
  Dictionary = 0x12,
  // Lies above Dictionary, so ReadTag rejects this byte in a document. For such an item the
  // encoder writes the name alone, without a tag.
  FieldName = 0x80,
};

namespace {

using Graph = BinaryObjectSerializer::ObjectGraph;
using Token = Graph::Token;

constexpr size_t HeaderSize = 6;   // magic, version, flags
constexpr size_t TrailerSize = 4;  // CRC-32

// zlib's CRC-32 is the same sum, several bytes a step: a load checks every
// byte of the document.
uint32_t Crc32(const uint8_t* data, size_t size) { return static_cast<uint32_t>(::crc32_z(0, data, size)); }

// Folds the sign into the lowest bit so that small negative numbers stay small: 1 becomes 2, -1
// becomes 1 and -3 becomes 5. The right shift by 63 yields all ones for a negative number and zero
// otherwise.
uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// Reverses ZigZag: for 5 the half is 2 and the low bit is set, so 2 is combined with all ones and
// gives -3.
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

std::string KindName(const TypeInfo& type) {
  const std::string name = type.FullName();
  return name.empty() ? std::string("an unregistered type") : "'" + name + "'";
}

// --- capture ----------------------------------------------------------------

// Registry fields the binary form holds: public fields unless marked
// non-serialized, and non-public ones marked as serialized fields.
bool IsStored(const FieldInfo& field) {
  // These two flags win over SerializeField: a field carrying both kinds is left out.
  if (field.Has(FieldFlags::Constant) || field.Has(FieldFlags::NonSerialized)) return false;
  return field.IsPublic() || field.Has(FieldFlags::SerializeField);
}

// Remembers for each type which of its fields are stored, in the order AllFields lists them.
// Capturer and Decoder each hold their own, so a type's fields are filtered once per document.
class FieldCache {
 public:
  const std::vector<const FieldInfo*>& Of(const TypeInfo& type) {
    // Records of one type come in runs (a container's records, their
    // handles): the type asked last is answered without hashing.
    if (&type == lastType_) return *lastFields_;
    auto it = fields_.find(&type);
    if (it == fields_.end()) {
      std::vector<const FieldInfo*> stored;
      for (const FieldInfo* field : type.AllFields())
        if (IsStored(*field)) stored.push_back(field);
      it = fields_.emplace(&type, std::move(stored)).first;
    }
    lastType_ = &type;
    lastFields_ = &it->second;  // node-based map: stays valid as others are added
    return it->second;
  }
  // Searches only the stored fields. A field that has since been marked non-serialized is
  // therefore not found, and the decoder skips its old value as if the field were gone.
  const FieldInfo* Find(const TypeInfo& type, std::string_view name) {
    for (const FieldInfo* field : Of(type))
      if (field->Name() == name) return field;
    return nullptr;
  }

 private:
  std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> fields_;
  const TypeInfo* lastType_ = nullptr;
  const std::vector<const FieldInfo*>* lastFields_ = nullptr;
};

// Walks a value depth first and appends one item per value, parents before children. A list of the
// Int32 values 7 and -1 becomes three items: List with count 2, Int32 with 7, Int32 with -1.
// Nothing marks where a list ends; the count alone tells the reader.
class Capturer {
 public:
  Capturer(ITypeNameConverter& converter, Graph& graph) : converter_(converter), graph_(graph) {}

  void Value(const TypeInfo& type, const void* value, int depth) {
    // This check is what ends a reference cycle, since visited objects are not tracked. For the
    // same reason an object reached through two pointers is captured twice and comes back as two
    // objects.
    if (depth > BinaryObjectSerializer::MaxDepth)
      throw SerializationException("Object graph is nested too deeply to serialize (a reference cycle?).");
    switch (type.Kind()) {
      // The tag alone carries the value, so no bits are stored.
      case TypeKind::Bool: Add(*static_cast<const bool*>(value) ? Token::True : Token::False); return;
      case TypeKind::Char: Add(Token::Char, *static_cast<const char16_t*>(value)); return;
      case TypeKind::SByte: Add(Token::SByte, Signed(*static_cast<const int8_t*>(value))); return;
      case TypeKind::Byte: Add(Token::Byte, *static_cast<const uint8_t*>(value)); return;
      case TypeKind::Int16: Add(Token::Int16, Signed(*static_cast<const int16_t*>(value))); return;
      case TypeKind::UInt16: Add(Token::UInt16, *static_cast<const uint16_t*>(value)); return;
      case TypeKind::Int32: Add(Token::Int32, Signed(*static_cast<const int32_t*>(value))); return;
      case TypeKind::UInt32: Add(Token::UInt32, *static_cast<const uint32_t*>(value)); return;
      case TypeKind::Int64: Add(Token::Int64, Signed(*static_cast<const int64_t*>(value))); return;
      case TypeKind::UInt64: Add(Token::UInt64, *static_cast<const uint64_t*>(value)); return;
      // Floating-point values are kept as their bit patterns, so no rounding or text conversion
      // touches them and a negative zero keeps its sign.
      case TypeKind::Single: Add(Token::Single, std::bit_cast<uint32_t>(*static_cast<const float*>(value))); return;
      case TypeKind::Double: Add(Token::Double, std::bit_cast<uint64_t>(*static_cast<const double*>(value))); return;
      case TypeKind::String: {
        const auto& text = *static_cast<const std::string*>(value);
        // The texts of the graph lie end to end in one buffer and the item holds only the length,
        // so the encoder has to take them out in exactly this order.
        graph_.texts.append(text);
        Add(Token::String, text.size());
        return;
      }
      // The number is stored, not the enumerator's name, so renumbering an enum changes what
      // existing data means.
      case TypeKind::Enum: Add(Token::Enum, Signed(type.Enum()->get(value))); return;
      case TypeKind::Class: Record(type, value, depth); return;
      case TypeKind::List:
      case TypeKind::Array: {
        const ListOps& ops = *type.List();
        const size_t count = ops.size(value);
        Add(Token::List, count);
        for (size_t i = 0; i < count; ++i) Value(*type.ElementType(), ops.atConst(value, i), depth + 1);
        return;
      }
      case TypeKind::Dictionary: {
        const size_t count = type.Dictionary()->size(value);
        Add(Token::Dictionary, count);
        // Measured after the dictionary's own item was added, so the growth seen below belongs to
        // the first entry alone.
        const size_t items = graph_.items.size();
        const size_t texts = graph_.texts.size();
        bool first = true;
        type.Dictionary()->forEach(value, [&](const void* key, const void* entry) {
          Value(*type.KeyType(), key, depth + 1);
          Value(*type.ElementType(), entry, depth + 1);
          // The exchange returns true for the first entry only. If that entry took 3 items and the
          // dictionary holds 100 entries, room for 300 items after the dictionary's own is
          // reserved. This is a guess at the size, not a limit.
          if (!std::exchange(first, false)) return;
          // Entries of one dictionary tend to be alike: room for the rest
          // as large as the first, rather than growing step by step.
          graph_.items.reserve(items + (graph_.items.size() - items) * count);
          graph_.texts.reserve(texts + (graph_.texts.size() - texts) * count);
        });
        return;
      }
      case TypeKind::Pointer: {
        // The reference carries the type of the object itself, which may be derived from the
        // pointer's element type. Capturing under that type stores the derived fields too and lets
        // the decoder create the same type again.
        const ObjectRef target = type.Pointer()->get(value);
        if (!target) {
          Add(Token::Null);
          return;
        }
        Value(*target.type, target.object, depth + 1);
        return;
      }
      case TypeKind::Nullable: {
        const void* inner = type.Nullable()->valueConst(value);
        if (!inner) {
          Add(Token::Null);
          return;
        }
        // A nullable adds neither a tag nor a level of depth: one that holds a value is stored
        // just like the plain value, so a field can change between the two forms and still read
        // its old data.
        Value(*type.ElementType(), inner, depth);
        return;
      }
      case TypeKind::Unknown: break;
    }
    throw SerializationException("Type " + KindName(type) + " cannot be serialized.");
  }

 private:
  // Widens with the sign, so an SByte of -1 becomes 64 set bits. The encoder then cuts it to the
  // single byte 0xFF or passes it through ZigZag.
  static uint64_t Signed(int64_t v) { return static_cast<uint64_t>(v); }
  void Add(Token token, uint64_t bits = 0, uint32_t name = 0) { graph_.items.push_back({token, name, bits}); }

  // A name's number in the graph's table: equal texts share one, whether
  // they name a type or a field.
  uint32_t NameNumber(const std::string& text) {
    // A new text gets the current table size as its number, which is the index where the next line
    // puts it. Numbers thus rise by one in the order of first use, which Encoder's Name checks.
    const auto [it, added] = numbers_.try_emplace(text, static_cast<uint32_t>(graph_.names.size()));
    if (added) graph_.names.push_back(text);
    return it->second;
  }
  // A record type's name comes from the converter once per type and text.
  uint32_t TypeNameNumber(const TypeInfo& type) {
    if (const auto it = typeNames_.find(&type); it != typeNames_.end()) return it->second;
    // The converter may return different text for a type than its full name; the same converter
    // mapping is needed again when the data is read.
    const std::string typeName = converter_.ConvertToTypeName(&type);
    if (typeName.empty())
      throw SerializationException("Type " + KindName(type) + " has no name to be serialized under.");
    return typeNames_.emplace(&type, NameNumber(typeName)).first->second;
  }
  uint32_t FieldNameNumber(const FieldInfo& field) {
    if (const auto it = fieldNames_.find(&field); it != fieldNames_.end()) return it->second;
    return fieldNames_.emplace(&field, NameNumber(field.Name())).first->second;
  }

  // Adds one item with the type name and field count, then a FieldName item and the value's items
  // for each field. An unregistered type is refused here, before anything of it is added.
  void Record(const TypeInfo& type, const void* object, int depth) {
    if (!type.IsRegistered())
      throw SerializationException("Type " + KindName(type) + " is not registered and cannot be serialized.");
    const uint32_t typeName = TypeNameNumber(type);
    const std::vector<const FieldInfo*>& fields = fields_.Of(type);
    Add(Token::Record, fields.size(), typeName);
    for (const FieldInfo* field : fields) {
      Add(Token::FieldName, 0, FieldNameNumber(*field));
      // A field may be declared by a base type whose part of the object starts at another address,
      // so the object pointer has to be adjusted before the field is read.
      const void* owner = type.Upcast(object, field->DeclaringType());
      const TypeInfo& fieldType = field->FieldType();
      if (!owner) throw SerializationException("Field '" + field->Name() + "' of " + KindName(type) + " is unreachable.");
      if (field->HasAddress()) {
        Value(fieldType, field->Address(owner), depth + 1);
        continue;
      }
      // A field without an address cannot be read in place. Its value is fetched into a temporary
      // of the field's type, and that is captured; the graph keeps copies, so the temporary may go
      // afterwards.
      const std::shared_ptr<void> copy = fieldType.CreateInstance();
      if (!copy)
        throw SerializationException("Field '" + field->Name() + "' of " + KindName(type) + " cannot be read.");
      field->GetValue(owner, copy.get());
      Value(fieldType, copy.get(), depth + 1);
    }
  }

  ITypeNameConverter& converter_;
  Graph& graph_;
  FieldCache fields_;
  std::unordered_map<std::string, uint32_t> numbers_;
  std::unordered_map<const TypeInfo*, uint32_t> typeNames_;
  std::unordered_map<const FieldInfo*, uint32_t> fieldNames_;
};

// --- encoding -----------------------------------------------------------------

class Encoder {
 public:
  // Serves one graph per Encoder: the counts of names written and texts read are not reset, so a
  // second run would start from the wrong place.
  std::vector<uint8_t> Run(const Graph& graph) {
    out_.assign(std::begin(BinaryObjectSerializer::Magic), std::end(BinaryObjectSerializer::Magic));
    out_.reserve(64 + graph.items.size() * 4 + graph.texts.size());
    out_.push_back(BinaryObjectSerializer::FormatVersion);
    // Deserialize refuses a document in which this byte is not zero.
    out_.push_back(0);  // flags
    graph_ = &graph;
    for (const Graph::Item& item : graph.items) {
      Item(item);
      // Tested after each item rather than once at the end, so an oversized graph stops growing
      // early. The four checksum bytes still to come are counted in.
      if (out_.size() + TrailerSize > graph.maxDocumentSize)
        throw SerializationException("Binary data would exceed the largest document size of " +
                                     std::to_string(graph.maxDocumentSize) + " bytes.");
    }
    // The sum covers the header as well as the items. It is written lowest byte first by shifting,
    // so the result does not depend on the byte order of the machine.
    const uint32_t crc = Crc32(out_.data(), out_.size());
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return std::exchange(out_, {});
  }

 private:
  void Item(const Graph::Item& item) {
    switch (item.token) {
      case Token::FieldName: Name(item.name); return;
      case Token::Null:
      case Token::False:
      case Token::True: Tag(item.token); return;
      case Token::Char: Tag(item.token); Fixed(item.bits, 2); return;
      case Token::SByte:
      case Token::Byte: Tag(item.token); Fixed(item.bits, 1); return;
      case Token::Int16:
      case Token::Int32:
      case Token::Int64:
      // Without ZigZag a -1 would be seen as a huge unsigned number and take ten bytes; with it
      // the number is 1 and takes one.
      case Token::Enum: Tag(item.token); VarUInt(ZigZag(static_cast<int64_t>(item.bits))); return;
      case Token::UInt16:
      case Token::UInt32:
      case Token::UInt64: Tag(item.token); VarUInt(item.bits); return;
      case Token::Single: Tag(item.token); Fixed(item.bits, 4); return;
      case Token::Double: Tag(item.token); Fixed(item.bits, 8); return;
      case Token::String: {
        // Guards the copy below against reading past the text buffer. The subtraction cannot wrap,
        // since the read position moves only by lengths that passed this test.
        if (item.bits > graph_->texts.size() - textsRead_)
          throw SerializationException("Captured object graph holds fewer texts than its items.");
        const auto* text = reinterpret_cast<const uint8_t*>(graph_->texts.data()) + textsRead_;
        Tag(item.token);
        VarUInt(item.bits);
        out_.insert(out_.end(), text, text + item.bits);
        textsRead_ += item.bits;
        return;
      }
      case Token::Record: Tag(item.token); Name(item.name); VarUInt(item.bits); return;
      // Only the count is written here; the elements follow as items of their own.
      case Token::List:
      case Token::Dictionary: Tag(item.token); VarUInt(item.bits); return;
    }
    throw SerializationException("Captured object graph holds an unknown item.");
  }
  void Tag(Token t) { out_.push_back(static_cast<uint8_t>(t)); }
  // Writes the lowest byte first: 0x1234 in two bytes becomes 34 12. Higher bits beyond the asked
  // bytes are dropped.
  void Fixed(uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }
  // Writes seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes AC
  // 02: the low seven bits are 0x2C, plus 0x80, and the remaining value is 2.
  void VarUInt(uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(v));
  }
  // A name seen before is written as its index in the table of names + 1;
  // a new one as 0, its length and its bytes. The graph numbers its names
  // in the order they first appear, so a number not yet written is the next
  // one to define.
  void Name(uint32_t number) {
    // The first use of a first name Item is written as 00 04 and its four letters, later uses as
    // 01. Adding one keeps 0 free to announce a new name.
    if (number < namesWritten_) {
      VarUInt(uint64_t{number} + 1);
      return;
    }
    if (number != namesWritten_ || number >= graph_->names.size())
      throw SerializationException("Captured object graph names out of order.");
    const std::string& name = graph_->names[number];
    VarUInt(0);
    VarUInt(name.size());
    out_.insert(out_.end(), name.begin(), name.end());
    ++namesWritten_;
  }

  std::vector<uint8_t> out_;
  const Graph* graph_ = nullptr;
  uint32_t namesWritten_ = 0;
  size_t textsRead_ = 0;
};

// --- decoding -------------------------------------------------------------------

struct Integer {
  // Without this flag, -1 and the largest UInt64 would both be 64 set bits and the range checks
  // could not tell them apart.
  bool negative = false;  // `value` holds the two's complement of a negative number
  uint64_t value = 0;
};

// Reads the document from front to back with a single position, building objects as it goes. The
// bytes are not copied and must outlive the decoder. Any failure throws, so a half-filled result
// is dropped rather than returned.
class Decoder {
 public:
  Decoder(ITypeNameConverter& converter, const uint8_t* data, size_t size)
      : converter_(converter), data_(data), end_(size) {}

  DeserializedObject Root(const TypeInfo& expected) {
    DeserializedObject result;
    const Token tag = ReadTag();
    if (expected.IsClass()) {
      // A stored null is a valid document: the result then holds no object and no exception is
      // raised.
      if (tag == Token::Null) {
        Finish();
        return result;
      }
      if (tag != Token::Record)
        throw InvalidCastException("Stored value is not a record and cannot be read as " + KindName(expected) + ".");
      const TypeInfo& stored = ReadRecordType();
      // The document names the type that was saved, and that type is created, not the expected
      // one. A caller asking for a base type thus gets the derived object back, while an unrelated
      // type is refused before anything is created.
      if (!stored.InheritsOrImplements(expected))
        throw InvalidCastException("Unable to cast object of type '" + stored.FullName() + "' to type '" +
                                   expected.FullName() + "'.");
      result.object = Create(stored);
      result.type = &stored;
      Fields(stored, result.object.get(), 1);
    } else {
      result.object = expected.CreateInstance();
      if (!result.object) throw SerializationException("Type " + KindName(expected) + " cannot be created.");
      result.type = &expected;
      Value(expected, result.object.get(), tag, 0);
    }
    Finish();
    return result;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw SerializationException("Binary data is damaged: " + what + " at byte " + std::to_string(pos_) + ".");
  }
  // Cannot wrap, because each read checks the space left before it moves the position.
  size_t Remaining() const { return end_ - pos_; }
  void Finish() {
    if (pos_ != end_) Fail("unexpected bytes after the value");
  }

  uint8_t Byte() {
    if (pos_ >= end_) Fail("unexpected end of data");
    return data_[pos_++];
  }
  uint64_t Fixed(int bytes) {
    if (Remaining() < static_cast<size_t>(bytes)) Fail("unexpected end of data");
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  uint64_t VarUInt() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = Byte();
      // Nine bytes have supplied 63 bits by now, so the tenth may add only the last one. A larger
      // value, or a set continuation bit, would not fit in 64 bits.
      if (shift == 63 && b > 1) Fail("number too large");
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    Fail("number too long");
  }
  // A count of items that each take at least `minBytes` more bytes.
  size_t Count(size_t minBytes) {
    const uint64_t n = VarUInt();
    // Rejects an impossible count before it drives a loop or an allocation. With 10 bytes left and
    // 2 per item, 5 passes and 6 fails. Dividing the remaining size avoids the overflow that
    // multiplying the count could cause.
    if (n > Remaining() / minBytes) Fail("count larger than the data");
    return static_cast<size_t>(n);
  }
  Token ReadTag() {
    const uint8_t b = Byte();
    if (b > static_cast<uint8_t>(Token::Dictionary)) {
      // Steps back so that the reported position is that of the tag itself.
      --pos_;
      Fail("unknown value tag " + std::to_string(b));
    }
    return static_cast<Token>(b);
  }
  std::string Text() {
    const size_t size = Count(1);
    std::string text(reinterpret_cast<const char*>(data_ + pos_), size);
    pos_ += size;
    return text;
  }
  size_t Name() {
    // Mirrors the encoder's numbering: 0 brings a new name, any other number n means entry n - 1.
    // The three tables grow together, so one index serves them all.
    const uint64_t ref = VarUInt();
    if (ref == 0) {
      names_.push_back(Text());
      types_.push_back(nullptr);
      fieldsNamed_.emplace_back();
      return names_.size() - 1;
    }
    if (ref - 1 >= names_.size()) Fail("reference to an unknown name");
    return static_cast<size_t>(ref - 1);
  }
  const TypeInfo& ReadRecordType() {
    const size_t index = Name();
    // Names are resolved only when used as a record type, since most could be field names that no
    // type matches. The answer is kept, so the converter is asked once per name.
    if (!types_[index]) {
      types_[index] = converter_.ConvertToType(names_[index]);
      if (!types_[index]) throw SerializationException("Unable to find type '" + names_[index] + "'.");
    }
    return *types_[index];
  }
  std::shared_ptr<void> Create(const TypeInfo& type) {
    std::shared_ptr<void> made = type.CreateInstance();
    if (!made) throw SerializationException("Type '" + type.FullName() + "' cannot be created.");
    return made;
  }
  static void CheckDepth(int depth) {
    if (depth > BinaryObjectSerializer::MaxDepth) throw SerializationException("Binary data is nested too deeply.");
  }

  void Mismatch(const TypeInfo& type, Token tag) {
    --pos_;  // point at the value
    Fail("a stored value of tag " + std::to_string(static_cast<int>(tag)) + " does not fit " + KindName(type));
  }

  // Reads by the stored tag, not by the target type, so an integer field may change its width or
  // sign between saving and loading as long as the number fits. Callers test IsIntegerTag first;
  // the default branch only completes the switch.
  Integer ReadInteger(Token tag) {
    switch (tag) {
      case Token::SByte: return Signed(static_cast<int8_t>(Fixed(1)));
      case Token::Byte: return {false, Fixed(1)};
      case Token::Char: return {false, Fixed(2)};
      case Token::Int16:
      case Token::Int32:
      case Token::Int64:
      case Token::Enum: return Signed(UnZigZag(VarUInt()));
      case Token::UInt16:
      case Token::UInt32:
      case Token::UInt64: return {false, VarUInt()};
      default: return {};
    }
  }
  static Integer Signed(int64_t v) { return {v < 0, static_cast<uint64_t>(v)}; }
  static bool IsIntegerTag(Token tag) {
    return tag == Token::SByte || tag == Token::Byte || tag == Token::Char || tag == Token::Int16 ||
           tag == Token::UInt16 || tag == Token::Int32 || tag == Token::UInt32 || tag == Token::Int64 ||
           tag == Token::UInt64 || tag == Token::Enum;
  }
  // The stored number must fit the target's range exactly.
  template <class T>
  void StoreInteger(void* target, const Integer& n) {
    if constexpr (std::is_signed_v<T>) {
      const int64_t v = static_cast<int64_t>(n.value);
      // A non-negative number is compared unsigned, because one above the Int64 maximum would turn
      // negative when cast. For an SByte target 127 passes and 128 fails here; -128 passes and
      // -129 fails below.
      if (!n.negative && n.value > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail("number out of range");
      if (n.negative && v < static_cast<int64_t>(std::numeric_limits<T>::min())) Fail("number out of range");
      *static_cast<T*>(target) = static_cast<T>(v);
    } else {
      if (n.negative || n.value > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail("number out of range");
      *static_cast<T*>(target) = static_cast<T>(n.value);
    }
  }
  void StoreEnum(const TypeInfo& type, void* target, const Integer& n) {
    // The range comes from the enum's size at run time: a signed one-byte enum accepts -128 to
    // 127, an unsigned one 0 to 255. Eight-byte enums are handled apart, since shifting by 64 is
    // undefined. Only the range is checked, not whether an enumerator has the number.
    const size_t bits = type.Size() * 8;
    const int64_t v = static_cast<int64_t>(n.value);
    if (type.IsSignedEnum()) {
      if (bits < 64) {
        const int64_t max = (int64_t{1} << (bits - 1)) - 1;
        if ((!n.negative && n.value > static_cast<uint64_t>(max)) || (n.negative && v < -max - 1))
          Fail("number out of range");
      } else if (!n.negative && n.value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        Fail("number out of range");
      }
    } else if (n.negative || (bits < 64 && n.value >= (uint64_t{1} << bits))) {
      Fail("number out of range");
    }
    type.Enum()->set(target, v);
  }

  // Fills an existing object of the given type. The caller has already read the tag and the
  // position stands just behind it, which lets pointers and nullables look at the tag first and
  // then pass it on.
  void Value(const TypeInfo& type, void* target, Token tag, int depth) {
    CheckDepth(depth);
    switch (type.Kind()) {
      case TypeKind::Bool:
        if (tag != Token::False && tag != Token::True) Mismatch(type, tag);
        *static_cast<bool*>(target) = tag == Token::True;
        return;
      case TypeKind::Char:
      case TypeKind::SByte:
      case TypeKind::Byte:
      case TypeKind::Int16:
      case TypeKind::UInt16:
      case TypeKind::Int32:
      case TypeKind::UInt32:
      case TypeKind::Int64:
      case TypeKind::UInt64:
      case TypeKind::Enum: {
        if (!IsIntegerTag(tag)) Mismatch(type, tag);
        const Integer n = ReadInteger(tag);
        switch (type.Kind()) {
          case TypeKind::Char: StoreInteger<char16_t>(target, n); return;
          case TypeKind::SByte: StoreInteger<int8_t>(target, n); return;
          case TypeKind::Byte: StoreInteger<uint8_t>(target, n); return;
          case TypeKind::Int16: StoreInteger<int16_t>(target, n); return;
          case TypeKind::UInt16: StoreInteger<uint16_t>(target, n); return;
          case TypeKind::Int32: StoreInteger<int32_t>(target, n); return;
          case TypeKind::UInt32: StoreInteger<uint32_t>(target, n); return;
          case TypeKind::Int64: StoreInteger<int64_t>(target, n); return;
          case TypeKind::UInt64: StoreInteger<uint64_t>(target, n); return;
          default: StoreEnum(type, target, n); return;
        }
      }
      case TypeKind::Single:
        if (tag != Token::Single) Mismatch(type, tag);
        *static_cast<float*>(target) = std::bit_cast<float>(static_cast<uint32_t>(Fixed(4)));
        return;
      case TypeKind::Double:
        // A stored Single widens to a Double without loss, so a field may grow from one to the
        // other. The opposite way is refused above, as it could lose digits.
        if (tag == Token::Single) {
          *static_cast<double*>(target) = std::bit_cast<float>(static_cast<uint32_t>(Fixed(4)));
          return;
        }
        if (tag != Token::Double) Mismatch(type, tag);
        *static_cast<double*>(target) = std::bit_cast<double>(Fixed(8));
        return;
      case TypeKind::String: {
        if (tag != Token::String) Mismatch(type, tag);
        const size_t size = Count(1);
        static_cast<std::string*>(target)->assign(reinterpret_cast<const char*>(data_ + pos_), size);
        pos_ += size;
        return;
      }
      case TypeKind::Class: {
        if (tag != Token::Record) Mismatch(type, tag);
        const TypeInfo& stored = ReadRecordType();
        // The field holds its record in place, so only exactly its own type fits; a derived record
        // would need other storage. Types are compared by address, one TypeInfo standing for one
        // type.
        if (&stored != &type)
          throw InvalidCastException("Stored record of type '" + stored.FullName() + "' does not fit a field of type '" +
                                     type.FullName() + "'.");
        Fields(type, target, depth + 1);
        return;
      }
      case TypeKind::List:
      case TypeKind::Array: {
        if (tag != Token::List) Mismatch(type, tag);
        const ListOps& ops = *type.List();
        // Each element needs at least its tag byte.
        const size_t count = Count(1);
        ops.clear(target);
        // Fewer elements than the array holds are accepted; those past the count keep what clear
        // left in them.
        if (ops.fixedSize && count > type.FixedLength()) Fail("more elements than the array holds");
        for (size_t i = 0; i < count; ++i) {
          // Each element is filled before the next one is appended, so its address need not
          // survive later growth of the list.
          void* element = ops.fixedSize ? ops.at(target, i) : ops.append(target);
          Value(*type.ElementType(), element, ReadTag(), depth + 1);
        }
        return;
      }
      case TypeKind::Dictionary: {
        if (tag != Token::Dictionary) Mismatch(type, tag);
        const DictionaryOps& ops = *type.Dictionary();
        // An entry takes at least two bytes, the tag of its key and the tag of its value.
        const size_t count = Count(2);
        ops.clear(target);
        // A text or number key is read over the last one; other keys are
        // made fresh, since reading fills them only in part.
        const TypeInfo& keyType = *type.KeyType();
        const bool reused = keyType.Kind() == TypeKind::String || keyType.IsPrimitive() || keyType.IsEnum();
        std::shared_ptr<void> key = reused ? Create(keyType) : nullptr;
        for (size_t i = 0; i < count; ++i) {
          if (!reused) key = Create(keyType);
          Value(keyType, key.get(), ReadTag(), depth + 1);
          // The key must be complete before it is added, since the dictionary places the entry by
          // it. The value is then read straight into the new slot.
          void* slot = ops.tryAdd(target, key.get());
          if (!slot) Fail("a dictionary key appears twice");
          Value(*type.ElementType(), slot, ReadTag(), depth + 1);
        }
        return;
      }
      case TypeKind::Pointer: {
        const PointerOps& ops = *type.Pointer();
        if (tag == Token::Null) {
          ops.reset(target);
          return;
        }
        const TypeInfo& element = *type.ElementType();
        // For a pointer to a class the stored type decides what is created, which is how a base or
        // interface pointer regains its derived object.
        if (tag == Token::Record && element.IsClass()) {
          const TypeInfo& stored = ReadRecordType();
          if (!stored.InheritsOrImplements(element))
            throw InvalidCastException("Unable to cast object of type '" + stored.FullName() + "' to type '" +
                                       element.FullName() + "'.");
          std::shared_ptr<void> made = Create(stored);
          // The object is filled before the pointer receives it, so a failure while reading leaves
          // the target as it was.
          Fields(stored, made.get(), depth + 1);
          if (!ops.set(target, std::move(made), stored))
            throw InvalidCastException("Object of type '" + stored.FullName() + "' cannot be held as '" +
                                       element.FullName() + "'.");
          return;
        }
        // Anything but a record or null cannot become a class object.
        if (element.IsClass()) Mismatch(type, tag);
        std::shared_ptr<void> made = Create(element);
        Value(element, made.get(), tag, depth + 1);
        if (!ops.set(target, std::move(made), element)) Mismatch(type, tag);
        return;
      }
      case TypeKind::Nullable: {
        if (tag == Token::Null) {
          type.Nullable()->reset(target);
          return;
        }
        Value(*type.ElementType(), type.Nullable()->emplace(target), tag, depth);
        return;
      }
      case TypeKind::Unknown: break;
    }
    throw SerializationException("Type " + KindName(type) + " cannot be deserialized.");
  }

  // Matches fields by name, so their stored order does not matter. A field absent from the data is
  // not touched and keeps the value its object was created with.
  void Fields(const TypeInfo& type, void* object, int depth) {
    CheckDepth(depth);
    // A field takes at least two bytes, its name reference and the tag of its value.
    const size_t count = Count(2);
    for (size_t i = 0; i < count; ++i) {
      const size_t nameIndex = Name();
      const FieldInfo* field = FieldNamed(type, nameIndex);
      // Read even for an unknown field, because Skip needs the tag to know how far to go.
      const Token tag = ReadTag();
      if (!field) {
        // A field the type no longer has: its value is read past.
        Skip(tag, depth + 1);
        continue;
      }
      void* owner = type.Upcast(object, field->DeclaringType());
      if (!owner) throw SerializationException("Field '" + field->Name() + "' of '" + type.FullName() + "' is unreachable.");
      const TypeInfo& fieldType = field->FieldType();
      if (field->HasAddress()) {
        Value(fieldType, field->Address(owner), tag, depth + 1);
        continue;
      }
      const std::shared_ptr<void> value = Create(fieldType);
      // A field without an address is read in full into a temporary and handed over through
      // SetValue, the counterpart of the copy made during capture.
      Value(fieldType, value.get(), tag, depth + 1);
      field->SetValue(owner, value.get());
    }
  }

  // The field a name of the table stands for in a type. A name is mostly
  // a field of one type (a list of records names each field once), so each
  // name keeps the type it was last looked up in and the answer.
  const FieldInfo* FieldNamed(const TypeInfo& type, size_t nameIndex) {
    FieldOfName& memo = fieldsNamed_[nameIndex];
    // A failed lookup is remembered as well, so a removed field in a long list of records is
    // searched for once, not for each record.
    if (memo.type != &type) {
      memo.type = &type;
      memo.field = fields_.Find(type, names_[nameIndex]);
    }
    return memo.field;
  }

  // Values carry no total length, so passing over one means walking it. Each case must consume
  // exactly the bytes the encoder writes for its tag, or every later read starts at the wrong
  // place.
  void Skip(Token tag, int depth) {
    CheckDepth(depth);
    switch (tag) {
      case Token::Null:
      case Token::False:
      case Token::True: return;
      case Token::Char: Fixed(2); return;
      case Token::SByte:
      case Token::Byte: Fixed(1); return;
      case Token::Single: Fixed(4); return;
      case Token::Double: Fixed(8); return;
      case Token::Int16:
      case Token::UInt16:
      case Token::Int32:
      case Token::UInt32:
      case Token::Int64:
      case Token::UInt64:
      case Token::Enum: VarUInt(); return;
      case Token::String: Text(); return;
      case Token::Record: {
        // The name has to be registered even though the record is dropped, because later records
        // may refer to it by number. Its type is not looked up, so a record whose type no longer
        // exists can still be skipped.
        Name();
        const size_t count = Count(2);
        for (size_t i = 0; i < count; ++i) {
          Name();
          Skip(ReadTag(), depth + 1);
        }
        return;
      }
      case Token::List: {
        const size_t count = Count(1);
        for (size_t i = 0; i < count; ++i) Skip(ReadTag(), depth + 1);
        return;
      }
      case Token::Dictionary: {
        const size_t count = Count(2);
        // Keys and values alternate, two per entry. Doubling cannot overflow, since the count was
        // limited to half the bytes left.
        for (size_t i = 0; i < 2 * count; ++i) Skip(ReadTag(), depth + 1);
        return;
      }
      case Token::FieldName: break;
    }
    Fail("unknown value tag");
  }

  ITypeNameConverter& converter_;
  const uint8_t* data_;
  size_t pos_ = HeaderSize;
  size_t end_;
  struct FieldOfName {
    const TypeInfo* type = nullptr;
    const FieldInfo* field = nullptr;
  };
  std::vector<std::string> names_;
  std::vector<const TypeInfo*> types_;
  std::vector<FieldOfName> fieldsNamed_;  // beside names_
  FieldCache fields_;
};

}  // namespace

BinaryObjectSerializer::BinaryObjectSerializer(std::shared_ptr<ITypeNameConverter> converter)
    : converter_(std::move(converter)) {
  if (!converter_) throw ArgumentNullException("converter");
}

// The graph holds copies of all numbers, texts and names, so the value may change or go away once
// this returns.
BinaryObjectSerializer::ObjectGraph BinaryObjectSerializer::Capture(const TypeInfo& type, const void* value) const {
  ObjectGraph graph;
  // The limit travels with the graph, since Encode uses nothing of the serializer itself.
  graph.maxDocumentSize = maxDocumentSize_;
  if (!value) throw ArgumentNullException("input");
  Capturer(*converter_, graph).Value(type, value, 0);
  return graph;
}

std::vector<uint8_t> BinaryObjectSerializer::Encode(const ObjectGraph& graph) {
  // Any captured value adds at least one item, a null included, so an empty graph was never
  // filled.
  if (graph.items.empty()) throw SerializationException("Nothing was captured to encode.");
  return Encoder().Run(graph);
}

DeserializedObject BinaryObjectSerializer::Deserialize(const TypeInfo& expectedType, ::Engine::ByteView bytes) const {
  const size_t size = bytes.size();
  // The smallest document is a lone tag: 6 header bytes, 1 tag and 4 checksum bytes make 11.
  // Testing this first makes the fixed offsets below readable.
  if (size < HeaderSize + 1 + TrailerSize) throw SerializationException("Binary data is too short to hold a value.");
  const uint8_t* data = bytes.data();
  if (std::memcmp(data, Magic, sizeof Magic) != 0)
    throw SerializationException("Binary data has an unknown header: it was not written by this serializer.");
  if (data[4] != FormatVersion)
    throw SerializationException("Binary data has format version " + std::to_string(data[4]) + "; version " +
                                 std::to_string(FormatVersion) + " is supported.");
  if (data[5] != 0) throw SerializationException("Binary data has unknown format flags.");
  uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(data[size - TrailerSize + i]) << (8 * i);
  // Compared before decoding, so damaged bytes are reported here and no object is created from
  // them.
  if (Crc32(data, size - TrailerSize) != stored)
    throw SerializationException("Binary data is damaged: its checksum does not match.");
  // The size passed leaves out the checksum, so the decoder's end is the end of the value and
  // leftover bytes are noticed.
  return Decoder(*converter_, data, size - TrailerSize).Root(expectedType);
}

}  // namespace Orvandel::Serialization
