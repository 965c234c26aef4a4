/*
 * Picks the content bundles that the player's progress and the remote parameters call for, fetches
 * the stale ones, loads them and hands them out by identifier. CheckAllAssetsDownloaded keeps one
 * entry per needed bundle in allBundlesDictionary and queues the stale ones in downloadList, which
 * DownloadPass works through frame by frame. Loading walks the dictionary instead, so without an
 * earlier check there is nothing to load. List, dictionary and curentlyDownloaded share the same
 * entry objects, so a flag set through one is seen through the others.
 */
#include "core/assets/download/DownloadAssetsManager.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "core/assets/IAssetsService.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "core/assets/download/EventOffer.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Guarded.h"
#include "engine/text/NumberFormat.h"

namespace DownloadAssetsManagerSpace {

using ::Orvandel::Assets::AssetsResource;

namespace {
constexpr std::string_view kShaders = "shaders";
constexpr std::string_view kSpecialOfferPrefix = "special_offer_";
constexpr std::string_view kEventPrefix = "event";
constexpr std::string_view kEventShared = "event_shared";

// Text equal to the prefix also passes, so callers that need something after the prefix compare
// the sizes themselves.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

DownloadAssetsManager::~DownloadAssetsManager() {
  // A pass left running would call into this object later.
  if (downloadPass_.IsRunning() || loadPass_.IsRunning()) StopPasses();
}

void DownloadAssetsManager::OnInitialize() {
  onDownloadFinish = nullptr;
  updateDownloadProgress = nullptr;
  // Set here and not in the constructor; every query to the assets service passes this value, so a
  // check belongs after initialisation.
  variantID = Variant;
  downloadList.clear();
  allBundlesDictionary.Clear();
  curentlyDownloaded.clear();
}

void DownloadAssetsManager::OnDeinitialize() {
  // The passes go first: they read the list, the dictionary and the callbacks that are cleared
  // below.
  StopPasses();
  for (const auto& [id, entry] : allBundlesDictionary) {
    if (!entry->assetBundle) continue;
    // GetAssetBundleForID hands out shared pointers, so dropping the entry's own pointer need not
    // end the bundle; it is unloaded explicitly first.
    entry->assetBundle->Unload(true);
    entry->assetBundle.reset();
  }
  downloadList.clear();
  allBundlesDictionary.Clear();
  curentlyDownloaded.clear();
  onDownloadFinish = nullptr;
  updateDownloadProgress = nullptr;
  onLoadFinish = nullptr;
}

void DownloadAssetsManager::ReadAssetsConfig() {
  // Read once and then kept, the empty substitute below included; deinitialising does not clear it
  // either.
  if (assetsConfig) return;
  if (auto config = ::Orvandel::Core::Config())
    assetsConfig = config->GetDeserializedPropertyTree<::Orvandel::Assets::AssetsConfigNode>(
        ::Orvandel::Assets::AssetsConfigNode::SectionKey);
  if (!assetsConfig) {
    ::Orvandel::Log::Error("The content-bundle downloader found no \"CoreAssets\" section; no bundle is needed.");
    // An empty node lets callers walk assetsConfig->resources without a null test.
    assetsConfig = std::make_shared<::Orvandel::Assets::AssetsConfigNode>();
  }
}

// The returned pointers point into assetsConfig->resources, so they hold only while that
// configuration stays alive and unchanged.
std::vector<const AssetsResource*> DownloadAssetsManager::GetAvailableBundles() {
  ReadAssetsConfig();
  const int32_t level = DownloadAssetsNeighbours::StoryManager().LastPassedLevelMain_ForRewards();
  const std::string offerText = DownloadAssetsNeighbours::RemoteParameters().SPECIAL_OFFER_EVENT_PARAMS();
  // Unreadable text rules out only the numbered special-offer bundles; the rest are still chosen
  // as usual.
  const std::optional<EventOffer> offer = EventOffer::FromJson(offerText);
  if (!offer) ::Orvandel::Log::Warning("The special-offer event parameters are not a JSON object: " + offerText);

  std::vector<const AssetsResource*> available;
  std::vector<const AssetsResource*> shaders;
  for (const AssetsResource& resource : assetsConfig->resources) {
    const std::string& id = resource.identifier;
    if (id == kShaders) {
      shaders.push_back(&resource);
      continue;
    }
    // Each specially named bundle ends in continue whether or not it qualifies, so it never
    // reaches the level 10 rule at the bottom. At level 12 "menu_christmas" stays out while its
    // switch is off.
    if (id == "menu_christmas") {
      if (DownloadAssetsNeighbours::RemoteParameters().CHRISTMAS_MENU()) available.push_back(&resource);
      continue;
    }
    if (id == "cutscene_6" || id == "cutscene_7" || id == "cutscene_8") {
      if (level >= 40) available.push_back(&resource);
      continue;
    }
    if (id.size() > kSpecialOfferPrefix.size() && StartsWith(id, kSpecialOfferPrefix)) {
      // The number is compared without padding: with graphicId 3 only "special_offer_3" matches,
      // and with iterator -1 none does.
      if (level >= 1 && offer && offer->iterator != EventOffer::NoOfferIterator &&
          id == std::string(kSpecialOfferPrefix) + std::to_string(offer->graphicId))
        available.push_back(&resource);
      continue;
    }
    if (id == "hopa_christmas") {
      // A tutorial step that cannot be read counts as 0, so the bundle waits until step 7 is
      // really recorded.
      if (DownloadAssetsNeighbours::RemoteParameters().HOLIDAYS_TYPE() == HolidaysType::christmas &&
          DownloadAssetsNeighbours::SaveLoadManager().GetIntFromCore(TutorialStepKey, 0) >= 7)
        available.push_back(&resource);
      continue;
    }
    if (id == kEventShared || (id.size() > kEventPrefix.size() && StartsWith(id, kEventPrefix))) {
      if (level < DownloadAssetsNeighbours::RemoteParameters().GET_REMOTE_PARAMETER_INT(NewEventLevelKey,
                                                                                         DefaultNewEventLevel))
        continue;
      // "event_shared" also carries the "event" prefix, so it is picked out here, before the rest
      // of the name is taken for an event number.
      if (id == kEventShared) {
        available.push_back(&resource);
        continue;
      }
      IMultiplayerState& state = DownloadAssetsNeighbours::MultiplayerState();
      if (!state.isInitialized()) continue;
      const std::optional<EventLeagueConfig> league = state.GetEventLeagueConfig();
      // "D2" pads to two digits: CurrentEvent 7 asks for "event07" and 12 for "event12". Other
      // event bundles stay out.
      if (league && id == std::string(kEventPrefix) + ::Engine::FormatNumber(league->CurrentEvent, "D2"))
        available.push_back(&resource);
      continue;
    }
    if (level >= 10) available.push_back(&resource);
  }
  // Shaders only accompany other bundles. At level 9 a configuration of "shaders" and one ordinary
  // bundle gives an empty result; at level 10 it gives the ordinary bundle, then "shaders".
  if (!available.empty()) available.insert(available.end(), shaders.begin(), shaders.end());
  return available;
}

bool DownloadAssetsManager::CheckAllAssetsDownloaded() {
  ReadAssetsConfig();
  ::Orvandel::Assets::IAssetsService* assets = ::Orvandel::Core::Assets();
  bool allUpToDate = true;
  for (const AssetsResource* resource : GetAvailableBundles()) {
    const std::string& id = resource->identifier;
    Entry entry;
    // An entry from an earlier check is reused, so its flags and its loaded bundle survive a
    // repeated check.
    if (const Entry* known = allBundlesDictionary.Find(id)) {
      entry = *known;
    } else {
      entry = std::make_shared<DownloadAssetHelper>(id, variantID);
      allBundlesDictionary.Append(id, entry);
    }
    // Without the assets service no bundle counts as up to date, and all the needed ones are
    // queued.
    if (assets && assets->IsBundleUpToDate(id, variantID)) {
      // A bundle already on the device never goes through DownloadPass, so it is marked here;
      // otherwise StartLoadingAssets would skip it.
      entry->downloadFinished = true;
    } else {
      entry->ResetBundle();
      downloadList.push_back(entry);
      allUpToDate = false;
    }
  }
  return allUpToDate;
}

void DownloadAssetsManager::StartDownloadingAssets(FinishCallback onDownloadFinish,
                                                   ProgressCallback updateDownloadProgress) {
  this->onDownloadFinish = std::move(onDownloadFinish);
  this->updateDownloadProgress = std::move(updateDownloadProgress);
  if (downloadList.empty()) {
    // With nothing queued the callback runs before this method returns, so the caller must be
    // ready for it by then. A copy is called because the callback may itself start a new download
    // and replace the field.
    if (auto finish = this->onDownloadFinish) finish();
    return;
  }
  auto* host = ::Orvandel::Core::EngineHost();
  if (!host) {
    ::Orvandel::Log::Error("The content-bundle downloader cannot download without the engine host.");
    return;
  }
  // One pass at a time: a second pass would start two downloads a frame.
  if (downloadPass_) host->StopRoutine(downloadPass_);
  downloadPass_ = host->StartRoutine(DownloadPass());
}

::Engine::Routine DownloadAssetsManager::DownloadPass() {
  // One turn of the loop is one frame and starts at most one download. With five entries and
  // maxDownloading 3, downloads start in the first three frames; if none has ended, the fourth
  // waits for a free place.
  for (;;) {
    if (AllDownloaded()) {
      // Cleared before the callback runs, so a new check made inside the callback fills a fresh
      // list that is not wiped afterwards. This last turn reports no progress; the callback is the
      // only sign of completion.
      downloadList.clear();
      if (auto finish = onDownloadFinish) ::Engine::Guarded("content-bundle download finished", finish);
      co_return;
    }
    // A negative maxDownloading would become a huge unsigned number and lift the limit; clamped to
    // 0 it starts nothing.
    if (curentlyDownloaded.size() < static_cast<size_t>(std::max(maxDownloading, 0))) {
      // An entry that left curentlyDownloaded without downloadFinished being set is picked again.
      auto next = std::find_if(downloadList.begin(), downloadList.end(), [this](const Entry& entry) {
        return !entry->downloadFinished &&
               std::find(curentlyDownloaded.begin(), curentlyDownloaded.end(), entry) == curentlyDownloaded.end();
      });
      if (next != downloadList.end()) {
        Entry entry = *next;
        // Registered before the download starts: a callback that fires at once must find the entry
        // to remove, or it would be added afterwards and hold its place for good.
        curentlyDownloaded.push_back(entry);
        entry->DownloadBundle([this](DownloadAssetHelper& e) { OnSuccesfullDownloadAction(e); },
                              [this](DownloadAssetHelper& e) { OnFailedDownloadAction(e); });
      }
    }
    // The mean covers the whole list: entries at 1, 0.5, 0 and 0 give 0.375. The test for an empty
    // list keeps the division from having a zero total.
    if (auto progress = updateDownloadProgress; progress && !downloadList.empty()) {
      float sum = 0;
      int32_t finished = 0;
      for (const Entry& entry : downloadList) {
        sum += entry->currentDownloadProgress;
        if (entry->downloadFinished) ++finished;
      }
      const auto total = static_cast<int32_t>(downloadList.size());
      ::Engine::Guarded("content-bundle download progress",
                        [&] { progress(sum / static_cast<float>(total), finished, total); });
    }
    co_await ::Engine::NextFrame{};
  }
}

void DownloadAssetsManager::CancelAllDownload() {
  for (const Entry& entry : downloadList) {
    if (!entry->IsDownloadRunning()) continue;
    entry->CancelDownload();
    return;
  }
}

void DownloadAssetsManager::StartLoadingAssets(FinishCallback onLoadFinish) {
  if (!onLoadFinish) {
    ::Orvandel::Exceptions::Throw(::Orvandel::ArgumentNullException("onLoadFinish"));
    return;
  }
  auto* host = ::Orvandel::Core::EngineHost();
  // With nothing to wait for, the callback runs at once and is not stored.
  if (AllLoaded() || allBundlesDictionary.empty() || !host) {
    if (!AllLoaded() && !host)
      ::Orvandel::Log::Error("The content-bundle downloader cannot load without the engine host.");
    onLoadFinish();
    return;
  }
  this->onLoadFinish = std::move(onLoadFinish);
  // Stopping the earlier pass also means that its callback, replaced just above, is never called
  // by it.
  if (loadPass_) host->StopRoutine(loadPass_);
  loadPass_ = host->StartRoutine(LoadPass());
  // A copy: a load that ends at once must not disturb the walk.
  std::vector<Entry> entries;
  for (const auto& [id, entry] : allBundlesDictionary) entries.push_back(entry);
  // Entries that failed or never finished downloading are passed over. AllLoaded ignores them as
  // well, so they cannot hold up LoadPass.
  for (const Entry& entry : entries)
    if (entry->downloadFinished && !entry->downloadFailed) entry->LoadBundle();
}

::Engine::Routine DownloadAssetsManager::LoadPass() {
  while (!AllLoaded()) co_await ::Engine::NextFrame{};
  // One more frame passes after loading is complete, so code polling CheckAllAssetsLoaded can see
  // true before onLoadFinish is called.
  co_await ::Engine::NextFrame{};
  if (auto finish = onLoadFinish) ::Engine::Guarded("content-bundle load finished", finish);
}

bool DownloadAssetsManager::AllDownloaded() const {
  return std::all_of(downloadList.begin(), downloadList.end(),
                     [](const Entry& entry) { return entry->downloadFinished; });
}

// Asks whether a load is still outstanding, not whether every bundle is usable: an empty
// dictionary, a failed download and an unfinished download all leave the answer true.
bool DownloadAssetsManager::AllLoaded() const {
  return std::none_of(allBundlesDictionary.begin(), allBundlesDictionary.end(), [](const auto& item) {
    const Entry& entry = item.second;
    return entry->downloadFinished && !entry->downloadFailed && !entry->loadFinished;
  });
}

bool DownloadAssetsManager::AssetBundleExist(const std::string& bundleID) const {
  const Entry* entry = allBundlesDictionary.Find(bundleID);
  return entry && (*entry)->loadFinished && !(*entry)->loadFailed;
}

std::shared_ptr<::Engine::ContentBundle> DownloadAssetsManager::GetAssetBundleForID(const std::string& bundleID) const {
  const Entry* entry = allBundlesDictionary.Find(bundleID);
  if (!entry) {
    ::Orvandel::Exceptions::Throw(
        ::Orvandel::ArgumentException("The given key '" + bundleID + "' was not present in the dictionary."));
    return nullptr;
  }
  // A known bundle that is not loaded raises nothing here; the caller gets whatever the entry
  // holds, which may be an empty pointer.
  return (*entry)->assetBundle;
}

bool DownloadAssetsManager::FailedPopup() {
  ISaveLoadManager& save = DownloadAssetsNeighbours::SaveLoadManager();
  const int32_t asked = save.GetInt(FailCounterKey, 0);
  // Stored counts 0, 1 and 2 let the question through. The counter rises before the entries are
  // examined, so an ask counts even when the answer is false.
  if (asked > 2) return false;
  save.SetInt(FailCounterKey, asked + 1);
  return std::any_of(allBundlesDictionary.begin(), allBundlesDictionary.end(), [](const auto& item) {
    return item.second->loadFailed || item.second->downloadFailed;
  });
}

// Walks the whole configuration, not just the bundles needed now, so those of past events and
// offers are covered too.
void DownloadAssetsManager::DeleteCachedBundle() {
  ReadAssetsConfig();
  for (const AssetsResource& resource : assetsConfig->resources) {
    // A resource without this variant is reported and the others still go.
    try {
      DeleteCachedBundle(resource.identifier);
    } catch (const std::exception& e) {
      ::Orvandel::Log::Error(e.what());
    }
  }
}

// Entries and bundles already loaded here stay as they are.
void DownloadAssetsManager::DeleteCachedBundle(const std::string& bundleID) {
  if (auto* assets = ::Orvandel::Core::Assets()) assets->DeleteCachedBundle(bundleID, variantID);
}

void DownloadAssetsManager::OnSuccesfullDownloadAction(DownloadAssetHelper& entry) {
  // Compared by address, since the callback gets a reference while the list holds shared pointers.
  // Removal frees a place for a later turn of DownloadPass.
  std::erase_if(curentlyDownloaded, [&](const Entry& e) { return e.get() == &entry; });
}

void DownloadAssetsManager::OnFailedDownloadAction(DownloadAssetHelper& entry) {
  // A failure must free its place too, or a few failed downloads would block the queue.
  std::erase_if(curentlyDownloaded, [&](const Entry& e) { return e.get() == &entry; });
}

void DownloadAssetsManager::StopPasses() {
  auto* host = ::Orvandel::Core::EngineHost();
  if (host) {
    if (downloadPass_) host->StopRoutine(downloadPass_);
    if (loadPass_) host->StopRoutine(loadPass_);
  }
  // Cleared even without a host, so that a later start does not try to stop an old routine.
  downloadPass_ = {};
  loadPass_ = {};
}

}  // namespace DownloadAssetsManagerSpace
