/*
 * Supplies sample types and registers them by name, which is how the serializer finds their
 * fields. Tests fill a Record, store it and compare what comes back, while the smaller types serve
 * as nested values, map entries, references or roots of their own. Registration must run before
 * these types are serialized, and the strings given there are the names that stored data is
 * matched by, so changing one changes the stored form.
 */
#pragma once
// Records registered for the binary serializer's tests: every value kind the
// data containers store, a polymorphic reference, an accessor field and a
// self-referencing node.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace BinaryTests {

enum class Color : int32_t { Red = 1, Blue = 2 };
// The one-byte underlying type sets the range: 255 still fits, and a stored 256 must be refused on
// reading.
enum class Tiny : uint8_t { Zero = 0, Max = 255 };

struct Inner {
  int32_t a = 0;
  std::string s;
  // Lets a test compare whole vectors and maps of Inner with a single EXPECT_EQ.
  bool operator==(const Inner&) const = default;
};

class IShape {
 public:
  // A virtual member makes the class polymorphic, which dynamic_cast and typeid need to tell a
  // Circle from a Square behind a base pointer.
  virtual ~IShape() = default;
};
class Circle : public IShape {
 public:
  float radius = 0;
};
class Square : public IShape {
 public:
  int32_t side = 0;
};

struct Record {
  int32_t i = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  int8_t i8 = 0;
  int16_t i16 = 0;
  char16_t ch = 0;
  Color color = Color::Red;
  Tiny tiny = Tiny::Zero;
  std::vector<int32_t> list;
  std::vector<std::string> texts;
  std::map<std::string, int64_t> dict;
  std::map<int32_t, Inner> byNumber;
  Inner inner;
  std::vector<Inner> inners;
  // The braces zero the elements; without them a default-initialized Record would hold
  // indeterminate numbers here.
  std::array<int16_t, 3> fixed{};
  std::optional<int32_t> maybe;
  std::shared_ptr<IShape> shape;
  std::vector<std::shared_ptr<IShape>> shapes;
  std::string note;     // private and unmarked: never stored
  int32_t hidden = 0;   // private, marked as a serialized field
  int32_t skipped = 0;  // public, marked non-serialized
};

// A value reached only through accessor functions, as a property handle's.
class Holder {
 public:
  const std::string& Value() const { return value_; }
  void SetValue(std::string v) { value_ = std::move(v); }

 private:
  std::string value_;
};

struct Node {
  int32_t id = 0;
  // Shared ownership lets a chain loop back on itself, as the cycle tests need. Such a loop has to
  // be cut by hand before its nodes can be freed.
  std::shared_ptr<Node> next;
};

// The fixture calls this before each test, so the same types are registered repeatedly in one
// process.
inline void RegisterBinaryTestTypes() {
  using Orvandel::FieldFlags;
  using Orvandel::TypeRegistry;
  TypeRegistry::Register<Color>("BinaryTests.Color").Value("Red", Color::Red).Value("Blue", Color::Blue);
  TypeRegistry::Register<Tiny>("BinaryTests.Tiny").Value("Zero", Tiny::Zero).Value("Max", Tiny::Max);
  TypeRegistry::Register<Inner>("BinaryTests.Inner").Field("a", &Inner::a).Field("s", &Inner::s);
  TypeRegistry::Register<IShape>("BinaryTests.IShape").Interface();
  TypeRegistry::Register<Circle>("BinaryTests.Circle").Implements<IShape>().Field("radius", &Circle::radius);
  TypeRegistry::Register<Square>("BinaryTests.Square").Implements<IShape>().Field("side", &Square::side);
  // Flags and not C++ access decide what is stored, as the members are all public here: NonPublic
  // alone leaves note out, and adding SerializeField brings hidden back in.
  TypeRegistry::Register<Record>("BinaryTests.Record")
      .Field("i", &Record::i)
      .Field("l", &Record::l)
      .Field("f", &Record::f)
      .Field("d", &Record::d)
      .Field("b", &Record::b)
      .Field("s", &Record::s)
      .Field("u8", &Record::u8)
      .Field("u16", &Record::u16)
      .Field("u32", &Record::u32)
      .Field("u64", &Record::u64)
      .Field("i8", &Record::i8)
      .Field("i16", &Record::i16)
      .Field("ch", &Record::ch)
      .Field("color", &Record::color)
      .Field("tiny", &Record::tiny)
      .Field("list", &Record::list)
      .Field("texts", &Record::texts)
      .Field("dict", &Record::dict)
      .Field("byNumber", &Record::byNumber)
      .Field("inner", &Record::inner)
      .Field("inners", &Record::inners)
      .Field("fixed", &Record::fixed)
      .Field("maybe", &Record::maybe)
      .Field("shape", &Record::shape)
      .Field("shapes", &Record::shapes)
      .Field("note", &Record::note, FieldFlags::NonPublic)
      .Field("hidden", &Record::hidden, FieldFlags::NonPublic | FieldFlags::SerializeField)
      .Field("skipped", &Record::skipped, FieldFlags::NonSerialized);
  // Uses a getter and a setter because value_ is private and can't be named by a member pointer
  // here. The text is stored under "storedValue", a name that no member has.
  TypeRegistry::Register<Holder>("BinaryTests.Holder")
      .Property<std::string>(
          "storedValue", [](const Holder& h) { return h.Value(); }, [](Holder& h, std::string v) { h.SetValue(v); },
          FieldFlags::NonPublic | FieldFlags::SerializeField);
  TypeRegistry::Register<Node>("BinaryTests.Node").Field("id", &Node::id).Field("next", &Node::next);
}

}  // namespace BinaryTests
