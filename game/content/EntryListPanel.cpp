#include "game/content/EntryListPanel.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/UIParts.h"

namespace Quenthal {

using Engine::GameObject;
using Engine::Transform;

EntryListPanel BuildEntryListPanel(GameObject& root, PopupController* popup, float containerY,
                                   const EntryListLayout& layout) {
  EntryListPanel parts;
  // The frame's panel and its buttons travel with the list.
  GameObject* container = UIChild("Container", root.GetTransform(), {0, containerY, -2});
  parts.container = container->GetTransform();
  if (GameObject* panel = popup->Content.Get()) panel->GetTransform()->SetParent(container->GetTransform(), false);
  Transform* panel = popup->Content ? popup->Content->GetTransform() : container->GetTransform();

  const float rowHalf = layout.rowHeight / 2 + 4;
  GameObject* area = UIChild("ScrollArea", panel, {0, layout.windowTop - rowHalf, -1});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->backgroundUIItem =
      AddTapArea(UIChild("Background", area->GetTransform(), {0, rowHalf - layout.windowHeight / 2, 0.3f}),
                 layout.rowWidth + 20, layout.windowHeight);
  GameObject* content = UIChild("Entries", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  scroll->SetVisibleAreaLength(layout.windowHeight);
  parts.scroll = scroll;
  parts.entries = content->GetTransform();

  GameObject* noData = UIChild("NoData", panel, {0, 20, -1});
  AddUILabel(noData, 30, layout.rowWidth - 60, 80, true)->SetText(layout.noDataKey);
  noData->SetActive(false);
  parts.noData = noData;
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    icon->GetTransform()->SetLocalPosition({0, 20, -3});
    icon->SetActive(false);
    parts.loading = icon;
  }
  return parts;
}

PopupFrameSpec EntryListFrame(const char* titleKey, float width, float height) {
  PopupFrameSpec spec = TitledPanel(titleKey, width, height);
  spec.buttons = {{"ID_CANCEL", "buttonBlue", {0, -height / 2 + 55, -1}, false}};
  return spec;
}

}  // namespace Quenthal
