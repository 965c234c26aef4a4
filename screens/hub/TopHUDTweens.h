#pragma once
// The top bar's animation state machine. Three groups move: the currency
// strip (slides vertically; gold and diamonds scale with it), the strip of
// additional buttons (slides vertically and scales) and the social buttons
// (each slides horizontally and scales). TweenHUD picks one of six sequences
// from the current state and the asked mode:
//
//                     Hide                    ShowFull                     ShowCurrenciesOnly
//   Hidden            -                       "InHudFull"                  "InHudCurrenciesOnly"
//   VisibleFull       "OutHudFull"            -                            "OutHudAllWithoutCurrencies"
//   CurrenciesOnly    "OutHudCurrenciesOnly"  "InHudAllWithoutCurrencies"  -
//   Tweening          "OutHudFull"            "InHudFull"                  "OutHudAllWithoutCurrencies"
//
// Rules it keeps:
//   - A cell marked - starts nothing, changes no state and drops the callback.
//   - Starting a sequence sets Tweening and kills the six sequences by id
//     without completing them, so an interrupted one never runs its end
//     steps or its callback; the callback runs at most once.
//   - An in-sequence first jumps its containers to their hidden placement;
//     an out-sequence slides from wherever they are.
//   - A sequence with social out lasts 0.4 s: the buttons scale with the in
//     pair while they move with the out pair.
// Times are scaled game time. Main thread; Instance is set when created and
// cleared when destroyed.

#include <array>
#include <cstdint>
#include <string_view>

#include "app/scenes/EnumTopHudState.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

enum class EnumTopHudTweenMode : int32_t { Hide = 0, ShowFull = 1, ShowCurrenciesOnly = 2 };

class TopHUDTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDTweens> {
 public:
  using Callback = ::Engine::Delegate<void()>;

  // The six sequences' ids.
  static constexpr std::string_view InHudFull = "InHudFull";
  static constexpr std::string_view InHudAllWithoutCurrencies = "InHudAllWithoutCurrencies";
  static constexpr std::string_view InHudCurrenciesOnly = "InHudCurrenciesOnly";
  static constexpr std::string_view OutHudFull = "OutHudFull";
  static constexpr std::string_view OutHudAllWithoutCurrencies = "OutHudAllWithoutCurrencies";
  static constexpr std::string_view OutHudCurrenciesOnly = "OutHudCurrenciesOnly";
  static constexpr std::array<std::string_view, 6> SequenceIds{InHudFull,  InHudAllWithoutCurrencies,
                                                               InHudCurrenciesOnly, OutHudFull,
                                                               OutHudAllWithoutCurrencies, OutHudCurrenciesOnly};

  TopHUDTweens();
  ~TopHUDTweens() override;

  EnumTopHudState currentTopHudState = EnumTopHudState::Hidden;

  // ---- Content, set by the bar's builder ----
  ::Engine::Handle<::Engine::Transform> containerTopHudElements;
  ::Engine::Handle<::Engine::Transform> containerAdditionalButtons;
  ::Engine::Handle<::Engine::Transform> containerSocialButtons;
  ::Engine::Handle<::Engine::Transform> containerChatButton;
  ::Engine::Handle<::Engine::Transform> containerFriendsButton;
  ::Engine::Handle<::Engine::Transform> containerMailboxButton;
  ::Engine::Handle<::Engine::Transform> containerClanButton;
  ::Engine::Handle<::Engine::Transform> containerClanMainButton;
  ::Engine::Handle<::Engine::Transform> containerCurrencies;
  ::Engine::Handle<::Engine::Transform> containerCurrencyGold;
  ::Engine::Handle<::Engine::Transform> containerCurrencyDiamonds;
  ::Engine::Handle<::Engine::Transform> containerCurrencySkipTokens;
  ::Engine::Handle<::Engine::Transform> containerCurrencyRubies;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCurrencyRubies;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignRubies;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIconRubies;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencyRubies;
  ::Engine::Handle<::Engine::Transform> containerCurrencySharedCurrency;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCurrencySharedCurrency;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIconSharedCurrency;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencySharedCurrency;
  // Target of the currency strip's slide to the right.
  ::Engine::Handle<::Engine::Transform> tCurrencyTweenPos;
  // Hidden and shown local positions; the social buttons' shown x is content.
  float sPosContainerAdditionalButtons = 143;
  float ePosContainerAdditionalButtons = -39;
  float sPosContainerSocialButtons = -200;
  float ePosContainerSocialButtons = 0;
  float sPosContainerCurrencies = 240;
  float ePosContainerCurrencies = 58;
  // The strip's local z when the bar was prepared.
  float currenciesPositionZ = 0;

