/*
 * Builds two pieces that clan list views have in common, a scroll area with an empty rows
 * container and a hidden loading icon, and hands them back through the return value, the content
 * reference and the view's loading field.
 */
#include "game/content/ClanViewParts.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanView.h"

namespace Quenthal {

Engine::UIScrollArea* AddClanList(Engine::Transform* view, const char* areaName, const char* containerName,
                                  Engine::Vector3 at, float scale, float width, float rowHeight, float window,
                                  Engine::Transform*& content) {
  Engine::GameObject* area = UIChild(areaName, view, at);
  area->GetTransform()->SetLocalScale({scale, scale, 1});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  // The first row is centred on the origin, so the window's top lies half a row above it: a row of
  // 126 and a window of 510 put the middle at -192, covering 63 down to -447.
  scroll->backgroundUIItem =
      AddTapArea(UIChild("Background", area->GetTransform(), {0, rowHeight / 2 - window / 2, 0.5f}), width + 40,
                 window);
  Engine::GameObject* rows = UIChild(containerName, area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = rows->GetTransform();
  scroll->SetVisibleAreaLength(0);
  scroll->SetContentLength(0);
  content = rows->GetTransform();
  return scroll;
}

void AddClanLoading(Engine::Transform* at, ClanView& view) {
  // Without an instance, view.loading keeps the value it had.
  if (Engine::GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, at)) {
    icon->GetTransform()->SetLocalPosition({0, 0, -3});
    icon->SetActive(false);
    view.loading = icon;
  }
}

}  // namespace Quenthal
