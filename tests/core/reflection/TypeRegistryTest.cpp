/*
 * Exercises the type registry through a small family of fixture types: an enum, an interface with
 * an abstract base and two concrete shapes, a value type, and a record whose fields span many
 * kinds. The fixture describes them again before each test, so a test may overwrite or wipe
 * registrations without upsetting the next one. Tests look types up by name or by C++ type, then
 * go through the returned descriptors to real objects by untyped pointers and compare the outcome
 * with the members themselves. The registry is state shared by the whole process, which is why
 * lookups are often compared by address.
 */
#include "core/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "framework/FrameworkTypes.h"

namespace Orvandel {
namespace {

// The gaps leave numbers that belong to no member, such as 3, so a failed lookup by value can be
// tested.
enum class Rarity { Common = 0, Rare = 2, Epic = 5 };

class IShape {
 public:
  virtual ~IShape() = default;
  virtual double Area() const = 0;
};

// Leaves Area unimplemented, so it is abstract in C++ as well as by its registration. The fields
// here serve to test inherited access, since both concrete shapes get label and sides from this
// class.
class ShapeBase : public IShape {
 public:
  std::string label = "base";
  int32_t sides = 0;
};

class Square : public ShapeBase {
 public:
  double Area() const override { return side * side; }
  // The default gives a new square an area of 1 * 1 = 1.0, which the creation test reads back
  // through IShape.
  double side = 1;
};

// A second base placed first, so the shape subobject is not at offset 0.
struct Padding {
  // The virtual destructor matters to the layout: under the common Itanium ABI a base without
  // virtual functions would give way, and the polymorphic ShapeBase would take offset 0 instead.
  virtual ~Padding() = default;
  int64_t pad[3] = {1, 2, 3};
};
class PaddedCircle : public Padding, public ShapeBase {
 public:
  double Area() const override { return 3.0 * radius * radius; }
  double radius = 2;
};

struct Inner {
  int32_t x = 0;
};

// Between them the fields cover a number, string, enum, list, dictionary, pointer, nullable and
// fixed array, so one record reaches the operations of each of these kinds.
struct Record {
  int32_t count = 0;
  std::string name;
  Rarity rarity = Rarity::Common;
  std::vector<Inner> inners;
  std::map<std::string, double> weights;
  std::shared_ptr<IShape> shape;
  std::optional<int64_t> maybe;
  std::array<float, 2> pair{};
  int32_t hidden = 0;

  // Has no storage of its own, so it is registered as a property with a getter and a setter
  // instead of a member pointer.
  int32_t Doubled() const { return count * 2; }
};

// Registering a type again replaces its earlier description, so repeated calls leave one set of
// fields per type instead of piling them up.
void RegisterTestTypes() {
  TypeRegistry::Register<Rarity>("Tests.Registry.Rarity")
      .Value("Common", Rarity::Common)
      .Value("Rare", Rarity::Rare)
      .Value("Epic", Rarity::Epic);
  TypeRegistry::Register<IShape>("Tests.Registry.IShape").Interface();
  // This link is what lets the concrete shapes count as IShape: they name only ShapeBase as their
  // base, and the interface is reached through it.
  TypeRegistry::Register<ShapeBase>("Tests.Registry.ShapeBase")
      .Abstract()
      .Implements<IShape>()
      .Field("label", &ShapeBase::label)
      .Field("sides", &ShapeBase::sides);
  // The module shows up only in the qualified name, after the full name and a comma. The former
  // name is kept apart from the current names, so a plain Find does not see it.
  TypeRegistry::Register<Square>("Tests.Registry.Square")
      .Module("Tests.Module")
      .FormerlyKnownAs("Registry.OldSquare")
      .Base<ShapeBase>()
      .Field("side", &Square::side);
  TypeRegistry::Register<Padding>("Tests.Registry.Padding");
  // Padding is registered as a type but not declared as a base here, so inherited fields are
  // looked up in ShapeBase alone, whose subobject does not start where the circle does.
  TypeRegistry::Register<PaddedCircle>("Tests.Registry.PaddedCircle")
      .Base<ShapeBase>()
      .Field("radius", &PaddedCircle::radius);
  // The flag, not the struct keyword, makes Inner a value type: Record is a struct too and reports
  // false.
  TypeRegistry::Register<Inner>("Tests.Registry.Inner").Flags(TypeFlags::ValueType).Field("x", &Inner::x);
  // Fields are listed later in the order of these calls. The setter of doubled divides whole
  // numbers, so writing 10 stores 5 in count, while writing 7 would store 3 and read back as 6.
  TypeRegistry::Register<Record>("Tests.Registry.Record")
      .Field("count", &Record::count)
      .Field("name", &Record::name, FieldFlags::None, "n")
      .Field("rarity", &Record::rarity, FieldFlags::SerializeToJsonAsString)
      .Field("inners", &Record::inners)
      .Field("weights", &Record::weights)
      .Field("shape", &Record::shape, FieldFlags::EncodeInstanceTypeToJson)
      .Field("maybe", &Record::maybe)
      .Field("pair", &Record::pair)
      .Field("hidden", &Record::hidden, FieldFlags::NonPublic)
      .Property<int32_t>("doubled", [](const Record& r) { return r.Doubled(); },
                         [](Record& r, int32_t v) { r.count = v / 2; });
}

class TypeRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTypes(); }
};

