#pragma once
// The local player's match statistics: wins, losses, draws, streaks and
// betting winnings, kept in the client's data container scrambled with the
// per-install byte ("oplux_stats_enc") and sent inside the player's user
// data. Older stored forms are still read: "oplux_encrypted_stats" (every
// UTF-16 unit XORed with the profile's smallXor) and "oplux_stats" (clear
// JSON); the first store moves a device to the newest form.
//
// A game may keep extra counters in a record type derived directly from
// Stats: it registers the type by name and names it in the "OPLUX" node's
// statsType. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

class Stats {
 public:
  static constexpr const char* TypeName = "OPLUX.Stats";

  Stats() = default;
  Stats(const Stats&) = default;
  Stats& operator=(const Stats&) = default;
  virtual ~Stats() = default;

  int32_t wins = 0;
  int32_t loses = 0;
  int32_t draws = 0;
  int32_t consecutiveWins = 0;
  int32_t bestConsecutiveWins = 0;
  int32_t consecutiveLoses = 0;

  // Coins won in betting matches; a negative value is stored plus 2^32 - 1.
  int64_t totalWinnings() const { return totalWinnings_; }
  void SetTotalWinnings(int64_t value) { totalWinnings_ = value < 0 ? value + 4294967295LL : value; }

  int32_t matches() const { return wins + loses + draws; }
  // wins / matches in 0..1; 0 without matches.
  float winsPercentageNormalized() const {
    return matches() == 0 ? 0.0f : static_cast<float>(wins) / static_cast<float>(matches());
  }

  // The record's JSON object, and filling it from one (throws
  // JsonBindingError when a member does not fit). A derived type overrides
  // both with its own descriptor.
  virtual ::Engine::JsonValue ToJsonValue() const;
  virtual void ReadJson(const ::Engine::JsonValue& object);

 private:
  int64_t totalWinnings_ = 0;
};

const JsonModel& DescribeJson(std::type_identity<Stats>);

class Statistics {
 public:
  static constexpr const char* StatsKey = "oplux_stats_enc";
  static constexpr const char* EncryptedStatsKey = "oplux_encrypted_stats";
  static constexpr const char* PlainStatsKey = "oplux_stats";

  // A statistics record type by name: its direct base's name and a maker.
  struct StatsType {
    std::string fullName;
    std::string baseName;
    std::function<std::unique_ptr<Stats>()> create;
  };
  // Offers a game's record type for the configured statsType.
  static void RegisterGameStatsType(StatsType type);
  // The configured record type: Stats unless the configuration names a
  // registered type derived directly from Stats (anything else is logged).
  static const StatsType& statsType();

  // The stored record, a zeroed one when none is stored; null when the
  // stored text does not read as the record type.
  static std::unique_ptr<Stats> GetStats();
  template <class T>
  static std::unique_ptr<T> GetStats() {
    std::unique_ptr<Stats> stats = GetStats();
    if (!dynamic_cast<T*>(stats.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(stats.release()));
  }
  // Stores the record (saved), sends it to the server when so configured,
  // then raises StatsSaved.
  static void SetStats(const Stats& stats);
  static void Win();
  static void Lose();
  static void Draw(bool breakConsecutive);

  static inline ::Engine::Event<> StatsSaved;

 private:
  static inline std::vector<StatsType> gameTypes_;
  static inline ::Engine::RunWide runWide_{StatsSaved, gameTypes_};
};

}  // namespace OPLUX