  // Cleared by the wallet whenever the skill points are set.
  bool skillRemainderWasShown = false;

  // ---- The state machine ----
  // Refreshes the counters and badges, then starts the table's sequence.
  void TweenHUD(EnumTopHudTweenMode visibilityState, Callback callback = {}, bool forceSocials = false);
  // Hidden, every container at its hidden placement (ignoreSocials: the
  // additional buttons and socials put away instead).
  void PrepareHUD(bool ignoreSocials);
  // The full bar at its shown placement at once; VisibleFull.
  void InHudFullInstantly();
  // Kills the six sequences without completing them.
  void KillTweens();

  // ---- Placements and depth ----
  void DisableTopHudElements();
  void EnableTopHudElements();
  void SetCurreciesZOrderOnTop();
  void SetDefaultZOrder();
  void CurrenciesPosChangeInstant(bool toRight);
  void SkipTokensPosChangeInstant(bool toRight);
  void TweenCurrencies(bool tweenToRight);

  // ---- Rubies and shared-currency counters ----
  void ShowCurrencyRubies();
  void HideCurrencyRubies();
  void ShowCurrencySharedCurrency();
  void HideCurrencySharedCurrency();
  void DisableCurrencyRubies();
  void DisableCurrencySharedCurrency();

  // The chat, friends and mailbox buttons and the clan main button.
  void ToggleSocialsButtons(bool show);

  // The social buttons stand at their shown x.
  bool SocialButtonsInPlace() const;

 protected:
  void Awake() override;

 private:
  // Building blocks, added to `sequence` at its start.
  void AdditionalButtonsIn(::Engine::Sequence& sequence);
  void CurrenciesIn(::Engine::Sequence& sequence, bool forceSocials);
  void SocialIn(::Engine::Sequence& sequence);
  void AdditionalButtonsOut(::Engine::Sequence& sequence, bool forceSocials);
  void CurrenciesOut(::Engine::Sequence& sequence, bool forceSocials);
  void SocialOut(::Engine::Sequence& sequence);
  // Begin and end steps.
  void AdditionalButtonsBegin();
  void CurrenciesBegin(bool forceSocials);
  void AdditionalButtonsEnd(bool forceSocials);
  void CurrenciesEnd();
  void PlaceSocialsHidden();

  // Tweening, the six killed, a new sequence with the id; `fill` adds the
  // blocks and `finish` the end steps that precede the callback.
  void StartSequence(std::string_view id, const std::function<void(::Engine::Sequence&)>& fill,
                     std::function<void()> finish, Callback callback);
  void SetState(EnumTopHudState state);
  void FadeCounter(bool show, ::Engine::Transform* counter, ::Engine::Sprite* background, ::Engine::Sprite* plusSign,
                   ::Engine::Sprite* icon, ::Orvandel::Localization::TextMeshOutline* label, ::Engine::Sequence& fade);

  ::Engine::Sequence rubiesFade_;
  ::Engine::Sequence sharedCurrencyFade_;
  ::Engine::Tween currenciesSlide_;

  NeighbourEntry<void(int32_t)> tweenEntry_{SharedManagerNeighbours::TweenTopHUD, [this](int32_t mode) {
    TweenHUD(static_cast<EnumTopHudTweenMode>(mode));
  }};
  static_assert(static_cast<int32_t>(EnumTopHudTweenMode::ShowFull) == SharedManagerNeighbours::TopHudShowFull);
  NeighbourEntry<void()> reminderEntry_{SharedManagerNeighbours::ClearSkillReminderShown,
                                        [this] { skillRemainderWasShown = false; }};
};

}  // namespace Quenthal
