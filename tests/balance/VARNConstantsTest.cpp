#include <gtest/gtest.h>

#include "balance/constants/VARNConstants.h"

namespace Quenthal {
namespace {

TEST(VARNConstants, OnlyTheIntroAndCutscenesTwoToEightAreCutscenes) {
  const std::pair<const char*, bool> cases[] = {
      {"Cutscene_Intro", true}, {"Cutscene_2", true},  {"Cutscene_5", true},       {"Cutscene_8", true},
      {"Cutscene_1", false},    {"Cutscene_9", false}, {"Cutscene_", false},       {"cutscene_intro", false},
      {"Cutscene_80", false},   {"Main_Scene", false}, {"", false},                {"Cutscene_8 ", false},
  };
  for (auto [name, cutscene] : cases) EXPECT_EQ(VARNConstants::IsCutscene(name), cutscene) << name;
}

}  // namespace
}  // namespace Quenthal
