/*
 * Brings the two modes' reward records into one shape and fills a row's slot from it. Once From
 * has converted a record, the tier test, the threshold text, the log's word and the slot all work
 * on ModeReward alone, whichever mode it came from. A slot only points at handles its row owns, so
 * the row must outlive it. Show does not clear what an earlier reward left on, so a reused slot
 * needs HideAll first.
 */
#include "screens/modes/ModeRewardSlots.h"

#include <cmath>

#include "balance/utils/VARNExtensions.h"
#include "config/EnumNames.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "screens/league/RankingEntry.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

// Two things may be missing: a null pointer means the row has no such part, and an empty handle
// means its object is gone. Both are passed over.
template <class T>
void ShowPart(::Engine::Handle<T>* handle, bool shown) {
  if (!handle) return;
  if (T* t = handle->Get()) {
    // Chosen at compile time: a game object is switched itself, any other part through the object
    // it sits on.
    if constexpr (std::is_same_v<T, ::Engine::GameObject>)
      t->SetActive(shown);
    else
      t->GetGameObject()->SetActive(shown);
  }
}

void Write(::Engine::Handle<ModeRewardSlot::Label>* label, const std::string& text) {
  if (label)
    if (auto* l = label->Get()) l->SetTextDirectly(text);
}

}  // namespace

// All the type fields are copied whatever the reward is; the kind says which one counts. An
// unknown type becomes Other, which Show leaves blank.
ModeReward ModeReward::From(const WorldBossManager::Reward& reward) {
  using Type = WorldBossManager::WorldBossRewardType;
  ModeReward r;
  switch (reward.rewardType) {
    case Type::Currency: r.kind = Kind::Currency; break;
    case Type::Chest: r.kind = Kind::Chest; break;
    case Type::Resource: r.kind = Kind::Resource; break;
    default: r.kind = Kind::Other; break;
  }
  r.quantity = reward.quantity;
  r.currencyType = reward.currencyType;
  r.chestType = reward.chestType;
  r.resourceType = reward.resourceType;
  r.percentage = reward.requirementType == WorldBossManager::RequirementType::Percentage;
  r.requiredValue = reward.requiredValue;
  return r;
}

// This record fills no resource type, so that field keeps its default of None.
ModeReward ModeReward::From(const ColosseumManager::Reward& reward) {
  using Type = ColosseumManager::ColosseumRewardType;
  ModeReward r;
  r.kind = reward.rewardType == Type::Currency ? Kind::Currency
           : reward.rewardType == Type::Chest  ? Kind::Chest
                                               : Kind::Other;
  r.quantity = reward.quantity;
  r.currencyType = reward.currencyType;
  r.chestType = reward.chestType;
  // Any type but Constant reads as a percentage.
  r.percentage = reward.requirementType != ColosseumManager::RequirementType::Constant;
  r.requiredValue = reward.requiredValue;
  return r;
}

std::string ModeReward::KindName() const {
  switch (kind) {
    case Kind::Currency: return std::string(EnumName(currencyType));
    case Kind::Chest: return std::string(EnumName(chestType));
    case Kind::Resource: return std::string(EnumName(resourceType));
    case Kind::Other: break;
  }
  return "other";
}

bool ModeTierCovers(const ModeReward& first, int32_t rank, int32_t fighters) {
  if (rank < 1 || fighters < 1) return false;
  if (!first.percentage) return static_cast<float>(rank) <= first.requiredValue;
  // Rank 5 of 200 is 2.5 percent, inside a bound of 3 but not of 2. On a small board a tight bound
  // covers nobody: first of 10 is already 10 percent.
  const double share = static_cast<double>(rank) / static_cast<double>(fighters) * 100.0;
  return std::isfinite(share) && share <= first.requiredValue;
}

std::string ModeRewardThreshold(const ModeReward& reward) {
  // The game's own number format, not the slots' amount one: a bound below
  // 10,000 keeps its digits ("5,000"), and a fraction rounds.
  return VARNExtensions::KiloFormat(reward.requiredValue) + (reward.percentage ? "%" : "");
}

void ModeRewardSlot::HideAll() const {
  ShowPart(gold, false);
  ShowPart(diamonds, false);
  ShowPart(chest, false);
  ShowPart(resources, false);
}

void ModeRewardSlot::Show(const ModeReward& reward) const {
  using Kind = ModeReward::Kind;
  switch (reward.kind) {
    case Kind::Resource:
      ShowPart(resources, true);
      Write(resourcesValue, "X" + RankingEntry::KiloFormat(reward.quantity));
      if (resourcesSprite)
        if (auto* sprite = resourcesSprite->Get())
          sprite->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(reward.resourceType));
      break;
    case Kind::Chest:
      ShowPart(chest, true);
      // The picture is chosen by the name of the chest type, so renaming an enum entry also
      // changes which picture is asked for.
      RankingEntry::SetSprite(std::string(EnumName(reward.chestType)), chestSprite ? chestSprite->Get() : nullptr);
      Write(chestValue, "X" + RankingEntry::KiloFormat(reward.quantity));
      break;
    case Kind::Currency:
      // Both groups are set, not just the matching one, so a slot that goes from gold to diamonds
      // does not show the two together.
      ShowPart(gold, reward.currencyType == EnumCurrencyType::Gold);
      ShowPart(diamonds, reward.currencyType == EnumCurrencyType::Diamonds);
      Write(reward.currencyType == EnumCurrencyType::Gold ? goldValue : diamondsValue,
            RankingEntry::KiloFormat(reward.quantity));
      break;
    case Kind::Other: break;
  }
}

}  // namespace Quenthal
