/*
 * Decides which window is current and which ones can be gone back to, and leaves the opening and
 * closing itself to the windows, which report back through the manager's events. Windows register
 * themselves at their start; OpenMenu and GoBack then update the current window and the history
 * together. Windows are held through handles that can turn up empty.
 */
#include "sdk/gui/MenuManagerPMGUI.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "sdk/gui/GameObjectAnimationPMGUI.h"

namespace PM {
namespace {
std::shared_ptr<MenuManagerPMGUI> instance;
Engine::RunWide runWide{instance};
}  // namespace

MenuManagerPMGUI& MenuManagerPMGUI::Instance() {
  if (!instance) instance = std::make_shared<MenuManagerPMGUI>();
  return *instance;
}

MenuManagerPMGUI* MenuManagerPMGUI::Existing() { return instance.get(); }

void MenuManagerPMGUI::RegisterElement(MenuWindowPMGUI* window) {
  menus_[window->GetGameObject()->Name()] = Engine::Handle<MenuWindowPMGUI>(window);
  if (window->isDefault) {
    window->OpenImmediate();
    SetCurrentMenu(window);
  } else {
    window->ResetPlacementDisabled();
  }
}

// A later window may have taken over the name, so the entry goes only if it is this window's or
// empty.
void MenuManagerPMGUI::RemoveElement(MenuWindowPMGUI* window) {
  const auto it = menus_.find(window->GetGameObject()->Name());
  if (it != menus_.end() && (it->second.Get() == window || !it->second.Get())) menus_.erase(it);
}

MenuWindowPMGUI* MenuManagerPMGUI::GetMenu(const std::string& name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second.Get();
}

std::vector<MenuWindowPMGUI*> MenuManagerPMGUI::History() const {
  std::vector<MenuWindowPMGUI*> out;
  for (const auto& h : menuCycle_) {
    if (MenuWindowPMGUI* w = h.Get()) out.push_back(w);
  }
  return out;
}

void MenuManagerPMGUI::Forget(const MenuWindowPMGUI* window) {
  std::erase_if(menuCycle_, [window](const Engine::Handle<MenuWindowPMGUI>& h) { return h.Get() == window || !h.Get(); });
}

void MenuManagerPMGUI::OpenMenu(MenuWindowPMGUI* window, bool animate, bool overrideCurrent) {
  if (!window || window->CurrentMenuState() == MenuState::Open || window->CurrentMenuState() == MenuState::Opening) {
    return;
  }
  if (overrideCurrent) {
    DisableCurrent(animate);
    SetCurrentMenu(window);
    // A window opened again moves to the end of the history: A, B, C becomes B, C, A when A is
    // reopened.
    Forget(window);
    menuCycle_.emplace_back(window);
  }
  if (animate) window->Open();
  else window->OpenImmediate();
}

void MenuManagerPMGUI::CloseMenu(MenuWindowPMGUI* window, bool animate) {
  if (!window) return;
  // Closing the current window means going back, so the window before it in the history, if there
  // is one, opens again.
  if (window == CurrentMenu()) {
    GoBack(animate);
  } else if (animate) {
    window->Close();
  } else {
    window->CloseImmediate();
  }
}

void MenuManagerPMGUI::DisableCurrent(bool animate) {
  MenuWindowPMGUI* current = CurrentMenu();
  if (!current) return;
  // The edge is turned before closing, so the reversed move leaves on the side opposite to the one
  // it came in by. GoBack turns it again after reopening the window, which restores the first
  // edge.
  ReverseAnimationEdge(current->gameObjectAnimation.Get());
  if (animate) current->Close();
  else current->CloseImmediate();
  SetCurrentMenu(nullptr);
}

void MenuManagerPMGUI::GoBack(bool animate) {
  MenuWindowPMGUI* current = CurrentMenu();
  if (menuCycle_.size() > 1) {
    // With A, B, C in the history and C current, C is dropped and closed, and B, now last, opens
    // and stays listed. Forget drops empty handles as well.
    Forget(current);
    MenuWindowPMGUI* target = menuCycle_.back().Get();
    if (current) animate ? current->Close() : current->CloseImmediate();
    if (target) animate ? target->Open() : target->OpenImmediate();
    SetCurrentMenu(target);
    if (target) ReverseAnimationEdge(target->gameObjectAnimation.Get());
  } else if (current) {
    Forget(current);
    animate ? current->Close() : current->CloseImmediate();
    SetCurrentMenu(nullptr);
  }
}

void MenuManagerPMGUI::ReverseAnimationEdge(GameObjectAnimationPMGUI* player) {
  if (!player) return;
  AnimationDataPMGUI* move = player->GetDataOfType(AnimationType::Move);
  if (move && move->positionFromType == PositionType::ScreenEdgeOutside) {
    move->positionFromEdge = PlacementManagerPMGUI::GetOppositeEdge(move->positionFromEdge);
  }
}

// A window that does not lock, or is gone, counts as idle.
bool MenuManagerPMGUI::IsAnimating() const {
  return std::any_of(menus_.begin(), menus_.end(), [](const auto& entry) {
    const MenuWindowPMGUI* w = entry.second.Get();
    return w && w->IsAnimating() && w->isLockingMenu;
  });
}

}  // namespace PM
