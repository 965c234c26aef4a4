/*
 * Runs the wheel panel by keeping the shown wheel, the bet and the raised confirmation in step
 * with the sprites. Button clicks bound in OnEnable lead either into a spin, which pays and then
 * hands over to the reward strip, or into an animated switch, which swaps skins, feathers and
 * rewards in parallel. The bet multiplier lives in the shared manager, so every change to it is
 * followed by a redraw of the bet label and the price. Callbacks that outlast a call hold a handle
 * to the panel and look it up again before touching it.
 */
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using SpriteList = std::vector<::Engine::Handle<::Engine::Sprite>>;

constexpr float kSkinFade = 0.5f;
constexpr float kFeatherFold = 20;
// One feather turn. A switch folds one set and then unfolds the other, so both turns take 0.5 s,
// as long as the skin fade.
constexpr float kFeatherTurn = 0.25f;
constexpr const char* kSkinFadeId = "WheelOfFortuneSkinFade";

// Dereferences the instance unchecked, so the manager must exist before the panel sets up a price,
// toggles the bet or spins.
WheelOfFortuneManager& Wheel() { return *WheelOfFortuneManager::instance(); }

// A handle that resolves to nothing is skipped, so a template may leave sprites unset.
void SetActive(const ::Engine::Handle<::Engine::Sprite>& sprite, bool active) {
  if (auto* s = sprite.Get()) s->GetGameObject()->SetActive(active);
}

void SetActive(const ::Engine::Handle<::Engine::UIItem>& button, bool active) {
  if (auto* b = button.Get()) b->GetGameObject()->SetActive(active);
}

// Shown or hidden at once: white (or its own colour) at alpha 1 or 0.
void Place(const ::Engine::Handle<::Engine::Sprite>& sprite, bool shown, bool keepColour) {
  // Alpha is set even when hiding, so a later fade-in that only activates the sprite starts from 0
  // instead of popping in at full strength.
  auto* s = sprite.Get();
  if (!s) return;
  s->SetColor((keepColour ? s->GetColor() : ::Engine::Color::white()).WithAlpha(shown ? 1.0f : 0.0f));
  s->GetGameObject()->SetActive(shown);
}

void SetLocalZ(const ::Engine::Handle<::Engine::Sprite>& sprite, float degrees) {
  if (auto* s = sprite.Get()) s->GetTransform()->SetLocalEulerZ(degrees);
}

// The instance id is part of the tween id, so killing this panel's fades leaves those of another
// panel alone.
std::string SkinFadeId(const ::Engine::Behaviour& view) {
  return kSkinFadeId + std::to_string(view.GetGameObject()->GetInstanceID());
}

}  // namespace

// ---- Creation and binding --------------------------------------------------------------------

void UIWheelOfFortuneController::RecordFeatherAngles() {
  // Keeps one angle per entry of the left list, with 0 for an unset feather, so that index k means
  // the same feather in both lists. Clearing first lets it run again without doubling the entries.
  spritesDecorFeathersDefaultRot.clear();
  for (const auto& feather : spritesDecorFeathersStandardL)
    spritesDecorFeathersDefaultRot.push_back(feather ? feather->GetTransform()->EulerZ() : 0.0f);
}

// The same table serves binding and unbinding, so a button added here is also released in
// OnDisable.
void UIWheelOfFortuneController::BindButtons(bool bind) {
  const std::pair<const Ref<::Engine::UIItem>*, void (UIWheelOfFortuneController::*)()> buttons[] = {
      {&buttonWheelTypeStandard, &UIWheelOfFortuneController::TweenWheelTypeToStandard},
      {&buttonWheelTypePremium, &UIWheelOfFortuneController::TweenWheelTypeToPremium},
      {&buttonSpin, &UIWheelOfFortuneController::TryToSpin},
      {&buttonToggleBet, &UIWheelOfFortuneController::ToggleBet}};
  ::Engine::BindClicks(this, buttons, bind);
}

