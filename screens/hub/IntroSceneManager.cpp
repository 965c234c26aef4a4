#include "screens/hub/IntroSceneManager.h"

#include <string>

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
  gold_.Tie(shared->OnGoldChanged, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalGold));
  diamonds_.Tie(shared->OnDiamondsChanged, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalDiamonds));
  rubies_.Tie(shared->OnRubiesChanged, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalRubies));
  skipTokens_.Tie(shared->OnSkipTokensChanged, Callback::Bind(menu, &MenuManager::UpdateTopHUDMinimalSkipTokens));
}

void IntroSceneManager::UnsubscribeCounters() {
  if (SharedManager* shared = wallet_.Get()) {
    gold_.Untie(shared->OnGoldChanged);
    diamonds_.Untie(shared->OnDiamondsChanged);
    rubies_.Untie(shared->OnRubiesChanged);
    skipTokens_.Untie(shared->OnSkipTokensChanged);
  }
  wallet_.Reset();
  gold_.Forget();
  diamonds_.Forget();
  rubies_.Forget();
  skipTokens_.Forget();
}

void IntroSceneManager::Continue() { Continue_Static(); }

void IntroSceneManager::Continue_Static(Callback /*callback*/) { StartSinglePlayerFight("Continue_Static"); }

void IntroSceneManager::DummyArena_Static(Callback /*callback*/) {
  if (const VARNBackButtonManager* back = VARNBackButtonManager::Instance(); back && back->isLocked()) return;
  CurrentFight::CurrentGameType = GameType::Dummy;
  StartSinglePlayerFight("DummyArena_Static");
}

}  // namespace Quenthal
