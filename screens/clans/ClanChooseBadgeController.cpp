/*
 * Fills the container with one badge per icon and colour, each given this chooser to report to,
 * and then trims the scroll length. A chosen code comes back through SelectBadge, which passes it
 * on and closes through the shared base.
 */
#include "screens/clans/ClanChooseBadgeController.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"

namespace Quenthal {
namespace {
// The grid's measured length runs past its last row by this much.
constexpr float kContentCorrection = 260;
}  // namespace

void ClanChooseBadgeController::Setup() {
  HookSetupBack();
  ::Engine::Transform* container = ClanBadgeEntriesContainer.Get();
  // Existing children mean the grid is already built, so a repeated call renews only the back hook
  // above.
  if (!container || !container->Children().empty()) return;
  using Entry = ClanBadgeEntryController;
  for (int32_t icon = 0; icon < Entry::iconCount; ++icon)
    for (int32_t color = 0; color < Entry::colorCount; ++color) {
      ::Engine::GameObject* made = ::Engine::Templates::Instantiate(ClanBadgeEntryPrefab, container);
      if (!made) return;
      made->GetTransform()->SetLocalScale({1, 1, 1});
      // Colours 0, 1 and 2 land at x -150, 0 and 150, centred on the container; icon 3 sits at y
      // -450, as rows grow downwards.
      made->GetTransform()->SetLocalPosition({color * DistanceBetweenElementsX - DistanceBetweenElementsX,
                                              -icon * DistanceBetweenElementsY, 0});
      if (auto* entry = made->GetComponent<Entry>()) entry->Setup(Entry::Badge(color, 0, icon), this);
    }
  if (auto* area = ClanBadgeEntriesArea.Get()) area->SetContentLength(area->MeasureContentLength() - kContentCorrection);
}

void ClanChooseBadgeController::SelectBadge(const std::string& code) {
  ::Orvandel::Log::Info("Clan badge chosen: " + code);
  if (ClanManager::OnSelectBadge) ClanManager::OnSelectBadge(code);
  InitiateHidePopup();
}

}  // namespace Quenthal
