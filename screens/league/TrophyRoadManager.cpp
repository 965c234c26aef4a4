/*
 * Turns the trophy-road document into lists of sections and fallback rewards, adds up the player's
 * trophies, keeps the reward states per section and pays the diamonds of a season reset. The state
 * maps are read from the save by Init, changed in memory and written back by TryToSaveSections
 * once isMarkedForSave is set. Totals are taken from SharedManager's trophies per class. A
 * highscore reset first fetches the trophies, then stores a flag and calls the open screen, while
 * the payment is made separately by ShowResetTrophiesPopup.
 */
#include "screens/league/TrophyRoadManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/Converters.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonReader.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The order the totals walk the classes in.
constexpr EnumClass kClassOrder[] = {EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                     EnumClass::Assassin,     EnumClass::Reaper,   EnumClass::Spearman,
                                     EnumClass::Paladin,      EnumClass::Shinobi};

// A missing key reads as 0, so an object without "reward" is taken as Currency, the enumerator
// with that number.
int32_t IntOf(const Engine::JsonValue& object, std::string_view key) {
  const Engine::JsonValue* value = object.Find(key);
  return value ? value->AsInt() : 0;
}
std::string TextOf(const Engine::JsonValue& object, std::string_view key) {
  const Engine::JsonValue* value = object.Find(key);
  return value ? value->AsString() : std::string();
}

// The kind's own keys; a kind without any (resources, VIP points) keeps its defaults.
void ReadReward(const Engine::JsonValue& object, TrophyRoadManager::TrophyRoadReward& record) {
  // The number is cast unchecked. One that matches no case below leaves every other field of the
  // record at its default.
  record.rewardType = static_cast<TrophyRoadRewardType>(IntOf(object, "reward"));
  switch (record.rewardType) {
    case TrophyRoadRewardType::Currency:
      record.quantity = IntOf(object, "quantity");
      record.currencyType = static_cast<EnumCurrencyType>(IntOf(object, "currency"));
      break;
    case TrophyRoadRewardType::Chest:
      record.quantity = IntOf(object, "quantity");
      record.chestType = static_cast<EnumChestType>(IntOf(object, "chest"));
      break;
    case TrophyRoadRewardType::ItemRarity:
      record.quantity = IntOf(object, "quantity");
      record.itemRarity = static_cast<EnumItemRarity>(IntOf(object, "itemRarity"));
      break;
    case TrophyRoadRewardType::Character:
      // The document's id goes through the converter, while the other kinds cast their numbers
      // straight to the enum.
      record.characterClass = Converters::GetClassByIdInJSON(IntOf(object, "character"));
      break;
    case TrophyRoadRewardType::Talisman:
      record.talismanType = static_cast<TalismanType>(IntOf(object, "talisman"));
      break;
    case TrophyRoadRewardType::Skin: record.skinId = TextOf(object, "skin"); break;
    case TrophyRoadRewardType::SkillPoint: record.quantity = IntOf(object, "quantity"); break;
    case TrophyRoadRewardType::Resources:
    case TrophyRoadRewardType::VipPoints: break;
  }
}

// Replaces rather than merges: when the save holds {"3":2}, a previous map of {"3":1,"4":1}
// becomes {"3":2} and section 4 is gone. The previous map comes back only when nothing is saved or
// the text is no JSON object.
std::map<std::string, double> ReadStates(const std::string& key, std::map<std::string, double> previous) {
  const std::string text = Save().GetStringFromCore(key, "");
  if (text.empty()) return previous;
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) {
    ::Orvandel::Log::Error("TrophyRoadManager: the saved " + key + " is no object; kept as it was");
    return previous;
  }
  std::map<std::string, double> states;
  for (const auto& member : read.value.Members()) states[member.key] = member.value.AsDouble();
  return states;
}

std::string StatesText(const std::map<std::string, double>& states) {
  Engine::JsonValue object = Engine::JsonValue::MakeObject();
  for (const auto& [key, value] : states) {
    // A whole value is written as an integer, so state 2 is stored as the integer 2; a fraction
    // such as 1.5 stays a double and is not cut.
    if (value == std::floor(value))
      object.Set(key, Engine::JsonValue(static_cast<int64_t>(value)));
    else
      object.Set(key, Engine::JsonValue(value));
  }
  return object.ToJson();
}

// Accepts a text only if all of it is one decimal number that fits 64 bits: "500" gives 500, while
// "500x", " 500", "+500" and an empty text give nothing. The end check matters because from_chars
// stops at the first foreign character without reporting an error.
std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void TrophyRoadManager::Init() {
  LoadSections();
  ::Orvandel::Log::Info("TrophyRoadManager: " + std::to_string(sectionsTrophyRoad.size()) + " sections, " +
                        std::to_string(trophyRoadSectionsStates.size()) + " saved reward states");
}

