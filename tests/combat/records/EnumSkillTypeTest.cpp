#include <gtest/gtest.h>

#include "combat/records/EnumSkillType.h"

namespace Quenthal {
namespace {

// Saves name skills by member name and by number: every name must sit on its value.
TEST(EnumSkillType, NamesStandOnTheirValuesInOrder) {
  const auto& entries = EnumNames<EnumSkillType>::entries;
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(static_cast<size_t>(entries[i].value), i) << entries[i].name;
  EXPECT_EQ(EnumName(EnumSkillType::Whirldwind), "Whirldwind");
  EXPECT_EQ(EnumName(EnumSkillType::HealthBonus), "HealthBonus");
  EXPECT_EQ(EnumName(EnumSkillType::A_GlacialCube), "A_GlacialCube");
  EXPECT_EQ(EnumName(EnumSkillType::E_Multishot), "E_Multishot");
  EXPECT_EQ(static_cast<int>(EnumSkillType::Count), 66);
}

}  // namespace
}  // namespace Quenthal
