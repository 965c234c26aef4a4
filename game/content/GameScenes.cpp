#include "game/content/GameScenes.h"

#include <string>

#include "app/popups/PopupTemplates.h"
#include "app/scenes/CutSceneManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "screens/hub/IdleOverlayController.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "game/content/CharacterCreationContent.h"
#include "game/content/CharactersGalleryContent.h"
#include "game/content/ClansViewContent.h"
#include "game/content/HolidaySceneContent.h"
#include "game/content/EventMapContent.h"
#include "game/content/FightSceneContent.h"
#include "game/content/HubScreenContent.h"
#include "game/content/ModesMapContent.h"
#include "game/content/ProfileCardContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/SceneTransitions.h"
#include "game/content/StoryMapContent.h"
#include "game/content/TooltipPrefabs.h"
#include "game/content/TopHudContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "game/content/FriendlyBattlePopupContent.h"
#include "game/content/VipContent.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/IntroSceneManager.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Behind every popup (0 down to -275) and transition, in front of the far plane.
constexpr float kSceneDepth = 200;
// The idle dimmer: in front of the popups, so it takes every touch, and
// behind the transitions (-300).
constexpr float kIdleOverlayDepth = -290;

// A scene's root on the UI layer with its backdrop and title.
Engine::GameObject* Backdrop(const char* root, const std::string& title, Engine::Color tint) {
  Engine::GameObject* scene = UIChild(root, nullptr, {0, 0, kSceneDepth});
  Engine::Sprite* picture =
      AddUISprite(UIChild("Backdrop", scene->GetTransform(), {0, 0, 0}), kScenesAtlas, "hubBackground", 1920, 720);
  picture->SetColor(tint);
  auto* label = AddUILabel(UIChild("Title", scene->GetTransform(), {0, 240, -1}), 64, 900, 90);
  label->SetTextDirectly(title);
  label->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  label->SetOutlineColor(Engine::Color::FromBytes(86, 30, 40, 255));
  return scene;
}

}  // namespace

void AnchorSharedManager() {
  SharedManager* shared = SharedManager::Instance();
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!shared || !scenes) return;
  auto anchor = [](const Engine::Handle<Engine::GameObject>& o) {
    return o ? Engine::Handle<Engine::Transform>(o->GetTransform()) : Engine::Handle<Engine::Transform>();
  };
  shared->LeftAnchor = anchor(scenes->LeftAnchor);
  shared->RightAnchor = anchor(scenes->RightAnchor);
  shared->TopAnchor = anchor(scenes->TopAnchor);
  shared->BottomAnchor = anchor(scenes->BottomAnchor);
}

namespace {

void BuildHub() {
  AnchorSharedManager();
  // A theatre replay whose cutscene could not be found ends here: its mark
  // must not turn the story's next cutscene into a replay.
  CutSceneManager::TakeTheaterReplay();
  Engine::Transform* root = UIChild("Hub", nullptr, {0, 0, kSceneDepth})->GetTransform();

  BuildTopHud(*root);
  // The run's VIP badge: docked in the shop, alone over a dimmer elsewhere.
  BuildVipProgressMini();

  // The hub screen: background and light, the heroes in party-slot order,
  // the button groups; then the modes map and the story map over it.
  BuildHubScreen(*root);
  BuildModesMap(*root);
  // The story map waits hidden until the hub shows it.
  BuildStoryMapScreen(*root);
  // Another player's profile card, hidden until one is opened.
  BuildProfileCard(*root);
  // The friendly battle popup, hidden until a challenge is asked or comes.
  BuildFriendlyBattlePopup(*root);

  // Managers of the hub's screens (the reward icon pool lives with the run-wide ones).
  Engine::GameObject* managers = UIChild("HubManagers", root, {0, 0, 0});
  managers->AddComponent<UIBackgroundCleanerController>();
  AddHubTouchFeedback(*root);
  // The player's level, which the bar's facade follows for the hub hero.
  managers->AddComponent<XPLevelManager>();
  // After the bar: its facade has tied the counters to the wallet by the time
  // the boot starts, so the boot adds no second tie.
  managers->AddComponent<IntroSceneManager>();
  // The run's clan manager takes the hub's objects anew at each arrival.
  Engine::GameObject* social = UIChild("Social", root, {-kUIHalfWidth + 80, 0, -1});
  if (ClanManager* clans = ClanManager::Instance()) clans->socialContainer = social;
  // The clan side panel, closed until the top bar's chat button opens it.
  BuildClansView(*root);

  // The idle dimmer, hidden until the player has left the screen untouched
  // for the remote time; its controller stays active while it hides.
  Engine::GameObject* idle = UIChild("IdleOverlay", nullptr, {0, 0, kIdleOverlayDepth});
  Engine::GameObject* dimmer = UIChild("Overlay", idle->GetTransform(), {0, 0, 0});
  Engine::Sprite* dim = AddUISprite(dimmer, kUICollection, "popupOverlay", 4000, 4000);
  dim->SetColor(Engine::Color::black().WithAlpha(0));
  dimmer->AddComponent<Engine::UIHitArea>()->SetSize({0, 0, 1});
  dimmer->SetActive(false);
  idle->AddComponent<IdleOverlayController>()->Overlay = dim;

  // The inventory lives with the hub, hidden, and registers itself as the
  // popup manager's kept inventory; the inventory opener shows it again.
  Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupInventory");
}

// The fight draws its own backdrop in the world, behind the fighters.
void BuildFight() { BuildFightContent(*Engine::GameObject::Create("GameManager")->AddComponent<GameManager>()); }

}  // namespace

void RegisterGameScenes() {
  Engine::SceneRegistry::Register(kHubScene, [](Engine::Scene&) { BuildHub(); });
  Engine::SceneRegistry::Register("FightScene", [](Engine::Scene&) { BuildFight(); });
  // The heroic challenge: its root brings the event's machinery in from its bundle.
  RegisterEventScene();
  struct Plain {
    const char* scene;
    const char* title;
  };
  const Engine::Color tint = Engine::Color::FromBytes(200, 210, 255, 255);
  RegisterHolidayScene();
  for (const Plain& p : {Plain{"IntroScene", "INTRO"}, Plain{"ClientGameScene", "ARENA"},
                         Plain{"HostGameScene", "ARENA"}}) {
    const std::string title = p.title;
    Engine::SceneRegistry::Register(p.scene, [title, tint](Engine::Scene&) { Backdrop("Scene", title, tint); });
  }
  Engine::SceneRegistry::Register(kCharactersGalleryScene, [](Engine::Scene&) { BuildCharactersGallery(); });
  Engine::SceneRegistry::Register(kCharacterCreationScene, [tint](Engine::Scene&) {
    BuildCharacterCreation(*Backdrop("Scene", "NEW HERO", tint));
  });
}

}  // namespace Quenthal
