/*
 * Builds the tester overlay's object in code and ties its making to the platform engine's set-up.
 * Register binds the builder to the template path, and the hook instantiates that path when it
 * finds no overlay, so Register has to come before the hook runs. A found object and a new one
 * both end up under the engine's transform.
 */
#include "sdk/testing/TesterGUITemplate.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/testing/TesterGUI.h"
#include "sdk/testing/TesterGUISettings.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

::Engine::GameObject* BuildTesterGUI() {
  ::Engine::GameObject* object = ::Engine::GameObject::Create(TesterGUI::ObjectName);
  auto* overlay = object->AddComponent<TesterGUI>();
  // An empty setting leaves the overlay's own DefaultSequence in place; the help address below has
  // no such fallback and may be empty.
  if (std::string sequence = TesterGUISettings::Text("sequence"); !sequence.empty())
    overlay->Sequence = std::move(sequence);
  overlay->helpDocUrl = TesterGUISettings::Text("helpDocUrl");
  return object;
}

void PrepareTesterGUI(::Engine::Transform* engine) {
  // The testers' tools never reach players.
  if (!::Engine::Application::IsDeveloperBuild()) return;
  // A switched-off overlay's object is inactive, out of Find's reach.
  ::Engine::GameObject* object =
      TesterGUI::Instance() ? TesterGUI::Instance()->GetGameObject() : ::Engine::GameObject::Find(TesterGUI::ObjectName);
  if (!object) {
    object = ::Engine::Templates::Instantiate(TesterGUI::TemplatePath, engine);
    if (!object) return;
    // Find searches by this name, so the instance must carry it.
    object->SetName(TesterGUI::ObjectName);
  }
  object->GetTransform()->SetParent(engine);
}

}  // namespace

void TesterGUITemplate::Register() { ::Engine::Templates::Register(TesterGUI::TemplatePath, &BuildTesterGUI); }

void TesterGUITemplate::Unregister() { ::Engine::Templates::Unregister(TesterGUI::TemplatePath); }

void TesterGUITemplate::InstallPrepareHook() { PlatformPluginManager::PrepareTesterGUI = &PrepareTesterGUI; }

}  // namespace PM
