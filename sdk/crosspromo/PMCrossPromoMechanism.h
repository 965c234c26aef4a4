#pragma once
// The cross-promotion engine: one scene object owning the campaigns of the
// cross-promotion document. The plug-in manager reads its one-shot
// cancel-fail flag on the advertisement-failure path: when the first
// interstitial at start fails, the manager skips its fallback advertisement
// exactly once. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"

namespace PM {

class PMCrossPromoMechanism final : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<PMCrossPromoMechanism, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ObjectName = "PMCPMechanism";

  // True exactly once after a failed first interstitial; reading clears it.
  static bool CancelFail();
  // The first interstitial at start is under way.
  static bool FirstInterstitialOn() { return firstInterstitialOn; }
  static void SetFirstInterstitialOn(bool on) { firstInterstitialOn = on; }
  // The first advertisement was a video and has been watched.
  static void FirstVideoWatched() { firstInterstitialOn = false; }
  // An interstitial show failed before or in the view: a failure of the
  // first interstitial at start turns into the one-shot cancel-fail signal.
  static void OnInterstitialShowFailed();

 private:
  static inline bool cancelFail = false;
  static inline bool firstInterstitialOn = false;
  static inline ::Engine::RunWide runWide_{cancelFail, firstInterstitialOn};
};

}  // namespace PM