TEST_F(TypeRegistryTest, FindsByFullNameCppTypeAndFormerName) {
  const TypeInfo* square = TypeRegistry::Find("Tests.Registry.Square");
  ASSERT_NE(square, nullptr);
  // Addresses are compared, not contents: the name, the C++ type and Of must lead to one and the
  // same descriptor object.
  EXPECT_EQ(square, &TypeRegistry::Of<Square>());
  EXPECT_EQ(TypeRegistry::Find(std::type_index(typeid(Square))), square);
  EXPECT_EQ(square->Name(), "Square");
  EXPECT_EQ(square->Namespace(), "Tests.Registry");
  EXPECT_EQ(square->QualifiedName(), "Tests.Registry.Square, Tests.Module");
  EXPECT_EQ(TypeRegistry::CurrentNameForFormerName("Registry.OldSquare"), "Tests.Registry.Square");
  ASSERT_NE(square->GetDeclaration<FormerlyKnownAsAttribute>(), nullptr);
  EXPECT_EQ(square->GetDeclaration<FormerlyKnownAsAttribute>()->PreviousName, "Registry.OldSquare");
  EXPECT_EQ(TypeRegistry::Find("Registry.OldSquare"), nullptr) << "former names resolve only on request";
  EXPECT_EQ(TypeRegistry::Find("Tests.Registry.Nothing"), nullptr);
  EXPECT_EQ(TypeRegistry::Find(""), nullptr);
}

TEST_F(TypeRegistryTest, ReRegistrationReplacesTheDescription) {
  // A type has one current name, so registering Inner under a second name must make the first one
  // unfindable. Both fields point at the same member, which is enough to tell the new description
  // from the old one with its single field.
  TypeRegistry::Register<Inner>("Tests.Registry.Inner2").Field("x", &Inner::x).Field("x2", &Inner::x);
  EXPECT_EQ(TypeRegistry::Find("Tests.Registry.Inner"), nullptr);
  EXPECT_EQ(TypeRegistry::Of<Inner>().Fields().size(), 2u);
  RegisterTestTypes();
  EXPECT_EQ(TypeRegistry::Find("Tests.Registry.Inner"), &TypeRegistry::Of<Inner>());
  EXPECT_EQ(TypeRegistry::Of<Inner>().Fields().size(), 1u);
  auto all = TypeRegistry::AllTypes();
  // By now Inner has been registered at least three times, in SetUp, under the second name and
  // once more above, yet its descriptor must be listed once.
  EXPECT_EQ(std::count(all.begin(), all.end(), &TypeRegistry::Of<Inner>()), 1);
}

