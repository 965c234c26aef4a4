/*
 * Builds the scrolling country list and carries a tapped row's country back to the clan manager.
 * The chooser creates the rows and gives each its name, code and colour with a handle back to
 * itself; a row's click goes through that handle to SelectRegion, which reports the code and
 * closes the popup. Rows listen for clicks only while enabled.
 */
#include "screens/clans/ClanChooseRegionController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"

namespace Quenthal {
namespace {
// The list's measured length runs past its last row by this much.
constexpr float kContentCorrection = 280.5f;
}  // namespace

// ---- a row --------------------------------------------------------------------------------

void ClanRegionEntryController::Setup(ClanChooseRegionController* parentController, const std::string& countryName,
                                      const std::string& countryCode, ::Engine::Color backgroundColor) {
  _countryName = countryName;
  _countryCode = countryCode;
  _parentController = parentController;
  if (auto* background = Background.Get()) background->SetColor(backgroundColor);
  if (auto* label = CountryLabel.Get()) label->SetTextDirectly(countryName);
}

void ClanRegionEntryController::Click() {
  // The handle yields null once the chooser is gone, so a late click does nothing.
  if (auto* chooser = _parentController.Get()) chooser->SelectRegion(_countryName, _countryCode);
}

void ClanRegionEntryController::OnEnable() { Bind(true); }

void ClanRegionEntryController::OnDisable() { Bind(false); }

void ClanRegionEntryController::Bind(bool bind) {
  using Method = void (ClanRegionEntryController::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClick, &ClanRegionEntryController::Click}};
  ::Engine::BindClicks(this, buttons, bind);
}

// ---- the chooser --------------------------------------------------------------------------

void ClanChooseRegionController::Setup() {
  HookSetupBack();
  ::Engine::Transform* container = ClanRegionEntriesContainer.Get();
  // Rows already present would be doubled by a second pass, so only an empty container is filled.
  if (!container || !container->Children().empty()) return;
  const ::Engine::Color fallback{1, 1, 1, 1};
  int32_t i = 0;
  for (const auto& [code, name] : ClanUtils::ClanRegions()) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(ClanRegionEntryPrefab, container);
    if (!made) return;
    made->GetTransform()->SetLocalScale({1, 1, 1});
    // Row 0 sits at the top and row 4 at y -200.
    made->GetTransform()->SetLocalPosition({0, -i * DistanceBetweenElements, 0});
    // With two or more colours row 3 takes index 1; with a single colour the second modulo brings
    // that 1 back to 0, and an empty list falls back to white.
    const ::Engine::Color color = ClanRegionEntriesColors.empty()
                                      ? fallback
                                      : ClanRegionEntriesColors[static_cast<size_t>(i % 2) % ClanRegionEntriesColors.size()];
    if (auto* row = made->GetComponent<ClanRegionEntryController>())
      row->Setup(this, std::string(name), std::string(code), color);
    ++i;
  }
  // Clamped because a short list can measure less than the correction: 200 less 280.5 would be
  // negative and becomes 0.
  if (auto* area = ClanRegionEntriesArea.Get())
    area->SetContentLength(std::max(0.0f, area->MeasureContentLength() - kContentCorrection));
}

void ClanChooseRegionController::SelectRegion(const std::string&, const std::string& code) {
  ::Orvandel::Log::Info("Clan country chosen: " + code);
  if (ClanManager::OnSelectRegion) ClanManager::OnSelectRegion(code);
  InitiateHidePopup();
}

}  // namespace Quenthal