void TrophyRoadManager::LoadSections() {
  // Each map is moved in and assigned back, so it survives when the save has nothing usable for
  // its key.
  trophyRoadSectionsStates = ReadStates(SectionsStatesKey, std::move(trophyRoadSectionsStates));
  trophyRoadFallbackStates = ReadStates(FallbacksStatesKey, std::move(trophyRoadFallbackStates));
}

void TrophyRoadManager::OnEnable() {
  OPLUX::MultiplayerState::HighscoreReset += ::Engine::Delegate<void()>::Bind(this, &TrophyRoadManager::ResetSeason);
}

void TrophyRoadManager::OnDisable() {
  // Binds the same object and method as OnEnable, so the two stay a pair; change one only with the
  // other.
  OPLUX::MultiplayerState::HighscoreReset -= ::Engine::Delegate<void()>::Bind(this, &TrophyRoadManager::ResetSeason);
}

// ---------------------------------------------------------------- the document

void TrophyRoadManager::SetGeneralSettings(const Engine::JsonValue& document) {
  const Engine::JsonValue* settings = document.Find("settings");
  // Only settings without members are skipped. Settings that hold just one of the two keys set the
  // other number to 0.
  if (!settings || settings->Members().empty()) return;
  seasonResetTrophiesResetThreshold = IntOf(*settings, "trophiesResetThreshold");
  seasonResetTrophiesResetPercentage = IntOf(*settings, "trophiesResetPercentage");
}

void TrophyRoadManager::SetSectionsData(const Engine::JsonValue& document) {
  // Clearing ends every pointer or reference into the old list. The new sections start as
  // NotReached whatever the save says, until SetSectionsRewardStates copies the saved states in
  // again.
  sectionsTrophyRoad.clear();
  const Engine::JsonValue* array = document.Find("trophyRoad");
  jsonTrophyRoadSections = array ? *array : Engine::JsonValue();
  for (const Engine::JsonValue& object : jsonTrophyRoadSections.Items()) {
    // This reference holds only until the next emplace_back may move the list, so it must not be
    // kept beyond one pass of the loop.
    TrophyRoadSection& section = sectionsTrophyRoad.emplace_back();
    section.sectionId = IntOf(object, "id");
    section.visibility = IntOf(object, "visibility") != 0;
    section.trophiesRequirement = IntOf(object, "trophiesReq");
    section.rank = static_cast<TrophyRoadRank>(IntOf(object, "rank"));
    ReadReward(object, section);
    section.fallbackId = IntOf(object, "fallId");
  }
}

void TrophyRoadManager::SetRewardFallbacks(const Engine::JsonValue& document) {
  rewardFallbackTrophyRoad.clear();
  const Engine::JsonValue* array = document.Find("fallbacks");
  jsonTrophyRoadRewardFallbacks = array ? *array : Engine::JsonValue();
  for (const Engine::JsonValue& object : jsonTrophyRoadRewardFallbacks.Items()) {
    TrophyRoadRewardFallback& fallback = rewardFallbackTrophyRoad.emplace_back();
    fallback.fallbackId = IntOf(object, "id");
    // Shares ReadReward with the sections, so a reward kind added there is read for both lists.
    ReadReward(object, fallback);
  }
}

// ---------------------------------------------------------------- totals

int32_t TrophyRoadManager::GetClassTrophies(EnumClass characterClass) const {
  // Reads the game state directly and gives 0 while there is no SharedManager or the class has no
  // entry.
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return 0;
  const auto found = shared->trophiesPerClass.find(characterClass);
  return found == shared->trophiesPerClass.end() ? 0 : found->second;
}

int32_t TrophyRoadManager::TrophiesOf(EnumClass characterClass) const {
  // Looks in the copy made by the last ReadTotals, so it can differ from GetClassTrophies until
  // the totals are read again.
  const auto found = trophiesPerClass.find(characterClass);
  return found == trophiesPerClass.end() ? 0 : found->second;
}

