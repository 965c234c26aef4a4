// The wallet and the small values of the core save.
#include "state/SharedManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/AdsTunables.h"
#include "config/tuning/WalletTunables.h"
#include "engine/math/Mathf.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;
namespace Tuning = PMBindings::Tuning;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A gain over the current balance is reported as a reward from its source,
// with no rarity and not bought.
void ReportGain(const char* currency, double before, double after, const std::string& source) {
  // A spend, an unchanged balance and a NaN all fail this test, so none of them is reported as a
  // reward.
  if (!(after > before)) return;
  const int64_t amount = ::Engine::Mathf::ToLong(after - before);
  SharedManagerNeighbours::ReportReward.IfPresent(currency, currency, std::nullopt, amount, source);
}

void CountCollectedGold(double before, double after) {
  if (!(after > before) || !SharedManagerNeighbours::AdvanceAchievement) return;
  SharedManagerNeighbours::AdvanceAchievement(SharedManagerNeighbours::CollectGoldAchievement, ::Engine::Mathf::ToInt(after - before));
}

// A balance written to its cloud key with the accessor of its type; the
// container is saved at once, so a grant is kept even when the game is
// closed before the next save.
void Store(const char* key, float value) {
  // The three overloads are picked by the type of the argument, so the return types of the reads
  // below decide which cloud accessor is used. Changing the type of Gold() would silently change
  // how its key is saved.
  Save().SetFloatFromCore(key, value);
  Save().Save();
}
void Store(const char* key, int32_t value) {
  Save().SetIntFromCore(key, value);
  Save().Save();
}
void Store(const char* key, int64_t value) {
  Save().SetLongFromCore(key, value);
  Save().Save();
}

// Written so that a NaN reads 0: every comparison with it is false.
template <class T>
T ClampToCap(T value, T cap) {
  // With a cap of 1000, a value of 1200 reads 1000, -5 reads 0 and 700 stays 700.
  return value > T{0} ? std::min(value, cap) : T{0};
}

}  // namespace

// ---------------------------------------------------------------- reads

float SharedManager::Gold() const { return ClampToCap(gold_, Remote::MAX_CAP_GOLD()); }
// The fields keep the raw value and the limits apply on each read, so a change of the remote cap
// shows at the next read without touching the field.
int32_t SharedManager::Diamonds() const { return ClampToCap(diamonds_, Remote::MAX_CAP_DIAMONDS()); }
int32_t SharedManager::Rubies() const { return ClampToCap(rubies_, Remote::MAX_CAP_RUBIES()); }
int64_t SharedManager::ingots() const { return std::max<int64_t>(ingots_, 0); }
float SharedManager::SkipTokens() const { return ClampToCap(skipTokens_, Remote::MAX_CAP_SKIP_TOKENS()); }

// ---------------------------------------------------------------- properties

void SharedManager::SetGold(float gold) {
  // The field is set before the event, so a listener that calls Gold() sees the new balance. The
  // one-argument setters neither report nor save.
  gold_ = gold;
  OnGoldChanged.Raise();
}

void SharedManager::SetDiamonds(int32_t diamonds) {
  diamonds_ = diamonds;
  OnDiamondsChanged.Raise();
}

void SharedManager::SetRubies(int32_t rubies) {
  rubies_ = rubies;
  OnRubiesChanged.Raise();
}

void SharedManager::Setingots(int64_t ingots) {
  ingots_ = ingots;
  OnIngotsChanged.Raise();
}

void SharedManager::SetSkipTokens(float skipTokens) {
  skipTokens_ = skipTokens;
  OnSkipTokensChanged.Raise();
}

// ---------------------------------------------------------------- changes

void SharedManager::SetGold(float gold, const std::string& source) {
  const float before = Gold();
  ReportGain("Gold", before, gold, source);
  CountCollectedGold(before, gold);
  SetGold(gold);
  // Saves the clamped read and not the argument: with a cap of 1000, setting 1200 leaves 1200 in
  // the field but writes 1000 to the save.
  Store(GoldSaveKey, Gold());
}

