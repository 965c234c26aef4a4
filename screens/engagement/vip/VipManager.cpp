/*
 * Keeps the player's VIP level in step with the saved points and pays out what a new level brings.
 * SetRemoteData fills the level list and the rates, then works out the level without payouts or
 * events; AddVipPoints, which ad rewards also go through, stores the new total, works out the
 * level again, raises the events and saves. Both meet in SetCurrentVipLevel, which derives the
 * level, the bar bounds and the current bonuses together.
 */
#include "screens/engagement/vip/VipManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/CurrentSource.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "screens/chests/ChestManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {
namespace {

constexpr const char* kPointsKey = "vipPoints";
// Every point ever earned: a tally.
constexpr SavedRange<int32_t> kPointsRange = SavedCountRange;
// A price that does not read is worth this many dollars.
constexpr float kUnreadablePrice = 5;

int32_t IntegerPart(float value) { return Engine::Mathf::ToInt(static_cast<double>(value)); }

// A level's "bonuses": the first m kinds of an object of m members, by name.
std::map<BonusType, float> ReadBonuses(const Engine::JsonValue* object) {
  // The member count decides how many kinds are read, and each is then looked up by name. Three
  // members yield the first three kinds: one of those missing by name is stored as 0, and a member
  // named after a later kind is not read.
  std::map<BonusType, float> read;
  if (!object || !object->IsObject()) return read;
  const size_t count = std::min<size_t>(object->Size(), kBonusTypeCount);
  for (size_t kind = 0; kind < count; ++kind) {
    const Engine::JsonValue* value = object->Find(kBonusTypeNames[kind]);
    read[static_cast<BonusType>(kind)] = static_cast<float>(value ? value->AsInt(0) : 0);
  }
  return read;
}

// A missing object reads like a missing key, so a data set without "vipPointCurrency" sets all
// five rates to 0.
int32_t IntMember(const Engine::JsonValue* object, std::string_view key) {
  const Engine::JsonValue* value = object ? object->Find(key) : nullptr;
  return value ? value->AsInt(0) : 0;
}

}  // namespace

VipManager* VipManager::Instance() {
  return FindOrCreate([] { return Engine::GameObject::SurvivingComponent<VipManager>("VipManager"); });
}

VipManager::~VipManager() { ClearSources(); }

void VipManager::Awake() {
  ClaimInstance();
  CurrentSource<GMCalculator::IVipBonuses>::Set(*this);
  CurrentSource<IVipStanding>::Set(*this);
}

// Destroyed, it is no one's source any more, even before it is freed.
void VipManager::OnDestroy() { ClearSources(); }

void VipManager::ClearSources() const {
  CurrentSource<GMCalculator::IVipBonuses>::Clear(*this);
  CurrentSource<IVipStanding>::Clear(*this);
}

std::optional<float> VipManager::VipBonus(BonusType bonus) const {
  const auto found = bonuses.find(bonus);
  if (found == bonuses.end()) return std::nullopt;
  return found->second;
}

// ---------------------------------------------------------------- the data set

void VipManager::SetRemoteData(const Engine::JsonValue& document) {
  // Pointers handed out by GetVipLevelData end here, as they point into this list.
  vipLevels.clear();
  if (const Engine::JsonValue* levels = document.Find("vipLevels"); levels && levels->IsArray()) {
    for (const Engine::JsonValue& level : levels->Items()) {
      VipLevelData data;
      data.vipLevel = static_cast<int32_t>(vipLevels.size()) + 1;
      data.vipPointsNeeded = IntMember(&level, "pointsNeeded");
      data.bonuses = ReadBonuses(level.Find("bonuses"));
      vipLevels.push_back(std::move(data));
    }
  }
  if (vipLevels.size() < 2)
    ::Orvandel::Log::Error("VIP: the data set has " + std::to_string(vipLevels.size()) +
                           " level(s) where the progress bar needs two; " +
                           (vipLevels.empty() ? "the level stays 0 without benefits"
                                              : "the bar runs from the one level's threshold to itself"));

  const Engine::JsonValue* rates = document.Find("vipPointCurrency");
  vipPointCurrency.vipPointsForVideo = IntMember(rates, "forVideo");
  vipPointCurrency.vipPointsForRubies1 = IntMember(rates, "forRubies1");
  vipPointCurrency.vipPointsForRubies5 = IntMember(rates, "forRubies5");
  vipPointCurrency.vipPointsForRubies50 = IntMember(rates, "forRubies50");
  vipPointCurrency.vipPointsForBaseCostDollar = IntMember(rates, "forBaseCostDollar");

  vipDailyReward.clear();
  if (const Engine::JsonValue* daily = document.Find("vipDailyReward"); daily && daily->IsArray())
    for (const Engine::JsonValue& points : daily->Items()) vipDailyReward.push_back(points.AsInt(0));

  // Last, because it reads the list filled above. Passing true rebuilds the bar bounds and bonuses
  // even when the level index is unchanged.
  SetCurrentVipLevel(true);
}

