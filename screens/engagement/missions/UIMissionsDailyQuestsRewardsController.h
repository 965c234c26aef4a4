#pragma once
// The strip of today's reward cycle above the daily quests: the day's
// mission points beside their icon and five chests, place 0 to 4 from left
// to right, each with the points its reward needs. A claimed quest counts
// the points up and fills the chests' bars.
//
// Rules it keeps:
//   - a place the cycle has no reward for hides its chest and bar, so a
//     short cycle never reads past its end;
//   - the counter shows the manager's points as a plain whole number.
// Main thread.

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMissionsDailyQuestsReward;

class UIMissionsDailyQuestsRewardsController final : public ::Engine::Behaviour {
 public:
  static constexpr int32_t numberOfRewards = 5;
  static constexpr float CountSeconds = 1;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteIconMissionPoints;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelMissionPointsCurrent;
  std::array<::Engine::Handle<UIMissionsDailyQuestsReward>, numberOfRewards> rewards;

  // ---- State ----
  int32_t missionPointsCurrent = 0;

  // Today's points and chests as the manager holds them.
  void Setup();
  // Counts up to the manager's points and fills the chests towards them.
  void IncreaseProgress();

 protected:
  void OnDestroy() override;

 private:
  void ShowPoints(int32_t points);
  ::Engine::Tween count_;
  int32_t shownPoints_ = 0;
};

}  // namespace Quenthal
