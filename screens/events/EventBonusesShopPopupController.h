#pragma once
// The event bonuses shop: nine purchases (Event_BonusController widgets)
// paid with the shared event currency, whose total shows at the top and
// counts to each new balance. Opened from the event start screen and the
// event menu; closed by its close button or the back key, after which the
// hub heroes are rebuilt once when a Damage or HP level was bought.
//
// Rules it keeps:
//   - closing does nothing while the back key is locked (entries, exits,
//     zooms and popups in front);
//   - the entry and the exit hold the back key and the touch input off for
//     their run, through tokens given back at their end or when the screen
//     goes;
//   - an event-league day end removes the shop at once, without its exit or
//     the heroes' rebuild.
// The newest shop is the instance while it lives. Main thread.

#include <cstdint>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class PopupController;
class EventBonusesShopPopupController;

class EventBonusesShopPopupTweens final : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = ::Engine::Delegate<void()>;

  ::Engine::Handle<EventBonusesShopPopupController> popupController;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> container, buttonClose, buttonCurrency;
  float sPosContainer = 600;
  float ePosContainer = 0;
  float sPosButtonClose = 40;
  float ePosButtonClose = -40;
  static constexpr float BackgroundAlpha = 0.85f;

  void TweenScreen(EnumTweenDirection direction);
  void PrepareScreen();
  void InPopup(Callback callback = {});
  void OutPopup(Callback callback = {});
  bool IsTweening() const { return tweening_; }

 protected:
  void Awake() override;

 private:
  ::Engine::Sequence run_;
  ::Engine::LockToken entryLock_, entryInputOff_;
  bool tweening_ = false;
};

class EventBonusesShopPopupController final : public ::Engine::Behaviour,
                                              public ::Engine::SceneSingleton<EventBonusesShopPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float CountSeconds = 1.0f;
  static constexpr float HideSeconds = 0.35f;

  static EventBonusesShopPopupController* instance() { return Instance(); }

  // ---- set by the template's builder ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<EventBonusesShopPopupTweens> tweensController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> sharedCurrency;

  // The amount the label shows; -1 before the set-up.
  int64_t lastSharedCurrency = -1;

  void Setup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  void DayEnded();
  void RefreshCurrency();
  // Rebuilds and saves the three hub heroes once after a Damage or HP level.
  static void SaveCharactersIfDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  ::Engine::LockToken closeLock_, closeInputOff_;
};

}  // namespace Quenthal