// A program starts with nothing registered, and the run-wide reset puts it
// back there: a core started after a boot's end (on the shipped configuration,
// which starts whatever services it finds) finds none, and the registration
// functions register again rather than believing they already did.
TEST_F(TypeRegistryTest, TheRunWideResetTakesEveryRegistrationBackAndRegistrationsCountAgainAfterIt) {
  RegisterFrameworkTypes();
  const TypeInfo* service = TypeRegistry::Find("Orvandel.Localization.LocalizationService");
  ASSERT_NE(service, nullptr);
  // The later check asks only that the number differs, not that it grows, so users of the
  // generation should compare for inequality.
  const uint64_t before = TypeRegistry::Generation();

  ::Engine::RunWideState::Reset();
  EXPECT_TRUE(TypeRegistry::AllTypes().empty());
  for (const char* name : {"Orvandel.Localization.LocalizationService", "Orvandel.FilteredLogger.EngineConsoleOutput",
                           "Tests.Registry.Square"})
    EXPECT_EQ(TypeRegistry::Find(name), nullptr) << name;
  // The pointer taken before the reset is still read here: a descriptor outlives its registration
  // and loses only its registered state and description. Registering again must bring the name
  // back to this same address, so pointers kept elsewhere stay meaningful.
  EXPECT_FALSE(service->IsRegistered());
  EXPECT_TRUE(TypeRegistry::Of<Square>().Fields().empty()) << "its description went with it";
  EXPECT_EQ(TypeRegistry::Of<Square>().BaseType(), nullptr);
  EXPECT_EQ(TypeRegistry::CurrentNameForFormerName("Registry.OldSquare"), "");
  EXPECT_NE(TypeRegistry::Generation(), before) << "whatever was worked out from the registry is worked out again";
  EXPECT_EQ(TypeRegistry::Find(std::type_index(typeid(Square))), &TypeRegistry::Of<Square>())
      << "the C++ type's own descriptor stays";

  RegisterFrameworkTypes();
  EXPECT_EQ(TypeRegistry::Find("Orvandel.Localization.LocalizationService"), service);
  EXPECT_NE(TypeRegistry::Find("Orvandel.FilteredLogger.EngineConsoleOutput"), nullptr);
  RegisterTestTypes();
  EXPECT_EQ(TypeRegistry::Find("Tests.Registry.Square"), &TypeRegistry::Of<Square>());
  EXPECT_EQ(TypeRegistry::Of<Square>().Fields().size(), 1u);
}

TEST_F(TypeRegistryTest, KindsOfBuiltInAndContainerTypes) {
  struct Case {
    const TypeInfo& type;
    TypeKind kind;
    std::string name;
  };
  // A container's name is composed from its element names, and the number after the backtick
  // counts the type arguments: a map from string to double gives Dictionary`2 with two bracketed
  // names. An array drops its length, and a shared_ptr carries the name of its target, so only the
  // kind tells the pointer from the interface.
  const Case cases[] = {
      {TypeRegistry::Of<bool>(), TypeKind::Bool, "System.Boolean"},
      {TypeRegistry::Of<char16_t>(), TypeKind::Char, "System.Char"},
      {TypeRegistry::Of<uint8_t>(), TypeKind::Byte, "System.Byte"},
      {TypeRegistry::Of<int32_t>(), TypeKind::Int32, "System.Int32"},
      {TypeRegistry::Of<uint64_t>(), TypeKind::UInt64, "System.UInt64"},
      {TypeRegistry::Of<float>(), TypeKind::Single, "System.Single"},
      {TypeRegistry::Of<double>(), TypeKind::Double, "System.Double"},
      {TypeRegistry::Of<std::string>(), TypeKind::String, "System.String"},
      {TypeRegistry::Of<Rarity>(), TypeKind::Enum, "Tests.Registry.Rarity"},
      {TypeRegistry::Of<std::vector<int32_t>>(), TypeKind::List, "System.Collections.Generic.List`1[[System.Int32]]"},
      {TypeRegistry::Of<std::array<float, 2>>(), TypeKind::Array, "System.Single[]"},
      {TypeRegistry::Of<std::map<std::string, double>>(), TypeKind::Dictionary,
       "System.Collections.Generic.Dictionary`2[[System.String],[System.Double]]"},
      {TypeRegistry::Of<std::optional<int64_t>>(), TypeKind::Nullable, "System.Nullable`1[[System.Int64]]"},
      {TypeRegistry::Of<std::shared_ptr<IShape>>(), TypeKind::Pointer, "Tests.Registry.IShape"},
      {TypeRegistry::Of<Record>(), TypeKind::Class, "Tests.Registry.Record"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type.Kind(), c.kind) << c.name;
    EXPECT_EQ(c.type.FullName(), c.name);
  }
  // No registration in this fixture names std::vector<int32_t>; Of has been asked for it in the
  // table above, and its composed name can be looked up like a registered one.
  EXPECT_EQ(TypeRegistry::Find("System.Collections.Generic.List`1[[System.Int32]]"),
            &TypeRegistry::Of<std::vector<int32_t>>());
  EXPECT_EQ(TypeRegistry::Find("System.Int32"), &TypeRegistry::Of<int32_t>());
  EXPECT_TRUE(TypeRegistry::Of<int32_t>().IsPrimitive());
  EXPECT_FALSE(TypeRegistry::Of<std::string>().IsPrimitive());
  EXPECT_TRUE(TypeRegistry::Of<Inner>().IsValueType());
  EXPECT_FALSE(TypeRegistry::Of<Record>().IsValueType());
  EXPECT_TRUE(TypeRegistry::Of<IShape>().IsInterface());
  EXPECT_TRUE(TypeRegistry::Of<ShapeBase>().IsAbstract());
  EXPECT_FALSE(TypeRegistry::Of<Square>().IsAbstract());
}

