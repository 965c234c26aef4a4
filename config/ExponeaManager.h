#pragma once
// The game's analytics event layer: one operation per game event, each
// building its event's property map in a fixed order and sending it. There
// is no analytics service on the desktop yet, so sending logs the event and
// keeps the latest ones for inspection. Reached through its static
// instance. Main thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal {

class ExponeaManager {
 public:
  // Where a reward came from; the member's name is what events carry.
  enum class EnumRewardSource : int32_t { Match_Win = 0, OfflineTraining = 19 };
  static std::string_view ToString(EnumRewardSource source);

  // The device preference that counts the offline training fights played.
  static constexpr const char* OfflineGamesPlayedKey = "offline_mode_games_played";
  static constexpr size_t KeptEvents = 100;

  struct TrackedEvent {
    std::string name;
    Engine::JsonValue properties;  // an object, in the order sent
  };

  static ExponeaManager& Instance();

  // "reward"; a missing rarity is sent as null.
  void OnReward(const std::string& type, const std::string& name, const std::optional<std::string>& rarity,
                int64_t amount, const std::string& source, bool isBought);

  // The last KeptEvents events sent, oldest first.
  const std::deque<TrackedEvent>& TrackedEvents() const { return tracked_; }
  void ClearTrackedEvents() { tracked_.clear(); }

 private:
  void TrackEvent(std::string name, Engine::JsonValue properties);

  std::deque<TrackedEvent> tracked_;
};

}  // namespace Quenthal
