// The special-offer list: which offers run, and the rules that add and
// remove them.

#include <array>
#include <string>
#include <unordered_set>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "core/logging/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Empty text and text that does not parse both give an empty list, so callers need no error path.
std::vector<int32_t> ReadList(const std::string& text) {
  return text.empty() ? std::vector<int32_t>{} : VARNUtils::CommaStringToIntList(text).value_or(std::vector<int32_t>{});
}

bool IsNewLand(int32_t id) { return id >= 8 && id <= 12; }
bool IsEventSubOffer(int32_t id) { return id >= 23 && id <= 27; }

// The help offer of a hero class, small and big; -1 for a class without one.
struct HelpOffers {
  int32_t small;
  int32_t big;
};
// Indexed by the number of the hero class, so the rows must keep the enum's order. Index 4 gives
// offer 3 as the small one and 6 as the big one. The assertion below checks the row count but not
// the order.
constexpr std::array<HelpOffers, 8> kHelpOffers{{
    {2, 5},    // WeaponShield
    {28, 31},  // Spearman
    {30, 33},  // Reaper
    {29, 32},  // Assassin
    {3, 6},    // Archer
    {4, 7},    // Mage
    {34, 35},  // Paladin
    {36, 37},  // Shinobi
}};
static_assert(kHelpOffers.size() == static_cast<size_t>(EnumClass::Count));

int32_t CurrentTier() {
  const SharedManager* shared = SharedManager::Instance();
  return shared ? shared->GetCurrentTier() : 0;
}

}  // namespace

// The list is flat: an offer's id followed by its seconds. The flag is set before reading, so
// later calls return at once and leave changes made in memory alone.
void ShopManager::LoadOffers() {
  if (offersLoaded_) return;
  offersLoaded_ = true;
  const std::string cloud = Save().GetStringFromCore(SpecialOffersKey, "");
  // The core save wins; the plain save is read when the core one holds no list.
  const std::vector<int32_t> read = ReadList(cloud.empty() ? Save().GetString(SpecialOffersKey, "") : cloud);
  // An offer runs once, and only one the shop's data knows (any id but a
  // negative one while the data is not there yet): a damaged or hand-edited
  // list of thousands would otherwise build a card for each. A half pair
  // at the end is dropped too.
  const ::Engine::JsonValue* data = ShopData();
  const size_t known = data ? (*data)["specialOffers"].Members().size() : 0;
  std::unordered_set<int32_t> seen;
  specialOffers_.clear();
  // The saved numbers 8, 3600, 8, 100, 5 become 8, 3600: the second 8 is a repeat and the 5 has no
  // partner. The warning below then reports one dropped entry, because the integer division leaves
  // the half pair out.
  for (size_t i = 0; i + 1 < read.size(); i += 2) {
    const int32_t id = read[i];
    if (id < 0 || (data && static_cast<size_t>(id) >= known) || !seen.insert(id).second) continue;
    specialOffers_.push_back(id);
    specialOffers_.push_back(read[i + 1]);
  }
  // When the data was not there, this stays false and DropOffersUnknownToData makes up for the
  // check later.
  offersCheckedAgainstData_ = data != nullptr;
  if (const size_t dropped = (read.size() - specialOffers_.size()) / 2; dropped > 0)
    ::Orvandel::Log::Warning("ShopManager: the saved special offers held " + std::to_string(dropped) +
                             " repeated or unknown entries; each offer is kept once");
}

// Runs its check once, on the first call that finds the shop's data. The shortened list stays in
// memory until the next SaveOffers writes it.
void ShopManager::DropOffersUnknownToData() {
  if (offersCheckedAgainstData_) return;
  const ::Engine::JsonValue* data = ShopData();
  if (!data) return;
  offersCheckedAgainstData_ = true;
  const size_t known = (*data)["specialOffers"].Members().size();
  const size_t before = specialOffers_.size();
  std::vector<int32_t> kept;
  for (size_t i = 0; i + 1 < specialOffers_.size(); i += 2)
    if (static_cast<size_t>(specialOffers_[i]) < known) kept.insert(kept.end(), {specialOffers_[i], specialOffers_[i + 1]});
  specialOffers_ = std::move(kept);
  if (const size_t dropped = (before - specialOffers_.size()) / 2; dropped > 0)
    ::Orvandel::Log::Warning("ShopManager: the saved special offers held " + std::to_string(dropped) +
                             " entries the shop's data does not know; they are dropped");
}

