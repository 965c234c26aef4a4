#pragma once
// A popup's scrolling list of entry rows, as the profile slots and the realm
// list draw it: the container that rises in with the frame's panel, the
// scroll area over the window below the title bar, the rows' container, the
// no-data note and the hidden loading icon. Also the frame and the finish
// those screens share.

#include "app/popups/PopupController.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"

namespace Engine {
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

struct EntryListLayout {
  float rowWidth = 0, rowHeight = 0;
  // The window's top edge in the panel and its height.
  float windowTop = 0, windowHeight = 0;
  const char* noDataKey = "";
};

struct EntryListPanel {
  Engine::Transform* container = nullptr;
  Engine::UIScrollArea* scroll = nullptr;
  Engine::Transform* entries = nullptr;
  Engine::GameObject* noData = nullptr;
  Engine::GameObject* loading = nullptr;
};

// `containerY` is where the tweens start the container.
EntryListPanel BuildEntryListPanel(Engine::GameObject& root, PopupController* popup, float containerY,
                                   const EntryListLayout& layout);

// The titled panel of such a list, with the cancel button at its foot; the
// button presses the back key.
PopupFrameSpec EntryListFrame(const char* titleKey, float width, float height);

// The finish of such a screen's template: the screen and its rising-list
// tweens linked both ways (`backLink` is the tweens' handle to the screen),
// the frame's close and cancel buttons the screen's, and the list built
// where the tweens start it, its rows made from `entryTemplate`.
template <class ScreenT, class TweensT>
void FinishEntryListScreen(Engine::GameObject& root, Engine::Handle<ScreenT> TweensT::*backLink,
                           const char* entryTemplate, const EntryListLayout& layout) {
  auto* screen = root.template AddComponent<ScreenT>();
  auto* tweens = root.template AddComponent<TweensT>();
  screen->tweensController = tweens;
  tweens->*backLink = screen;
  auto* popup = root.template GetComponent<PopupController>();
  screen->popupController = popup;
  if (Engine::UIItem* close = HandMotionToScreen(popup))
    close->OnClick.Add(Engine::Delegate<void()>::Bind(screen, &ScreenT::CancelButton));
  if (!popup->buttons.empty()) screen->buttonCancel = popup->buttons[0].Get();

  EntryListPanel list = BuildEntryListPanel(root, popup, tweens->sPosContainer, layout);
  tweens->container = list.container;
  screen->entriesScrollableArea = list.scroll;
  screen->entriesContainer = list.entries;
  screen->entryPrefab = entryTemplate;
  screen->noDataLabel = list.noData;
  if (list.loading) screen->loading = list.loading;
  tweens->PrepareScreen();
}

}  // namespace Quenthal
