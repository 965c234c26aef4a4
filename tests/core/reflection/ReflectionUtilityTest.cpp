/*
 * Registers a small class hierarchy under names of its own, then checks how ReflectionUtility
 * finds types by current, former and generic names, creates instances from names and lists
 * inheriting types. TypeRegistry and Exceptions are reached through static calls and outlive a
 * single test, so the fixture prepares both before each one. Malformed names are expected to give
 * nullptr and a report through Exceptions::WouldThrow, not an exception.
 */
#include "core/reflection/ReflectionUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Utility {
namespace {

class IProvider {
 public:
  virtual ~IProvider() = default;
  // Tells the creation test which concrete class was built behind the interface pointer.
  virtual std::string Kind() const = 0;
};
class PreferencesProvider : public IProvider {
 public:
  std::string Kind() const override { return "prefs"; }
};
class SpecialPreferencesProvider : public PreferencesProvider {
 public:
  std::string Kind() const override { return "special"; }
};
// Leaves Kind() pure, so C++ can't instantiate it either, in line with its Abstract()
// registration.
class AbstractProvider : public IProvider {};
struct Unrelated {};

// SetUp runs before every test, so in one process the same types are registered repeatedly, and
// Register has to accept that.
class ReflectionUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Register<IProvider>("Tests.Reflection.IProvider").Interface();
    TypeRegistry::Register<AbstractProvider>("Tests.Reflection.AbstractProvider").Abstract().Implements<IProvider>();
    TypeRegistry::Register<PreferencesProvider>("Tests.Reflection.PreferencesProvider")
        .Module("Tests.Reflection")
        .FormerlyKnownAs("Reflection.PreferencesProvider")
        .Implements<IProvider>();
    // Names only its direct base; it counts as an IProvider through PreferencesProvider, which the
    // inheritance test relies on.
    TypeRegistry::Register<SpecialPreferencesProvider>("Tests.Reflection.SpecialPreferencesProvider")
        .Base<PreferencesProvider>();
    TypeRegistry::Register<Unrelated>("Tests.Reflection.Unrelated");
    // Containers are known once used.
    (void)TypeRegistry::Of<std::vector<std::shared_ptr<IProvider>>>();
    (void)TypeRegistry::Of<std::map<std::string, std::vector<int32_t>>>();
    Exceptions::Deinitialize();
    Exceptions::Initialize(nullptr);  // report only
  }
};

TEST_F(ReflectionUtilityTest, LookupTable) {
  const TypeInfo* prefs = &TypeRegistry::Of<PreferencesProvider>();
  const TypeInfo* list = &TypeRegistry::Of<std::vector<std::shared_ptr<IProvider>>>();
  const TypeInfo* dict = &TypeRegistry::Of<std::map<std::string, std::vector<int32_t>>>();
  struct Case {
    std::string name;
    const TypeInfo* current;
    const TypeInfo* withFormer;
  };
  // The module part doesn't have to match: "OldModule" still leads to the class. Generic names
  // resolve only through GetTypeIncludingFormerNames, even when no former name occurs in them. In
  // the Dictionary name the second argument is itself a List, so commas and brackets inside an
  // argument must not end it early.
  const Case cases[] = {
      {"Tests.Reflection.PreferencesProvider", prefs, prefs},
      {"Tests.Reflection.PreferencesProvider, Tests.Reflection", prefs, prefs},
      {"Tests.Reflection.PreferencesProvider, Tests.Reflection, Version=1.0.0.0, Culture=neutral, "
       "PublicKeyToken=null",
       prefs, prefs},
      {"  Tests.Reflection.PreferencesProvider  ", prefs, prefs},
      {"Reflection.PreferencesProvider", nullptr, prefs},
      {"Reflection.PreferencesProvider, OldModule", nullptr, prefs},
      {"System.Collections.Generic.List`1[[Reflection.PreferencesProvider, Old, Version=2.0]], mscorlib", nullptr,
       nullptr},  // the element is a pointer to the interface, not the class
      {"System.Collections.Generic.List`1[[Tests.Reflection.IProvider, Tests]], mscorlib", nullptr, list},
      {"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Collections.Generic.List`1[["
       "System.Int32, mscorlib]], mscorlib]], mscorlib",
       nullptr, dict},
      {"Tests.Reflection.Nothing", nullptr, nullptr},
      {"", nullptr, nullptr},
      {",,,", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReflectionUtility::GetType(c.name), c.current) << c.name;
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(c.name), c.withFormer) << c.name;
  }
}

