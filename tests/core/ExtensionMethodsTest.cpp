/*
 * Checks the list helpers of ExtensionMethods on small inputs with results worked out by hand.
 * Where a helper draws random numbers, a ScriptedRandom hands out indices chosen by the test, so
 * the outcome is fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExtensionMethods.h"
#include "engine/random/ScriptedRandom.h"

namespace {

using Orvandel::ExtensionMethods;

TEST(ExtensionMethods, TopologicalSortPlacesDependenciesFirstAndKeepsSourceOrder) {
  // b needs d, then a; c is free.
  const std::map<std::string, std::vector<std::string>> needs = {{"b", {"d", "a"}}};
  auto deps = [&](const std::string& s) {
    auto it = needs.find(s);
    return it == needs.end() ? std::vector<std::string>{} : it->second;
  };
  auto text = [](const std::string& s) { return s; };
  // a goes out first. b then pulls in d ahead of itself and finds a already placed, c follows, and
  // d is not repeated.
  EXPECT_EQ(ExtensionMethods::TopologicalSort<std::string>({"a", "b", "c", "d"}, deps, true, text),
            (std::vector<std::string>{"a", "d", "b", "c"}));

  const std::map<std::string, std::vector<std::string>> cycle = {{"x", {"y"}}, {"y", {"x"}}};
  auto cyclic = [&](const std::string& s) { return cycle.at(s); };
  try {
    ExtensionMethods::TopologicalSort<std::string>({"x", "y"}, cyclic, true, text);
    FAIL();
  } catch (const std::exception& e) {
    // x leads to y, and y leads back to x while x is still being visited, so x is the item
    // reported.
    EXPECT_STREQ(e.what(), "Cyclic dependency found on item 'x'");
  }
  // Without raising, the link back to x is skipped: y is placed first, then x.
  EXPECT_EQ(ExtensionMethods::TopologicalSort<std::string>({"x", "y"}, cyclic, false, text),
            (std::vector<std::string>{"y", "x"}));
}

TEST(ExtensionMethods, ShuffleSwapsFromTheBackWithTheDrawnIndices) {
  Engine::ScriptedRandom random;
  // Each draw for n picks an index from 0 to n-1 to swap with the element at n-1.
  random.PushInts({0, 2, 0});  // n = 4, 3, 2
  std::vector<int> list{1, 2, 3, 4};
  ExtensionMethods::Shuffle(list, random);
  // n=4: swap 0 and 3 -> 4 2 3 1; n=3: swap 2 and 2; n=2: swap 0 and 1 -> 2 4 3 1
  EXPECT_EQ(list, (std::vector<int>{2, 4, 3, 1}));
  std::vector<int> one{7};
  ExtensionMethods::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ExtensionMethods, SmallHelpers) {
  Engine::ScriptedRandom random;
  random.PushInt(1);
  EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<int>{5, 6, 7}, random), 6);
  // An empty list gives the default value, here 0, as Last does below.
  EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<int>{}, random), 0);
  std::vector<int> list{1, 2, 3};
  ExtensionMethods::Swap(list, 0, 2);
  // Indices outside the list, below 0 or equal to its size, leave it unchanged; only the first
  // swap counts.
  ExtensionMethods::Swap(list, -1, 2);
  ExtensionMethods::Swap(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ExtensionMethods::Last(list), 1);
  EXPECT_EQ(ExtensionMethods::Last(std::vector<int>{}), 0);
  EXPECT_EQ(ExtensionMethods::Yield(std::string("only")), std::vector<std::string>{"only"});
  // The first item of each key is kept, so avocado gives way to apple. The outer parentheses keep
  // the comma between the template arguments from splitting the macro's arguments.
  EXPECT_EQ((ExtensionMethods::DistinctBy<std::string, char>({"apple", "avocado", "banana"},
                                                            [](const std::string& s) { return s[0]; })),
            (std::vector<std::string>{"apple", "banana"}));
}

}  // namespace