TEST_F(TypeRegistryTest, FieldsInDeclaredOrderWithFlagsAndAliases) {
  const TypeInfo& record = TypeRegistry::Of<Record>();
  std::vector<std::string> names;
  // The property takes its place among the plain fields: doubled comes last because it was
  // registered last, not because it is a property. Non-public fields are listed as well, so a
  // caller that wants public ones must filter.
  for (const auto* f : record.AllFields()) names.push_back(f->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"count", "name", "rarity", "inners", "weights", "shape", "maybe",
                                             "pair", "hidden", "doubled"}));
  const FieldInfo* name = record.FindField("name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Alias(), "n");
  // The alias alone brings this flag, as the registration passed FieldFlags::None along with it.
  EXPECT_TRUE(name->Has(FieldFlags::SerializeToJsonAs));
  EXPECT_TRUE(record.FindField("rarity")->Has(FieldFlags::SerializeToJsonAsString));
  EXPECT_FALSE(record.FindField("hidden")->IsPublic());
  // The field type is the descriptor of the pointer, not that of IShape, although both report the
  // same full name.
  EXPECT_EQ(&record.FindField("shape")->FieldType(), &TypeRegistry::Of<std::shared_ptr<IShape>>());
  EXPECT_EQ(&record.FindField("count")->DeclaringType(), &record);
}

TEST_F(TypeRegistryTest, DerivedFieldsComeBeforeInheritedOnes) {
  std::vector<std::string> names;
  for (const auto* f : TypeRegistry::Of<Square>().AllFields()) names.push_back(f->Name());
  // The type's own field comes first, then those of its base in their declared order. Code that
  // depends on the order of AllFields sees side before label.
  EXPECT_EQ(names, (std::vector<std::string>{"side", "label", "sides"}));
}

TEST_F(TypeRegistryTest, FieldAccessReadsAndWritesTheMembers) {
  const TypeInfo& type = TypeRegistry::Of<Record>();
  // Address takes the owning object and returns an untyped pointer to the member, so the casts
  // below must name the member's exact type.
  Record r;
  *static_cast<int32_t*>(type.FindField("count")->Address(&r)) = 21;
  *static_cast<std::string*>(type.FindField("name")->Address(&r)) = "abc";
  EXPECT_EQ(r.count, 21);
  EXPECT_EQ(r.name, "abc");

  const FieldInfo* doubled = type.FindField("doubled");
  // Without storage there is nothing to point at, so a caller must ask this before using Address
  // and otherwise go through GetValue and SetValue. With count at 21 the getter yields 42; writing
  // 10 leaves count at 5.
  EXPECT_FALSE(doubled->HasAddress());
  int32_t value = 0;
  doubled->GetValue(&r, &value);
  EXPECT_EQ(value, 42);
  int32_t set = 10;
  doubled->SetValue(&r, &set);
  EXPECT_EQ(r.count, 5);

  std::string text = "copied";
  // SetValue works for a plain field as well, so one path can write both fields and properties.
  type.FindField("name")->SetValue(&r, &text);
  EXPECT_EQ(r.name, "copied");
}

