#pragma once
// The welcome offer's countdown: the offer stays on sale for a remote number
// of seconds from the moment it was first shown, until both of its packs are
// bought. The start survives restarts on the device. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/text/DateTime.h"

namespace Quenthal {

class WelcomeOfferManager final : public ::Engine::Behaviour,
                                  public ::Engine::SceneSingleton<WelcomeOfferManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* StartTimeKey = "welcome_offer_start_time";

  // Seconds of sale left; 0 when not running, below 0 once run out.
  float TimeLeft() const { return welcomeOfferTimeLeft; }
  bool IsWelcomeOfferAvailable() const;
  void SetStartTime(const ::Engine::DateTime& time);

  ::Engine::DateTime startDateTime;
  bool isStartTimeSet = false;
  float welcomeOfferTimeLeft = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { UpdateTimeLeft(); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void LoadStartTime();
  void UpdateTimeLeft();
  static bool BothPacksBought();
};

}  // namespace Quenthal