// Puts the confirmation elements back to rest without a tween and refreshes the token counter,
// which may have changed while the panel was off.
void UIWheelOfFortuneController::OnEnable() {
  BindButtons(true);
  ResetButtonSpinConfirmationElements();
  if (auto* screen = popupController.Get()) screen->SetTokensQuantity();
}

void UIWheelOfFortuneController::OnDisable() { BindButtons(false); }

const SpriteList& UIWheelOfFortuneController::FeathersL(WheelType type) const {
  return type == WheelType::Standard ? spritesDecorFeathersStandardL : spritesDecorFeathersPremiumL;
}

const SpriteList& UIWheelOfFortuneController::FeathersR(WheelType type) const {
  return type == WheelType::Standard ? spritesDecorFeathersStandardR : spritesDecorFeathersPremiumR;
}

// ---- Showing a wheel -------------------------------------------------------------------------

void UIWheelOfFortuneController::PrepareWheel() {
  // With nothing stored the value is 0, which shows the standard wheel. Any other number than 0
  // means premium.
  if (::Engine::PlayerPrefs::GetInt(LastTypeKey, 0) != 0)
    SetWheelTypeToPremium();
  else
    SetWheelTypeToStandard();
}

void UIWheelOfFortuneController::SetWheelTypeToStandard() { SetWheelTypeInstantly(WheelType::Standard); }

void UIWheelOfFortuneController::SetWheelTypeToPremium() { SetWheelTypeInstantly(WheelType::Premium); }

// Sets the complete state of both skins without tweens, whatever was shown before. It leaves the
// stored wheel type alone.
void UIWheelOfFortuneController::SetWheelTypeInstantly(WheelType shown) {
  const bool standard = shown == WheelType::Standard;
  // Must come before ResetBet, because the price and the token icon are chosen from the current
  // type.
  currentWheelType = shown;
  ResetBet();
  if (auto* strip = rewardsController.Get()) strip->SetupRewards(false);
  // Only the button leading to the other wheel is visible.
  SetActive(buttonWheelTypeStandard, !standard);
  SetActive(buttonWheelTypePremium, standard);

  const size_t count = spritesWheelTypeStandard.size();
  // The standard lists set the loop lengths. Where a matching list is shorter this gives an empty
  // handle, which Place and SetLocalZ ignore.
  const auto at = [](const SpriteList& list, size_t k) {
    return k < list.size() ? list[k] : ::Engine::Handle<::Engine::Sprite>{};
  };
  for (size_t k = 0; k < count; ++k) {
    Place(at(spritesWheelTypeStandard, k), standard, false);
    Place(at(spritesWheelTypePremium, k), !standard, false);
  }
  // Sliced sprites keep their own tint and change only in alpha, while the plain ones above are
  // reset to white.
  for (size_t k = 0; k < spritesSlicedWheelTypeStandard.size(); ++k) {
    Place(at(spritesSlicedWheelTypeStandard, k), standard, true);
    Place(at(spritesSlicedWheelTypePremium, k), !standard, true);
  }
  const WheelType other = standard ? WheelType::Premium : WheelType::Standard;
  for (size_t k = 0; k < spritesDecorFeathersStandardL.size(); ++k) {
    Place(at(FeathersL(shown), k), true, false);
    Place(at(FeathersR(shown), k), true, false);
    Place(at(FeathersL(other), k), false, false);
    Place(at(FeathersR(other), k), false, false);
    // Both skins use the angles recorded from the standard left feathers, and the right side
    // mirrors them. With a = 30 the shown pair stands at 30 and -30, and the hidden pair at 10 and
    // -10.
    const float a = k < spritesDecorFeathersDefaultRot.size() ? spritesDecorFeathersDefaultRot[k] : 0.0f;
    SetLocalZ(at(FeathersL(shown), k), a);
    SetLocalZ(at(FeathersR(shown), k), -a);
    // The hidden skin's feathers rest folded.
    SetLocalZ(at(FeathersL(other), k), a - kFeatherFold);
    // The folded pose is exactly one kFeatherFold away from rest, because ShowFeathers turns by
    // that amount relative to where the feather stands.
    SetLocalZ(at(FeathersR(other), k), kFeatherFold - a);
  }
}

