#pragma once
// What the plug-in manager asks of the more-games window: to set it up
// under a parent, to show it, whether it shows, how many applications it
// would list, and when it closes or fails.

#include "engine/core/Event.h"

namespace Engine {
class Transform;
}

namespace PM {

class IMoreGamesWindow {
 public:
  virtual ~IMoreGamesWindow() = default;
  virtual void Initialize(::Engine::Transform* parent) = 0;
  virtual bool IsShown() const = 0;
  virtual void ShowMoreGames() = 0;
  virtual int CountMoreGamesAppsToShow() = 0;
  virtual ::Engine::Event<>& MoreGamesClosed() = 0;
  virtual ::Engine::Event<>& MoreGamesFailed() = 0;
};

}  // namespace PM
