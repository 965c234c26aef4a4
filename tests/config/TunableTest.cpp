/*
 * Checks that a setting's descriptor, read through Tuning::Read, gives the same value as a direct
 * call of the reader with the same key and default. Each row of Cases pairs the two calls in a
 * Reads, and values of different types are turned to text by Show so that one table can hold them.
 * The first test sets the player's group, fills the fake's texts and then compares both calls with
 * the expected text. The second calls the reader alone, with long keys for a group B player.
 */
#include "config/tuning/Tunable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/AdsTunables.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/ItemsTunables.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Engine::PlayerPrefs;
using PMBindings::PM_RemoteParameters;
namespace Tuning = PMBindings::Tuning;

// The overloads give each type one spelling to compare: "FALSE" read as a bool shows as "false",
// and "0,5" read as a float shows as "0.5".
std::string Show(int32_t value) { return std::to_string(value); }
std::string Show(float value) { return fmt::format("{}", value); }
std::string Show(bool value) { return value ? "true" : "false"; }
std::string Show(const std::string& value) { return value; }

// A descriptor read through Tuning::Read, and the reader's own call with the
// key and default the descriptor holds: the two must always agree.
struct Reads {
  std::function<std::string()> descriptor;
  std::function<std::string()> reader;
};

template <class T>
Reads ReadsOf(const Tuning::Tunable<T>& value) {
  // Both lambdas hold the descriptor by reference, so it must outlive the returned Reads. A
  // constant with static storage such as kKeyOnly does; a temporary would not.
  return {[&value] { return Show(Tuning::Read(value)); },
          [&value] {
            // The variant rule is a value inside the descriptor, so it is tested at run time, and
            // before the type picks a getter that would look for a variant.
            if (value.variant == Tuning::VariantRule::KeyOnly)
              return Show(PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(value.key, value.defaultValue));
            // Only the branch for T is compiled, so the default never has to convert to another
            // getter's type.
            if constexpr (std::is_same_v<T, int32_t>)
              return Show(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(value.key, value.defaultValue));
            else if constexpr (std::is_same_v<T, float>)
              return Show(PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(value.key, value.defaultValue));
            else if constexpr (std::is_same_v<T, bool>)
              return Show(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(value.key, value.defaultValue));
            else
              return Show(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING(value.key, value.defaultValue));
          }};
}

// A value read by its key alone, whatever the group.
constexpr Tuning::Tunable<int32_t> kKeyOnly{"_GAME_TEST_KEY_ONLY", 9, Tuning::VariantRule::KeyOnly};

struct Case {
  const char* name;
  Reads reads;
  const char* key;
  const char* plainText;    // under the key
  const char* variantText;  // under key + "___B"
  // This and the two group fields hold the text as Show writes it, not as the document spells it.
  const char* byDefault;    // with neither text
  const char* groupA;       // with both texts
  const char* groupB;
};

std::vector<Case> Cases() {
  return {
      {"int", ReadsOf(Tuning::Chests::MIN_GOLD_FROM_CHEST), "_GAME_MIN_GOLD_FROM_CHEST", "40", "45", "25", "40", "45"},
      // The same key with a default of its own.
      {"int, second default", ReadsOf(Tuning::Chests::TUTORIAL_CHEST_GOLD), "_GAME_MIN_GOLD_FROM_CHEST", "40", "45",
       "50", "40", "45"},
      {"float", ReadsOf(Tuning::Items::ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD),
       "_GAME_ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD", "0,5", "0.25", "0.00075", "0.5", "0.25"},
      {"bool", ReadsOf(Tuning::Chests::IGNORE_MAX_GOLD_FROM_CHEST), "_IGNORE_MAX_GOLD_FROM_CHEST", "FALSE", "TRUE",
       "true", "false", "true"},
      {"text", ReadsOf(Tuning::Ads::TOP_TIER_COUNTRY), "_GAME_TOP_TIER_COUNTRIES", "US", "DE",
       "DE,US,FR,AU,CH,AT,NZ,LB,SA,FR,BE,SE,NL,DK", "US", "DE"},
      // A variant that does not convert leaves the plain value.
      {"unconvertible variant", ReadsOf(Tuning::Items::MYTHIC_CREATION_COST), "_GAME_MYTHIC_CREATION_COST", "4000",
       "x", "5000", "4000", "4000"},
      {"key only", ReadsOf(kKeyOnly), "_GAME_TEST_KEY_ONLY", "3", "7", "9", "3", "3"},
  };
}

class TunableReads : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // A player of the given group with A/B tests on and nothing to reconcile.
  void PlayerOf(int group) {
    // The group goes in through the stored preference, and the assertion confirms that the reader
    // sees it before a test relies on it.
    PlayerPrefs::SetInt(PM_RemoteParameters::ABUserTestTypeKey, group);
    ASSERT_EQ(PM_RemoteParameters::IsAB_B_User(), group == PM_RemoteParameters::GroupB);
  }

  Quenthal::Testing::RemoteParametersFake remote;
};

TEST_F(TunableReads, DescriptorsReadTheirDefaultAndVariantAsTheReaderDoes) {
  for (int group : {PM_RemoteParameters::GroupA, PM_RemoteParameters::GroupB}) {
    PM_RemoteParameters::SetIsAB_B_User(group == PM_RemoteParameters::GroupB);
    PlayerOf(group);
    for (const Case& c : Cases()) {
      SCOPED_TRACE(fmt::format("{}, group {}", c.name, group == PM_RemoteParameters::GroupB ? "B" : "A"));
      const std::string variantKey = std::string(c.key) + PM_RemoteParameters::VariantSuffix;
      remote.remote.clear();
      EXPECT_EQ(c.reads.descriptor(), c.byDefault);
      EXPECT_EQ(c.reads.reader(), c.byDefault);

      // Both texts are present at once, so the group alone decides: the int row gives 40 to group
      // A and 45 to group B.
      remote.remote = {{c.key, c.plainText}, {variantKey, c.variantText}};
      // Forgets the fetches of the default reads, so the check below covers just the two reads
      // that follow.
      remote.fetched.clear();
      const std::string read = c.reads.descriptor();
      EXPECT_EQ(read, group == PM_RemoteParameters::GroupB ? c.groupB : c.groupA);
      EXPECT_EQ(c.reads.reader(), read);
      if (group == PM_RemoteParameters::GroupA || std::string_view(c.name) == "key only") {
        EXPECT_FALSE(remote.Fetched(variantKey)) << "only group B asks for the variant of a variant value";
      }
    }
  }
}

TEST_F(TunableReads, AVariantKeyLongerThanTheShortBufferIsStillRead) {
  PlayerOf(PM_RemoteParameters::GroupB);
  // The four characters of the suffix make whole keys of 94, 96, 97 and 204 characters.
  for (size_t length : {90u, 92u, 93u, 200u}) {
    const std::string key(length, 'K');
    remote.remote = {{key, "1"}, {key + "___B", "2"}};
    // The three values tell failures apart: 1 would mean the variant was missed, 0 that neither
    // text was found.
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, 0), 2) << length;
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING(key, ""), "2") << length;
  }
}

}  // namespace
