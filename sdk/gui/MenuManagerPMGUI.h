#pragma once
// The kit's window manager: windows by object name, a history of opened
// windows for going back, opening and closing with or without animation,
// and the four moments of a window's change. One for the run.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "sdk/gui/MenuElementPMGUI.h"

namespace PM {

class MenuManagerPMGUI {
 public:
  using WindowEvent = Engine::Event<MenuWindowPMGUI*>;
  WindowEvent MenuOpen, MenuClose, MenuOpened, MenuClosed;

  static MenuManagerPMGUI& Instance();
  // The manager when one was made, without making one.
  static MenuManagerPMGUI* Existing();

  // A default window opens at once and becomes current; others wait off
  // screen. A later window of the same name replaces the earlier.
  void RegisterElement(MenuWindowPMGUI* window);
  void RemoveElement(MenuWindowPMGUI* window);
  void OpenMenu(MenuWindowPMGUI* window, bool animate, bool overrideCurrent);
  void OpenMenu(const std::string& name) { OpenMenu(name, true, true); }
  void OpenMenu(const std::string& name, bool animate) { OpenMenu(name, animate, true); }
  void OpenMenu(const std::string& name, bool animate, bool overrideCurrent) {
    if (MenuWindowPMGUI* window = GetMenu(name)) OpenMenu(window, animate, overrideCurrent);
  }
  void CloseMenu(MenuWindowPMGUI* window, bool animate);
  void CloseMenu(const std::string& name) {
    if (MenuWindowPMGUI* window = GetMenu(name)) CloseMenu(window, true);
  }
  void GoBack(bool animate = true);
  void DisableCurrent(bool animate = true);
  // A move that starts outside an edge starts outside the opposite one.
  static void ReverseAnimationEdge(GameObjectAnimationPMGUI* player);

  MenuWindowPMGUI* GetMenu(const std::string& name) const;
  int WindowsInCycle() const { return static_cast<int>(menuCycle_.size()); }
  std::vector<MenuWindowPMGUI*> History() const;
  MenuWindowPMGUI* CurrentMenu() const { return currentMenu_.Get(); }
  void SetCurrentMenu(MenuWindowPMGUI* window) { currentMenu_ = Engine::Handle<MenuWindowPMGUI>(window); }
  // A locking window is animating.
  bool IsAnimating() const;

  void OnMenuOpen(MenuWindowPMGUI* w) { MenuOpen(w); }
  void OnMenuClose(MenuWindowPMGUI* w) { MenuClose(w); }
  void OnMenuOpened(MenuWindowPMGUI* w) { MenuOpened(w); }
  void OnMenuClosed(MenuWindowPMGUI* w) { MenuClosed(w); }

 private:
  void Forget(const MenuWindowPMGUI* window);
  std::map<std::string, Engine::Handle<MenuWindowPMGUI>> menus_;
  std::vector<Engine::Handle<MenuWindowPMGUI>> menuCycle_;
  Engine::Handle<MenuWindowPMGUI> currentMenu_;
};

}  // namespace PM
