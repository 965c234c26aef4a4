#pragma once
// The heroic challenge's door in the hub: a countdown to the end of the
// running event (or to the start of the next), and its buttons into the
// event scene, to the event's ranking and to the event bonuses shop.
//
// Rules it keeps:
//   - the countdown restarts from the server's value at each set-up, each
//     event-league day change and each resume, and is counted down on the
//     device in between, once a second from the first call on;
//   - without an event league, or on its day 0, the start button is masked;
//   - no button does anything while the back key is locked.
// The newest start screen is the instance while it lives. Main thread.

#include <cstdint>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/events/EventScreenController.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class EventStartPopupTweens final : public EventScreenTweens {};

class EventStartPopupController final : public EventScreenController<EventStartPopupTweens>,
                                        public ::Engine::SceneSingleton<EventStartPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* RankingCategory = "event";

  static EventStartPopupController* instance() { return Instance(); }

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonStart, buttonRanking, buttonStore;
  ::Engine::Handle<Label> startInLabel;
  ::Engine::Handle<::Engine::GameObject> maskPlayButton;

  // Seconds left, counted down on the device between restarts.
  int32_t currentTime = 0;

  EventStartPopupController();

  void Setup();
  void Init();
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  // The shared countdown text of the event screens, or the waiting key.
  static void SetTimeToEnd(int32_t seconds, Label* label);

  void StartButton();
  void RankingButton();
  void StoreButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  static constexpr const char* TimerName = "InvokeTimer";
  void Bind(bool bind);
};

}  // namespace Quenthal
