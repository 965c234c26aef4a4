#pragma once
// The hub's sponsor chest: it counts down to the next free chest on the
// sponsor timer, pulses and shakes while ready, and on a tap collects and
// opens it, or, once the sponsor tutorial is past its first chest and the
// slot has a free-reward container, opens the free rewards popup instead.
//
// Rules it keeps:
//   - a state is drawn (and its animation started) only when it or the
//     slot's record changed, so timer events never restart the shake;
//   - a tap does nothing while the back key is locked; the key is held
//     from the tap until the collection has answered.
// Main thread.

#include <cstdint>
#include <limits>
#include <string>

#include "balance/types/EnumChestType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/Chest.h"

namespace Quenthal {

class ChestTypeHelper;
class UIButtonFreeRewards;
class UIObjectPositionToTextMesh;

class ChestController : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* OpenNowLoopId = "LoopScaleLabelOpenNow";
  static constexpr const char* ReadyToOpenId = "seqReadyToOpen";

  // ---- Set by the hub's builder ----
  ::Engine::Handle<::Engine::UIItem> buttonChest;
  ::Engine::Handle<ChestTypeHelper> chestTypeHelper;
  ::Engine::Handle<::Engine::GameObject> containerReadyToChoose, containerReadyToOpen, containerCountingDown,
      containerFreeReward, containerEmpty;
  ::Engine::Handle<Label> labelTimerReadyToChoose, labelTimerCountingDown, labelOpenNow, labelArenaLevel;
  ::Engine::Handle<UIButtonFreeRewards> freeRewardsButton;
  int32_t idChest = 0;
  EnumChestType type = EnumChestType::Sponsor;

  // ---- State ----
  Chest chest;
  ChestState lastChaseState = ChestState::EmptySlot;
  Chest lastChest;
  bool isStateRefreshed = false;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelTimerCountingDownPosToTm;

  void updateChest(bool init);
  void updateFreePackReadyContent();
  void RefreshSponsorChest();
  void SetChestState(ChestState state);
  void ResetChestTweens();
  void Click();

  // The ReadyToChoose text: whole hours, minutes and seconds, each only when
  // at least 1, without blanks ("1h30m").
  static std::string ReadyToChooseText(int32_t seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartReadyAnimation();
  void OnCollected(bool collected);
  void AfterOpeningShown();
  // A tap collects the chest rather than opening the free rewards.
  bool TapCollects() const;
  std::string OpenNowId() const { return OpenNowLoopId + std::to_string(idChest); }
  std::string ShakeId() const { return ReadyToOpenId + std::to_string(idChest); }

  ::Engine::LockToken tapLock_;
  bool timerSubscribed_ = false;
};

}  // namespace Quenthal
