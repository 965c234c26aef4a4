// What a pass starts and comes back to: the day change run once the hub is
// ready for it, the sponsor chest pointed at once the mentor has gone, the
// saved items put on a little after the arrival, the delayed pass after the
// VIP claim, and the hero figures darkened while their slots wait for the
// new-heroes tutorial. The routines run on the hub in game time and stop
// with it.

#include <cstdint>

#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fighters/CharacterBase.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ShopTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;

// The step of the routines' waits, in seconds of game time.
constexpr double kWaitStep = 0.1;
constexpr double kEquipDelay = 1.5;
// How dark a figure whose slot the new-heroes tutorial has yet to reach stands.
constexpr float kLockedFigureBlackOut = 0.9f;
constexpr float kBlackOutSeconds = 0.2f;

bool PurchasesRestored() {
  const IAPManager* store = IAPManager::Instance();
  return store && store->restorePurchasesSucceeded();
}

}  // namespace

// ---------------------------------------------------------------- the day change

bool MainMenuTweens::DayChangeMustWait() {
  if (!ShopManager::subscriptionIsInitialized && PMBindings::Tuning::Read(PMBindings::Tuning::Shop::WAIT_FOR_SUB))
    return true;
  if (!VARNScenesManager::IsCurrentScene(SharedManager::HubSceneName) || VARNScenesManager::IsWhileChangingScene)
    return true;
  if (SharedManager::Instance()) {
    const CharacterBase* figure = HeroFigure(0);
    if (!figure || !figure->Skeleton) return true;
  }
  // Until the store has answered, whatever it answered: a failed restore
  // never succeeds, and waiting on success alone would wait for ever.
  const IAPManager* store = IAPManager::Instance();
  return store && !store->restorePurchasesFinished();
}

::Engine::Routine MainMenuTweens::ExecuteDayChange() {
  // One at a time: every pass while the day change waits asks again.
  if (dayChangeRoutine_.IsRunning()) co_return;
  dayChangeRoutine_ = ::Engine::Runtime::Require().Routines().CurrentHandle();

  // Held by the routine, so a hub left while it waits gives the level back.
  ::Engine::LockToken lock;
  if (PurchasesRestored()) lock = VARNBackButtonManager::Hold("Hub: day change");
  while (DayChangeMustWait()) co_await ::Engine::WaitForSeconds{kWaitStep};

  // The server-day switch lets exactly one of them act; from the menu,
  // neither runs a pass of its own.
  if (SharedManager* shared = SharedManager::Instance()) {
    shared->OnDayChange(true);
    shared->OnDayChange_NewDayFlag(true);
  }
  lock.Release();
  SetTutorialElements();
}

// ---------------------------------------------------------------- the sponsor chest

::Engine::Routine MainMenuTweens::DelayedMentorSponsor() {
  ::Engine::LockToken lock = VARNBackButtonManager::Hold("Hub: sponsor chest");
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide({}, false);
  co_await ::Engine::WaitForSeconds{kWaitStep};

  SharedManager::EnableUiInput();
  lock.Release();
  // The congratulations popup's level as well, when it still stands.
  UnlockBackOnceIfLocked();

  if (::Engine::Transform* button = buttonFreeRewards.Get()) {
    ::Engine::Vector3 place = button->LocalPosition();
    place.y = ePosButtonFreeRewards;
    button->SetLocalPosition(place);
    button->SetLocalScale({1, 1, 1});
    button->GetGameObject()->SetActive(true);
  }

  if (UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
    if (UITutorialElement* chest = elements->buttonSponsorChest.Get())
      chest->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false,
                      true, 0);
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(EnumTutorialStep::TutorialSponsorChestOpen, EnumMentorSide::Left, EnumMentorVisibility::Full,
                 EnumSpeechBubblePosition::Up, true, false);
}

// ---------------------------------------------------------------- the saved items

::Engine::Routine MainMenuTweens::DelayedEquip() {
  co_await ::Engine::WaitForSeconds{kEquipDelay};
  if (SharedManager* shared = SharedManager::Instance()) shared->ExecuteItemsForEquipFromSave();
}

// ---------------------------------------------------------------- the delayed pass

void MainMenuTweens::DelayedSetTutorialElements() {
  if (auto* back = VARNBackButtonManager::Instance()) back->UnlockNewest();
  SharedManager::EnableUiInput();
  SetTutorialElements();
}

// ---------------------------------------------------------------- the figures' tutorial look

void MainMenuTweens::SetLockedCharacters() {
  if (Remote::USE_ONLY_ONE_CHARACTER()) return;
  const auto darken = [](int32_t slot) {
    if (CharacterBase* figure = HeroFigure(slot)) figure->SetBlackOutColor(kLockedFigureBlackOut, kBlackOutSeconds);
  };
  switch (TutorialProgress::NewCharactersStep()) {
    case EnumTutorialNewCharacters::FirstCharacterChose:
    case EnumTutorialNewCharacters::FirstCharacterChoseCompleted:
    case EnumTutorialNewCharacters::SecondCharacterChose:
      darken(1);
      darken(2);
      break;
    case EnumTutorialNewCharacters::SecondCharacterChoseCompleted:
    case EnumTutorialNewCharacters::ThirdCharacterChose: darken(2); break;
    default: break;
  }
}

}  // namespace Quenthal
