/*
 * Builds property trees from short JSON texts, edits or merges them, and compares the text written
 * back, the objects held and the events raised. Most checks go through two small helpers that
 * parse and write a tree, so an expected result reads as one line of JSON. The fixture turns
 * raising off and captures the log, because a refused edit is either logged or thrown depending on
 * the exception policy. Tests that turn raising on must turn it off again before they go on to
 * calls that are expected to be refused quietly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/Json.h"
#include "core/utility/SystemExceptions.h"
#include "tests/core/ExceptionPolicy.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::PropertyTree;
using Orvandel::Serialization::Json::Json;
using Quenthal::Testing::LogCapture;
using Orvandel::Testing::SetThrowExceptions;

std::shared_ptr<PropertyTree> Tree(std::string_view json) { return Json::GetPropertyTreeFromJson(json); }
// A node's properties are written before its nested trees, whatever order they were added in.
// Expected texts must therefore list the properties first, though the input texts need not.
std::string Text(const PropertyTree& tree) { return Json::GetJsonFromPropertyTree(tree); }

const std::string PathUnresolved = "Requested path {0} cannot be resolved in property tree ";

// The key is the part of the path that was still unresolved, not the whole path asked for. The
// template must contain {0}: without it find returns npos and replace throws.
std::string Unresolved(const std::string& key) {
  std::string message = PathUnresolved;
  message.replace(message.find("{0}"), 3, key);
  return message;
}

class PropertyTreeTest : public ::testing::Test {
 protected:
  // The policy is set through a free function and outlasts the fixture, so it is reset before each
  // test in case an earlier one stopped while raising was on.
  void SetUp() override { SetThrowExceptions(false); }
  LogCapture log;
};

// --- paths -------------------------------------------------------------------

TEST_F(PropertyTreeTest, AddingStoresKeysVerbatimAndLookupsResolvePaths) {
  PropertyTree root;
  root.AddProperty("a/b", "1");
  EXPECT_EQ(root.Properties().size(), 1u);
  // GetProperty finds the verbatim key, whereas the Contains checks below split it at the slash
  // and look for a tree "a", which does not exist.
  ASSERT_TRUE(root.GetProperty("a/b"));
  EXPECT_EQ(root.GetProperty("a/b")->Value(), "1");
  EXPECT_FALSE(root.ContainsPropertyKey("a/b"));  // looks for a nested tree "a"
  EXPECT_FALSE(root.ContainsPropertyTreeKey("a"));

  auto nested = Tree(R"({"a":{"b":"x","c":{"d":"y"}}})");
  struct Case {
    const char* key;
    bool containsProperty;
    bool containsTree;
    bool contains;
  };
  // The last segment decides the kind: a/b is a property, a/c a tree, and ContainsKey accepts
  // either. An empty segment, as in a//b, matches nothing and is not skipped.
  for (const Case& c : {Case{"a/b", true, false, true}, Case{"a/c", false, true, true},
                        Case{"a/c/d", true, false, true}, Case{"a", false, true, true}, Case{"a/x", false, false, false},
                        Case{"x/b", false, false, false}, Case{"a//b", false, false, false}}) {
    EXPECT_EQ(nested->ContainsPropertyKey(c.key), c.containsProperty) << c.key;
    EXPECT_EQ(nested->ContainsPropertyTreeKey(c.key), c.containsTree) << c.key;
    EXPECT_EQ(nested->ContainsKey(c.key), c.contains) << c.key;
  }
  ASSERT_TRUE(nested->GetProperty("a/c/d"));
  EXPECT_EQ(nested->GetProperty("a/c/d")->Value(), "y");
  // Compares pointers: a path and a step-by-step walk must reach the same object.
  EXPECT_EQ(nested->GetPropertyTree("a/c"), nested->GetPropertyTree("a")->GetPropertyTree("c"));

  auto onlyProperties = Tree(R"({"p":"1","q":"2"})");
  for (const char* key : {"p", "q", "p/q", "", "x"}) EXPECT_FALSE(onlyProperties->ContainsPropertyTreeKey(key)) << key;
}

TEST_F(PropertyTreeTest, AnUnresolvableHeadIsLoggedOnlyForPaths) {
  auto tree = Tree(R"({"a":{"x":{}}})");
  EXPECT_FALSE(tree->GetPropertyTree("a/b/c"));
  // "a" resolves, so the search goes on inside it with "b/c", whose head "b" is missing. The
  // warning names that remainder. A missing last segment, as in a/y below, is an ordinary miss and
  // logs nothing.
  EXPECT_EQ(log.Count(Engine::LogType::Warning, Unresolved("b/c")), 1u);
  log.Clear();
  EXPECT_FALSE(tree->GetPropertyTree("a/y"));
  EXPECT_FALSE(tree->GetPropertyTree("missing"));
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
  EXPECT_TRUE(tree->GetPropertyTree("a/x"));
}

TEST_F(PropertyTreeTest, GetWithDefaultCreatesTheMissingPathAndReturnsTheStoredProperty) {
  PropertyTree root;
  auto property = root.GetProperty("a/b", "d");
  ASSERT_TRUE(property);
  EXPECT_EQ(property->Value(), "d");
  EXPECT_EQ(Text(root), R"({"a":{"b":"d"}})");
  // The returned property is the stored one, so a change made through it is visible to the next
  // lookup.
  property->SetValue("changed");
  EXPECT_EQ(root.GetProperty("a/b")->Value(), "changed");
  // An existing property is returned as it is.
  EXPECT_EQ(root.GetProperty("a/b", "other"), property);
  EXPECT_EQ(root.GetProperty("a/b")->Value(), "changed");
  // A head held by a property cannot become a tree.
  root.AddProperty("p", "1");
  // The refused call must leave no half-built path behind, which the text on the next line
  // confirms.
  EXPECT_FALSE(root.GetProperty("p/q", "d"));
  EXPECT_EQ(Text(root), R"({"p":"1","a":{"b":"changed"}})");
  // A key held by a tree cannot become a property.
  EXPECT_FALSE(root.GetProperty("a", "d"));
}

// --- adding and removing -------------------------------------------------------

TEST_F(PropertyTreeTest, CollisionsAreReportedThroughTheExceptionPolicy) {
  // The message depends on what is being added and not on what already holds the key: a property
  // refused because of a tree gets the property message too.
  const std::string propertyMessage =
      "A property with the same key 'k' already exists in the property tree. Consider using AddOrUpdateProperty "
      "method if you want different behaviour.";
  const std::string treeMessage = "A property tree with the same key 'k' already exists in the property tree.";
  struct Case {
    const char* name;
    const char* start;
    bool addTree;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"property over tree", R"({"k":{}})", false, propertyMessage},
      {"property over property", R"({"k":"1"})", false, propertyMessage},
      {"tree over property", R"({"k":"1"})", true, treeMessage},
      {"tree over tree", R"({"k":{}})", true, treeMessage},
  };
  // Runs every collision under both policies: the first pass expects a null result and a logged
  // message, the second an ArgumentException with the same text.
  for (const bool raise : {false, true}) {
    SetThrowExceptions(raise);
    for (const auto& c : cases) {
      auto tree = Tree(c.start);
      const std::string before = Text(*tree);
      int changes = 0;
      tree->ObjectChanged += [&] { ++changes; };
      try {
        if (c.addTree) {
          tree->AddPropertyTree("k", std::make_shared<PropertyTree>());
        } else {
          EXPECT_FALSE(tree->AddProperty("k", "2")) << c.name;
        }
        // Reached when nothing was thrown, so this is where a missing exception shows up in the
        // raising pass.
        EXPECT_FALSE(raise) << c.name << ": nothing raised";
        EXPECT_TRUE(log.Contains(c.message)) << c.name;
      } catch (const Orvandel::ArgumentException& e) {
        EXPECT_TRUE(raise) << c.name;
        EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        EXPECT_EQ(e.ParamName(), "key");
      }
      // Under either policy a refused add must leave the tree as it was and notify nobody.
      EXPECT_EQ(Text(*tree), before) << c.name;
      EXPECT_EQ(changes, 0) << c.name;
      // Neighbouring cases expect the same message, so an entry left over from one would let the
      // next pass wrongly.
      log.Clear();
    }
  }
  SetThrowExceptions(false);
  // A path-aware check: a nested tree answering to the path blocks the key.
  auto tree = Tree(R"({"a":{"b":{}}})");
  EXPECT_FALSE(tree->AddProperty("a/b", "1"));
  EXPECT_TRUE(tree->AddProperty("a/c", "1"));  // stored verbatim at the root
  // Tree "a" has no "c", so nothing blocks the key a/c. It becomes a root property beside the tree
  // "a", and its slash is escaped in the text.
  EXPECT_EQ(Text(*tree), R"({"a\/c":"1","a":{"b":{}}})");
}

TEST_F(PropertyTreeTest, EditsRaiseObjectChangedOnTheirOwnNode) {
  auto tree = Tree(R"({"p":"1","n":{"q":"2"}})");
  // The counters run on through the whole test, so inserting an edit shifts every later expected
  // number.
  int rootChanges = 0;
  int nestedChanges = 0;
  tree->ObjectChanged += [&] { ++rootChanges; };
  tree->GetPropertyTree("n")->ObjectChanged += [&] { ++nestedChanges; };

  std::vector<std::pair<std::string, std::string>> values;
  // The new value comes first and the old one second.
  tree->GetProperty("p")->ValueChangedFrom() += [&](const std::string& now, const std::string& before) {
    values.emplace_back(now, before);
  };
  tree->AddProperty("x", "1");
  EXPECT_EQ(rootChanges, 1);
  tree->AddOrUpdateProperty("p", "1");  // same value: the node reports, the value does not
  EXPECT_EQ(rootChanges, 2);
  EXPECT_TRUE(values.empty());
  tree->AddOrUpdateProperty("p", "3");
  EXPECT_EQ(rootChanges, 3);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], std::make_pair(std::string("3"), std::string("1")));
  tree->AddOrUpdateProperty("n/q", "5");  // found through the path
  EXPECT_EQ(tree->GetPropertyTree("n")->GetProperty("q")->Value(), "5");
  // The event comes from the node the call was made on. The value of q lies in n, yet the root
  // reports the edit and n stays silent.
  EXPECT_EQ(rootChanges, 4);
  EXPECT_EQ(nestedChanges, 0);
  tree->AddOrUpdateProperty("fresh", "v");
  EXPECT_EQ(rootChanges, 5);
  EXPECT_TRUE(tree->RemoveProperty("x"));
  EXPECT_FALSE(tree->RemoveProperty("x"));
  EXPECT_FALSE(tree->RemoveProperty("n/q"));  // removal reads no paths
  // Of the three removals just one found its key, so the count rises by one: a removal that finds
  // nothing raises no event.
  EXPECT_EQ(rootChanges, 6);
  EXPECT_TRUE(tree->RemovePropertyTree("n"));
  EXPECT_FALSE(tree->RemovePropertyTree("n"));
  EXPECT_EQ(rootChanges, 7);
}

TEST_F(PropertyTreeTest, TheTreeHoldsTheObjectsItIsGiven) {
  PropertyTree root;
  auto property = std::make_shared<PropertyTree::Property>("v");
  auto nested = std::make_shared<PropertyTree>();
  root.AddProperty("p", property);
  root.AddPropertyTree("t", nested);
  EXPECT_EQ(root.GetProperty("p"), property);
  EXPECT_EQ(root.GetPropertyTree("t"), nested);
  // Edits the nested tree after it was handed over. The change appears in the root's text because
  // the root holds this object itself.
  nested->AddProperty("inner", "1");
  EXPECT_EQ(Text(root), R"({"p":"v","t":{"inner":"1"}})");
  // Empty objects are refused rather than stored.
  root.AddProperty("null", PropertyTree::PropertyPtr());
  root.AddPropertyTree("null", PropertyTree::TreePtr());
  EXPECT_FALSE(root.ContainsKey("null"));
}

TEST_F(PropertyTreeTest, MapsKeepInsertionOrderAtAnySize) {
  PropertyTree root;
  std::string expected = "{";
  for (int i = 0; i < 40; ++i) {
    // 7 and 40 share no factor, so the 40 keys are all different and arrive out of order: k0, k7,
    // k14, k21 and so on. Sorted output would therefore not match.
    const std::string key = "k" + std::to_string((i * 7) % 40);
    root.AddProperty(key, std::to_string(i));
    expected += (i ? "," : "") + ("\"" + key + "\":\"" + std::to_string(i) + "\"");
  }
  expected += "}";
  EXPECT_EQ(Text(root), expected);
  // k21 is the key for i = 3, since 3 * 7 = 21. k28 was added right after it with the value 4, and
  // must still be found once the removal has closed the gap.
  EXPECT_EQ(root.GetProperty("k21")->Value(), "3");
  EXPECT_TRUE(root.RemoveProperty("k21"));
  EXPECT_FALSE(root.GetProperty("k21"));
  EXPECT_EQ(root.GetProperty("k28")->Value(), "4");
  EXPECT_FALSE(root.AddProperty("k28", "again"));
}

// Big maps find keys through an index of entry positions: every key must be
// found, and refused when added again, on either side of the sizes where the
// index is made or grows, and again after a removal has moved the later ones.
TEST_F(PropertyTreeTest, EveryKeyIsFoundAndKeptUniqueAcrossIndexSizes) {
  for (const int size : {3, 8, 9, 16, 17, 33, 200}) {
    SCOPED_TRACE(size);
    PropertyTree root;
    // The number sits in the middle, so the keys share both a long beginning and a long end.
    auto key = [](int i) { return "entry/" + std::to_string(i) + "_of_a_key_too_long_to_be_short"; };
    for (int i = 0; i < size; ++i) {
      // Keys with "/" are stored verbatim; both ways of adding are used.
      if (i % 2) {
        root.AddProperty(key(i), std::make_shared<PropertyTree::Property>(std::to_string(i)));
      } else {
        root.AddProperty(key(i), std::to_string(i));
      }
    }
    // Asks the map directly with the exact key, so no path lookup can hide a fault in the index.
    // Find gives a pointer to the stored entry, or null when the key is absent.
    auto valueOf = [&](int i) {
      const PropertyTree::PropertyPtr* found = root.Properties().Find(key(i));
      return found ? (*found)->Value() : std::string("absent");
    };
    for (int i = 0; i < size; ++i) ASSERT_EQ(valueOf(i), std::to_string(i));
    EXPECT_EQ(valueOf(size), "absent");

    const auto refused = std::make_shared<PropertyTree::Property>("again");
    // Tries a duplicate through each overload, one on the last key and one on the first. Neither
    // may replace the value or add an entry.
    root.AddProperty(key(size - 1), refused);
    EXPECT_FALSE(root.AddProperty(key(0), "again"));
    EXPECT_EQ(root.Properties().size(), static_cast<size_t>(size));
    EXPECT_EQ(valueOf(size - 1), std::to_string(size - 1));

    // Removing from the middle moves the later entries: with size 3 entry 1 goes, and entry 2
    // slides from position 2 to position 1. A stale index position would show up in the loop
    // below.
    const int middle = size / 2;
    EXPECT_TRUE(root.RemoveProperty(key(middle)));
    EXPECT_EQ(valueOf(middle), "absent");
    for (int i = 0; i < size; ++i)
      if (i != middle) {
        ASSERT_EQ(valueOf(i), std::to_string(i));
      }
    EXPECT_TRUE(root.AddProperty(key(middle), "back"));
    EXPECT_EQ(valueOf(middle), "back");
    // A key that is added again goes to the end and does not regain its old place.
    EXPECT_EQ(root.Properties().begin()[size - 1].first, key(middle));
    log.Clear();
  }
}

// --- merging -------------------------------------------------------------------

TEST_F(PropertyTreeTest, MergeRules) {
  struct Case {
    const char* name;
    const char* target;
    const char* patch;
    const char* merged;
    bool warns;
  };
  // Values keep the quoting of the property already in the target: a quoted "1" updated with null
  // becomes "null" in quotes, and the bare 2 updated with "x" becomes a bare x. Where null
  // replaces a tree, a new property is added after the existing ones, so "a" ends up behind "b".
  // Lists count as trees keyed by index, so [9] over [1,2,3] changes the first item and leaves the
  // others.
  const std::vector<Case> cases = {
      {"new keys are added", R"({"a":"1"})", R"({"b":"2","t":{"x":1}})", R"({"a":"1","b":"2","t":{"x":1}})", false},
      {"a changed value", R"({"a":"1"})", R"({"a":"2"})", R"({"a":"2"})", false},
      {"nested trees merge", R"({"t":{"x":1,"y":2}})", R"({"t":{"y":3,"z":4}})", R"({"t":{"x":1,"y":3,"z":4}})",
       false},
      {"a tree replaces a property", R"({"a":"5"})", R"({"a":{"x":"1"}})", R"({"a":{"x":"1"}})", false},
      {"null replaces a tree", R"({"a":{"x":"1"},"b":"2"})", R"({"a":null})", R"({"b":"2","a":null})", false},
      {"another value leaves the tree", R"({"a":{"x":"1"}})", R"({"a":"7"})", R"({"a":{"x":"1"}})", true},
      {"a property keeps its kind", R"({"a":"1","n":2})", R"({"a":null,"n":"x"})", R"({"a":"null","n":x})", false},
      {"nothing is deleted", R"({"a":"1","b":{"c":2}})", R"({})", R"({"a":"1","b":{"c":2}})", false},
      {"lists merge by index", R"({"l":[1,2,3]})", R"({"l":[9]})", R"({"l":[9,2,3]})", false},
  };
  for (const auto& c : cases) {
    auto target = Tree(c.target);
    auto patch = Tree(c.patch);
    // Cleared after parsing so that the count below covers the merge alone.
    log.Clear();
    target->Update(*patch);
    EXPECT_EQ(Text(*target), c.merged) << c.name;
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "The change from PropertyTree to Property is not supported for values other than 'null'!"),
              c.warns ? 1u : 0u)
        << c.name;
  }
}

TEST_F(PropertyTreeTest, MergeMovesThePatchNodesIntoTheTarget) {
  auto target = Tree(R"({"a":"5","t":{"x":"1"}})");
  auto patch = Tree(R"({"a":{"y":"2"},"n":"3","t":{"x":"9"}})");
  // These handles are taken before the merge because the checks compare object identity, not
  // content. A node that is new to the target, or a tree that replaces a property, must be the
  // patch's own object afterwards.
  const auto patchTree = patch->GetPropertyTree("a");
  const auto patchProperty = patch->GetProperty("n");
  const auto kept = target->GetProperty("t/x");
  target->Update(*patch);
  EXPECT_EQ(target->GetPropertyTree("a"), patchTree);
  EXPECT_EQ(target->GetProperty("n"), patchProperty);
  EXPECT_EQ(target->GetProperty("t/x"), kept);  // an existing property keeps its object, with the new value
  EXPECT_EQ(kept->Value(), "9");
}

TEST_F(PropertyTreeTest, MergeNotifiesOnceAfterEveryChangeIsInPlace) {
  auto target = Tree(R"({"a":"1","b":"2","c":"3","same":"s","t":{"x":"1"}})");
  // The patch lists its keys in another order than the target (c, a, b), which lets the expected
  // events show that value changes are reported in patch order.
  auto patch = Tree(R"({"c":"30","a":"10","same":"s","b":"20","added":"new","t":{"x":"2"}})");

  std::vector<std::string> events;
  int targetChanges = 0;
  target->ObjectChanged += [&] {
    ++targetChanges;
    events.push_back("target changed");
  };
  target->GetPropertyTree("t")->ObjectChanged += [&] { events.push_back("t changed"); };
  for (const char* key : {"a", "b", "c", "same"}) {
    // A raw pointer is captured because the handler is stored in the property's own event, where a
    // shared_ptr would keep the property alive in a cycle. It stays valid since a merge updates
    // existing properties in place.
    PropertyTree::Property* property = target->GetProperty(key).get();
    property->ValueChangedFrom() += [&, key, property](const std::string& now, const std::string& before) {
      // Every change of the merge is already in place when the first observer hears.
      EXPECT_EQ(target->GetProperty("a")->Value(), "10");
      EXPECT_EQ(target->GetProperty("b")->Value(), "20");
      EXPECT_EQ(target->GetProperty("c")->Value(), "30");
      EXPECT_TRUE(target->GetProperty("added"));
      EXPECT_EQ(now, property->Value());
      events.push_back(std::string(key) + ": " + before + " -> " + now);
    };
  }
  target->Update(*patch);

  EXPECT_EQ(targetChanges, 1);
  // The nested tree reports first, then each changed value, and the target last and just once.
  // "same" has an equal value in the patch and must not appear.
  const std::vector<std::string> expected = {"t changed", "c: 3 -> 30", "a: 1 -> 10", "b: 2 -> 20", "target changed"};
  EXPECT_EQ(events, expected);
}

TEST_F(PropertyTreeTest, MergeEndsCleanlyWhenTheExceptionPolicyRaises) {
  SetThrowExceptions(true);
  auto target = Tree(R"({"a":{"b":{}}})");
  auto patch = std::make_shared<PropertyTree>();
  // "null" over the nested tree a/b: the removal reads no path, the add does.
  patch->AddProperty("a/b", "null");
  EXPECT_THROW(target->Update(*patch), Orvandel::ArgumentException);
  SetThrowExceptions(false);
  int changes = 0;
  // Subscribes after the failed merge, so the counter sees just the plain edit below. If the merge
  // had left notifications held back, the count would stay at 0.
  target->ObjectChanged += [&] { ++changes; };
  target->AddProperty("x", "1");
  EXPECT_EQ(changes, 1);  // events are no longer held back
}

TEST_F(PropertyTreeTest, MergingATreeIntoItselfOrItsOwnBranchIsSafe) {
  auto tree = Tree(R"({"a":{"a":{"k":"1"},"p":"2"}})");
  // Source and target are the same object here. The content must survive unchanged; "p" moves to
  // the front because properties are written first.
  tree->Update(*tree);
  EXPECT_EQ(Text(*tree), R"({"a":{"p":"2","a":{"k":"1"}}})");
  // The patch is a branch that the merge itself modifies. The root gains p from it, and the inner
  // a/a is merged into "a", which gains k. That k arrives in the patch during the merge but must
  // not travel on to the root, and a/a keeps its own k.
  tree->Update(*tree->GetPropertyTree("a"));
  EXPECT_EQ(Text(*tree), R"({"p":"2","a":{"p":"2","k":"1","a":{"k":"1"}}})");
}

}  // namespace
