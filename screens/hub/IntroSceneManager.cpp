#include "screens/hub/IntroSceneManager.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/CurrentFight.h"
#include "core/logging/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/MenuManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// The story start of level 1 with no boss and no extra level; the caller has
// set the fight's type.
void StartSinglePlayerFight(const char* caller) {
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Error(std::string("IntroSceneManager.") + caller + ": there is no game state to start the fight");
    return;
  }
  shared->StartGame(0, 1, true, -1, -1);
}

}  // namespace

IntroSceneManager::~IntroSceneManager() { UnsubscribeCounters(); }

void IntroSceneManager::Start() {
  // A fight may have left another speed or pace behind.
  if (::Engine::Runtime* runtime = ::Engine::Runtime::Current()) runtime->SetTargetFrameRate(60);
  ::Engine::Time::SetTimeScale(1);
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  // The splash may have started the same music already: it plays on.
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayMusic(audio->MusicMenu);
  SharedManager* shared = SharedManager::Instance();
  if (shared) shared->GameLoaded = false;
  SubscribeCounters();
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  if (FreePacksManager* packs = FreePacksManager::Instance(); packs && !packs->IsTimeLoaded)
    packs->TryLoadLastUpdateTime();
  // Before the game state's set-up there is no save to build figures from:
  // the hub's stands build them once it is done.
  if (shared && SharedManager::IsSetupComplete) {
    shared->LoadCharactersToMemory();
    shared->ShowCharacters(true);
  }
  if (InternetReachabilityManager* monitor = InternetReachabilityManager::Instance()) monitor->StartCheck();
}

void IntroSceneManager::OnDestroy() { UnsubscribeCounters(); }

void IntroSceneManager::SubscribeCounters() {
  UnsubscribeCounters();
  SharedManager* shared = SharedManager::Instance();
  MenuManager* menu = MenuManager::Instance();
  if (!shared || !menu) return;
  wallet_ = shared;
  const auto subscribe = [](::Engine::Event<>& event, Subscription& subscription, Callback refresher) {
    subscription.refresher = std::move(refresher);
    subscription.added = !event.Contains(subscription.refresher);
    if (subscription.added) event.Add(subscription.refresher);
  };
  subscribe(shared->OnGoldChanged, gold_, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalGold));
  subscribe(shared->OnDiamondsChanged, diamonds_, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalDiamonds));
  subscribe(shared->OnRubiesChanged, rubies_, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalRubies));
  subscribe(shared->OnSkipTokensChanged, skipTokens_,
            Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalSkipTokens));
}

void IntroSceneManager::UnsubscribeCounters() {
  const auto unsubscribe = [](::Engine::Event<>& event, Subscription& subscription) {
    if (subscription.added) event.Remove(subscription.refresher);
    subscription = {};
  };
  if (SharedManager* shared = wallet_.Get()) {
    unsubscribe(shared->OnGoldChanged, gold_);
    unsubscribe(shared->OnDiamondsChanged, diamonds_);
    unsubscribe(shared->OnRubiesChanged, rubies_);
    unsubscribe(shared->OnSkipTokensChanged, skipTokens_);
  }
  wallet_.Reset();
  gold_ = diamonds_ = rubies_ = skipTokens_ = {};
}

void IntroSceneManager::Continue() { Continue_Static(); }

void IntroSceneManager::Continue_Static(Callback /*callback*/) { StartSinglePlayerFight("Continue_Static"); }

void IntroSceneManager::DummyArena_Static(Callback /*callback*/) {
  if (const VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return;
  CurrentFight::CurrentGameType = GameType::Dummy;
  StartSinglePlayerFight("DummyArena_Static");
}

}  // namespace Quenthal
