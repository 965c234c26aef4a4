#pragma once
// The steps of the tutorial's tracks, as stored (the save holds each track's
// step as this number) and named in the step messages ("SkillsStep_"
// followed by the member's name). Every track ends at a member named
// Finished, which is what it reads in offline game mode. The fight-and-
// inventory, hero-choice and new-item steps live with the rules below the
// tutorial that read them (balance/utils/TutorialProgress.h).

#include <cstdint>

#include "balance/utils/TutorialProgress.h"
#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumTutorialEntryStep : int32_t {
  StartEasyFight = 0,
  ShowYou,
  ShowEnemy,
  ShowInput_BasicControls,
  ShowInput_Jump,
  ShowInput_Attack,
  ShowInput_Skills,
  EntryFight,
  Finished
};

enum class EnumTutorialQuickFightStep : int32_t { Locked = 0, QuickFight, Finished };

enum class EnumTutorialSkillsStep : int32_t { Locked = 0, EnterToSkills, UpgradeSkill, Finished };

enum class EnumTutorialTierAndAscendStep : int32_t { None = 0, NextTierPresentation, Finished };

enum class EnumTutorialSponsorChest : int32_t { None = 0, FirstChest, SecondChest, ThirdChest, FourthChest, Finished };

// The tracks that only unlock a feature: they share their three steps.
enum class EnumTutorialFeatureStep : int32_t { Locked = 0, Unlocked, Finished };
using EnumTutorialSkinStep = EnumTutorialFeatureStep;
using EnumTutorialFirstLose = EnumTutorialFeatureStep;
using EnumTutorialClans = EnumTutorialFeatureStep;
using EnumTutorialSpecialEvents = EnumTutorialFeatureStep;

template <>
struct EnumNames<EnumTutorialEntryStep> {
  using E = EnumTutorialEntryStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::StartEasyFight, "StartEasyFight"},
      {E::ShowYou, "ShowYou"},
      {E::ShowEnemy, "ShowEnemy"},
      {E::ShowInput_BasicControls, "ShowInput_BasicControls"},
      {E::ShowInput_Jump, "ShowInput_Jump"},
      {E::ShowInput_Attack, "ShowInput_Attack"},
      {E::ShowInput_Skills, "ShowInput_Skills"},
      {E::EntryFight, "EntryFight"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialQuickFightStep> {
  using E = EnumTutorialQuickFightStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::Locked, "Locked"},
      {E::QuickFight, "QuickFight"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialSkillsStep> {
  using E = EnumTutorialSkillsStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::Locked, "Locked"},
      {E::EnterToSkills, "EnterToSkills"},
      {E::UpgradeSkill, "UpgradeSkill"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialTierAndAscendStep> {
  using E = EnumTutorialTierAndAscendStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::None, "None"},
      {E::NextTierPresentation, "NextTierPresentation"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialSponsorChest> {
  using E = EnumTutorialSponsorChest;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::None, "None"},
      {E::FirstChest, "FirstChest"},
      {E::SecondChest, "SecondChest"},
      {E::ThirdChest, "ThirdChest"},
      {E::FourthChest, "FourthChest"},
      {E::Finished, "Finished"},
  });
};

template <>
struct EnumNames<EnumTutorialFeatureStep> {
  using E = EnumTutorialFeatureStep;
  static constexpr auto entries = EnumTable<E::Finished>({
      {E::Locked, "Locked"},
      {E::Unlocked, "Unlocked"},
      {E::Finished, "Finished"},
  });
};

}  // namespace Quenthal
