/*
 * Tests the property registry alone, without the data service or a store: how it picks a container
 * for a key, hands out typed handles, takes in loaded records and drops them again. A record ties
 * a key to a handle and a container; GetProperty finds or creates the record and returns its
 * handle, while SetPropertyData brings in a record as loading does. The fixture initializes one
 * registry from a small configuration and notes the keys it announces as created or removed.
 * Several tests watch for lookups or lists that still answer with a record after it has left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "core/json/Json.h"
#include "core/utility/SystemExceptions.h"
#include "tests/core/ExceptionPolicy.h"
#include "data/properties/Properties.h"
#include "engine/testing/TestHost.h"

namespace {

using Orvandel::Data::Properties;
using Orvandel::Data::PropertyData;
using Orvandel::Data::Configuration::DataConfigNode;

// Each test gets its own registry, but the type registry and the exception switch are shared by
// the process, so a test that changes those puts them back itself.
class PropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    // Containers "Local" (the default) and "Internal", and "B", which owns "owned".
    config = Orvandel::Serialization::Json::Json::DeserializeFromString<DataConfigNode>(
        R"({"dataContainers":[{"key":"Local"},{"key":"B","propertiesDefinitions":[{"key":"owned","converters":["X","Y"]}]}]})");
    ASSERT_TRUE(config);
    // The listeners are added after Initialize, so the two lists hold only what a test itself
    // causes.
    properties.Initialize(config);
    properties.PropertyCreated.Add([this](const Properties::Record& r) { created.push_back(r->Key()); });
    properties.PropertyRemoved.Add([this](const Properties::Record& r) { removed.push_back(r->Key()); });
  }
  // Declared first, so the host exists before the registry is made and is destroyed after it.
  Engine::TestHost host;
  std::shared_ptr<DataConfigNode> config;
  Properties properties;
  std::vector<std::string> created, removed;
};

// "owned" asks for "Local" but lands in "B", whose definition claims the key, with version 2 for
// its two converters. "stray" names an unknown container and still gets a handle, only without a
// container. A null `requested` picks the overload that takes no container and uses the default
// one.
TEST_F(PropertiesTest, ContainerChoice) {
  struct Case {
    const char* key;
    const char* requested;
    const char* expectedContainer;
    uint32_t expectedVersion;
  };
  for (const Case& c : {Case{"plain", "Local", "Local", 0}, Case{"owned", "Local", "B", 2},
                        Case{"stray", "Nowhere", "", 0}, Case{"default", nullptr, "Local", 0}}) {
    SCOPED_TRACE(c.key);
    auto handle = c.requested ? properties.GetProperty<int32_t>(c.key, 7, c.requested)
                              : properties.GetProperty<int32_t>(c.key, 7);
    ASSERT_NE(handle, nullptr);
    // The second request inside the loop passes 0 as its default and must not change this 7.
    EXPECT_EQ(handle->Value(), 7);
    auto record = properties.GetPropertyData(c.key);
    EXPECT_EQ(record->CurrentDataContainerKey(), c.expectedContainer);
    EXPECT_EQ(record->Version(), c.expectedVersion);
    // The same key gives the same handle.
    EXPECT_EQ(properties.GetProperty<int32_t>(c.key, 0, record->CurrentDataContainerKey()), handle);
  }
  // Each key is asked for twice but announced once, as the second request finds the record of the
  // first.
  EXPECT_EQ(created, (std::vector<std::string>{"plain", "owned", "stray", "default"}));
  // Sending "owned" to "B" instead of the requested "Local" is a choice made at creation, not a
  // move.
  EXPECT_TRUE(properties.MovedProperties.empty());
}

TEST_F(PropertiesTest, ASecondTypeGetsNoHandleAndTheFirstStays) {
  auto first = properties.GetProperty<int32_t>("gold", 1);
  // A request with another value type returns null and leaves the record alone, so callers have to
  // check the handle before using it.
  EXPECT_EQ(properties.GetProperty<float>("gold", 2.0f), nullptr);
  // The default of 3 has no effect, since it is used only when a request creates the property.
  EXPECT_EQ(properties.GetProperty<int32_t>("gold", 3), first);
  // Type descriptors are compared by address: there is one for each type.
  EXPECT_EQ(properties.GetPropertyValueType("gold"), &Orvandel::TypeRegistry::Of<int32_t>());
  EXPECT_EQ(properties.GetPropertyType("gold")->FullName(), "Orvandel.SmartProperty`1[[System.Int32]]");
  EXPECT_EQ(properties.GetPropertyType("unknown"), nullptr);
}

TEST_F(PropertiesTest, ALoadedPropertyRequestedElsewhereIsRecordedAsMoved) {
  auto loaded = std::make_shared<PropertyData>();
  loaded->SetKey("x");
  // The loading container says where a value came from. The later request names "Local" instead,
  // and this difference is what gets recorded as a move.
  loaded->SetLoadingDataContainerKey("B");
  loaded->SetProperty(std::make_shared<Orvandel::SmartProperty<int32_t>>(5));
  properties.SetPropertyData(loaded);
  EXPECT_TRUE(created.empty());  // loading does not count as creating

  auto handle = properties.GetProperty<int32_t>("x", 0, "Local");
  ASSERT_NE(handle, nullptr);
  // The loaded 5 wins over the default 0 of the request.
  EXPECT_EQ(handle->Value(), 5);
  EXPECT_EQ(properties.MovedProperties.size(), 1u);
  // A move concerns both ends: "Local" gains the property and "B" loses it, while "Internal" has
  // no part in it.
  EXPECT_TRUE(properties.WasPropertyMovedToOrFromContainer("Local"));
  EXPECT_TRUE(properties.WasPropertyMovedToOrFromContainer("B"));
  EXPECT_FALSE(properties.WasPropertyMovedToOrFromContainer("Internal"));
  EXPECT_EQ(properties.GetPropertyData("x")->CurrentDataContainerKey(), "Local");
}

TEST_F(PropertiesTest, ALoadedValueReachesTheHandleGameCodeHolds) {
  auto handle = properties.GetProperty<int32_t>("gold", 0);
  int changes = 0;
  handle->ValueChanged().Add([&](const int32_t&) { ++changes; });
  auto loaded = std::make_shared<PropertyData>();
  loaded->SetKey("gold");
  loaded->SetLoadingDataContainerKey("Local");
  loaded->SetProperty(std::make_shared<Orvandel::SmartProperty<int32_t>>(9));
  // The key already has a handle in use, so the loaded 9 is put into that handle instead of
  // replacing it. Whoever holds it sees the new value, and its listeners are told once.
  properties.SetPropertyData(loaded);
  EXPECT_EQ(handle->Value(), 9);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(properties.GetPropertyData("gold")->Property(), std::static_pointer_cast<Orvandel::ISmartProperty<>>(handle));

  // A loaded value of another type leaves the handle as it is.
  auto other = std::make_shared<PropertyData>();
  other->SetKey("gold");
  // The held handle is an int one, so this text cannot be put into it; the 9 stays and the handle
  // remains valid.
  other->SetProperty(std::make_shared<Orvandel::SmartProperty<std::string>>("x"));
  properties.SetPropertyData(other);
  EXPECT_EQ(handle->Value(), 9);
}

// The registry finds records by their own keys (longer than any short-string
// buffer, so a stale view is a read of freed memory): a registered record
// keeps its key, and once it has left the registry, by removal or with the
// registry itself, it may take another while lookups of the old key find
// only what is registered now.
TEST_F(PropertiesTest, ARecordKeepsItsKeyWhileRegisteredAndIsFreeOnceItLeaves) {
  const std::string oldKey = "inventory.slot.0001.item";
  const std::string newKey = "inventory.slot.0002.item";
  auto makeRecord = [](const std::string& key, int32_t value) {
    auto record = std::make_shared<PropertyData>();
    record->SetKey(key);
    record->SetLoadingDataContainerKey("Local");
    record->SetProperty(std::make_shared<Orvandel::SmartProperty<int32_t>>(value));
    return record;
  };
  struct Case {
    const char* name;
    bool registryOutlivesRecord;  // false: the registry goes, the record stays
  };
  for (const Case& c : {Case{"removed", true}, Case{"registry gone", false}}) {
    SCOPED_TRACE(c.name);
    // A registry of its own, held by pointer, because one case destroys it while the record lives
    // on.
    auto registry = std::make_unique<Properties>();
    registry->Initialize(config);
    auto record = makeRecord(oldKey, 1);
    registry->SetPropertyData(record);

    // With the switch on, the refused key change throws; with it off, the same call returns
    // normally. Both are tried because the record must keep its key either way.
    Orvandel::Testing::SetThrowExceptions(true);
    EXPECT_THROW(record->SetKey(newKey), Orvandel::InvalidOperationException);
    // Turned off again before the next call, which is expected to come back without an exception.
    Orvandel::Testing::SetThrowExceptions(false);
    record->SetKey(newKey);  // reported only; the key stays
    record->SetKey(oldKey);  // the same key is no change
    EXPECT_EQ(record->Key(), oldKey);
    // The registry must still find the record under the old key and nothing under the new one, so
    // the refused change left no trace in the lookup either.
    EXPECT_EQ(registry->GetPropertyData(oldKey), record);
    EXPECT_EQ(registry->GetPropertyData(newKey), nullptr);

    if (c.registryOutlivesRecord) {
      ASSERT_TRUE(registry->RemoveProperty(oldKey));
      EXPECT_FALSE(record->IsRegistered());
      record->SetKey(newKey);
      // Drops the test's reference. The removal above took the registry's, so the record and its
      // key text are gone by the next lookup.
      record.reset();
      EXPECT_EQ(registry->GetPropertyData(oldKey), nullptr);
      // A different record under the same old key must be found, not the one that was removed and
      // renamed.
      auto next = makeRecord(oldKey, 2);
      registry->SetPropertyData(next);
      EXPECT_EQ(registry->GetPropertyData(oldKey), next);
      EXPECT_TRUE(registry->ContainsPropertyKey(oldKey));
    } else {
      // Destroying the registry releases the records it held, so this one is free to change its
      // key although it was never removed by name.
      registry.reset();
      EXPECT_FALSE(record->IsRegistered());
      record->SetKey(newKey);
      EXPECT_EQ(record->Key(), newKey);
      // Free to join another registry under its new key.
      properties.SetPropertyData(record);
      EXPECT_EQ(properties.GetPropertyData(newKey), record);
      // In the second registry the key is fixed again: the rule depends on being registered now,
      // not on having been registered once.
      Orvandel::Testing::SetThrowExceptions(true);
      EXPECT_THROW(record->SetKey(oldKey), Orvandel::InvalidOperationException);
      Orvandel::Testing::SetThrowExceptions(false);
    }
  }
}

TEST_F(PropertiesTest, ARecordMadeAgainUnderItsKeyReplacesTheHeldOne) {
  const std::string key = "inventory.slot.0001.item";
  const int32_t zero = 0;
  const auto factory = Orvandel::Data::PropertyFactory::Of(zero);
  // Held weakly so that the test does not keep the record alive; expiry then shows that the
  // registry has let go of it.
  std::weak_ptr<PropertyData> first = properties.CreatePropertyData(key, "Local", factory, 0);
  // A second record made in between lets the order be checked: the replacement must not take the
  // old place in front of "other".
  properties.GetProperty<int32_t>("other", 0, "Local");
  ASSERT_FALSE(first.expired());  // held by the registry alone

  // Creating under a key already held makes a new record and drops the old one, where GetProperty
  // would have returned the existing handle.
  auto second = properties.CreatePropertyData(key, "Local", factory, 0);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(properties.GetPropertyData(key), second);
  EXPECT_TRUE(second->IsRegistered());
  EXPECT_EQ(properties.AllRecords().size(), 2u);
  // The list holds "other" and then the replacement, two records in all, with no entry left of the
  // first.
  EXPECT_EQ(properties.AllRecords().back(), second);
  ASSERT_TRUE(properties.RemoveProperty(key));
  EXPECT_FALSE(second->IsRegistered());
  EXPECT_EQ(properties.GetPropertyData(key), nullptr);
  // Taking the replacement out must not disturb the lookup of its neighbour.
  EXPECT_EQ(properties.GetPropertyData("other")->Key(), "other");
}

// The key looked up last is answered without the index; a record that
// leaves (removed, or replaced under its key) must never be answered so.
TEST_F(PropertiesTest, AKeyLookedUpLastFindsItsCurrentRecordAfterItLeft) {
  const int32_t zero = 0;
  const auto factory = Orvandel::Data::PropertyFactory::Of(zero);
  // Each round leaves "gold" by another route, right after it was the last key looked up.
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "removed");
    auto first = properties.GetProperty<int32_t>("gold", 4, "Local");
    ASSERT_EQ(properties.GetProperty<int32_t>("gold", 0, "Local"), first);  // the last lookup
    if (replace) {
      // The factory is made from 0, so the replacement holds 0 and not the 4 of the first record.
      properties.CreatePropertyData("gold", "Local", factory, 0);
    } else {
      ASSERT_TRUE(properties.RemoveProperty("gold"));
      EXPECT_FALSE(properties.ContainsPropertyKey("gold"));
      EXPECT_EQ(properties.GetPropertyData("gold"), nullptr);
    }
    auto again = properties.GetProperty<int32_t>("gold", 9, "Local");
    ASSERT_NE(again, nullptr);
    // `first` is still held here, so its address cannot be reused, and a different pointer really
    // means a different handle.
    EXPECT_NE(again, first);
    // After a replacement the record exists and the default 9 is ignored, which leaves 0. After a
    // removal the request creates the property, so its default 9 is the value.
    EXPECT_EQ(again->Value(), replace ? 0 : 9);
    EXPECT_EQ(properties.GetPropertyData("gold")->Property(), again);
    // Takes the key out so that the next round starts by creating it again with 4.
    ASSERT_TRUE(properties.RemoveProperty("gold"));
  }
}

// A handle of a class derived from SmartProperty<T> is still a handle of T.
TEST_F(PropertiesTest, AHandleOfADerivedClassIsTypedByItsValueType) {
  struct Counter : Orvandel::SmartProperty<int32_t> {
    using SmartProperty::SmartProperty;
  };
  auto loaded = std::make_shared<PropertyData>();
  loaded->SetKey("count");
  loaded->SetLoadingDataContainerKey("Local");
  auto counter = std::make_shared<Counter>(6);
  loaded->SetProperty(counter);
  properties.SetPropertyData(loaded);

  auto handle = properties.GetProperty<int32_t>("count", 0, "Local");
  // The request returns the derived object itself, seen as a handle of int32_t, and no new handle
  // with a copied value.
  EXPECT_EQ(handle.get(), counter.get());
  EXPECT_EQ(properties.GetProperty<float>("count", 0.0f, "Local"), nullptr);
  // An int64_t request gets nothing either: the value type has to match exactly, and no widening
  // is done.
  EXPECT_EQ(properties.GetProperty<int64_t>("count", int64_t{0}, "Local"), nullptr);
}

// Peeking gives the handle a request gives, creating the record as it does;
// a record taken back while its creation is announced gives none.
TEST_F(PropertiesTest, APeekedHandleIsTheRequestedOneOrNoneOnceTakenBack) {
  const int32_t three = 3;
  const auto factory = Orvandel::Data::PropertyFactory::Of(three);
  // The peeked pointer is not an owning one; it lasts only as long as the registry's record keeps
  // the handle.
  Orvandel::ISmartProperty<>* made = properties.PeekPropertyHandle("kept", factory, "Local");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(properties.GetProperty<int32_t>("kept", 0, "Local").get(), made);
  EXPECT_EQ(properties.PeekPropertyHandle("kept", factory, "Local"), made);

  // Removes the record from inside the creation event, so the peek has to look again after
  // announcing instead of returning the handle it has just made.
  properties.PropertyCreated.Add([this](const Properties::Record& r) {
    if (r->Key() == "fleeting") properties.RemoveProperty("fleeting");
  });
  EXPECT_EQ(properties.PeekPropertyHandle("fleeting", factory, "Local"), nullptr);
  EXPECT_FALSE(properties.ContainsPropertyKey("fleeting"));
  // "fleeting" is in the list because the fixture's listener was told of it before it was removed.
  EXPECT_EQ(created, (std::vector<std::string>{"kept", "fleeting"}));
}

// What a set in place may use: the handle of a request made before from
// the same container, and only while nothing watches its changes.
TEST_F(PropertiesTest, ARequestedHandleIsOnlyOneAskedForBeforeFromThatContainer) {
  EXPECT_EQ(properties.RequestedHandle("gold", "Local"), nullptr) << "never asked for";
  auto loaded = std::make_shared<PropertyData>();
  loaded->SetKey("loaded");
  loaded->SetLoadingDataContainerKey("Local");
  loaded->SetProperty(std::make_shared<Orvandel::SmartProperty<int32_t>>(5));
  properties.SetPropertyData(loaded);
  // The record is there and belongs to "Local", but no request has been made for it yet, so the
  // caller must still go through GetProperty.
  EXPECT_EQ(properties.RequestedHandle("loaded", "Local"), nullptr) << "loaded, not yet asked for";

  auto gold = properties.GetProperty<int32_t>("gold", 0, "Local");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(properties.RequestedHandle("gold", "Local"), gold.get());
  EXPECT_EQ(properties.RequestedHandle("gold", "B"), nullptr) << "another container";
  EXPECT_EQ(properties.RequestedHandle("gold", ""), nullptr);
  EXPECT_EQ(created, std::vector<std::string>{"gold"}) << "nothing is made by asking";

  // AsUnwatched returns the typed handle only when the value type matches and nobody listens; a
  // null handle gives null.
  EXPECT_EQ(Properties::AsUnwatched<int32_t>(gold.get()), gold.get());
  EXPECT_EQ(Properties::AsUnwatched<float>(gold.get()), nullptr) << "another value type";
  EXPECT_EQ(Properties::AsUnwatched<int32_t>(nullptr), nullptr);
  using Handle = Orvandel::SmartProperty<int32_t>;
  // Covers each way of listening that must rule out a set in place: two events on the handle and
  // one on the record.
  struct Case {
    const char* watcher;
    std::function<void(Handle&, PropertyData&)> subscribe;
  };
  const Case cases[] = {
      {"ValueChanged", [](Handle& h, PropertyData&) { h.ValueChanged().Add([](const int32_t&) {}); }},
      {"ValueChangedFrom",
       [](Handle& h, PropertyData&) { h.ValueChangedFrom().Add([](const int32_t&, const int32_t&) {}); }},
      {"the record's update", [](Handle&, PropertyData& r) { r.AddPropertyUpdated([](PropertyData&) {}); }},
  };
  for (const Case& c : cases) {
    // A key for each case, so that a subscription made by an earlier case cannot cause the null
    // result.
    const std::string key = std::string("watched by ") + c.watcher;
    auto handle = properties.GetProperty<int32_t>(key, 0, "Local");
    ASSERT_NE(handle, nullptr);
    c.subscribe(*handle, *properties.GetPropertyData(key));
    EXPECT_EQ(Properties::AsUnwatched<int32_t>(handle.get()), nullptr) << c.watcher;
  }
}

TEST_F(PropertiesTest, RecordsWatchTheirHandleOnlyWhileSubscribed) {
  auto handle = properties.GetProperty<int32_t>("gold", 0);
  auto record = properties.GetPropertyData("gold");
  int updates = 0;
  // The handlers are kept in named variables because the same ones must be given to
  // RemovePropertyUpdated later.
  PropertyData::UpdatedHandler a = [&](PropertyData&) { ++updates; };
  PropertyData::UpdatedHandler b = [&](PropertyData&) { ++updates; };
  record->AddPropertyUpdated(a);
  record->AddPropertyUpdated(b);
  // Two handlers on the record share one subscription on the handle, so a single SetValue reaches
  // both and `updates` goes to 2.
  EXPECT_EQ(handle->SmartPropertyValueChanged().Count(), 1u);
  handle->SetValue(1);
  EXPECT_EQ(updates, 2);
  record->RemovePropertyUpdated(a);
  record->RemovePropertyUpdated(b);
  // Once the last handler is gone the record leaves the handle's event, and the next value no
  // longer reaches it.
  EXPECT_TRUE(handle->SmartPropertyValueChanged().Empty());
  handle->SetValue(2);
  EXPECT_EQ(updates, 2);
}

TEST_F(PropertiesTest, TemporaryPropertiesAndRemoval) {
  auto temporary = properties.GetTemporaryProperty<int32_t>("t", 4);
  EXPECT_EQ(properties.GetPropertyData("t")->CurrentDataContainerKey(), "");
  // Placed later, without counting as a move.
  EXPECT_EQ(properties.GetProperty<int32_t>("t", 0, "Local"), temporary);
  EXPECT_EQ(properties.GetPropertyData("t")->CurrentDataContainerKey(), "Local");
  EXPECT_TRUE(properties.MovedProperties.empty());
  EXPECT_TRUE(properties.RemoveProperty("t"));
  // A second removal finds nothing, returns false and raises no event, so "t" is noted once.
  EXPECT_FALSE(properties.RemoveProperty("t"));
  EXPECT_EQ(removed, std::vector<std::string>{"t"});
}

// A request registers its handle type once and answers later ones without
// looking again, yet a record type named only after its first request, a
// handle registration taken back, or the framework registered anew (a core
// restart) still leaves the handle type found under its current name.
TEST_F(PropertiesTest, AHandleTypeFollowsItsValueTypesNameAndOutlivesRegistrationChanges) {
  // A type local to this test, so that it is certain to have no name when the first request is
  // made.
  struct LateRecord {
    int32_t level = 0;
  };
  using Orvandel::TypeRegistry;
  // Of gives the descriptor even while the type has no registered name; the steps below check that
  // the name always leads back to this same object.
  const auto& handle = TypeRegistry::Of<Orvandel::SmartProperty<LateRecord>>();
  const std::string name = "Orvandel.SmartProperty`1[[PropertiesTest.LateRecord]]";
  auto request = [&](const std::string& key) {
    ASSERT_NE(properties.GetProperty<LateRecord>(key), nullptr) << key;
    EXPECT_EQ(properties.GetPropertyType(key), &handle) << key;
  };

  request("before its name");
  // The handle type cannot be found by this name yet, because the name includes that of the value
  // type, which is registered on the next line.
  EXPECT_EQ(TypeRegistry::Find(name), nullptr);
  TypeRegistry::Register<LateRecord>("PropertiesTest.LateRecord").Field("level", &LateRecord::level);
  struct Step {
    const char* title;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"named late", [] {}},
      {"handle registration taken back", [&] { TypeRegistry::Unregister(handle); }},
      {"framework registered anew", [] { Orvandel::RegisterFrameworkTypes(); }},
  };
  // Each step changes the type registry and then makes a request under a new key. That request
  // alone has to make the handle type findable again, complete with its stored field.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.title);
    step.change();
    request(std::string("after ") + step.title);
    EXPECT_EQ(TypeRegistry::Find(name), &handle);
    ASSERT_NE(handle.FindField("storedValue"), nullptr);
  }
  // The records are removed first and their types unregistered after, so none is left with a type
  // the registry no longer knows. Unregistering also keeps the names out of later tests in the
  // process.
  properties.RemoveProperty("before its name");
  for (const auto* step : {"after named late", "after handle registration taken back",
                           "after framework registered anew"})
    properties.RemoveProperty(step);
  TypeRegistry::Unregister(handle);
  TypeRegistry::Unregister(TypeRegistry::Of<LateRecord>());
}

// The lists of a container's records, kept between saves, follow every
// change: a new record, a record placed in or moved to another container,
// and a removal (which must also let go of the record).
TEST_F(PropertiesTest, AContainersRecordsFollowAdditionsMovesAndRemovals) {
  // Copies only the keys, so no reference to a record is kept that would stop it from expiring
  // further down.
  auto keysOf = [&](const std::string& container) {
    std::vector<std::string> keys;
    for (const auto& record : properties.RecordsOfContainer(container)) keys.push_back(record->Key());
    return keys;
  };
  properties.GetProperty<int32_t>("a", 0, "Local");
  properties.GetProperty<int32_t>("b", 0, "Local");
  properties.GetTemporaryProperty<int32_t>("t", 0);
  EXPECT_EQ(keysOf("Local"), (std::vector<std::string>{"a", "b"}));
  properties.GetProperty<int32_t>("c", 0, "Local");
  EXPECT_EQ(keysOf("Local"), (std::vector<std::string>{"a", "b", "c"}));

  properties.GetProperty<int32_t>("t", 0, "B");               // a temporary one placed
  // Changed on the record itself and not through a request to the registry, so the lists must
  // notice this way as well.
  properties.GetPropertyData("b")->SetRequestDataContainerKey("B");  // one moved
  EXPECT_EQ(keysOf("Local"), (std::vector<std::string>{"a", "c"}));
  // "t" was placed in "B" before "b" was moved there, yet "b" comes first: the list follows the
  // order of creation, not that of arrival.
  EXPECT_EQ(keysOf("B"), (std::vector<std::string>{"b", "t"}));

  // "c" was in the list just built for "Local". If that list still held the record after the
  // removal, the weak pointer would not expire.
  std::weak_ptr<PropertyData> gone = properties.GetPropertyData("c");
  EXPECT_TRUE(properties.RemoveProperty("c"));
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(keysOf("Local"), (std::vector<std::string>{"a"}));
  // An unknown container gives an empty list, not a failure.
  EXPECT_TRUE(keysOf("Nowhere").empty());
  EXPECT_TRUE(keysOf("").empty());
}

}  // namespace