void TrophyRoadManager::ReadTotals() {
  trophiesPerClass.clear();
  // Summed in 64 bits because int32_t could overflow: two classes with 2,000,000,000 each make
  // 4,000,000,000, which is then stored as 2,147,483,647.
  int64_t sum = 0;
  for (EnumClass heroClass : kClassOrder) {
    const int32_t trophies = GetClassTrophies(heroClass);
    // Each class in kClassOrder gets an entry, even with 0 trophies, so after this the map holds
    // all of them.
    trophiesPerClass[heroClass] = trophies;
    sum += trophies;
  }
  trophiesCollected = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void TrophyRoadManager::SetInitialTrophiesAmount() {
  // A second run would move trophiesCollectedBeforeGames up to the present total, and the gain the
  // screen is to animate would be lost.
  if (initialTrophiesAmountIsSet) return;
  ReadTotals();
  SharedManagerNeighbours::SetAchievementProgress.IfPresent(SharedManagerNeighbours::ReachTotalTrophiesAchievement,
                                                            trophiesCollected);
  trophiesCollectedBeforeGames = trophiesCollected;
  // This is the stored highest total, not the one just read. Raising the stored value is left to
  // RefreshTrophiesAmount.
  trophiesCollectedPreviousSeason = TrophiesHighestAmount();
  initialTrophiesAmountIsSet = true;
}

void TrophyRoadManager::RefreshTrophiesAmount() {
  ReadTotals();
  // With 480 before the games and 510 now the difference is 30; after losses it is negative.
  // trophiesCollectedBeforeGames is left alone here, so repeated refreshes measure from the same
  // start.
  trophiesDifferenceAfterRefresh = trophiesCollected - trophiesCollectedBeforeGames;
  if (trophiesCollected > TrophiesHighestAmount()) SetTrophiesHighestAmount(trophiesCollected);
}

// ---------------------------------------------------------------- states

void TrophyRoadManager::SetSectionsRewardStates() {
  // Copies the states from the map into the sections. Later changes to the map do not reach
  // rewardState until this runs again.
  for (TrophyRoadSection& section : sectionsTrophyRoad) section.rewardState = GetRewardState(section.sectionId);
}

TrophyRoadRewardState TrophyRoadManager::GetRewardState(int32_t sectionId) const {
  const auto found = trophyRoadSectionsStates.find(std::to_string(sectionId));
  if (found == trophyRoadSectionsStates.end()) return TrophyRoadRewardState::NotReached;
  // Compared exactly, so only 1 and 2 count; a saved 0, 1.5 or 3 reads as NotReached, as does a
  // section with no entry.
  if (found->second == 2) return TrophyRoadRewardState::Claimed;
  if (found->second == 1) return TrophyRoadRewardState::Reached;
  return TrophyRoadRewardState::NotReached;
}

void TrophyRoadManager::SetRewardState(int32_t sectionId, int32_t sectionState) {
  // Changes only the map. The section's rewardState stays as it is and isMarkedForSave is not set,
  // so a caller that wants the change kept must set that flag before TryToSaveSections.
  trophyRoadSectionsStates[std::to_string(sectionId)] = sectionState;
}

int32_t TrophyRoadManager::GetFallbackState(int32_t sectionId) const {
  const auto found = trophyRoadFallbackStates.find(std::to_string(sectionId));
  // The -1 tells a section without an entry from one whose saved state is 0.
  return found == trophyRoadFallbackStates.end() ? -1 : static_cast<int32_t>(found->second);
}

void TrophyRoadManager::SetFallbackState(int32_t sectionId, int32_t sectionState) {
  // As with SetRewardState, the change stays in memory until the caller marks it for saving.
  trophyRoadFallbackStates[std::to_string(sectionId)] = sectionState;
}

void TrophyRoadManager::TryToSaveSections() {
  // One mark covers both maps: they are written together and followed by a single Save, and the
  // mark is cleared only after that.
  if (!isMarkedForSave) return;
  const std::string states = StatesText(trophyRoadSectionsStates);
  Save().SetStringFromCore(SectionsStatesKey, states);
  Save().SetStringFromCore(FallbacksStatesKey, StatesText(trophyRoadFallbackStates));
  Save().Save();
  isMarkedForSave = false;
  ::Orvandel::Log::Info("Trophy road: saved section states " + states);
}

// ---------------------------------------------------------------- season

void TrophyRoadManager::ResetSeason() {
  ::Orvandel::Log::Error(">>>>>>>>> HIGHSCORE RESET HERE <<<<<<<<<");
  // Nothing is flagged yet. The flag is raised in OnTrophiesAfterReset, so that the screen's reset
  // starts from trophies fetched after the event; without a SharedManager the event ends here.
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  shared->GetMyTrophies(::Engine::Delegate<void()>::Bind(this, &TrophyRoadManager::OnTrophiesAfterReset));
}

void TrophyRoadManager::OnTrophiesAfterReset() {
  // Stored before the screen is called, because the screen may be absent or in the middle of its
  // entrance or exit. The saved flag then still tells of the reset later.
  SetSeasonResetAvailable(true);
  InitiateSeasonResetOnOpenScreen.IfPresent();
}

int32_t TrophyRoadManager::ResetTrophiesDiamonds(const std::string& table, float score) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(table);
  if (!read || !read.value.IsObject()) {
    ::Orvandel::Log::Error("TrophyRoadManager: the season reset table is no JSON object; no diamonds");
    return 0;
  }
  // Stays 0 when the score is below every threshold.
  int32_t amount = 0;
  for (const auto& member : read.value.Members()) {
    const std::optional<int64_t> threshold = WholeNumber(member.key);
    const std::optional<int32_t> diamonds = member.value.IsNumber() ? member.value.GetInt() : std::nullopt;
    // One bad entry voids the whole table, even if an earlier entry already matched.
    if (!threshold || !diamonds) {
      ::Orvandel::Log::Error("TrophyRoadManager: the season reset table holds \"" + member.key +
                             "\", which is no whole number of trophies and diamonds; no diamonds");
      return 0;
    }
    // The last entry at or below the score wins, not the largest, so the table must list its
    // thresholds in rising order. With {"0":10,"500":20,"1000":50} a score of 700 sets 10, then
    // 20, skips 1000 and returns 20.
    if (static_cast<double>(*threshold) <= score) amount = *diamonds;
  }
  return amount;
}

