#include "data/datapoints/aliasing/CachedProviderAccess.h"

namespace Orvandel::DataPoints::Aliasing {

// No cached provider exists in this build: every provider is a plain one.
std::shared_ptr<CachedProviderAccess::Cached> CachedProviderAccess::AsCached(
    const std::shared_ptr<DataPointDataProvider>&) {
  return nullptr;
}
std::shared_ptr<DataPointDataProvider> CachedProviderAccess::MakeCachedProvider(Cached&, const std::string&) {
  return nullptr;
}
bool CachedProviderAccess::IsOffline(Cached&) { return false; }
bool CachedProviderAccess::SaveToServer(Cached&) { return false; }
void CachedProviderAccess::SetSaveToServer(Cached&, bool) {}
std::string CachedProviderAccess::DataPointId(Cached&) { return {}; }
void CachedProviderAccess::Initialize(Cached&, DataPointDataProvider::InitializationCallback callback) {
  if (callback) callback(false, 0);
}
void CachedProviderAccess::GoOnline(Cached&, std::function<void(bool)> callback) {
  if (callback) callback(false);
}
void CachedProviderAccess::GoOffline(Cached&) {}
void CachedProviderAccess::OverrideCache(Cached&, const std::shared_ptr<DataPointDataProvider>&,
                                         std::function<void(bool)> callback) {
  if (callback) callback(false);
}

}  // namespace Orvandel::DataPoints::Aliasing
