#pragma once
// The prompt that asks a player who is not on the social network to
// connect, every randomRoundsToFBPrompt rounds (a server setting) while the
// screen has it switched on; its connect button starts the network's login.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class TextMesh;
}  // namespace Engine

namespace OPLUX {

class FBPromptPopup final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::TextMesh> coinsText;
  ::Engine::Handle<::Engine::TextMesh> avatarName;
  ::Engine::Handle<::Engine::GameObject> popup;
  bool popupShown = false;
  bool openedFromOutside = false;
  bool dontShowMPScreenAfterLogin = false;
  // Off until the screen switches the prompt on.
  bool dontShowFbPrompt = true;

  void OpenPopup(bool fromOutside);
  void ClosePopup();
  void CloseButton() { ClosePopup(); }
  void ConnectButton();
  // Counts a round; opens the prompt (and starts counting again) when the
  // count reaches the setting and the caller allows it.
  bool IncrementCounter(bool shouldShowPopup);
};

}  // namespace OPLUX
