#include "data/datapoints/aliasing/CachedProviderAccess.h"

#include "data/datapoints/CachedDataPointDataProvider.h"
#include "data/datapoints/ContainerDataPointParametersProvider.h"

namespace Orvandel::DataPoints::Aliasing {

std::shared_ptr<CachedProviderAccess::Cached> CachedProviderAccess::AsCached(
    const std::shared_ptr<DataPointDataProvider>& provider) {
  return std::dynamic_pointer_cast<Cached>(provider);
}

std::shared_ptr<DataPointDataProvider> CachedProviderAccess::MakeCachedProvider(Cached& like,
                                                                                const std::string& profileIdentifier) {
  auto provider = std::make_shared<Cached>();
  provider->SetDataIdentifier(like.DataIdentifier());
  provider->SetProfileIdentifier(profileIdentifier);
  provider->SetSerializationFormat(like.SerializationFormat());
  // The parameters of that profile, as the container's provider would keep them.
  provider->SetParametersProvider(std::make_shared<ContainerDataPointParametersProvider>(*provider));
  provider->SetSaveToServer(like.SaveToServer());
  return provider;
}

bool CachedProviderAccess::IsOffline(Cached& provider) { return provider.IsOffline(); }
bool CachedProviderAccess::SaveToServer(Cached& provider) { return provider.SaveToServer(); }
void CachedProviderAccess::SetSaveToServer(Cached& provider, bool value) { provider.SetSaveToServer(value); }
std::string CachedProviderAccess::DataPointId(Cached& provider) { return provider.DataPointId(); }

void CachedProviderAccess::Initialize(Cached& provider, DataPointDataProvider::InitializationCallback callback) {
  provider.Initialize(false, std::move(callback));
}

void CachedProviderAccess::GoOnline(Cached& provider, std::function<void(bool)> callback) {
  provider.GoOnline(std::move(callback));
}

void CachedProviderAccess::GoOffline(Cached& provider) { provider.GoOffline(); }

void CachedProviderAccess::OverrideCache(Cached& provider, const std::shared_ptr<DataPointDataProvider>& source,
                                         std::function<void(bool)> callback) {
  provider.OverrideCacheWithDataPointDataProviderContent(source, std::move(callback));
}

}  // namespace Orvandel::DataPoints::Aliasing
