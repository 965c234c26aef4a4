// The chest-token model and the chest opening's grant, with the real data
// service's cloud container under the save facade, but for the last form:
//  - a won fight's tokens (AddTokensFormArena), where every value is read
//    from and written to the save facade; goal: under 5 us;
//  - the roll, grant and save of a free Grand chest at level 300
//    (EnqueueAndSaveItems) against the bare item roll of the same chest
//    (Chests::GetItemsInChest, as bench/chest_contents.cpp times it); goal:
//    at most 3x, printed as "ratio". The cloud container batches its saves
//    as the shipped configuration does, so the grant's frame asks for the
//    write and the frames after it write the container: those are timed
//    apart ("write_us", per grant) and every write must report success
//    before the next grant. Unlike the game they encode on the main thread,
//    so all of the write is counted. Run with the test host's in-memory
//    preference store (/0) and with its file on disk (/1), as the game keeps
//    it. The in-memory store commits each save at once, in the grant; the
//    file's store writes it on its own thread, and the frame that follows
//    waits for what is left of that write, so /1's disk is in write_us;
//  - the same grant with the save recorded (EnqueueAndSaveItemsRecorded):
//    the data service is the tests' recording fake, which keeps the saved
//    values in memory and notes each save asked for without writing it, and
//    the preference store is the file's, whose write runs on its own thread
//    as in the game; the frame after each grant waits for that write and
//    answers the recorded saves, timed apart ("answer_us"). What the grant
//    times is then its own work; goal: at most 3x the roll.
// In every form the chest is prepared for the next grant in the step after
// one, so "grant" times EnqueueAndSaveItems alone.

#include <benchmark/benchmark.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "bench/DataCoreWorld.h"
#include "bench/PeerRatio.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/FrameworkTypes.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::EnumChestType;
using Quenthal::EnumClass;
using Quenthal::GMCalculator::Chests;
using Quenthal::Testing::CloudSaveFake;

// The cloud container with the shipped save batching, encoded at once; the
// preference store in memory or, as on a device, in a file.
Bench::DataCoreOptions BatchedCloudContainer(bool preferencesOnDisk) {
  Bench::DataCoreOptions options = Bench::CloudContainerOptions("chest_tokens");
  options.preferencesOnDisk = preferencesOnDisk;
  const std::string plain = R"("serializeOnThread":false,)";
  const size_t at = options.containers.find(plain);
  options.containers.replace(at, plain.size(),
                             R"("serializeOnThread":false,"enableSaveBatching":true,"saveBatchingDuration":0.0333,)");
  return options;
}

struct World {
  explicit World(Bench::DataCoreOptions options = Bench::CloudContainerOptions("chest_tokens")) : core(options) {
    Setup();
  }
  Bench::DataCoreWorld core;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::SharedManager* shared = nullptr;

