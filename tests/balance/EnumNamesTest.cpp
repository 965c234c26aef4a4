/*
 * Checks the tables that give enumeration members their names, mostly while compiling: small
 * sample tables go through detail::CoversEnum in static_asserts, so a broken rule stops the build.
 * One run-time test then looks up names in two real item enumerations. The rule takes the first
 * and last member and a count, where 0 asks for a dense enumeration without gaps.
 */
#include "config/EnumNames.h"

#include <gtest/gtest.h>

#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"

namespace Quenthal {
namespace {

enum class Dense { A, B, C };
enum class Gappy { A = 0, B = 10, C = 100 };
using D = EnumEntry<Dense>;
using G = EnumEntry<Gappy>;

// The rule EnumTable applies at compile time, on tables it must refuse and
// ones it must take.
constexpr D kWhole[] = {{Dense::A, "A"}, {Dense::B, "B"}, {Dense::C, "C"}};
// Both ends are right here, but the second entry has value 2 where a dense table needs 1.
constexpr D kMiddleMissing[] = {{Dense::A, "A"}, {Dense::C, "C"}};
constexpr D kLastMissing[] = {{Dense::A, "A"}, {Dense::B, "B"}};
constexpr D kFirstMissing[] = {{Dense::B, "B"}, {Dense::C, "C"}};
constexpr D kTwice[] = {{Dense::A, "A"}, {Dense::B, "B"}, {Dense::B, "B"}, {Dense::C, "C"}};
constexpr D kOutOfOrder[] = {{Dense::A, "A"}, {Dense::C, "C"}, {Dense::B, "B"}};
// Values and order are right, but a blank name is refused: EnumName returns an empty text for
// unknown values, so the two could not be told apart.
constexpr D kUnnamed[] = {{Dense::A, "A"}, {Dense::B, ""}, {Dense::C, "C"}};
static_assert(detail::CoversEnum(kWhole, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kMiddleMissing, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kLastMissing, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kFirstMissing, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kTwice, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kOutOfOrder, Dense::A, Dense::C, 0));
static_assert(!detail::CoversEnum(kUnnamed, Dense::A, Dense::C, 0));

constexpr G kGappyWhole[] = {{Gappy::A, "A"}, {Gappy::B, "B"}, {Gappy::C, "C"}};
// First and last match and the order is rising, so only the count gives it away: two entries
// against the three stated.
constexpr G kGappyShort[] = {{Gappy::A, "A"}, {Gappy::C, "C"}};
static_assert(detail::CoversEnum(kGappyWhole, Gappy::A, Gappy::C, 3));
static_assert(!detail::CoversEnum(kGappyShort, Gappy::A, Gappy::C, 3));
// Gaps are not a dense enumeration.
static_assert(!detail::CoversEnum(kGappyWhole, Gappy::A, Gappy::C, 0));

// The template argument names the last member, and the size of 3 comes from the list itself.
constexpr auto kBuilt = EnumTable<Dense::C>({{Dense::A, "A"}, {Dense::B, "B"}, {Dense::C, "C"}});
static_assert(kBuilt.size() == 3 && kBuilt[2].name == "C");

TEST(EnumNames, TablesSizedByTheirListsNameEveryMemberAndNothingElse) {
  // Members past Count and the far-off None of a gappy enumeration.
  const struct {
    std::string_view got, want;
  } cases[] = {
      {EnumName(EnumItemRarity::Artifact), "Artifact"},
      {EnumName(EnumItemRarity::Count), "Count"},
      {EnumName(ItemResourceType::None), "None"},
      {EnumName(static_cast<EnumItemRarity>(42)), ""},
      {EnumName(static_cast<ItemResourceType>(0x7fff)), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(EnumNames<EnumItemRarity>::entries.size(), 9u);
  EXPECT_EQ(EnumNames<ItemResourceType>::entries.size(), kItemResourceTypeMembers);
}

}  // namespace
}  // namespace Quenthal