void ShopManager::SaveOffers() { Save().SetStringFromCore(SpecialOffersKey, VARNUtils::ToCommaString(specialOffers_)); }

// Returns a reference to the live list, so adding or removing an offer changes what the caller
// sees and can invalidate its iterators.
const std::vector<int32_t>& ShopManager::specialOffers() {
  LoadOffers();
  DropOffersUnknownToData();
  return specialOffers_;
}

// The queue holds two kinds of entry: a number below 100 is a tier waiting for a new land offer,
// and one from 100 up is an offer id plus 100. RemoveSpecialOfferAt tells them apart.
const std::vector<int32_t>& ShopManager::newLandOffersForAdd() {
  if (!queueLoaded_) {
    queueLoaded_ = true;
    newLandOffersForAdd_ = ReadList(Save().GetString(NewLandQueueKey, ""));
  }
  return newLandOffersForAdd_;
}

void ShopManager::SaveNewLandQueue() { Save().SetString(NewLandQueueKey, VARNUtils::ToCommaString(newLandOffersForAdd_)); }

void ShopManager::PushNewLandTier() {
  // Loads the queue first. Without this, a later first load would replace the entry pushed here
  // with the saved queue.
  newLandOffersForAdd();
  newLandOffersForAdd_.push_back(CurrentTier());
  SaveNewLandQueue();
}

// Each offer takes two numbers, so a limit of 4 offers is reached at 8 entries.
bool ShopManager::ListFull() { return specialOffers().size() >= 2 * static_cast<size_t>(offersLimit); }

std::vector<EnumSpecialOffers> ShopManager::GetCurrentSpecialOffers() {
  std::vector<EnumSpecialOffers> ids;
  const std::vector<int32_t>& list = specialOffers();
  for (size_t i = 0; i + 1 < list.size(); i += 2) ids.push_back(static_cast<EnumSpecialOffers>(list[i]));
  return ids;
}

bool ShopManager::CheckCurrentSpecialOfferIsAdded(EnumSpecialOffers id) {
  const std::vector<int32_t>& list = specialOffers();
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    if (list[i] == static_cast<int32_t>(id)) return true;
  return false;
}

// Returns without a word for an event sub-offer, for an id the data does not know and for a full
// list. Callers that add two offers rely on this: the second is dropped when the first took the
// last place.
void ShopManager::AddNewSpecialOffer(int32_t id, bool ShowOnFace) {
  const ::Engine::JsonValue* offer = OfferByPosition(id);
  if (IsEventSubOffer(id) || !offer) return;
  const int32_t availability = (*offer)["availabilityTime"].AsInt();
  // This call also loads the list, which the loop below reads directly.
  if (ListFull()) return;
  for (size_t i = 0; i < specialOffers_.size(); i += 2) {
    if (specialOffers_[i] != id) continue;
    // The same new land waits for its turn.
    if (IsNewLand(id)) PushNewLandTier();
    return;
  }
  // Counted after the checks above, so refused offers and repeats do not raise the number.
  Save().SetIntFromCore(OffersAddedKey, Save().GetIntFromCore(OffersAddedKey, 0, SavedCountRange) + 1);
  if (ShowOnFace) justAddedSpecialOfferId = id;
  // The running timer gets the plain availability, while the saved seconds below also carry the
  // gap. With 3600 seconds available and 120 since the last re-basing, the timer starts at 3600
  // and 3720 is saved.
  _timeToEndSpecialOffer.push_back(static_cast<float>(availability));
  specialOffers_.push_back(id);
  // Saved seconds count from the last re-basing moment: an offer added since
  // then carries that gap on top, or the next load would take it off again.
  specialOffers_.push_back(::Engine::Mathf::SaturateToInt(int64_t{availability} + SecondsSinceOffersRebased()));
  SaveOffers();
}