void TrophyRoadManager::ShowResetTrophiesPopup(bool) {
  // A local copy of the list. Erasing from it changes nothing pending until SetRewards hands it
  // back.
  std::optional<OPLUX::RewardManager::RewardList> rewards = OPLUX::RewardManager::Rewards();
  if (!rewards || rewards->empty()) return;
  const std::string table = PMBindings::PM_RemoteParameters::REWARDS_FOR_RESETTING_TROPHIES();
  // Takes only the first "highscore" reward; a further one waits for the next call.
  const auto found =
      std::find_if(rewards->begin(), rewards->end(), [](const OPLUX::Reward& r) { return r.name == "highscore"; });
  if (found == rewards->end()) return;
  // Copied before the erase, which invalidates found.
  const std::optional<OPLUX::RewardInfo> info = found->info;
  rewards->erase(found);
  if (!info) {
    OPLUX::RewardManager::SetRewards(rewards);
    return;
  }
  const int32_t amount = ResetTrophiesDiamonds(table, info->score);
  // A reward worth nothing is still removed and saved, so it does not come up again on each
  // opening.
  if (amount < 1) {
    OPLUX::RewardManager::SetRewards(rewards);
    Save().Save();
    return;
  }
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Warning("TrophyRoadManager: no game state to pay the season reward; it stays pending");
    return;
  }
  // Paid and saved before it is shown: a quit while the popup waits or shows
  // keeps the diamonds, and the reward is gone from the pending list with it.
  shared->SetDiamonds(int64_t{shared->Diamonds()} + amount, "ResetTrophy");
  OPLUX::RewardManager::SetRewards(rewards);
  Save().Save();
  // The payment is complete by now, so a missing popup manager costs only the message.
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    // Drops the fraction and goes through an integer, so 1234.9 shows as "1234"; to_string on the
    // float itself would add decimals.
    const std::string param = std::to_string(static_cast<int64_t>(std::trunc(info->score)));
    popups->ShowDiamondsReceivedPopup(amount, {}, {}, {}, "ID_SEASON_FINISHED", "ID_YOUR_LAST_SEASON_TROPHIES", param);
  }
}

// ---------------------------------------------------------------- stored values

bool TrophyRoadManager::SeasonResetAvailable() {
  // Refreshes seasonResetStateTemp from the save on each call, which is why this getter is not
  // const.
  seasonResetStateTemp = Save().GetBoolFromCore(SeasonResetAvailableKey, false);
  return seasonResetStateTemp;
}

void TrophyRoadManager::SetSeasonResetAvailable(bool value) {
  seasonResetStateTemp = value;
  Save().SetBoolFromCore(SeasonResetAvailableKey, value);
  // Saved at once, so the flag outlasts a quit before the screen has acted on it.
  Save().Save();
}

int32_t TrophyRoadManager::TrophiesHighestAmount() const {
  return Save().GetIntFromCore(TrophiesHighestAmountKey, 0);
}

void TrophyRoadManager::SetTrophiesHighestAmount(int32_t value) {
  const int32_t last = sectionsTrophyRoad.empty() ? 0 : sectionsTrophyRoad.back().trophiesRequirement;
  // The upper bound is the last section's requirement, so the list must end with the highest one.
  // With 1000 there, 1200 is stored as 1000 and -5 as 0. The inner max keeps the bound from
  // falling below 0, for which std::clamp is undefined.
  Save().SetIntFromCore(TrophiesHighestAmountKey, std::clamp(value, 0, std::max(last, 0)));
}

int32_t TrophyRoadManager::CurrentSeason() const { return Save().GetIntFromCore(CurrentSeasonKey, 0); }

// Only sets the value; unlike SetSeasonResetAvailable it does not call Save.
void TrophyRoadManager::SetCurrentSeason(int32_t value) { Save().SetIntFromCore(CurrentSeasonKey, value); }

}  // namespace Quenthal
