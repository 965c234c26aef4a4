/*
 * Builds the list of clan upgrades from the own clan's donation totals and moves the entries when
 * a details panel opens or closes. MyClanUpdate and Show both lead through Refresh to
 * SetupUpgrades, which discards the old entries, an open panel included, and starts over. Opening
 * runs through ShowUpgradeDetails to OpenDetails, closing through HideUpgradeDetails, and both
 * drive PlaceBelow with the one tween move_. The first adds kDetailsLength to the scroll length
 * and the second takes it off, so they must come in pairs.
 */
#include "screens/clans/ClanViewUpgradesController.h"

#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanRows.h"
#include "screens/clans/ClanUpgradeEntryController.h"
#include "screens/clans/ClanUtils.h"

namespace Quenthal {
namespace {

// How far below its place an entry under an open panel stands when the
// panel is fully open (opening) and where closing starts from.
constexpr float kOpenSink = 63, kCloseSink = 112;

}  // namespace

// Removing before adding keeps a single registration if this runs twice; a double one would
// rebuild the list twice per update.
void ClanViewUpgradesController::OnEnable() {
  const Callback refresh = Callback::Bind(this, &ClanViewUpgradesController::Refresh);
  ClanManager::MyClanUpdate -= refresh;
  ClanManager::MyClanUpdate += refresh;
}

void ClanViewUpgradesController::OnDisable() {
  ClanManager::MyClanUpdate -= Callback::Bind(this, &ClanViewUpgradesController::Refresh);
}

void ClanViewUpgradesController::Show(Callback callback) {
  ClanView::Show(std::move(callback));
  // Comes after the base Show because SetupUpgrades returns at once while the view is not active
  // and enabled.
  Refresh();
}

void ClanViewUpgradesController::Refresh() {
  if (ClanManager::myClan) SetupUpgrades(*ClanManager::myClan);
}

void ClanViewUpgradesController::SetupUpgrades(const OPLUX::Clan& clan) {
  if (!IsActiveAndEnabled()) return;
  ClearEntries();
  ::Engine::Transform* container = ClanUpgradeEntriesContainer.Get();
  // ClansUpgradesIds and IconNames are read by the same index, so an id added to the first needs
  // an icon at the same place in the second.
  for (size_t i = 0; i < ClanUtils::ClansUpgradesIds.size(); ++i) {
    const auto& [id, stat] = ClanUtils::ClansUpgradesIds[i];
    const auto found = clan.ClansUpgradeDonations.find(std::string(id));
    const int64_t donated = found == clan.ClansUpgradeDonations.end() ? 0 : found->second;
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(UpgradeEntryPrefab, container);
    // Stopping rather than skipping keeps an entry's number equal to its place among the children,
    // which PlaceBelow counts on.
    if (!made) break;
    made->GetTransform()->SetLocalPosition({0, -DistanceBetweenElements * static_cast<float>(i), 0});
    made->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* entry = made->GetComponent<ClanUpgradeEntryController>())
      entry->Setup(this, donated, static_cast<int32_t>(i), stat, IconNames[i]);
  }
  if (::Engine::UIScrollArea* area = ClanUpgradeEntriesArea.Get()) {
    area->SetContentLength(area->MeasureContentLength() - kContentCorrection);
    area->SetValue(0);
  }
  SetupDonationsAvailable();
}

// The tween goes first because it finds entries by number: left running, it would sink the new
// entries that take the old ones' places.
void ClanViewUpgradesController::ClearEntries() {
  move_.Kill();
  CurrentClanUpgradeListEntry.Reset();
  ClanRows::DestroyAll(ClanUpgradeEntriesContainer.Get());
}

int32_t ClanViewUpgradesController::EntriesCount() const {
  return ClanRows::Count(ClanUpgradeEntriesContainer.Get());
}

void ClanViewUpgradesController::SetupDonationsAvailable() {
  auto* label = MaxDonationInformation.Get();
  if (!label) return;
  const int32_t available = ClanManager::myMember ? ClanManager::myMember->DonationsAvailable : 0;
  label->SetText("ID_CLAN_MAX_XP_PER_DAY", "<color=#32FF6BFF>" + ::Engine::FormatNumber(available, "N0") + "</color>");
}