void ShopManager::AddWelcomeOffer() {
  AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferBig), false);
  AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferSmall), true);
}

// The spender level picks the ids. Level 3 gives the new land 10, preceded by 21 on a roll up to
// 50 or followed by 19 on a higher one. A full list queues the current tier instead, and
// RemoveSpecialOfferAt takes it up later.
void ShopManager::AddNewLandOffer() {
  if (ListFull()) {
    PushNewLandTier();
    return;
  }
  const int32_t r = ::Engine::Random::Range(0, 100);
  const int32_t level = GetSpenderLevel(true);
  // Asks for two free places, so an offer added ahead of the new land cannot take the last one.
  // With a limit of 4, at most two offers may be running.
  const auto room = [this] { return specialOffers().size() < 2 * static_cast<size_t>(offersLimit) - 2; };
  switch (level) {
    case 1:
      if (room()) AddNewSpecialOffer(19, false);
      AddNewSpecialOffer(8, true);
      break;
    case 5:
      // The new land goes first here, so with one place left it is the other offer that is
      // dropped.
      AddNewSpecialOffer(12, true);
      AddNewSpecialOffer(21, false);
      break;
    default: {
      // Levels 2 to 4: an items-and-currency offer one tier up before the
      // new land, or one tier down after it.
      if (r <= 50 && room()) AddNewSpecialOffer(18 + level, false);
      AddNewSpecialOffer(7 + level, true);
      if (r >= 51) AddNewSpecialOffer(16 + level, false);
      break;
    }
  }
}

// Each condition must hold before an offer is added: a free place, enough arena tries, a level
// above the minimum and a roll above procentageChanceForHelpOffer. A higher value of that last
// field therefore makes the offer rarer.
void ShopManager::AddHelpOffer() {
  if (ListFull()) return;
  if (SharedManager::arenaTries() < arenaTriesForHelpOffer) return;
  if (StoryManager::LastPassedLevelMain() <= minArenaLevelForHelpOffer) return;
  if (::Engine::Random::Range(0, 100) <= procentageChanceForHelpOffer) return;
  AddDebugHelpOffer();
}

void ShopManager::AddDebugHelpOffer() {
  const ::Engine::JsonValue* small = OfferByName(EnumSpecialOffers::offerHelpWarriorSmall);
  const int32_t bigFrom = small ? (*small)["spenderTierMax"].AsInt() : 0;
  AddHelpOfferOfSize(GetSpenderLevel(false) >= bigFrom);
}

// Picks one of the three chosen characters at random and adds the help offer of that character's
// class.
void ShopManager::AddHelpOfferOfSize(bool big) {
  int32_t id = 0;
  switch (::Engine::Random::Range(0, 3)) {
    case 0: id = CharactersManager::firstCharacterID(); break;
    case 1: id = CharactersManager::secondCharacterID(); break;
    default: id = CharactersManager::thirdCharacterID(); break;
  }
  // A negative class number becomes a huge size_t in this cast, so the single bound check below
  // catches it as well.
  const auto heroClass = static_cast<size_t>(Converters::GetClassByIdInJSON(id));
  if (heroClass >= kHelpOffers.size()) return;
  AddNewSpecialOffer(big ? kHelpOffers[heroClass].big : kHelpOffers[heroClass].small, true);
}

// One level, drawn with the random modifier, serves both formulas: level 2 gives offer 19 or 14.
// The help offer comes second and is dropped if the first one filled the list.
void ShopManager::AddUpgradeHelpOffer() {
  if (ListFull() || StoryManager::LastPassedLevelMain() <= levelForWelcomeOffer) return;
  const int32_t level = GetSpenderLevel(true);
  AddNewSpecialOffer(::Engine::Random::Range(0, 2) == 1 ? 17 + level : 12 + level, true);
  AddHelpOfferOfSize(::Engine::Random::Range(0, 100) > 49);
}

