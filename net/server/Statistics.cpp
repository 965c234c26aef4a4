/*
 * Loads, changes and stores one statistics record. Win, Lose and Draw each hand a small change to
 * Update, which reads the record with GetStats, applies the change and passes the result to
 * SetStats. statsType decides which class GetStats creates, so a game's type must be registered
 * before the record is first read. On the way out the record becomes JSON text and then scrambled
 * bytes; on the way in the same steps run backwards. A stored text that cannot be read gives a
 * null record, and Update then stores nothing.
 */
#include "net/server/Statistics.h"

#include <algorithm>
#include <utility>

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/Xor.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

using Store = PlayerProfileStore;

const JsonModel& DescribeJson(std::type_identity<Stats>) {
  using T = Stats;
  // Built once, on the first call, and shared afterwards. totalWinnings_ is private, so it is
  // bound through its accessors, and a loaded value passes through SetTotalWinnings like one set
  // by code.
  static const JsonModel model =
      JsonModelBuilder<T>("Stats")
          .Field("wins", &T::wins, {"W"})
          .Field("loses", &T::loses, {"L"})
          .Field("draws", &T::draws, {"D"})
          .Field("consecutiveWins", &T::consecutiveWins, {"CW"})
          .Field("bestConsecutiveWins", &T::bestConsecutiveWins, {"BCW"})
          .Field("consecutiveLoses", &T::consecutiveLoses, {"CL"})
          .Property<int64_t>("totalWinnings", {"TW"}, [](const T& s) { return s.totalWinnings(); },
                             [](T& s, int64_t value) { s.SetTotalWinnings(value); });
  return model;
}

::Engine::JsonValue Stats::ToJsonValue() const { return DescribeJson(std::type_identity<Stats>{}).Write(this); }

void Stats::ReadJson(const ::Engine::JsonValue& object) { DescribeJson(std::type_identity<Stats>{}).Read(this, object); }

// ---------------------------------------------------------------- record type

namespace {

const Statistics::StatsType& StandardType() {
  static const Statistics::StatsType type{Stats::TypeName, "System.Object", [] { return std::make_unique<Stats>(); }};
  return type;
}

}  // namespace

// The lookup in statsType stops at the first match, so a second type registered under the same
// name is never chosen.
void Statistics::RegisterGameStatsType(StatsType type) { gameTypes_.push_back(std::move(type)); }

const Statistics::StatsType& Statistics::statsType() {
  const std::string& name = Client::Config().statsType;
  if (name.empty()) return StandardType();
  // The client's own record types first, then the game's.
  const StatsType* found = name == StandardType().fullName ? &StandardType() : nullptr;
  if (!found) {
    auto game = std::find_if(gameTypes_.begin(), gameTypes_.end(),
                             [&](const StatsType& type) { return type.fullName == name; });
    if (game != gameTypes_.end()) found = &*game;
  }
  // A type must name Stats as its direct base and have a maker, or the standard type is used. The
  // returned reference may point into gameTypes_, where a later registration can move the
  // elements, so it should be used at once and not kept.
  if (found && found->baseName == Stats::TypeName && found->create) return *found;
  ::Orvandel::Log::Error(std::string("wrong stats type set in betting config. ") +
                         (found ? found->fullName : std::string("null")) + " doesn't inherit from OPLUX.Stats");
  return StandardType();
}

// ---------------------------------------------------------------- stored record

std::unique_ptr<Stats> Statistics::GetStats() {
  std::string text;
  // The newest form is tried first, and an older one counts only when the newer keys are absent.
  // Asking in another order could bring back counts from before the record moved to StatsKey.
  if (Store::Has(StatsKey)) {
    text = Xor::XOR(Store::Get<std::vector<uint8_t>>(StatsKey, {}));
    Store::Clear(EncryptedStatsKey);
  } else if (Store::Has(EncryptedStatsKey)) {
    text = ExtensionMethods::Xor(Store::Get<std::string>(EncryptedStatsKey, ""), PlayerProfile::smallXor());
  } else if (Store::Has(PlainStatsKey)) {
    text = Store::Get<std::string>(PlainStatsKey, "");
  }
  std::unique_ptr<Stats> record = statsType().create();
  // No stored text means a new player: the fresh record with zero counts is a valid result, unlike
  // the null returned below for text that cannot be read.
  if (text.empty()) return record;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  if (!read.ok || !read.value.IsObject()) {
    ::Orvandel::Log::Error("OPLUX: the stored statistics do not read as JSON: " + read.error);
    return nullptr;
  }
  try {
    record->ReadJson(read.value);
  } catch (const JsonBindingError& e) {
    ::Orvandel::Log::Error(std::string("OPLUX: the stored statistics do not bind: ") + e.what());
    return nullptr;
  }
  return record;
}

void Statistics::SetStats(const Stats& stats) {
  // Xor::XOR is used in both directions, from text to bytes here and from bytes to text in
  // GetStats. ToJsonValue is virtual, so a derived record writes its own members too.
  Store::Set<std::vector<uint8_t>>(StatsKey, Xor::XOR(stats.ToJsonValue().ToJson()), false);
  Store::Clear(EncryptedStatsKey);
  Store::Save();
  if (Client::Config().saveStatsOnServer && MultiplayerState::isInitialized)
    if (Client* client = Client::Instance()) client->UpdateUserDataRequest();
  // Raised last, when the record is already stored, so a handler that calls GetStats sees the new
  // counts. It is raised whether or not anything was sent to the server.
  StatsSaved.Raise();
}

namespace {

// Runs the change on the stored record and stores it; an unreadable stored
// record is left as it is rather than overwritten with a guess.
template <class Change>
void Update(Change change) {
  // The record is loaded anew for each change, so two matches in a row build on each other through
  // the store. It has the configured type, which lets a game's extra counters survive the round
  // trip.
  std::unique_ptr<Stats> stats = Statistics::GetStats();
  if (!stats) {
    ::Orvandel::Log::Error("OPLUX: the match is not counted; the stored statistics are unreadable");
    return;
  }
  change(*stats);
  Statistics::SetStats(*stats);
}

}  // namespace

void Statistics::Win() {
  Update([](Stats& s) {
    s.consecutiveLoses = 0;
    ++s.wins;
    ++s.consecutiveWins;
    // Compared after the increment: with a streak of 4 and a best of 4, a win makes both 5. With a
    // best of 9 the streak becomes 5 and the best stays.
    if (s.bestConsecutiveWins < s.consecutiveWins) s.bestConsecutiveWins = s.consecutiveWins;
  });
}

void Statistics::Lose() {
  Update([](Stats& s) {
    // Ends the winning streak only; bestConsecutiveWins keeps its value.
    s.consecutiveWins = 0;
    ++s.loses;
    ++s.consecutiveLoses;
  });
}

void Statistics::Draw(bool breakConsecutive) {
  Update([breakConsecutive](Stats& s) {
    ++s.draws;
    // Without breakConsecutive both streaks run on across the draw: a win, a draw and a win then
    // count as two consecutive wins.
    if (breakConsecutive) s.consecutiveWins = s.consecutiveLoses = 0;
  });
}

}  // namespace OPLUX
