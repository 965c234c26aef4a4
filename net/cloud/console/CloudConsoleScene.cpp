/*
 * Builds the developer scene and switches between its panels. The registered builder creates one
 * game object per panel, with only the first active, and a picker on an object of its own, so the
 * picker keeps drawing while it hides the others. The picker holds handles and asks each object
 * whether it is active, so there is no separate selection to keep in step.
 */
#include "net/cloud/console/CloudConsoleScene.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImmediateGui.h"
#include "net/cloud/console/ChatExample.h"
#include "net/cloud/console/FriendsExample.h"
#include "net/cloud/console/MailboxExample.h"
#include "net/cloud/console/MatchmakingExample.h"
#include "net/cloud/console/TarvoskCloudTest.h"

namespace TarvoskCloud {
namespace {

// Matched to panels by index, so the order must be that of the list in RegisterCloudConsoleScene.
constexpr std::array<const char*, 5> kPanelNames = {"console", "matchmaking", "friends", "mailbox", "chat"};

// Shows the panel whose button was tapped and hides the others.
class CloudConsolePicker : public ::Engine::ImmediateGuiBehaviour {
 public:
  std::vector<::Engine::Handle<::Engine::GameObject>> panels;

  void DrawImmediateGui() override {
    using ::Engine::GUI;
    for (size_t i = 0; i < panels.size() && i < kPanelNames.size(); ++i) {
      ::Engine::GameObject* panel = panels[i].Get();
      // A panel that no longer exists leaves a gap; the others keep their places.
      if (!panel) continue;
      // Five buttons of 200 fill the width of 1000; the third, i = 2, starts at 400.
      const ::Engine::Rect rect = GUI::Thousandths(static_cast<float>(i) * 200, 930, 200, 70);
      if (panel->ActiveSelf()) {
        GUI::Label(rect, kPanelNames[i]);
      } else if (GUI::Button(rect, kPanelNames[i])) {
        for (const auto& other : panels)
          if (::Engine::GameObject* shown = other.Get()) shown->SetActive(shown == panel);
      }
    }
  }
};

template <class T>
::Engine::Handle<::Engine::GameObject> Panel(const char* name, bool shown) {
  ::Engine::GameObject* object = ::Engine::GameObject::Create(name);
  object->AddComponent<T>();
  object->SetActive(shown);
  return ::Engine::Handle<::Engine::GameObject>(object);
}

}  // namespace

void RegisterCloudConsoleScene() {
  ::Engine::SceneRegistry::Register(CloudConsoleSceneName, [](::Engine::Scene&) {
    auto* picker = ::Engine::GameObject::Create("CloudConsolePicker")->AddComponent<CloudConsolePicker>();
    picker->panels = {Panel<TarvoskCloudTest>("TarvoskCloudTest", true),
                      Panel<MatchmakingExample>("MatchmakingExample", false),
                      Panel<FriendsExample>("FriendsExample", false), Panel<MailboxExample>("MailboxExample", false),
                      Panel<ChatExample>("ChatExample", false)};
  });
}

}  // namespace TarvoskCloud
