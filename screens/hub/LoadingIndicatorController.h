#pragma once
// The loading overlay the scene manager opens and closes around every scene
// change (and the central state around its server-time request): a loading
// text, the player's id, the build label and an optional tip. It counts open
// requests: every EnableLoading is matched by one DisableLoading, and the
// overlay fades out when the count falls to 0, which also sets the count
// back to 0. Rules it keeps:
//  - an enable while the overlay is up (fading out included) only counts;
//  - offline game mode shows and counts nothing, yet disables still count
//    down, so the count may go below 0 while the overlay is hidden; the next
//    enable shows it whatever the count;
//  - the first one made is the overlay for the whole run: a later one
//    destroys its object on its first frame.
// Fades run on unscaled time, so a paused game still sees them end. Main
// thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "state/SharedManagerNeighbours.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace Engine {
class Transform;
}

namespace Quenthal {

class LoadingIndicatorController
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<LoadingIndicatorController, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* TweenInId = "TweenInLoading";
  static constexpr const char* TweenOutId = "TweenOutLoading";
  static constexpr const char* PlayerIdKey = "playerId";
  static constexpr const char* GameVersionKey = "gameVersion";
  // The 0.5 s pause before the labels appear keeps quick changes from flashing it.
  static constexpr float InDelaySeconds = 0.5f;
  static constexpr float OutSeconds = 0.2f;
  static constexpr float LabelAlpha = 0.75f;  // player id and build label, kept discreet
  static constexpr float TipUpY = 40;

  LoadingIndicatorController();
  ~LoadingIndicatorController() override;

  // Content, set by the overlay's builder.
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelLoading;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelPlayerId;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelGameVersion;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTipTitle;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTipBody;
  // The tip group; hidden when the overlay is created.
  ::Engine::Handle<::Engine::Transform> containerTip;
  ::Engine::Vector3 initTipPosition{0, 0, -175};

  // Open loading requests.
  int32_t counter = 0;
  // Real seconds since start-up of the first tip; 0: no tip yet.
  float lastTime = 0;
  int32_t tipId = 0;
  int32_t tipCount = 10;

  void EnableLoading();
  void DisableLoading();
  // Fills the player-id label; false while no id is known (the label keeps
  // its text).
  bool SetPlayerId();
  // Fills the build label: "V", version, ".", balance revision, ".", shop
  // revision, "A" or "B", realm.
  void SetGameVersion();
  // Shows a tip; a new one only once "_GAME_TIP_TIME_IN_SECONDS" have passed
  // since the first.
  void SetTip();
  // Up for the download bar, and back.
  void MoveTipUp();
  void MoveTipDown();

  // The build label's text from its parts.
  static std::string BuildLabel(const std::string& version, float balanceRevision, float shopRevision, bool groupB,
                                int32_t realm);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetLabelsClear();

  // Filled only by the overlay that is the instance: a duplicate dying must
  // not empty the central state's slot.
  std::optional<NeighbourEntry<void(bool)>> showEntry_;
};

}  // namespace Quenthal
