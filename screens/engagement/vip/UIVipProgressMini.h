#pragma once
// The small VIP badge that plays the points a feature just granted: it fills
// towards each VIP level tier the manager queued, one after another, and then
// calls the granting feature back. With no tier queued it does nothing at all,
// the callback included, so callers add the points first.
//
// While it plays it holds the UI input off and one back-key lock, but only
// when the input was on when it began; it gives back exactly what it took.
// The feature callback runs when the fill ends; the input and the lock come
// back a moment later, as the badge's last bump settles. Main thread; the
// animation runs on unscaled time. Instance is set when created.

#include <cstdint>

#include "app/popups/EnumVipCurrencySource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class UIVipProgressMini : public Engine::Behaviour,
                          public ::Engine::SceneSingleton<UIVipProgressMini, ::Engine::Registration::WhenFound> {
 public:
  using Action = Engine::Delegate<void()>;

  using CurrencySource = ::Quenthal::EnumVipCurrencySource;


  // Seconds each queued tier takes to fill, and from the end of the fill to
  // the input and back key coming back.
  static constexpr float kFillTime = 1.1f;
  static constexpr float kSettleTime = 0.6f;

  void AddPoints(CurrencySource source, Action onComplete = {});

  // Stops the fill without calling the feature back, gives back the input
  // and the back key, and switches the badge off.
  void DeactivateComponent();
  bool isTweening() const { return isTweening_; }

  // The shop shows the badge while it is open. Debt: least forms until the
  // badge's own place and motion in the shop land; they only keep the mark.
  void ShowInShop() { isShownInShop_ = true; }
  void HideInShop() { isShownInShop_ = false; }
  bool IsShownInShop() const { return isShownInShop_; }

  CurrencySource currentCurrencySource() const { return currentCurrencySource_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillNextTier();
  void ResetData();
  void ReleaseInput();

  bool isTweening_ = false;
  bool isShownInShop_ = false;
  bool inputDisabled_ = false;
  // Held while the points play.
  ::Engine::LockToken inputOff_;
  ::Engine::LockToken backKeyLock_;
  CurrencySource currentCurrencySource_ = CurrencySource::None;
  Action actionOnCompleteAddingPoints_;
};

}  // namespace Quenthal
