/*
 * Fills one boost button and carries its purchase through. Setup stores the offer in fields that
 * the later calls read, so it has to run before a press. A press then takes the video or the
 * diamonds road, as PaidByVideo decides, and both meet in ApplyBoost and then CloseScreen. The
 * diamonds road ends within the press itself, while the video road goes on in a callback once the
 * video is over.
 */
#include "screens/fight_entry/UIBoostController.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/holders/EventsManager.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/utils/GameUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "config/EnumVideoAction.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/TransformAxes.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "state/SharedManager.h"
#include "state/VideoVariants.h"

namespace Quenthal {
namespace {

using Handler = ::Engine::Delegate<void()>;

// A null widget is skipped, so Setup can pass what a handle gives without a check of its own.
void Show(::Engine::Component* widget, bool shown) {
  if (widget) widget->GetGameObject()->SetActive(shown);
}

void SetLocalX(::Engine::Component* widget, float x) {
  if (widget) ::Engine::SetLocalX(widget->GetTransform(), x);
}

}  // namespace

// The label stays 19 units to the right of the icon in each case, and the pair moves left as the
// price grows wider. Prices of four or more digits share the last place.
UIBoostController::PricePlacement UIBoostController::PlacementForDigits(size_t digits) {
  switch (digits) {
    case 0:
    case 1: return {-14, 5};
    case 2: return {-21, -2};
    case 3: return {-32, -13};
    default: return {-40, -21};
  }
}

void UIBoostController::Setup(int32_t id, BoostPriceType priceType, int32_t percent, int32_t price,
                              bool videoAvailable) {
  boostID = id;
  currentPriceType = priceType;
  boostVisualIncrease = percent;
  // 20 percent gives 1.2. The effects take this factor, while the label shows the plain percent.
  boostByValue = static_cast<float>(percent) / 100.0f + 1.0f;
  boostPrice = price;
  isVideoAdAvailable = videoAvailable;

  if (auto* icon = spriteIcon.Get()) icon->SetSprite("boostLevel" + std::to_string(boostID));
  // One more particle system for each level.
  const ::Engine::Handle<::Engine::ParticleSystem> particles[] = {particleLvl1, particleLvl2, particleLvl3};
  for (int32_t level = 1; level <= 3; ++level) {
    ::Engine::ParticleSystem* system = particles[level - 1].Get();
    if (!system) continue;
    // Level 2 plays the first two systems and stops the third. The stop matters when Setup runs
    // again with a lower level.
    if (level <= boostID)
      system->Play();
    else
      system->Stop();
  }

  // The texts first: a label takes its text in while it is still shown.
  if (auto* value = labelBoostValue.Get()) value->SetTextDirectly("+" + std::to_string(boostVisualIncrease) + "%");
  const std::string priceText = std::to_string(boostPrice);
  if (auto* label = labelPrice.Get()) label->SetTextDirectly(priceText);
  const PricePlacement placement = PlacementForDigits(priceText.size());
  SetLocalX(spriteIconCurrency.Get(), placement.icon);
  SetLocalX(labelPrice.Get(), placement.label);

  // Reads the type and availability stored above, so it must come after them. A video boost with
  // no video available shows its diamond price instead, and the press follows the same test.
  const bool byVideo = PaidByVideo();
  if (byVideo) BoostsPopupController::ReportAdView(::Quenthal::EnumVideoAction::offered, boostID);
  Show(labelTextWatchAd.Get(), byVideo);
  Show(spriteIconWatchAd.Get(), byVideo);
  Show(labelPrice.Get(), !byVideo);
  Show(spriteIconCurrency.Get(), !byVideo);
}

void UIBoostController::TryToBuy() {
  // The screen keeps its buttons while it animates away after a purchase: a
  // tap then must not pay a second time for a boost that only replaces the
  // first.
  if (BoostsPopupController* screen = boostsPopupController.Get())
    if (PopupController* popup = screen->ReferencedPopup.Get(); popup && popup->IsWhileHiding) return;
  // Set before the road is chosen, so a cancelled video or a lack of diamonds still counts as a
  // press, and OnDestroy then reports no declined offer.
  clicked = true;
  if (PaidByVideo())
    BuyWithVideo();
  else
    BuyWithDiamonds();
}

void UIBoostController::BuyWithVideo() {
  BoostsPopupController::ReportAdView(::Quenthal::EnumVideoAction::played, boostID);
  ::Engine::Handle<UIBoostController> self(this);
  // The answer comes later, when the button may be gone, so the callback captures a handle instead
  // of a bare this and tests it before reading any field.
  SharedManager::WatchVideo(::Engine::Delegate<void(bool)>([self](bool completed) {
                              // A cancelled or failed video grants nothing; the screen stays.
                              if (!completed || !self) return;
                              self->ApplyBoost(self->boostID, self->boostByValue);
                              BoostsPopupController::ReportAdView(::Quenthal::EnumVideoAction::finished,
                                                                  self->boostID);
                              SharedManager::videoProvider.clear();
                              self->CloseScreen();
                            }),
                            VIDEO_VARIANTS::MENU);
}

void UIBoostController::BuyWithDiamonds() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Error("UIBoostController: there is no game state to pay boost " + std::to_string(boostID) +
                           " with.");
    return;
  }
  const int32_t diamonds = shared->Diamonds();
  // An exact amount is enough. With 30 diamonds and a price of 50 the popup is given the missing
  // 20, nothing is taken and the screen stays open.
  if (diamonds < boostPrice) {
    GameUtils::ShowNoDiamondsPopup(static_cast<int64_t>(boostPrice) - diamonds, {}, {}, true);
    return;
  }
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment("Boost " + std::to_string(boostID), boostPrice, "boost", 1, EnumCurrencyType::Diamonds);
  shared->SetDiamonds(static_cast<int64_t>(diamonds) - boostPrice, "_", true);
  ApplyBoost(boostID, boostByValue);
  CloseScreen();
}

