#pragma once
// The clan screen's entries and the base of every clan view. A view is one
// component under its container; the screen (ClanPopupController) shows one
// entry at a time and hides the one that leaves. The base Show and Hide run
// their callback at once and do nothing else; the base InstantHide and
// ReloadView do nothing. The views that fill the entries override what
// they need and call the base from their own Show and Hide. Main thread.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

// The screen's entries; Length stands for none wherever a current view is held.
enum class ClanContentView : int32_t { Create = 0, Join, Members, Raids, Ranks, Upgrades, ClanWars, Length };

inline constexpr std::array<std::string_view, 8> kClanContentViewNames{"Create", "Join",     "Members",  "Raids",
                                                                       "Ranks",  "Upgrades", "ClanWars", "Length"};
static_assert(kClanContentViewNames.size() == static_cast<size_t>(ClanContentView::Length) + 1,
              "one name per entry, Length included");

inline std::string_view ClanContentViewName(ClanContentView view) {
  const auto index = static_cast<size_t>(view);
  return index < kClanContentViewNames.size() ? kClanContentViewNames[index] : "Length";
}

class ClanView : public ::Engine::Behaviour {
 public:
  using Callback = ::Engine::Delegate<void()>;

  // Which entry of the screen the view is.
  ClanContentView ClanViewType = ClanContentView::Length;
  // The view's root.
  ::Engine::Handle<::Engine::GameObject> Container;
  // The loading icon the derived views show while they wait for the server.
  ::Engine::Handle<::Engine::GameObject> loading;

  // The loading icon shown or hidden; a view without one has nothing to show.
  void SetLoading(bool shown) {
    if (::Engine::GameObject* icon = loading.Get()) icon->SetActive(shown);
  }
  bool IsLoading() const {
    const ::Engine::GameObject* icon = loading.Get();
    return icon && icon->ActiveSelf();
  }

  virtual void Show(Callback callback = {}) { callback.InvokeIfSet(); }
  virtual void Hide(Callback callback = {}) { callback.InvokeIfSet(); }
  virtual void InstantHide() {}
  virtual void ReloadView() {}
};

}  // namespace Quenthal
