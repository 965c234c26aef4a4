/*
 * Brings the event's manager object into the scene, or sends the player back to the main scene
 * when that fails. ManagerTemplate finds the template's path in the shared bundle, and Setup makes
 * the copy under this object. A missing bundle, path or copy all end in the same way back.
 */
#include "screens/events/Event_ViewController.h"

#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

// Gives no path when the assets manager or the bundle is missing, so Setup has a single case to
// handle.
std::optional<std::string> ManagerTemplate() {
  const auto* assets = SharedManager::AssetsManager();
  if (!assets || !assets->AssetBundleExist(Event_Manager::SharedBundle)) return std::nullopt;
  const auto bundle = assets->GetAssetBundleForID(Event_Manager::SharedBundle);
  if (!bundle) return std::nullopt;
  return ::Engine::BundledTemplatePath(*bundle, Event_ViewController::ManagerAsset, Event_Manager::TemplateFolder);
}

}  // namespace

void Event_ViewController::Setup() {
  if (const std::optional<std::string> path = ManagerTemplate()) {
    if (::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*path, GetTransform(), true)) {
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
      copy->GetTransform()->SetLocalScale({1, 1, 1});
      // Leaves before the way back below, which is meant for a failed copy as well as for a
      // missing path.
      return;
    }
  }
  ::Orvandel::Log::Warning("Event scene: the \"event_shared\" bundle or its \"EventManager\" is missing, back to the hub");
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

}  // namespace Quenthal