// ---- Bet and price ---------------------------------------------------------------------------

void UIWheelOfFortuneController::ShowBet(bool blue) {
  if (auto* background = spriteToggleBetBackground.Get())
    background->SetSprite(blue ? "buttonSlicedRoundedBlue" : "buttonSlicedRoundedOrange");
  if (auto* label = labelCurrentBet.Get()) {
    label->SetParameter(0, std::to_string(Wheel().currentBetMultiplier));
    label->SetColor(blue ? BetBlueLabel : BetOrangeLabel);
    label->SetOutlineColor(blue ? BetBlueOutline : BetOrangeOutline);
  }
  // Runs after the text is set, so the placer works with the new number.
  if (auto* placer = labelCurrentBetPosToTm.Get()) placer->SetSpritePosition(false, false);
}

// Takes the first allowed level, so the list must not be empty. The multiplier is written before
// the label and the price, since both read it.
void UIWheelOfFortuneController::ResetBet() {
  Wheel().currentBetMultiplier = allowedBetLevels.front();
  ShowBet(true);
  SetupSpinCost();
}

// Steps to the next allowed level and wraps from the last to the first. Bet 5 at index 3 goes to
// 10, and bet 100 at index 7 goes back to 1.
void UIWheelOfFortuneController::ToggleBet() {
  const auto found = std::find(allowedBetLevels.begin(), allowedBetLevels.end(), Wheel().currentBetMultiplier);
  // A multiplier that is not in the list gives -1, so the step below lands on index 0.
  const auto i = found == allowedBetLevels.end() ? -1 : std::distance(allowedBetLevels.begin(), found);
  const bool wraps = i == static_cast<std::ptrdiff_t>(allowedBetLevels.size()) - 1;
  Wheel().currentBetMultiplier = wraps ? allowedBetLevels.front() : allowedBetLevels[static_cast<size_t>(i + 1)];
  // Wrapping is the step that returns to the lowest bet, hence the blue look.
  ShowBet(wraps);
  if (auto* strip = rewardsController.Get()) strip->RefreshQuantities();
  // The raised confirmation was for the old price, so the player has to tap twice again for the
  // new one.
  if (isSpinButtonConfirmationActive) TweenButtonSpinConfirmationToNormal();
  SetupSpinCost();
}

void UIWheelOfFortuneController::SetupSpinCost() {
  const bool premium = currentWheelType == WheelType::Premium;
  // Free spins count only on the standard wheel. Premium always shows its price and the bet
  // toggle.
  const bool free = !premium && Wheel().freeDiamondSpin() >= 1;
  const char* token = premium ? "spinTokensRedSide" : "spinTokensGreenSide";
  // Price and free-spin text exclude each other, and the bet toggle goes away because a free spin
  // takes no bet.
  if (auto* price = containerPrice.Get()) price->SetActive(!free);
  if (auto* label = labelTextFreeSpin.Get()) label->GetGameObject()->SetActive(free);
  if (auto* bet = containerToggleBet.Get()) bet->GetGameObject()->SetActive(!free);
  if (!free)
    if (auto* icon = spriteIconSpinCurrency.Get()) icon->SetSprite(token);
  if (auto* icon = spriteIconBetCurrency.Get()) icon->SetSprite(token);
  // The price is the multiplier times spinCost: bet 20 at cost 1 shows 20.
  if (auto* label = labelSpinPrice.Get())
    label->SetTextDirectly(std::to_string(Wheel().currentBetMultiplier * spinCost));
  if (auto* placer = labelSpinPricePosToTm.Get()) placer->SetSpritePosition(false, false);
}

void UIWheelOfFortuneController::RefreshRewardsQuantities() {
  if (auto* strip = rewardsController.Get()) strip->RefreshQuantities();
}

// ---- Spinning --------------------------------------------------------------------------------

