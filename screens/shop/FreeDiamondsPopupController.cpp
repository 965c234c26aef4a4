/*
 * Offers diamonds for a like, a rating and watched videos, and lays the screen out by what can
 * still be earned. SetupRewards reads the amounts and turns a claimed one into 0, which hides its
 * offer and keeps it from being paid. A click on like or rate raises a waiting flag and
 * GivePendingRewards queues a popup; the popup's actions save the claim, add the diamonds and run
 * SetupRewards again. Videos take their own path through OnVideo and leave no claim behind.
 */
#include "screens/shop/FreeDiamondsPopupController.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/text/StringFormat.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = ::PMBindings::PM_RemoteParameters;
using Action = ::Engine::Delegate<void()>;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

void Write(const ::Engine::Handle<FreeDiamondsPopupController::Label>& label, int32_t value) {
  if (auto* l = label.Get()) l->SetTextDirectly(::Engine::Format("{0}", value));
}

// A reward of nothing hides its object and centres its icon.
void LayOffer(int32_t reward, const FreeDiamondsPopupController::Object& object,
              const FreeDiamondsPopupController::Object& icon) {
  // A reward of 5 leaves the layout alone; 0 or a negative one hides the object.
  if (reward >= 1) return;
  if (object) object->SetActive(false);
  if (icon) ::Engine::SetLocalY(icon->GetTransform(), 0);
}

// The sum is made in 64 bits, so a large balance plus the reward does not wrap before it reaches
// SetDiamonds.
void AddDiamonds(int32_t amount, const char* source) {
  if (SharedManager* wallet = SharedManager::Instance())
    wallet->SetDiamonds(int64_t{wallet->Diamonds()} + amount, source, true);
}

}  // namespace

// ---- the free-diamonds screen -------------------------------------------------------------------

void FreeDiamondsPopupController::Start() {
  SetupRewards();
  CheckVideo();
}

void FreeDiamondsPopupController::OnApplicationPause(bool paused) {
  // Whether a video is ready may have changed while the game was in the background.
  if (!paused) CheckVideo();
}

void FreeDiamondsPopupController::SetupRewards() {
  // A claimed reward becomes 0 here, and the label, LayOffer and GivePendingRewards all go by that
  // number.
  fbReward = Save().GetBool(FbRewardedKey, false) ? 0 : Remote::REWARD_FACEBOOK();
  rateReward = Save().GetBool(RateRewardedKey, false) ? 0 : Remote::REWARD_RATE();
  videoReward = Remote::REWARD_VIDEO_DIAMONDS_TIER_1();
  Write(labelFbReward, fbReward);
  Write(labelRateReward, rateReward);
  Write(labelVideoReward, videoReward);

  // Both must hold: the remote switch is on and the game is not in review. Otherwise the offer
  // items are hidden, the background takes its narrower width with its height unchanged, and the
  // close button moves to match.
  const bool offersOn = Remote::FREE_DIAMONDS_ENABLED() && !::PM::PluginManager::IsInReview();
  for (const Object& item : FreeDiamondsItems_Bribes)
    if (item) item->SetActive(offersOn);
  // Runs after the items were switched on, so an object belonging to both stays hidden when its
  // reward is 0.
  LayOffer(fbReward, FacebookRewards_Object, Icon_Facebook);
  LayOffer(rateReward, RateRewards_Object, Icon_Rate);
  if (!offersOn) {
    if (auto* bg = BG1.Get()) bg->SetDimensions({NoOffersWidth, bg->Dimensions().y});
    if (CloseButton) ::Engine::SetLocalX(CloseButton->GetTransform(), NoOffersCloseX);
  }
  // Clearing the flags ends the round: a later click on one offer does not bring up the other
  // again.
  isWaitingForFBReward = false;
  isWaitingForRateReward = false;
}

void FreeDiamondsPopupController::CheckVideo() {
  const bool ready = ::PM::PluginManager::IsAnyVideoAdAvaileable("MENU", true);
  if (VIDEO_GrayOut) VIDEO_GrayOut->SetActive(!ready);
}

