// The sponsor chest's time, which walks the tutorial's sponsor chest stages.

#include <cstdint>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/TuningReads.h"
#include "screens/tutorial/TutorialManager.h"

namespace PMBindings {
namespace {

constexpr const char* kFirstSponsorChestKey = "FirstSponsorChest";

}  // namespace

using namespace Tuning;

// Reading the time can change the save: at None or FirstChest, the call that finds the flag true
// clears it and gives entry 0, and later calls at those stages give entry 1. A caller that needs
// the same value twice should keep it.
int32_t PM_RemoteParameters::SPONSOR_CHEST_TIME() {
  using Stage = Quenthal::EnumTutorialSponsorChest;
  const std::vector<int32_t> times = SemicolonIntList(Chests::SPONSOR_CHEST_TIME);
  const Quenthal::TutorialManager* tutorial = Quenthal::TutorialManager::Instance();
  const Stage stage = tutorial ? tutorial->currentTutorialSponsorChest : Stage::None;
  // Stands for the stages the switch does not list: the last entry, index 3 in a list of four. An
  // empty list gives -1, which goes on to EntryAt.
  int64_t index = static_cast<int64_t>(times.size()) - 1;
  switch (stage) {
    case Stage::None:
    case Stage::FirstChest: {
      auto& save = Quenthal::VARNSaveLoadManager::Instance();
      const bool first = save.GetBoolFromCore(kFirstSponsorChestKey, true);
      if (first) save.SetBoolFromCore(kFirstSponsorChestKey, false);
      index = first ? 0 : 1;
      break;
    }
    case Stage::SecondChest: index = 1; break;
    case Stage::ThirdChest: index = 2; break;
    case Stage::FourthChest: index = 3; break;
    default: break;
  }
  return EntryAt(times, index);
}

}  // namespace PMBindings