void UIWheelOfFortuneController::TryToSpin() {
  // Each tap runs the whole chain again, so the balance is checked on the confirming tap as well
  // as on the first. With 3 tokens at bet 5 the offers open and nothing is spent.
  WheelOfFortuneManager& wheel = Wheel();
  const int64_t cost = spinCost * wheel.currentBetMultiplier;
  WheelOfFortunePopupController* screen = popupController.Get();
  if (currentWheelType == WheelType::Premium) {
    if (wheel.rubyTokens() < cost) {
      if (screen) screen->ShowTokenPremiumOffers();
      return;
    }
    // The first tap with enough tokens only raises the confirmation and spends nothing.
    if (!isSpinButtonConfirmationActive) return TweenButtonSpinConfirmationToActive();
    // The check above guarantees that cost is at most the balance, so the result cannot drop below
    // zero: 12 tokens at bet 5 leave 7.
    wheel.SetrubyTokens(static_cast<int32_t>(wheel.rubyTokens() - cost));
    StartSpin();
    TweenButtonSpinConfirmationToNormal();
    return;
  }
  // Comes before the token check, so a free spin works with no tokens at all and needs no second
  // tap.
  if (wheel.freeDiamondSpin() >= 1) {
    // The free spin always runs at bet 1.
    ResetBet();
    // The price display is left as it is here. SpinFinished redraws it once the spin is over, when
    // the count may have reached 0.
    wheel.SetfreeDiamondSpin(wheel.freeDiamondSpin() - 1);
    StartSpin();
    return;
  }
  if (wheel.diamondTokens() < cost) {
    if (screen) screen->ShowTokenStandardOffers();
    return;
  }
  if (!isSpinButtonConfirmationActive) return TweenButtonSpinConfirmationToActive();
  wheel.SetdiamondTokens(static_cast<int32_t>(wheel.diamondTokens() - cost));
  StartSpin();
  TweenButtonSpinConfirmationToNormal();
}

void UIWheelOfFortuneController::StartSpin() {
  // The tokens are already spent at this point, so the counter shows the new balance while the
  // wheel turns.
  if (auto* screen = popupController.Get()) screen->SetTokensQuantity();
  // The spin can outlast the panel, so the callback holds a handle and does nothing when the panel
  // is gone.
  const ::Engine::Handle<UIWheelOfFortuneController> self(this);
  const auto finished = [self] {
    if (auto* view = self.Get()) view->SpinFinished();
  };
  if (auto* strip = rewardsController.Get())
    strip->ExecuteSpin(finished);
  else
    finished();
}

// Refreshes the counter again for tokens that changed during the spin, and the price in case the
// free spin was used up.
void UIWheelOfFortuneController::SpinFinished() {
  if (auto* screen = popupController.Get()) screen->SetTokensQuantity();
  SetupSpinCost();
}

// ---- The spin confirmation -------------------------------------------------------------------

TwoStepConfirmation UIWheelOfFortuneController::Confirmation() const {
  // Built anew from the fields on each call and holds no lasting state. Whether the confirmation
  // is raised is kept in isSpinButtonConfirmationActive.
  TwoStepConfirmation c;
  c.pad = spriteButtonSpinBackgroundPad;
  c.label = labelTextSpinConfirmation;
  c.mask = spriteButtonSpinMask;
  c.kind = ConfirmationKind;
  c.restY = PadRestY;
  c.raisedY = PadRaisedY;
  // The bet toggle moves along with the pad, from 29 to 43, while the pad goes from 15 to 35.
  c.companion = containerToggleBet;
  c.companionRestY = BetRestY;
  c.companionRaisedY = BetRaisedY;
  return c;
}

void UIWheelOfFortuneController::PreparButtonSpinConfirmationElements() {
  Confirmation().Prepare(GetGameObject()->GetInstanceID());
}

void UIWheelOfFortuneController::ResetButtonSpinConfirmationElements() { Confirmation().Reset(); }

void UIWheelOfFortuneController::TweenButtonSpinConfirmationToActive() {
  // TryToSpin reads this flag, so the next tap counts as the confirming one even while the tween
  // is still running.
  isSpinButtonConfirmationActive = true;
  Confirmation().Raise(GetGameObject()->GetInstanceID());
}