  void Setup() {
    remote.recordFetched = false;
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
    for (int c = 0; c < 3; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 2;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
    for (int c = 0; c < 8; ++c) shared->BaseItems(shared->allItemsInInventory, static_cast<EnumClass>(c));
    Quenthal::Testing::SetRewardLevel(300);
    Quenthal::StoryManager::SetLastPassedLevelMain(300);
    shared->SetCurrentArenaLevel(300);
    Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore(Chests::ChestOpenedKey, 25);
    Chests::Instance()->LoadGroupOfItems();
  }
  ~World() {
    for (int c = 0; c < 8; ++c) Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 0;
  }
  bool Started(benchmark::State& state) {
    if (Orvandel::Core::Data() && Orvandel::Core::Data()->IsInitialized()) return true;
    state.SkipWithError("the data service did not start");
    return false;
  }
};

void BM_AddTokensFormArena(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<Quenthal::ChestManager>();
  Quenthal::ChestTokensData& data = chests->chestTokensData;
  data.tokensFromArena = 10;
  data.tokensFirstTimeArenaMultiplier = 2;
  data.levelDifferenceModifierPerTier = 1;
  data.tokensBoostMultiplier = 2;
  data.regularChestTokensNeeded = 100;
  int64_t added = 0;
  for (auto _ : state) {
    // Kept below the cap and the pool kept paying, so every win adds 20.
    state.PauseTiming();
    chests->SetcurrentChestTokens(0);
    chests->SetcurrentChestTokensBoost(1000);
    state.ResumeTiming();
    added += chests->AddTokensFormArena(false);
  }
  if (added != 20 * static_cast<int64_t>(state.iterations())) state.SkipWithError("a win did not add its 20 tokens");
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_AddTokensFormArena);

// A free Grand chest at level 300, rolled, granted and saved; counts the
// items. What is timed is EnqueueAndSaveItems alone: the chest is prepared
// for the next grant (and the last one's items let go) in the step after it.
struct GrandGrant {
  GrandGrant() { Prepare(); }
  Quenthal::ChestOpenPopupController* chest =
      Engine::GameObject::Create("ChestOpen")->AddComponent<Quenthal::ChestOpenPopupController>();
  size_t granted = 0;
  void Prepare() {
    chest->gainedItems.clear();
    chest->PrepareChest(EnumChestType::Grand, {}, false, false, false, 300);
  }
  void operator()() {
    chest->EnqueueAndSaveItems();
    granted += chest->gainedItems.size();
  }
};

void BareGrandRoll() { benchmark::DoNotOptimize(Chests::Instance()->GetItemsInChest(EnumChestType::Grand, 300)); }

void BM_EnqueueAndSaveItemsGrand(benchmark::State& state) {
  const bool onDisk = state.range(0) != 0;
  World world(BatchedCloudContainer(onDisk));
  if (!world.Started(state)) return;
  if (onDisk && !Engine::PlayerPrefs::IsPersistent()) {
    state.SkipWithError("the preference file could not be written");
    return;
  }
  Quenthal::VARNSaveLoadManager& save = Quenthal::VARNSaveLoadManager::Instance();
  int64_t saved = 0, failed = 0;
  const Engine::Delegate<void(bool)> onSaved([&](bool ok) { ++(ok ? saved : failed); });
  save.SaveResult.Add(onSaved);
  GrandGrant grant;
  // The frames that end the save batch and write the container.
  auto write = [&] {
    if (!world.core.Host().RunUntil([&] { return !save.IsSaving(); }, 100)) ++failed;
    grant.Prepare();
  };
  // Each grant's write is timed on its own after it.
  Bench::RunAgainstPeer(state, "grant", "roll", grant, BareGrandRoll, 1, "write", write);
  save.SaveResult.Remove(onSaved);
  if (grant.granted == 0) state.SkipWithError("no chest granted an item");
  // A grant asks for several saves; those asked while one is written make
  // one more write after it, so a grant is written once or twice.
  if (failed > 0 || saved < static_cast<int64_t>(state.iterations()))
    state.SkipWithError("a grant's save was not written");
  state.SetLabel(onDisk ? "preference file on disk; goal: ratio <= 3" : "preferences in memory; goal: ratio <= 3");
}
// 0: the test host's in-memory preference store; 1: its file, as the game
// keeps it.
BENCHMARK(BM_EnqueueAndSaveItemsGrand)->Arg(0)->Arg(1);

// The recording data service in the registry while a core may start it, and
// the run-wide core on it ended before it leaves.
struct RecordingDataService {
  RecordingDataService() {
    Orvandel::RegisterFrameworkTypes();
    type = &Quenthal::Testing::RegisterCloudSaveFake();
  }
  ~RecordingDataService() { Orvandel::TypeRegistry::Unregister(*type); }
  const Orvandel::TypeInfo* type = nullptr;
};

void BM_EnqueueAndSaveItemsRecorded(benchmark::State& state) {
  RecordingDataService recording;
  Bench::DataCoreOptions options = Bench::CloudContainerOptions("chest_tokens_recorded");
  options.dataServiceType = CloudSaveFake::TypeName;
  options.preferencesOnDisk = true;
  World world(options);
  if (!world.Started(state)) return;
  if (!Engine::PlayerPrefs::IsPersistent()) {
    state.SkipWithError("the preference file could not be written");
    return;
  }
  CloudSaveFake* data = CloudSaveFake::Current();
  if (!data) {
    state.SkipWithError("the recording data service did not start");
    return;
  }
  Quenthal::VARNSaveLoadManager& save = Quenthal::VARNSaveLoadManager::Instance();
  const std::string& key = data->cloudKey;
  int64_t recorded = 0, stray = 0;
  GrandGrant grant;
  // The frame after a grant waits for the preference write; the grant's
  // recorded saves are answered as written, so the next grant asks for its
  // own.
  auto countAsked = [&] {
    for (const std::string& asked : data->saveRequests) ++(asked == key ? recorded : stray);
    data->saveRequests.clear();
  };
  auto answer = [&] {
    world.core.Host().Step();
    countAsked();
    while (!data->pending.empty()) {
      CloudSaveFake::PendingSave pending = std::move(data->pending.front());
      data->pending.pop_front();
      if (pending.callback) pending.callback(pending.key, true);
      countAsked();
    }
    grant.Prepare();
  };
  Bench::RunAgainstPeer(state, "grant", "roll", grant, BareGrandRoll, 1, "answer", answer);
  state.counters["items"] = static_cast<double>(grant.granted) / static_cast<double>(state.iterations());
  if (grant.granted == 0) state.SkipWithError("no chest granted an item");
  if (stray > 0 || recorded < static_cast<int64_t>(state.iterations()) || save.IsSaving())
    state.SkipWithError("a grant's save was not recorded");
  // What a grant saves is its inventory as writing every record afresh
  // gives it (a frame may rebuild a record's stats after that).
  grant();
  std::string fresh = "[";
  for (const auto& record : world.shared->allItemsInInventory) {
    if (!record) continue;
    if (fresh.size() > 1) fresh += ',';
    Quenthal::JsonEntity_Item::AppendJSON(fresh, *record);
  }
  fresh += ']';
  if (save.GetStringFromCore(Quenthal::SharedManager::InventorySaveKey, "") != fresh)
    state.SkipWithError("the saved inventory is not its records' text");
  answer();
  state.SetLabel("save recorded; goal: ratio <= 3");
}
BENCHMARK(BM_EnqueueAndSaveItemsRecorded);

}  // namespace