void UIBoostController::ApplyBoost(int32_t boostLevel, float value) {
  GameManager* fight = GameManager::Instance();
  CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
  EffectsFactory* factory = EffectsFactory::Instance();
  if (hero && factory) {
    // Both effects share this data, and the hero is passed in both character places of each call.
    const EffectData data{boostLevel, value, true};
    factory->CreateEffect(EnumEffect::BoostedDamage, hero, hero, &data, false);
    factory->CreateEffect(EnumEffect::BoostedHP, hero, hero, &data, false);
  } else {
    ::Orvandel::Log::Error("UIBoostController: boost " + std::to_string(boostLevel) +
                           " is bought but there is no hero or effects factory to apply it to.");
  }
  BoostsPopupController::RefreshBoostParticles();

  // Only the event logging below is limited to levels 1 to 3. A level 2 boost logs BOOST_2 and,
  // before it, VIDEO_BOOST or GEMS_USED_BOOST_2 by the way it was paid.
  if (boostLevel < 1 || boostLevel > 3) return;
  const std::string level = std::to_string(boostLevel);
  EventsManager::LogEvent(PaidByVideo() ? std::string("VIDEO_BOOST") : "GEMS_USED_BOOST_" + level);
  EventsManager::LogEvent("BOOST_" + level);
}

void UIBoostController::CloseScreen() {
  if (auto* screen = boostsPopupController.Get()) screen->Hide();
}

// OnDisable removes the handler by binding the same object and method again, so the two must name
// the same pair, or a button enabled twice would run TryToBuy twice for one press.
void UIBoostController::OnEnable() {
  if (auto* button = buttonBuy.Get()) button->OnClick += Handler::Bind(this, &UIBoostController::TryToBuy);
}

void UIBoostController::OnDisable() {
  if (auto* button = buttonBuy.Get()) button->OnClick -= Handler::Bind(this, &UIBoostController::TryToBuy);
}

void UIBoostController::OnDestroy() {
  // An offered video that the player let go.
  if (PaidByVideo() && !clicked) BoostsPopupController::ReportAdView(::Quenthal::EnumVideoAction::declined, boostID);
}

void UIBoostController::OnApplicationPause(bool paused) {
  if (paused) BoostsPopupController::ReportAdView(::Quenthal::EnumVideoAction::exit, boostID);
}

}  // namespace Quenthal