void UIWheelOfFortuneController::TweenButtonSpinConfirmationToNormal() {
  isSpinButtonConfirmationActive = false;
  Confirmation().Lower(GetGameObject()->GetInstanceID());
}

// ---- Switching wheels ------------------------------------------------------------------------

void UIWheelOfFortuneController::HideFeathers(WheelType feathersType, Action onComplete) {
  // Turns the left feathers by -20 and the right ones by 20 degrees, then deactivates them. They
  // stay in the folded pose that ShowFeathers starts from.
  const SpriteList& left = FeathersL(feathersType);
  const SpriteList& right = FeathersR(feathersType);
  // Shared, because the callback is handed to tween closures that outlive this call.
  auto done = std::make_shared<Action>(std::move(onComplete));
  bool lastFound = false;
  for (size_t k = right.size(); k-- > 0;)
    if (auto* s = right[k].Get()) {
      const ::Engine::Handle<::Engine::Sprite> held = right[k];
      Tweens::BlendableRotateBy(s->GetTransform(), kFeatherFold, kFeatherTurn)
          .SetEase(Ease::OutQuart)
          .SetUpdate(true)
          .OnComplete([held] { SetActive(held, false); });
    }
  for (size_t k = left.size(); k-- > 0;)
    if (auto* s = left[k].Get()) {
      const ::Engine::Handle<::Engine::Sprite> held = left[k];
      // The loop runs backwards, so the first feather found is the last one in the list. It alone
      // reports completion, and onComplete therefore runs once.
      const bool isLast = !lastFound;
      lastFound = true;
      Tweens::BlendableRotateBy(s->GetTransform(), -kFeatherFold, kFeatherTurn)
          .SetEase(Ease::OutQuart)
          .SetUpdate(true)
          .OnComplete([held, done, isLast] {
            SetActive(held, false);
            if (isLast && *done) (*done)();
          });
    }
  // With no left feather there is no tween to report, so the callback runs at once and a switch
  // still goes on to show the other set.
  if (!lastFound && *done) (*done)();
}

// Reverses HideFeathers with relative turns, so the feathers must stand folded. Started from rest,
// they would end 20 degrees too far.
void UIWheelOfFortuneController::ShowFeathers(WheelType feathersType, Action onComplete) {
  const SpriteList& left = FeathersL(feathersType);
  const SpriteList& right = FeathersR(feathersType);
  auto done = std::make_shared<Action>(std::move(onComplete));
  bool lastFound = false;
  for (const auto& feather : right)
    if (auto* s = feather.Get()) {
      // Activated at full alpha before the turn, since hiding left the sprite inactive.
      Place(feather, true, false);
      Tweens::BlendableRotateBy(s->GetTransform(), -kFeatherFold, kFeatherTurn).SetEase(Ease::OutQuart).SetUpdate(true);
    }
  for (size_t k = left.size(); k-- > 0;)
    if (auto* s = left[k].Get()) {
      Place(left[k], true, false);
      const bool isLast = !lastFound;
      lastFound = true;
      Tweens::BlendableRotateBy(s->GetTransform(), kFeatherFold, kFeatherTurn)
          .SetEase(Ease::OutQuart)
          .SetUpdate(true)
          .OnComplete([done, isLast] {
            if (isLast && *done) (*done)();
          });
    }
  if (!lastFound && *done) (*done)();
}