TEST_F(ReflectionUtilityTest, MalformedGenericNamesAreReportedNotFatal) {
  std::vector<std::string> reported;
  // Kept in a named variable because the same delegate is needed to unsubscribe. It captures
  // reported by reference, so it has to be removed before this test returns; an ASSERT failing in
  // between would leave it attached.
  Engine::Delegate<void(const std::exception&)> onReport([&](const std::exception& e) { reported.push_back(e.what()); });
  Exceptions::WouldThrow() += onReport;
  const char* names[] = {
      "List`1[[Unknown.Type, X]]", "List`1[x]]", "List`1[[]]", "]]", "[[[[]]", "List`1[[A]]]]",
      "System.Collections.Generic.List`1[[Missing, M],[System.Int32]]",
  };
  for (const char* name : names) EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), nullptr) << name;
  Exceptions::WouldThrow() -= onReport;
  // Exactly one report per name, including the last one with its two arguments, and in call order,
  // so reported[0] belongs to the first name.
  EXPECT_EQ(reported.size(), std::size(names));
  EXPECT_EQ(reported[0],
            "Invalid type name exception for type 'List`1[[Unknown.Type, X]]'. Generic types names are required to "
            "have assembly name specified");
  // The brackets balance here, so depth is what is tried: 200 nested arguments must end in
  // nullptr, not in an exhausted stack. The handler is already detached and doesn't count this
  // name.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "L`1[[";
  deep += "System.Int32";
  for (int i = 0; i < 200; ++i) deep += "]]";
  EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(deep), nullptr);
}

TEST_F(ReflectionUtilityTest, FormerNamesAddedLaterAndCreationByName) {
  EXPECT_FALSE(ReflectionUtility::AddFormerTypeName("Tests.Reflection.Nope", "X"));
  EXPECT_TRUE(ReflectionUtility::AddFormerTypeName("Tests.Reflection.SpecialPreferencesProvider", "Old.Special"));
  auto made = ReflectionUtility::CreateInstance<IProvider>("Old.Special");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Kind(), "special");
  // The type exists but isn't an IProvider. The untyped call below succeeds with the same name,
  // which shows that the null comes from the requested base.
  EXPECT_EQ(ReflectionUtility::CreateInstance<IProvider>("Tests.Reflection.Unrelated"), nullptr);
  EXPECT_EQ(ReflectionUtility::CreateInstance<IProvider>("Tests.Reflection.IProvider"), nullptr);
  EXPECT_NE(ReflectionUtility::CreateInstance("Tests.Reflection.Unrelated"), nullptr);
  // The result has the "name, module" form that the lookup test also accepts as input.
  EXPECT_EQ(ReflectionUtility::GetTypeName(TypeRegistry::Of<PreferencesProvider>()),
            "Tests.Reflection.PreferencesProvider, Tests.Reflection");
}

TEST_F(ReflectionUtilityTest, InheritingTypes) {
  // Drops types from outside this hierarchy, such as those other tests in the process may
  // register. The comparisons below also check the order.
  auto names = [](const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> out;
    for (const auto* t : types)
      if (t->FullName().starts_with("Tests.Reflection.")) out.push_back(t->Name());
    return out;
  };
  const TypeInfo& base = TypeRegistry::Of<IProvider>();
  EXPECT_EQ(names(ReflectionUtility::GetInheritingTypes(base)),
            (std::vector<std::string>{"PreferencesProvider", "SpecialPreferencesProvider"}));
  EXPECT_EQ(names(ReflectionUtility::GetInheritingTypes(base, true, false, std::nullopt, {}, true)),
            (std::vector<std::string>{"IProvider", "AbstractProvider", "PreferencesProvider",
                                      "SpecialPreferencesProvider"}));
  // Only PreferencesProvider was registered with this module; the derived class doesn't take it
  // over and drops out.
  EXPECT_EQ(names(ReflectionUtility::GetInheritingTypes(base, false, false, std::string("Tests.Reflection"))),
            (std::vector<std::string>{"PreferencesProvider"}));
  // Excluding a class also removes what derives from it, so SpecialPreferencesProvider is gone
  // too.
  EXPECT_EQ(names(ReflectionUtility::GetInheritingTypes(base, false, false, std::nullopt,
                                                        {&TypeRegistry::Of<PreferencesProvider>()})),
            std::vector<std::string>{});
  // The element type is the shared_ptr itself, not the interface it points to.
  EXPECT_EQ(ReflectionUtility::GetArrayTypeElementType(TypeRegistry::Of<std::vector<std::shared_ptr<IProvider>>>()),
            &TypeRegistry::Of<std::shared_ptr<IProvider>>());
  EXPECT_EQ(ReflectionUtility::GetArrayTypeElementType(TypeRegistry::Of<int32_t>()), nullptr);
}

}  // namespace
}  // namespace Orvandel::Utility
