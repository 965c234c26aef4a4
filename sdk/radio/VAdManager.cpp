/*
 * Gives VSettings two guarded callbacks, through which a settings pass empties the list and adds
 * networks one by one. GetNextProvider then walks that list with an index kept one past the
 * network it handed out.
 */
#include "sdk/radio/VAdManager.h"

#include "sdk/radio/AdNetworks.h"
#include "sdk/radio/BrevundIAdProvider.h"
#include "sdk/radio/VSettings.h"

namespace BrevundMusicStreaming {

VAdManager::VAdManager() {
  VSettings::SetAdNetworkPassStart(guard_.Wrap([this] { ClearNetworks(); }));
  VSettings::SetAdNetworkBuilder(guard_.Wrap([this](AdNetworkKind kind, const AdNetworkSettings& settings) {
    AddNetwork(MakeAdNetwork(kind, settings));
  }));
}

// The table's entries do nothing once the guard has ended; a later manager
// replaces them.
VAdManager::~VAdManager() = default;

void VAdManager::AddNetwork(std::shared_ptr<BrevundIAdProvider> network) {
  if (!network) return;
  m_adProviders.push_back(std::move(network));
}

void VAdManager::ClearNetworks() {
  m_adProviders.clear();
  m_currentAdProvider = 0;
}

// With two networks, successive calls return entries 0, 1, 0 and leave the index at 1, 2, 1. The
// wrap waits for the next call, so IsLastProvider can still see the index at the end.
std::shared_ptr<BrevundIAdProvider> VAdManager::GetNextProvider() {
  if (m_adProviders.empty()) return nullptr;
  int32_t i = m_currentAdProvider;
  if (i >= static_cast<int32_t>(m_adProviders.size())) i = 0;
  m_currentAdProvider = i + 1;
  return m_adProviders[static_cast<size_t>(i)];
}

bool VAdManager::IsLastProvider() const { return m_currentAdProvider >= static_cast<int32_t>(m_adProviders.size()); }

}  // namespace BrevundMusicStreaming