void UIWheelOfFortuneController::SwapRewards() {
  const ::Engine::Handle<UIWheelOfFortuneController> self(this);
  // Once the old rewards are down: the new wheel's come up, and the button
  // of the other wheel shows.
  const auto swapped = [self] {
    // Looked up when the old rewards have gone, as the panel may have been destroyed in between.
    auto* view = self.Get();
    if (!view) return;
    if (auto* strip = view->rewardsController.Get()) {
      strip->SetupRewards(true);
      strip->ShowRewards(
          [self] {
            // Switching is unlocked only here, after the new rewards are up. Until then both
            // switch methods return at once.
            if (auto* v = self.Get()) v->isWheelTypeBeingChanged = false;
          },
          {});
    } else {
      // Without a strip no callback would come, and the flag would block every later switch.
      view->isWheelTypeBeingChanged = false;
    }
    const bool standard = view->currentWheelType == WheelType::Standard;
    SetActive(standard ? view->buttonWheelTypeStandard : view->buttonWheelTypePremium, false);
    if (auto* button = (standard ? view->buttonWheelTypePremium : view->buttonWheelTypeStandard).Get()) {
      // Scale is set back to 1 so that a scale left from earlier use does not show.
      button->GetTransform()->SetLocalScale({1, 1, 1});
      button->GetGameObject()->SetActive(true);
    }
  };
  // Without a strip the swap runs at once, so the buttons still change over.
  if (auto* strip = rewardsController.Get())
    strip->HideRewards({}, swapped);
  else
    swapped();
}

void UIWheelOfFortuneController::TweenWheelTypeToStandard() {
  // Ignores taps for the wheel already shown and taps during a running switch, whose feathers and
  // rewards would otherwise be animated twice.
  if (currentWheelType == WheelType::Standard || isWheelTypeBeingChanged) return;
  if (isSpinButtonConfirmationActive) TweenButtonSpinConfirmationToNormal();
  // Set before ResetBet, which prices the spin for the current type.
  currentWheelType = WheelType::Standard;
  isWheelTypeBeingChanged = true;
  ::Engine::PlayerPrefs::SetInt(LastTypeKey, 0);
  ResetBet();

  const std::string fadeId = SkinFadeId(*this);
  // Stops fades left from an earlier switch, which would pull against the new ones on the same
  // sprites.
  Tweens::Kill(fadeId);
  // The standard skin appears at full alpha straight away, under the premium one that fades off
  // it. Nothing shows through in between.
  for (const auto& skin : spritesWheelTypeStandard) Place(skin, true, false);
  for (const auto& skin : spritesSlicedWheelTypeStandard) Place(skin, true, true);
  for (const auto* premium : {&spritesWheelTypePremium, &spritesSlicedWheelTypePremium})
    for (const auto& skin : *premium)
      SpriteAlphaTween(skin, 0, kSkinFade)
          .SetEase(Ease::InOutSine)
          .SetId(fadeId)
          .SetUpdate(true)
          .OnComplete([skin] { SetActive(skin, false); });

  const ::Engine::Handle<UIWheelOfFortuneController> self(this);
  // The standard feathers unfold only when the premium ones have folded. The reward swap below
  // runs alongside and does not wait for them.
  HideFeathers(WheelType::Premium, [self] {
    if (auto* view = self.Get()) view->ShowFeathers(WheelType::Standard, {});
  });
  SwapRewards();
}

void UIWheelOfFortuneController::TweenWheelTypeToPremium() {
  if (currentWheelType == WheelType::Premium || isWheelTypeBeingChanged) return;
  if (isSpinButtonConfirmationActive) TweenButtonSpinConfirmationToNormal();
  isWheelTypeBeingChanged = true;
  currentWheelType = WheelType::Premium;
  ::Engine::PlayerPrefs::SetInt(LastTypeKey, 1);
  ResetBet();

  const std::string fadeId = SkinFadeId(*this);
  Tweens::Kill(fadeId);
  // The premium skin lies over the standard one and covers it.
  for (const auto* premium : {&spritesWheelTypePremium, &spritesSlicedWheelTypePremium})
    for (const auto& skin : *premium) {
      // Activated before the fade, because the fade to standard ends by deactivating these sprites
      // at alpha 0. The standard skin stays active beneath.
      SetActive(skin, true);
      SpriteAlphaTween(skin, 1, kSkinFade).SetEase(Ease::InOutSine).SetId(fadeId).SetUpdate(true);
    }

  const ::Engine::Handle<UIWheelOfFortuneController> self(this);
  HideFeathers(WheelType::Standard, [self] {
    if (auto* view = self.Get()) view->ShowFeathers(WheelType::Premium, {});
  });
  SwapRewards();
}

}  // namespace Quenthal
