#include "game/content/VARNManagers.h"

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "game/StatePopups.h"
#include "game/FightServices.h"
#include "game/StateServices.h"
#include "game/content/CinematicViewContent.h"
#include "game/content/MentorContent.h"
#include "game/content/PvpSearchContent.h"
#include "game/content/ConnectivityContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIParts.h"
#include "game/content/AudioClipTable.h"
#include "screens/clans/ClanManager.h"
#include "screens/modes/tower/SurvivalTowerGrants.h"
#include "screens/modes/worldboss/WorldBossServices.h"

namespace Quenthal {
namespace {

Engine::AudioSource* AddSource(Engine::GameObject& managers, const char* name, bool loop) {
  Engine::GameObject* child = Engine::GameObject::Create(name, managers.GetTransform());
  auto* source = child->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  return source;
}

}  // namespace

Engine::GameObject* BuildVARNManagers() {
  if (Engine::GameObject* existing = Engine::GameObject::Find(kVARNManagers)) return existing;
  Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
  Engine::GameObject::DontDestroyOnLoad(managers);

  auto* audio = managers->AddComponent<VARNAudioManager>();
  audio->MusicAudioSource = AddSource(*managers, "Music", true);
  audio->SFXAudioSource = AddSource(*managers, "SFX", false);
  audio->SFXStopableAudioSource_Player = AddSource(*managers, "SFXStopable_Player", false);
  audio->SFXStopableAudioSource_Opponent = AddSource(*managers, "SFXStopable_Opponent", false);
  audio->SFXVOSource = AddSource(*managers, "SFXVO", false);
  std::string error;
  if (auto table = AudioClipTable::LoadBuiltIn(error))
    table->Apply(Engine::AudioSystem::Install(Engine::Runtime::Require()), *audio);
  else
    ::Orvandel::Log::Error("The clip table " + std::string(AudioClipTable::ResourcePath) + " is refused (" + error +
                           "); the game plays no sound");
  // The central state reaches its run-wide neighbours from here on.
  RegisterStateServices();
  // The fight scene reaches its run-wide neighbours from here on.
  RegisterFightServices();
  // The survival tower pays its rewards and meets the fight's result from here on.
  RegisterSurvivalTowerGrants();
  // The world boss's session reaches the game server, its rewards and the mailbox from here on.
  RegisterWorldBossServices();
  BuildPopupManagers(*managers);
  // One reward icon pool for the whole run: the hub and the fight's result
  // screen borrow from it. Managers built without the game's content have none.
  if (Engine::Templates::Contains(std::string(kItemIconPoolFolder) + "ItemIcon"))
    AddItemIconPool(*UIChild(kItemIconPool, managers->GetTransform(), {0, 0, 0}));
  BuildConnectivityContent(*managers);
  BuildCinematicViewContent(*managers);
  BuildMentorContent(*managers);
  // The real-time PvP session lives for the run: its last hand-shake
  // messages come in the fight scene; its search overlay shows over both.
  BuildPvpSearchContent(*managers);
  // Every feature reports to analytics from start-up on, in every scene.
  managers->AddComponent<ExponeaManager>();
  // The player's clan lives for the run; the hub hands it its objects.
  managers->AddComponent<ClanManager>();
  BuildSceneTransitions(*managers);
  BuildSceneChangeContent(*managers);
  return managers;
}

Engine::Transform* UICameraOf(Engine::GameObject& managers, const char* builder) {
  Engine::Transform* camera = managers.GetTransform()->Find(kUICamera);
  if (!camera) ::Orvandel::Log::Error(std::string(builder) + ": build the popup managers first");
  return camera;
}

void BuildPopupManagers(Engine::GameObject& managers) {
  // The central state shows its popups through whichever popup manager runs.
  RegisterStatePopups();
  // The UI camera looks at the popups from in front of every depth they
  // take (0 down to -275), and sees only the UI layer.
  Engine::GameObject* cameraObject = Engine::GameObject::Create(kUICamera, managers.GetTransform());
  cameraObject->GetTransform()->SetLocalPosition({0, 0, -kUICameraDistance});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(kUIHalfHeight);
  camera->SetDepth(10);
  camera->SetCullingMask(1 << kUILayer);
  Engine::GameObject* parent = Engine::GameObject::Create(kPopupsParent, cameraObject->GetTransform());
  parent->SetLayer(kUILayer);
  parent->GetTransform()->SetLocalPosition({0, 0, kUICameraDistance});

  auto* popups = managers.AddComponent<VARNPopupManager>();
  popups->PopupsParent = parent;
  popups->always_Preload = {EnumPopup::Information, EnumPopup::Confirmation};
  popups->onlyMenu_Preload = {EnumPopup::Options, EnumPopup::LanguageSelection, EnumPopup::CutscenesTheater};
  popups->onlyGame_Preload = {EnumPopup::Pause, EnumPopup::Options};
  managers.AddComponent<VARNBackButtonManager>();
}

}  // namespace Quenthal