TEST_F(TypeRegistryTest, EnumMembersByNameAndValue) {
  const TypeInfo& type = TypeRegistry::Of<Rarity>();
  ASSERT_EQ(type.EnumMembers().size(), 3u);
  // The number is matched against values, not positions: 2 is Rare, while the entry at index 2
  // would be Epic.
  EXPECT_EQ(type.FindEnumMember(2)->name, "Rare");
  EXPECT_EQ(type.FindEnumMember("Epic")->value, 5);
  EXPECT_EQ(type.FindEnumMember("epic"), nullptr) << "names match with exact case";
  EXPECT_EQ(type.FindEnumMember(3), nullptr);
  Rarity r = Rarity::Common;
  type.Enum()->set(&r, 5);
  EXPECT_EQ(r, Rarity::Epic);
  EXPECT_EQ(type.Enum()->get(&r), 5);
  EXPECT_EQ(type.Size(), sizeof(Rarity));
  EXPECT_TRUE(type.IsSignedEnum());
  // 200 does not fit a signed byte: read as signed it would come back as 200 - 256 = -56. The enum
  // is never registered by name, yet its size and signedness are known from the C++ type.
  enum class Small : uint8_t { A = 200 };
  EXPECT_EQ(TypeRegistry::Of<Small>().Size(), 1u);
  EXPECT_FALSE(TypeRegistry::Of<Small>().IsSignedEnum());
  Small s = Small::A;
  EXPECT_EQ(TypeRegistry::Of<Small>().Enum()->get(&s), 200) << "unsigned storage reads as its value";
}

TEST_F(TypeRegistryTest, ContainerOperations) {
  Record r;
  const TypeInfo& type = TypeRegistry::Of<Record>();

  const TypeInfo& inners = type.FindField("inners")->FieldType();
  void* list = type.FindField("inners")->Address(&r);
  // append adds a default element and returns a pointer to it, to be filled in place. Such a
  // pointer must not be kept, because a further append may move the vector's storage; the check
  // below asks at for the element afresh.
  static_cast<Inner*>(inners.List()->append(list))->x = 7;
  inners.List()->append(list);
  EXPECT_EQ(inners.List()->size(list), 2u);
  EXPECT_EQ(static_cast<Inner*>(inners.List()->at(list, 0))->x, 7);
  // With two elements the valid indexes are 0 and 1, and anything past them gives null instead of
  // running off the end.
  EXPECT_EQ(inners.List()->at(list, 2), nullptr);
  EXPECT_EQ(inners.ElementType(), &TypeRegistry::Of<Inner>());

  const TypeInfo& weights = type.FindField("weights")->FieldType();
  void* dict = type.FindField("weights")->Address(&r);
  // The keys go in as b, a, c, so one insertion lands before an existing key and one after the
  // last. tryAdd returns the new value's slot, or null for a key already there, so writing through
  // it unchecked works only because each key is new.
  std::string key = "b";
  *static_cast<double*>(weights.Dictionary()->tryAdd(dict, &key)) = 2;
  key = "a";
  *static_cast<double*>(weights.Dictionary()->tryAdd(dict, &key)) = 1;
  EXPECT_EQ(weights.Dictionary()->tryAdd(dict, &key), nullptr) << "a key is added once";
  // Keys past the last one (the order stored maps come back in) take the
  // short way to the end; the last key itself is still refused once there.
  key = "c";
  *static_cast<double*>(weights.Dictionary()->tryAdd(dict, &key)) = 3;
  EXPECT_EQ(weights.Dictionary()->tryAdd(dict, &key), nullptr) << "the last key is added once";
  key = "b";
  EXPECT_EQ(weights.Dictionary()->tryAdd(dict, &key), nullptr);
  std::vector<std::string> keys;
  weights.Dictionary()->forEach(dict, [&](const void* k, const void*) { keys.push_back(*static_cast<const std::string*>(k)); });
  // The keys come back sorted and not in the order added, since the field is a std::map.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(r.weights.at("c"), 3);

  const TypeInfo& maybe = type.FindField("maybe")->FieldType();
  void* opt = type.FindField("maybe")->Address(&r);
  EXPECT_FALSE(maybe.Nullable()->hasValue(opt));
  *static_cast<int64_t*>(maybe.Nullable()->emplace(opt)) = 9;
  EXPECT_EQ(r.maybe, 9);

  const TypeInfo& pair = type.FindField("pair")->FieldType();
  EXPECT_EQ(pair.FixedLength(), 2u);
  // A fixed array shares the list operations but cannot grow, so append returns null; check the
  // result before writing through it.
  EXPECT_EQ(pair.List()->append(type.FindField("pair")->Address(&r)), nullptr);
}

