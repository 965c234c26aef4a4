#pragma once
// What the world boss's and the colosseum's reward rows share: one reward
// read the same way from either mode's record, the tier a place earns, the
// amount format of their slots, the chest pictures, and the filling of one
// slot (gold, diamonds, chest, resource). Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Handle.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/worldboss/WorldBossManager.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

// One reward of either mode, as its rows and its hand-out read it.
struct ModeReward {
  enum class Kind { Other, Currency, Chest, Resource };
  Kind kind = Kind::Other;
  int32_t quantity = 0;
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  EnumChestType chestType = EnumChestType::Regular;
  ItemResourceType resourceType = ItemResourceType::None;
  // The tier bound the reward carries: "%" follows a percentage.
  bool percentage = false;
  float requiredValue = 0;

  static ModeReward From(const WorldBossManager::Reward& reward);
  static ModeReward From(const ColosseumManager::Reward& reward);
  // "Gold", "Diamonds", a chest type's or a resource's name: the log's word.
  std::string KindName() const;
};

// Whether a tier whose first reward is `first` covers rank r of n fighters
// (Constant: r at most the bound; Percentage: r / n * 100 at most the
// bound). Places start at 1 and a ranked board has fighters: the server's
// numbers are not trusted to, and a place outside covers nothing.
bool ModeTierCovers(const ModeReward& first, int32_t rank, int32_t fighters);

// The tier a place earns: the first non-empty tier, in order, whose first
// reward covers it; none when no tier does. One rule for both modes.
template <class Reward>
std::optional<int32_t> ModeRankingTier(const std::map<int32_t, std::vector<Reward>>& tiers, int32_t rank,
                                       int32_t fighters) {
  for (const auto& [key, rewards] : tiers)
    if (!rewards.empty() && ModeTierCovers(ModeReward::From(rewards.front()), rank, fighters)) return key;
  return std::nullopt;
}

// The rewards of the tier a place earns (ModeRankingTier); none when it earns none.
template <class Reward>
std::vector<ModeReward> ModeTierRewards(const std::map<int32_t, std::vector<Reward>>& tiers, int32_t rank,
                                        int32_t fighters) {
  std::vector<ModeReward> earned;
  if (const std::optional<int32_t> tier = ModeRankingTier(tiers, rank, fighters))
    for (const Reward& reward : tiers.at(*tier)) earned.push_back(ModeReward::From(reward));
  return earned;
}

// A tier's or a damage row's bound: the game's kilo format of the value
// (5,000 "5,000", 25,000 "25k"), then "%" for a percentage.
std::string ModeRewardThreshold(const ModeReward& reward);

// The handles of one reward slot; a resource part the row lacks is left out.
struct ModeRewardSlot {
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  ::Engine::Handle<::Engine::GameObject>* gold = nullptr;
  ::Engine::Handle<Label>* goldValue = nullptr;
  ::Engine::Handle<::Engine::GameObject>* diamonds = nullptr;
  ::Engine::Handle<Label>* diamondsValue = nullptr;
  ::Engine::Handle<::Engine::GameObject>* chest = nullptr;
  ::Engine::Handle<::Engine::Sprite>* chestSprite = nullptr;
  ::Engine::Handle<Label>* chestValue = nullptr;
  ::Engine::Handle<::Engine::GameObject>* resources = nullptr;
  ::Engine::Handle<::Engine::Sprite>* resourcesSprite = nullptr;
  ::Engine::Handle<Label>* resourcesValue = nullptr;

  void HideAll() const;
  // Shows the reward's part: a chest or a resource with "X" and its count,
  // gold or diamonds with the plain amount (another currency shows no
  // group, its amount written in the diamonds' text). Another kind shows
  // nothing. Nothing else of the slot is hidden.
  void Show(const ModeReward& reward) const;
};

}  // namespace Quenthal
