/*
 * Holds plain values and no logic of its own. The template paths and the colours are instance
 * members, so reading them takes a live component, while the sizes, positions and offsets are
 * compile-time constants that can be read without one. The enums name the variants, small or big,
 * minimized or maximized, that the constants are split by.
 */
#pragma once
// What every trophy-road reward box and section view shares: the reward
// views' templates by kind, the box colours and the fixed layout values.
// One component; Instance is set while it lives, and a box without it uses
// these defaults. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class UITrophyRoadSectionRewardsSetupData : public ::Engine::Behaviour,
                                            public ::Engine::SceneSingleton<UITrophyRoadSectionRewardsSetupData> {
 public:
  // Numbered explicitly, so reordering the entries leaves their values unchanged.
  enum class BackgroundType : int { Small = 0, Big = 1 };
  enum class RankBadgeSize : int { Small = 0, Big = 1 };
  enum class RankBadgeState : int { Minimized = 0, Maximized = 1 };

  // Null while no component is alive, so check it before reading a path or a colour; the constexpr
  // values below need no such check.
  static UITrophyRoadSectionRewardsSetupData* instance() { return Instance(); }

  // The reward views' templates, by kind.
  std::string templateCharacter = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardCharacter";
  std::string templateChest = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardChest";
  std::string templateCurrency = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardCurrency";
  std::string templateItemRarity = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardItem";
  std::string templateSkillPoint = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardSkillPoint";
  std::string templateTalisman = "Zuli2/UIPrefabs/TrophyRoad/UITrophyRoadRewardTalisman";

  ::Engine::Color colorBackgroundRewardNotEarnedFrame{0.32f, 0.30f, 0.36f, 1};
  ::Engine::Color colorBackgroundRewardNotEarnedInside{0.16f, 0.15f, 0.20f, 1};
  ::Engine::Color colorBackgroundRewardEarnedFrame{0.93f, 0.74f, 0.29f, 1};
  ::Engine::Color colorBackgroundRewardEarnedInside{0.27f, 0.20f, 0.36f, 1};
  ::Engine::Color colorLabelSectionTrophiesReqNotReached{0.70f, 0.70f, 0.74f, 1};
  ::Engine::Color colorLabelSectionTrophiesReqReached{1.00f, 0.86f, 0.36f, 1};
  ::Engine::Color colorSpriteSectionTrophiesLineNotReached{0.40f, 0.40f, 0.46f, 1};
  ::Engine::Color colorSpriteSectionTrophiesLineReached{0.96f, 0.78f, 0.30f, 1};

  // The inside is 14 less than the frame both ways (512 - 498, 262 - 248), a rim of 7 on each side
  // when the two share a centre. Change both together to keep the rim.
  static constexpr float dimensionsSpriteBgSmallFrameX = 512, dimensionsSpriteBgSmallFrameY = 262;
  static constexpr float dimensionsSpriteBgSmallInsideX = 498, dimensionsSpriteBgSmallInsideY = 248;
  // Wider but lower than the small box, with the same difference of 14: 772 - 758 and 202 - 188.
  static constexpr float dimensionsSpriteBgBigFrameX = 772, dimensionsSpriteBgBigFrameY = 202;
  static constexpr float dimensionsSpriteBgBigInsideX = 758, dimensionsSpriteBgBigInsideY = 188;
  static constexpr ::Engine::Vector3 posContainerRewardDefault{336, 62, 0};
  // 46 above the default position (108 against 62) at the same x, so moving between the two is
  // purely vertical.
  static constexpr ::Engine::Vector3 posContainerRewardReadyToClaim{336, 108, 0};
  // Both sizes use the same z, so a change of size leaves the checkmark's depth alone.
  static constexpr ::Engine::Vector3 posCheckmarkBgSmall{70, -10, -5.01f};
  static constexpr ::Engine::Vector3 posCheckmarkBgBig{108, -0.4f, -5.01f};
  static constexpr float rankSafeZoneValue = 0.13f;
  // Lower as the badge grows: the small one takes 10.02 off the position without a badge, the big
  // one 21.29.
  static constexpr float posVertTrophiesReqRankNone = -32.44f, posVertTrophiesReqRankSmall = -42.46f,
                         posVertTrophiesReqRankBig = -53.73f;

  // One vertical position per reward kind, with chests split further by type. There is no shared
  // default, so a new kind needs its own entry.
  static constexpr float posVertNextGoalCurrency = 108, posVertNextGoalItem = 126, posVertNextGoalCharacter = 164,
                         posVertNextGoalTalisman = 164, posVertNextGoalSkin = 212, posVertNextGoalSkillPoint = 129,
                         posVertNextGoalChestRegular = 154, posVertNextGoalChestBig = 155,
                         posVertNextGoalChestSponsor = 156, posVertNextGoalChestSmallItems = 156,
                         posVertNextGoalChestBigItems = 170, posVertNextGoalChestWarrior = 148,
                         posVertNextGoalChestArcher = 140, posVertNextGoalChestMage = 142,
                         posVertNextGoalChestAssassin = 143, posVertNextGoalChestReaper = 143,
                         posVertNextGoalChestSpearman = 146, posVertNextGoalChestPaladin = 143,
                         posVertNextGoalChestShinobi = 143, posVertNextGoalChestMediumItems = 166;
};

}  // namespace Quenthal