std::string VipManager::Summary() const {
  return std::to_string(GetVipLevelsCount()) + " levels, level " + std::to_string(currentVipLevel) + " at " +
         std::to_string(vipPoints()) + " points";
}

// ---------------------------------------------------------------- levels and points

void VipManager::SetCurrentVipLevel(bool init) {
  // With thresholds 0, 100, 300 and 700, going from 50 to 350 points moves level 0 to 2, queues
  // 100 and 300 as reached, and then adds 700 as the tier the bar now runs to.
  queuePointTiersOfAchievedLevels.clear();
  const int32_t oldLevel = currentVipLevel;
  const int32_t points = vipPoints();
  const int32_t count = GetVipLevelsCount();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t needed = vipLevels[static_cast<size_t>(i)].vipPointsNeeded;
    // Skips rather than stops, so the thresholds need not be sorted: the highest index reached
    // wins.
    if (points < needed) continue;
    currentVipLevel = i;
    if (!init && oldLevel < i) queuePointTiersOfAchievedLevels.push_back(needed);
  }
  // A level that no threshold reached stays, but always inside the list a new data set brings.
  currentVipLevel = count == 0 ? 0 : std::clamp(currentVipLevel, 0, count - 1);

  if (currentVipLevel != oldLevel || init) {
    // Set before the payout and the event, so that whatever they call already finds the new
    // level's bonuses and bounds.
    SetBarBounds();
    bonuses = count == 0 ? std::map<BonusType, float>{} : vipLevels[static_cast<size_t>(currentVipLevel)].bonuses;
    if (!init) {
      PayLevelChange(currentVipLevel > oldLevel);
      OnLevelChange.Raise();
    }
    if (AvatarManager* avatars = AvatarManager::Instance()) avatars->UpdateAvatar();
  }
  if (!init) queuePointTiersOfAchievedLevels.push_back(pointsAmountForCurrentLevel);
}

void VipManager::SetBarBounds() {
  const int32_t count = GetVipLevelsCount();
  if (count == 0) {
    pointsAmountForCurrentLevel = pointsAmountForLastLevel = 0;
    return;
  }
  const auto threshold = [this](int32_t level) { return vipLevels[static_cast<size_t>(level)].vipPointsNeeded; };
  if (currentVipLevel + 1 < count) {
    pointsAmountForCurrentLevel = threshold(currentVipLevel + 1);
    pointsAmountForLastLevel = threshold(currentVipLevel);
  } else {
    // The top level has no next threshold, so the bar spans the last step: with 0, 100 and 300 it
    // runs from 100 to 300, and the points may lie beyond its end.
    pointsAmountForCurrentLevel = threshold(currentVipLevel);
    // One level alone has no level below: its bar starts where it ends.
    pointsAmountForLastLevel = threshold(std::max(currentVipLevel - 1, 0));
  }
}