void FreeDiamondsPopupController::fbLikeClick() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Warning("FreeDiamondsPopupController: no game state to open the community page through");
    return;
  }
  shared->OpenFacebookPage(this, Action::Bind(this, &FreeDiamondsPopupController::OnLikeReturned));
}

void FreeDiamondsPopupController::OnLikeReturned() {
  isWaitingForFBReward = true;
  GivePendingRewards();
}

void FreeDiamondsPopupController::rateGameClick() {
  isWaitingForRateReward = true;
  GivePendingRewards();
  SharedManager::RateGame();
}

// Queues a popup for each offer that is both waited for and still worth something. The flags stay
// up until SetupRewards runs, so liking and then rating before that queues the like's popup twice;
// the saved key then lets only the first one pay. Without a popup manager nothing is queued and
// the flags remain for the next click.
void FreeDiamondsPopupController::GivePendingRewards() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  const Action again = Action::Bind(this, &FreeDiamondsPopupController::SetupRewards);
  if (isWaitingForFBReward && fbReward > 0) {
    // Copied because SetupRewards may set the member to 0 before the popup's action runs. The
    // action captures only this number, so paying does not need the controller.
    const int32_t reward = fbReward;
    popups->ShowDiamondsReceivedPopup(reward, {}, Action([reward] {
                                        // Once per device, also for a second popup queued meanwhile.
                                        if (Save().GetBool(FbRewardedKey, false)) return;
                                        Save().SetBool(FbRewardedKey, true);
                                        AddDiamonds(reward, "Bribe");
                                      }),
                                      again, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED");
  }
  if (isWaitingForRateReward && rateReward >= 1) {
    const int32_t reward = rateReward;
    popups->ShowDiamondsReceivedPopup(reward, {}, Action([reward] {
                                        if (Save().GetBool(RateRewardedKey, false)) return;
                                        // Saved before the diamonds are added, so another queued
                                        // action finds the claim already made.
                                        Save().SetBool(RateRewardedKey, true);
                                        AddDiamonds(reward, "Bribe");
                                      }),
                                      again, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED");
  }
}

void FreeDiamondsPopupController::watchVideoClick() {
  ::Engine::Handle<FreeDiamondsPopupController> self(this);
  // The answer can come after this screen is gone; the handle then drops it.
  SharedManager::WatchVideo(
      [self](bool watched) {
        if (auto* c = self.Get()) c->OnVideo(watched);
      },
      VIDEO_VARIANTS::MENU);
}

// Pays for one watched video. The VIP points are given at once, while the diamonds wait for the
// popup's first action and the VIP badge is updated by its second. There is no saved key, so every
// watched video pays.
void FreeDiamondsPopupController::OnVideo(bool watched) {
  if (!watched) return;
  if (VipManager* vip = VipManager::Current()) vip->GiveVipPointsForAdWatch();
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    const int32_t reward = videoReward;
    popups->ShowDiamondsReceivedPopup(reward, {}, Action([reward] { AddDiamonds(reward, "Video"); }), Action([] {
                                        if (UIVipProgressMini* badge = UIVipProgressMini::Instance())
                                          badge->AddPoints(EnumVipCurrencySource::Fallback);
                                      }),
                                      "ID_CONGRATULATIONS", "ID_YOU_RECEIVED");
  }
  // The video just shown may have been the last one ready, so the overlay is checked again.
  CheckVideo();
}

// ---- the free item screen -------------------------------------------------------------------------

void FreeItemReadyPopupController::Setup(int32_t type) {
  // With three contents and type 1, index 1 is shown while 0 and 2 are hidden.
  for (size_t i = 0; i < ContentsPerType.size(); ++i)
    if (ContentsPerType[i]) ContentsPerType[i]->SetActive(static_cast<int32_t>(i) == type);
}

}  // namespace Quenthal
