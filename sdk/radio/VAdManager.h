#pragma once
// The radio's audio-ad networks and their rotation. The settings give the
// networks (VSettings::CreateAdNetworks, through the table this manager
// fills while it lives): each settings pass replaces the earlier pass's
// networks, whose URLs it would otherwise keep asking, and the rotation
// begins again at the first. Networks are asked in the order they were
// added; a break starts with the network after the one asked last and a
// pass that reached the last one starts the next break at the first.
// One per radio player. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/LifetimeGuard.h"

namespace BrevundMusicStreaming {

class BrevundIAdProvider;

class VAdManager {
 public:
  // Fills VSettings' network table for as long as it lives.
  VAdManager();
  ~VAdManager();
  VAdManager(const VAdManager&) = delete;
  VAdManager& operator=(const VAdManager&) = delete;

  void AddNetwork(std::shared_ptr<BrevundIAdProvider> network);
  // Forgets every network; the next one handed out is the first added after.
  void ClearNetworks();
  // The network at the index, which then moves on; nullptr with none.
  std::shared_ptr<BrevundIAdProvider> GetNextProvider();
  // The network handed out last was the last one added (or there is none).
  bool IsLastProvider() const;

  const std::vector<std::shared_ptr<BrevundIAdProvider>>& Networks() const { return m_adProviders; }
  int32_t CurrentIndex() const { return m_currentAdProvider; }

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  std::vector<std::shared_ptr<BrevundIAdProvider>> m_adProviders;
  int32_t m_currentAdProvider = 0;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace BrevundMusicStreaming