// The index counts offers, not list entries: index 1 is the pair at positions 2 and 3. A removal
// frees a place, so this is also where the queue of waiting offers moves on, by at most one entry
// per call.
void ShopManager::RemoveSpecialOfferAt(int32_t index, bool timeOver) {
  if (index == 0) {
    _timeWithoutSpecialOffer = 0;
    SaveTimeWitoutOffer(ServerNow());
  }
  LoadOffers();
  if (index < 0 || static_cast<size_t>(index) * 2 + 1 >= specialOffers_.size()) return;
  const size_t at = static_cast<size_t>(index) * 2;
  const int32_t id = specialOffers_[at];
  if (const ::Engine::JsonValue* offer = OfferByPosition(id)) {
    // An expired offer lowers spenderValue, but not below zero: 10 with a reduction of 15 becomes
    // 0. Any other removal raises it by the offer's own value.
    if (timeOver) {
      const int32_t reduced = spenderValue - (*offer)["spenderValueReduce"].AsInt();
      spenderValue = std::max(reduced, 0);
    } else {
      spenderValue = spenderValue + (*offer)["spenderValue"].AsInt();
    }
  }
  if (static_cast<size_t>(index) < _timeToEndSpecialOffer.size())
    _timeToEndSpecialOffer.erase(_timeToEndSpecialOffer.begin() + index);
  specialOffers_.erase(specialOffers_.begin() + static_cast<std::ptrdiff_t>(at),
                       specialOffers_.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  // Saved before the queue is looked at, because AddNewSpecialOffer can return early without
  // saving.
  SaveOffers();
  // Has to come before the queue step, since AddNewLandOffer may set this id again for the offer
  // it adds.
  justAddedSpecialOfferId = -1;

  newLandOffersForAdd();
  if (!newLandOffersForAdd_.empty()) {
    for (auto it = newLandOffersForAdd_.begin(); it != newLandOffersForAdd_.end(); ++it) {
      // Entries from 100 up go first, wherever they stand in the queue. An entry of 108 adds offer
      // 8.
      if (*it < 100) continue;
      const int32_t direct = *it - 100;
      // Erased before the add, because AddNewSpecialOffer may push to this same queue and so
      // invalidate the iterator. The id was copied out above for the same reason.
      newLandOffersForAdd_.erase(it);
      AddNewSpecialOffer(direct, false);
      SaveNewLandQueue();
      OnSpecialOfferTimeChange.Raise();
      return;
    }
    // While one of the first two offers is a new land, the waiting tiers stay queued. The ids of
    // those two offers are at positions 0 and 2.
    const bool firstIsNewLand = !specialOffers_.empty() && IsNewLand(specialOffers_[0]);
    const bool secondIsNewLand = specialOffers_.size() >= 4 && IsNewLand(specialOffers_[2]);
    if (firstIsNewLand || secondIsNewLand) {
      OnSpecialOfferTimeChange.Raise();
      return;
    }
    // Taken out and saved before AddNewLandOffer, which can queue a tier of its own. The stored
    // tier is not passed on; the new offer depends on the spender level at this moment.
    newLandOffersForAdd_.erase(newLandOffersForAdd_.begin());
    SaveNewLandQueue();
    AddNewLandOffer();
  }
  OnSpecialOfferTimeChange.Raise();
}

// Searches from the end and passes false for timeOver, so spenderValue goes up as for a sale. It
// returns right after the removal because the list it was walking has changed.
void ShopManager::RemoveSpecialOfferByID(EnumSpecialOffers id) {
  const std::vector<int32_t>& list = specialOffers();
  for (size_t i = list.size(); i >= 2; i -= 2) {
    if (list[i - 2] == static_cast<int32_t>(id)) {
      RemoveSpecialOfferAt(static_cast<int32_t>((i - 2) / 2), false);
      return;
    }
  }
}

// The range matches IsEventSubOffer. AddNewSpecialOffer refuses these ids, so this clears those
// that a saved list still carries.
void ShopManager::ClearEventOffers() {
  for (int32_t id = 23; id <= 27; ++id) RemoveSpecialOfferByID(static_cast<EnumSpecialOffers>(id));
}

}  // namespace Quenthal