TEST_F(TypeRegistryTest, AbstractReferenceRoundTripsThroughTheRuntimeType) {
  const TypeInfo& pointerType = TypeRegistry::Of<std::shared_ptr<IShape>>();
  // Both shapes are needed: a missing pointer adjustment would go unnoticed with Square, whose
  // ShapeBase starts the object, and show up with PaddedCircle, where Padding comes first.
  for (const char* concreteName : {"Tests.Registry.Square", "Tests.Registry.PaddedCircle"}) {
    SCOPED_TRACE(concreteName);
    const TypeInfo* concrete = TypeRegistry::Find(concreteName);
    ASSERT_NE(concrete, nullptr);
    auto made = concrete->CreateInstance();
    ASSERT_NE(made, nullptr);
    // Fill an inherited field through the base's field list.
    const FieldInfo* label = concrete->FindField("label");
    // label belongs to ShapeBase, so Address expects a pointer to that subobject. For the circle,
    // the unadjusted object pointer would put the string at the wrong place.
    void* owner = concrete->Upcast(made.get(), label->DeclaringType());
    ASSERT_NE(owner, nullptr);
    *static_cast<std::string*>(label->Address(owner)) = concreteName;

    std::shared_ptr<IShape> field;
    // The concrete type goes along with the object so that the pointer can be converted to the
    // IShape subobject, or refused if the type does not implement the interface.
    ASSERT_TRUE(pointerType.Pointer()->set(&field, made, *concrete));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(dynamic_cast<ShapeBase*>(field.get())->label, concreteName);

    ObjectRef ref = pointerType.Pointer()->get(&field);
    EXPECT_EQ(ref.type, concrete);
    EXPECT_EQ(ref.object, made.get()) << "the complete object, not the interface subobject";
  }
  std::shared_ptr<IShape> field;
  EXPECT_FALSE(pointerType.Pointer()->set(&field, TypeRegistry::Of<Inner>().CreateInstance(), TypeRegistry::Of<Inner>()))
      << "an unrelated type is refused";
  EXPECT_EQ(field, nullptr);
  // An empty pointer yields an ObjectRef that tests false, so callers can check it before looking
  // at its type.
  EXPECT_FALSE(pointerType.Pointer()->get(&field));
}

TEST_F(TypeRegistryTest, InheritanceQueriesAndCreation) {
  const TypeInfo& square = TypeRegistry::Of<Square>();
  EXPECT_TRUE(square.InheritsOrImplements(TypeRegistry::Of<IShape>()));
  EXPECT_TRUE(square.InheritsOrImplements(TypeRegistry::Of<ShapeBase>()));
  // A type counts as inheriting itself, so a caller that wants only strict descendants must
  // exclude it.
  EXPECT_TRUE(square.InheritsOrImplements(square));
  EXPECT_FALSE(TypeRegistry::Of<ShapeBase>().InheritsOrImplements(square));
  EXPECT_FALSE(TypeRegistry::Of<IShape>().CanCreateInstance());
  EXPECT_FALSE(TypeRegistry::Of<ShapeBase>().CanCreateInstance());
  auto shape = square.CreateInstanceAs<IShape>();
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->Area(), 1.0);
  // Asking for an unrelated type gives null rather than a wrongly cast pointer.
  EXPECT_EQ(square.CreateInstanceAs<Inner>(), nullptr);
  auto number = TypeRegistry::Of<int32_t>().CreateInstance();
  ASSERT_NE(number, nullptr);
  // Built-in types can be created too, and the number starts at zero rather than with an
  // indeterminate value.
  EXPECT_EQ(*static_cast<int32_t*>(number.get()), 0);
}

}  // namespace
}  // namespace Orvandel