// Measured against the level just below the new one, even when an addition
// crosses several levels; points taken away pay nothing, or each drop and
// climb back would hand out the same tickets and gold packs again.
void VipManager::PayLevelChange(bool rose) {
  const int32_t below = currentVipLevel - 1;
  if (rose && below >= 0) {
    // Bonuses of 1, 2, 4 and 7 tickets pay 7 - 4 = 3 for a jump from level 0 to 3. A smaller bonus
    // on the new level makes the difference negative and lowers the count.
    const int32_t tickets = IntegerPart(BenefitOf(currentVipLevel, BonusType::AdditionalSpecialEventTicket)) -
                            IntegerPart(BenefitOf(below, BonusType::AdditionalSpecialEventTicket));
    if (SpecialEventsManager* events = SpecialEventsManager::Instance())
      events->SetticketsAmount(Engine::Mathf::SaturateToInt(int64_t{events->ticketsAmount()} + tickets));
    const int32_t goldPacks = IntegerPart(BenefitOf(currentVipLevel, BonusType::AdditionalGoldPurchase) -
                                          BenefitOf(below, BonusType::AdditionalGoldPurchase));
    if (ShopManager* shop = ShopManager::Instance())
      shop->SetpurchaseGoldPackLimit(Engine::Mathf::SaturateToInt(int64_t{shop->purchaseGoldPackLimit()} + goldPacks));
  }
  // Outside the test above: a drop pays nothing but still refreshes the chests.
  if (ChestManager* chests = ChestManager::Instance()) chests->RefreshOnPassiveSkills();
}

void VipManager::AddVipPoints(int32_t amount) {
  lastPoints = vipPoints();
  lastLevel = currentVipLevel;
  SetVipPoints(Engine::Mathf::SaturateToInt(int64_t{lastPoints} + amount));
  // Needs the points stored first, since it reads them back from the save. OnLevelChange is raised
  // in here, while the two differences below still hold the previous addition's values;
  // OnVipPointsChange comes after they are set.
  SetCurrentVipLevel(false);
  // Taken from the stored totals and not from amount, so points cut off by saturation are not
  // reported as gained.
  vipPointsDifference = Engine::Mathf::SaturateToInt(int64_t{vipPoints()} - lastPoints);
  vipLevelDifference = currentVipLevel - lastLevel;
  OnVipPointsChange.Raise();
  VARNSaveLoadManager::Instance().Save();
}

int32_t VipManager::GetVipPointsFromPrice(std::string_view price) const {
  float dollars = 0;
  // At 100 points per dollar, 4.99 rounds to 5 and gives 500, 2.50 rounds to 2 and gives 200, and
  // an unreadable text counts as 5 dollars and gives 500.
  if (!VARNUtils::TryParseFloat(price, dollars)) dollars = kUnreadablePrice;
  // Halves to even, as the store's prices have always been rounded; a huge price saturates,
  // and a negative one from a broken product table is worth nothing rather than taking points.
  const double whole = std::max(0.0, std::nearbyint(static_cast<double>(dollars)));
  return Engine::Mathf::ToInt(whole * vipPointCurrency.vipPointsForBaseCostDollar);
}

void VipManager::GiveVipPointsForAdWatch() {
  const int32_t left = vipFromAdsLeft();
  if (left < 1) return;
  // Counted down first, because AddVipPoints raises events and saves: its listeners find this
  // watch already used.
  SetVipFromAdsLeft(left - 1);
  AddVipPoints(vipPointCurrency.vipPointsForVideo);
}

// ---------------------------------------------------------------- queries

const VipLevelData* VipManager::GetVipLevelData(int32_t level) const {
  if (level < 0 || level >= GetVipLevelsCount()) return nullptr;
  return &vipLevels[static_cast<size_t>(level)];
}

float VipManager::BenefitOf(int32_t level, BonusType kind) const {
  const VipLevelData* data = GetVipLevelData(level);
  if (!data) return 0;
  const auto found = data->bonuses.find(kind);
  return found == data->bonuses.end() ? 0.0f : found->second;
}

std::map<BonusType, float> VipManager::GetDifferencesBetweenLevels(int32_t left, int32_t right) const {
  std::map<BonusType, float> differences;
  // As many kinds as the current level's bonuses hold, whichever two levels are compared. A level
  // outside the list counts as 0 for each kind.
  const int32_t kinds = static_cast<int32_t>(std::min<size_t>(bonuses.size(), kBonusTypeCount));
  for (int32_t k = 0; k < kinds; ++k) {
    const auto kind = static_cast<BonusType>(k);
    differences[kind] = BenefitOf(right, kind) - BenefitOf(left, kind);
  }
  return differences;
}

// ---------------------------------------------------------------- saved values

int32_t VipManager::vipPoints() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(kPointsKey, 0, kPointsRange);
}

// Stores the number alone; level, bounds and bonuses follow once SetCurrentVipLevel runs.
void VipManager::SetVipPoints(int32_t value) { VARNSaveLoadManager::Instance().SetIntFromCore(kPointsKey, value); }

}  // namespace Quenthal