void ClanViewUpgradesController::AddLength(float by) {
  if (::Engine::UIScrollArea* area = ClanUpgradeEntriesArea.Get()) area->SetContentLength(area->ContentLength() + by);
}

// Heights come from the entry's number, not from where it stands, so a motion cut short leaves no
// offset in the next. With the distance of 140, entry 3 halfway through opening (0 to 63) is at
// -420 - 31.5 = -451.5, and halfway through closing (112 to 0) at -420 - 56 = -476.
void ClanViewUpgradesController::PlaceBelow(int32_t position, float from, float to, float v) {
  ::Engine::Transform* container = ClanUpgradeEntriesContainer.Get();
  if (!container) return;
  int32_t j = 0;
  for (::Engine::Transform* child : container->Children()) {
    // Entries being destroyed can still be among the children after a rebuild; counting them would
    // shift the numbers of the new ones.
    if (child->GetGameObject()->IsBeingDestroyed()) continue;
    if (j > position) {
      ::Engine::Vector3 p = child->LocalPosition();
      p.y = -DistanceBetweenElements * static_cast<float>(j) - (from + (to - from) * v);
      child->SetLocalPosition(p);
    }
    ++j;
  }
}

void ClanViewUpgradesController::ShowUpgradeDetails(ClanUpgradeEntryController* entry, int32_t position,
                                                    Callback callback) {
  ClanUpgradeEntryController* open = CurrentClanUpgradeListEntry.Get();
  if (open && open != entry && open->IsDetailsVisible()) {
    // The open panel closes first; this one opens once it has.
    const ::Engine::Handle<ClanViewUpgradesController> self(this);
    // A handle, since a rebuild can destroy the entry before the other has closed. In that case,
    // or if it has been opened meanwhile, nothing opens and callback is not run.
    const ::Engine::Handle<ClanUpgradeEntryController> next(entry);
    open->HideDetails(Callback([self, next, position, callback] {
      ClanViewUpgradesController* view = self.Get();
      ClanUpgradeEntryController* e = next.Get();
      if (view && e && !e->IsDetailsVisible()) view->OpenDetails(e, position, callback);
    }));
    return;
  }
  OpenDetails(entry, position, callback);
}

void ClanViewUpgradesController::OpenDetails(ClanUpgradeEntryController* entry, int32_t position,
                                             const Callback& callback) {
  entry->OpenPanel(callback);
  CurrentClanUpgradeListEntry = entry;
  AddLength(kDetailsLength);
  move_.Kill();
  const ::Engine::Handle<ClanViewUpgradesController> self(this);
  move_ = ::Engine::Tweens::To([] { return 0.0f; },
                               [self, position](float v) {
                                 if (ClanViewUpgradesController* view = self.Get())
                                   view->PlaceBelow(position, 0, kOpenSink, v);
                               },
                               1.0f, kMoveSeconds)
              .SetUpdate(true)
              .SetTarget(GetGameObject());
}

void ClanViewUpgradesController::HideUpgradeDetails(ClanUpgradeEntryController* entry, int32_t position,
                                                    Callback callback) {
  // Cleared just for the entry that is still current, so closing one entry does not wipe out the
  // record of another.
  if (CurrentClanUpgradeListEntry.Get() == entry) CurrentClanUpgradeListEntry.Reset();
  AddLength(-kDetailsLength);
  move_.Kill();
  const ::Engine::Handle<ClanViewUpgradesController> self(this);
  move_ = ::Engine::Tweens::To([] { return 0.0f; },
                               [self, position](float v) {
                                 if (ClanViewUpgradesController* view = self.Get())
                                   view->PlaceBelow(position, kCloseSink, 0, v);
                               },
                               1.0f, kMoveSeconds)
              .SetUpdate(true)
              .SetTarget(GetGameObject());
  entry->ClosePanel(callback);
}

}  // namespace Quenthal