void SharedManager::SetDiamonds(int64_t diamonds, const std::string& source) {
  const int32_t before = Diamonds();
  // The balance is 32 bits wide: a value beyond it is held at its end rather
  // than wrapped into a debt or a fortune.
  const auto held = static_cast<int32_t>(
      std::clamp<int64_t>(diamonds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  ReportGain("gems", before, held, source);
  SetDiamonds(held);
  Store(DiamondsSaveKey, Diamonds());
}

void SharedManager::SetRubies(int32_t rubies, const std::string& source) {
  // The old balance is read inside this call, so the report has to come before SetRubies.
  ReportGain("Rubies", Rubies(), rubies, source);
  SetRubies(rubies);
  Store(RubiesSaveKey, Rubies());
}

void SharedManager::SetIngots(int64_t ingots, const std::string& source) {
  ReportGain("ingots", static_cast<double>(this->ingots()), static_cast<double>(ingots), source);
  Setingots(ingots);
  Store(IngotsSaveKey, this->ingots());
}

void SharedManager::SetSkipTokens(float skipTokens, const std::string& source) {
  ReportGain("SkipTokens", SkipTokens(), skipTokens, source);
  SetSkipTokens(skipTokens);
  Store(SkipTokensSaveKey, SkipTokens());
}

void SharedManager::setGoldWithoutUIUpdate(float gold, const std::string& source) {
  // The field is assigned directly below, so OnGoldChanged is not raised and its listeners learn
  // nothing of the change. The gain is measured from the raw field and not from the clamped read.
  ReportGain("Gold", gold_, gold, source);
  gold_ = gold;
  Store(GoldSaveKey, Gold());
}

void SharedManager::setDiamondsWithoutUIUpdate(int32_t diamonds, const std::string& source) {
  ReportGain("gems", diamonds_, diamonds, source);
  diamonds_ = diamonds;
  Store(DiamondsSaveKey, Diamonds());
}

// ---------------------------------------------------------------- loading

void SharedManager::SetupSharedGameSave() {
  auto& save = Save();
  // Older saves kept whole gold under another key; it moves over once.
  const int32_t legacyGold = save.GetIntFromCore(LegacyGoldSaveKey, 0);
  float gold = 0;
  // No old gold to move. A save without the gold key gets the starting gold as its default.
  if (legacyGold < 1) {
    gold = save.GetFloatFromCore(GoldSaveKey, static_cast<float>(Tuning::Read(Tuning::Wallet::GOLD_ON_START)),
                                 GoldSaveRange);
  } else {
    // The default is 0 here, so the starting gold is not added on top of the old balance: old gold
    // of 500 with no new key gives 500, and with 20 already under the new key 520.
    gold = save.GetFloatFromCore(GoldSaveKey, 0, GoldSaveRange) + static_cast<float>(legacyGold);
    // Clearing the old key sends the next load down the other branch; left in place, the same gold
    // would be added at each load.
    save.SetIntFromCore(LegacyGoldSaveKey, 0);
    save.SetFloatFromCore(GoldSaveKey, gold);
  }
  const int32_t diamonds = save.GetIntFromCore(DiamondsSaveKey, Tuning::Read(Tuning::Wallet::DIAMONDS_ON_START));
  const float skipTokens = save.GetFloatFromCore(SkipTokensSaveKey, 0, SkipTokensSaveRange);
  int64_t ingots = save.GetLongFromCore(IngotsSaveKey, 0, IngotsSaveRange);
  // Likewise the ingots, from a 32-bit key; -1 there means moved already.
  if (const int32_t legacyIngots = save.GetIntFromCore(LegacyIngotsSaveKey, -1, LegacyIngotsSaveRange);
      legacyIngots >= 0) {
    // The sum is made in 64 bits. An old value of 0 also comes through here and is marked as
    // moved; 40 old ingots on top of 100 give 140.
    ingots += legacyIngots;
    save.SetIntFromCore(LegacyIngotsSaveKey, -1);
    save.SetLongFromCore(IngotsSaveKey, ingots);
  }
  const int32_t rubies = save.GetIntFromCore(RubiesSaveKey, 0);

  // The one-argument setters raise the change events but report nothing; with a source, a balance
  // loaded over an empty one would be reported as a gain.
  SetGold(gold);
  SetDiamonds(diamonds);
  Setingots(ingots);
  SetRubies(rubies);
  SetSkipTokens(skipTokens);
}

void SharedManager::SetupSkillPoints() {
  SetskillPoints(SkillsManager::FreeSkillPoints());
  const SkillsManager* skills = SkillsManager::Instance();
  // A floor for the free points, taken from story progress and worked out in 64 bits: last level
  // 20 with 10 points spent gives 8. Without a SkillsManager nothing counts as spent.
  const int64_t earned = int64_t{StoryManager::LastPassedLevelMain_ForRewards()} -
                         (skills ? skills->GetSkillPointsSpentCumulative() : 0) - 2;
  // Only ever raises: with a floor of 8, 5 points become 8 and 12 stay 12.
  if (skillPoints() < earned) SetskillPoints(static_cast<int32_t>(earned));
}

// ---------------------------------------------------------------- hearts

int32_t SharedManager::hearts() { return Save().GetIntFromCore(HeartsSaveKey, 0, HeartsSaveRange); }

void SharedManager::Sethearts(int32_t hearts) {
  Save().SetIntFromCore(HeartsSaveKey, std::min(hearts, heartsLimit()));
  heartsRefresh.Raise();
}

int32_t SharedManager::heartsLimit() { return Tuning::Read(Tuning::Wallet::HEARTS); }

// ---------------------------------------------------------------- core save values

int32_t SharedManager::skillRemainderStep() { return Save().GetIntFromCore("SkillsRemaiderStep", 0); }
void SharedManager::SetskillRemainderStep(int32_t step) { Save().SetIntFromCore("SkillsRemaiderStep", step); }

bool SharedManager::infoPlayOnAnyLevelActive() {
  // A stored 1 counts only up to level 58; from 59 on this is false whatever the key holds.
  return Save().GetIntFromCore(InfoPlayOnAnyLevelKey, 0) == 1 && StoryManager::LastPassedLevelMain() <= 58;
}

void SharedManager::SetinfoPlayOnAnyLevelActive(bool active) {
  // A stored value above 1 is final: this setter leaves it alone, and the getter, which wants
  // exactly 1, reads it as inactive.
  if (Save().GetIntFromCore(InfoPlayOnAnyLevelKey, 0) > 1) return;
  Save().SetIntFromCore(InfoPlayOnAnyLevelKey, active ? 1 : 0);
}

bool SharedManager::IsAutoEquipEnabled() { return Save().GetBoolFromCore("Quenthal_ItemsAutoEquipping", true); }
void SharedManager::SetIsAutoEquipEnabled(bool enabled) {
  Save().SetBoolFromCore("Quenthal_ItemsAutoEquipping", enabled);
}

int32_t SharedManager::adsLimitInShop() {
  return Save().GetIntFromCore("adsLimitInShop", Tuning::Read(Tuning::Ads::ADS_LIMIT_SHOP_PER_DAY));
}
void SharedManager::SetadsLimitInShop(int32_t limit) { Save().SetIntFromCore("adsLimitInShop", limit); }

int32_t SharedManager::chestFromSurvival() { return Save().GetIntFromCore("ChestFromSurvival", 19); }
void SharedManager::SetchestFromSurvival(int32_t chest) { Save().SetIntFromCore("ChestFromSurvival", chest); }

}  // namespace Quenthal
