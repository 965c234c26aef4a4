#pragma once
// The modes map's four buildings with a reward badge, as far as the map
// needs them so far: each shows its badge exactly while its mode has a
// reward waiting, evaluated when the building becomes active and when a
// mode's screen asks (RefreshNotificationBadge). Their ribbons, locks and
// outline pulses come with the map's buildings.
//   - path of gods: the game server holds a "highscore" reward;
//   - world boss: a world boss reward waits on the game server;
//   - tower: the tower's daily rewards are ready and the tower is unlocked;
//   - colosseum: the game server holds a "highscore_colosseum" reward.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

// The badge's parts, shared by the four buildings.
class UIButtonModesBadge : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::GameObject> containerNotification;
  ::Engine::Handle<::Engine::Sprite> spriteNotification;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelNotification;

 protected:
  void ShowBadge(bool shown);
};

class UIButtonModesPathOfGods final : public UIButtonModesBadge {
 public:
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override { RefreshNotificationBadge(); }
};

class UIButtonModesWorldBoss final : public UIButtonModesBadge {
 public:
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override { RefreshNotificationBadge(); }
};

class UIButtonModesTower final : public UIButtonModesBadge {
 public:
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override { RefreshNotificationBadge(); }
};

class UIButtonModesColosseum final : public UIButtonModesBadge {
 public:
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override { RefreshNotificationBadge(); }
};

}  // namespace Quenthal
