#pragma once
// A popup's scrolling list of entry rows, as the profile slots and the realm
// list draw it: the container that rises in with the frame's panel, the
// scroll area over the window below the title bar, the rows' container, the
// no-data note and the hidden loading icon.

namespace Engine {
class GameObject;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class PopupController;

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

}  // namespace Quenthal
