#pragma once
// A part of a kit window that can animate with it, and the windows: a
// scene object, optionally animated by its object animation player, whose
// child elements animate before, with or after it. Closed windows wait
// just outside a screen edge. While a locking window animates the touch
// dispatcher starts no new touches.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector2.h"
#include "sdk/gui/PlacementManagerPMGUI.h"

namespace Engine {
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace PM {

class BoundsObjectPMGUI;
class GameObjectAnimationPMGUI;

class MenuElementPMGUI : public Engine::Behaviour {
 public:
  Engine::Handle<GameObjectAnimationPMGUI> gameObjectAnimation;
  Engine::Handle<BoundsObjectPMGUI> boundsObject;

  // A player with steps to play.
  bool IsAnimationPlayable() const;

 protected:
  void Awake() override;
};

enum class MenuState : int32_t { Closed = 0, Open = 1, Closing = 2, Opening = 3 };
// How child elements animate: after the window when opening and before it
// when closing (0), with it (1), after it when opening and not when closing
// (2), with it when opening and not when closing (3).
enum class MenuAnimationMode : int32_t {
  ChildrenSequential = 0, ChildrenSimultaneous = 1, ChildrenSequentialOnlyEnable = 2, ChildrenSimultaneousOnlyEnable = 3,
};

struct WindowPlacementData {
  ScreenEdgePosition defaultOffscreenPosition = ScreenEdgePosition::Bottom;
  Engine::Vector2 defaultOffscreenMargin;
  bool useLocalPosition = true;
};

class MenuWindowPMGUI final : public MenuElementPMGUI {
 public:
  WindowPlacementData defaultPlacementData;
  MenuAnimationMode animationMode = MenuAnimationMode::ChildrenSequential;
  bool isDefault = false;
  bool isLockingMenu = true;
  float guiZPosition = 0;
  std::vector<Engine::Handle<MenuElementPMGUI>> childElements;
  Engine::Event<> ChildrenAnimationsFinished;

  bool IsAnimating() const { return isAnimating_; }
  MenuState CurrentMenuState() const { return state_; }
  bool IsAnimationMovementDefined() const;

  void Open();
  void OpenImmediate();
  void Close();
  void CloseImmediate();
  void SetDisabledPlacement();
  void ResetPlacementEnabled();
  void ResetPlacementDisabled();
  void SetDepth();
  void SetupAnimation();
  void InitChildElements();
  void PlayChildrenAnimations(bool reversed);
  void StopChildrenAnimation();
  void RewindChildrenAnimation(bool reversed);
  void StopCurrentAnimation();
  void SetAnimationTouchDetectionState(bool enabled);
  void OpenAnimationFinished();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Sequential() const {
    return animationMode == MenuAnimationMode::ChildrenSequential ||
           animationMode == MenuAnimationMode::ChildrenSequentialOnlyEnable;
  }
  void BeginAnimating();
  void MainOpeningFinished(GameObjectAnimationPMGUI* player);
  void ChildrenOpeningFinished();
  void MainClosingFinished(GameObjectAnimationPMGUI* player);
  void ChildrenClosingFinished();
  void CloseFinished();
  void ChildFinished(GameObjectAnimationPMGUI* player);
  void SceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);

  MenuState state_ = MenuState::Closed;
  bool isAnimating_ = false;
  bool isAnimatingMain_ = false;
  bool isAnimatingChildren_ = false;
  bool canAnimateChildren_ = false;
  int childAnimationCounter_ = 0;
  int childAnimationsStarted_ = 0;
  // Held while a locking window animates; it goes with the window.
  Engine::LockToken touchBlock_;
};

}  // namespace PM
