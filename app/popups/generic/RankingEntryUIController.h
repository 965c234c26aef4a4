#pragma once
// One row of a ranking list: rank, points and name, a crown for ranks 1 to
// 3, a background colour alternating with the rank, and up to three rewards
// (diamonds, PvP boost in percent, gold). A lone reward moves to a set x; a
// row without rewards shows its no-reward object.
//
// Rules it keeps:
//   - An empty rank shows "-" and no reward, whatever the reward texts say.
//   - A rank text without a whole number in its digits shows as given,
//     with no colour and no crown.
//   - Reward texts that are not integers count as 0.
//   - Setup again on the same row hides no slot or crown the last one showed.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

struct RankingRewardStruct {
  RankingRewardStruct(int32_t diamonds, int32_t pvpBoost, int32_t gold)
      : Diamonds(diamonds), PVPBoost(pvpBoost), Gold(gold) {}
  int32_t Diamonds;
  int32_t PVPBoost;
  int32_t Gold;
};

class RankingEntryUIController final : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::Sprite> BG;
  Engine::Handle<Engine::TextMesh> Label_Rank, Label_PVPPoints, Label_Name;
  Engine::Handle<Engine::GameObject> RewardDiamondsObject, RewardPVPBoostObject, RewardGoldObject;
  Engine::Handle<Engine::TextMesh> RewardDiamonds_Label, RewardPVPBoost_Label, RewardGold_Label;
  Engine::Handle<Engine::GameObject> Reward_NONE_Object;
  std::array<Engine::Handle<Engine::GameObject>, 3> Crowns;
  bool SetupBG = true;
  // Background of even ranks (0) and odd ranks (1).
  std::array<Engine::Color, 2> Colors{Engine::Color::white(), Engine::Color::white()};
  float _xPositionRewardSingle = 75;

  // level is carried but not shown.
  void Setup(const std::string& rank, const std::string& pvpPoints, const std::string& name, int32_t level,
             const std::string& r_diamonds, const std::string& r_power, const std::string& r_gold);

 private:
  void setupColor(int32_t rank);
  void setupCrown(int32_t rank);
  void setupReward(const std::string& diamonds, const std::string& boost, const std::string& gold);
  void setupReward(const RankingRewardStruct& reward);
  void SetLabels(const std::string& rank, const std::string& pvpPoints, const std::string& name);
};

}  // namespace Quenthal
