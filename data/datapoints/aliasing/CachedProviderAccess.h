#pragma once
// What alias assignment does with cached data-point providers: whether a
// provider is one, its offline state and save-to-server choice, going online
// and offline, and replacing its cache with another provider's data.

#include <functional>
#include <memory>
#include <string>

#include "data/datapoints/DataPointDataProvider.h"

namespace Orvandel::DataPoints {
class CachedDataPointDataProvider;
}

namespace Orvandel::DataPoints::Aliasing {

class CachedProviderAccess {
 public:
  using Cached = CachedDataPointDataProvider;

  // Null when the provider is no cached provider.
  static std::shared_ptr<Cached> AsCached(const std::shared_ptr<DataPointDataProvider>& provider);
  // A new cached provider for another profile of the same container, with
  // the same save-to-server choice; its parameters are those stored for
  // that profile.
  static std::shared_ptr<DataPointDataProvider> MakeCachedProvider(Cached& like, const std::string& profileIdentifier);
  static bool IsOffline(Cached& provider);
  static bool SaveToServer(Cached& provider);
  static void SetSaveToServer(Cached& provider, bool value);
  static std::string DataPointId(Cached& provider);
  static void Initialize(Cached& provider, DataPointDataProvider::InitializationCallback callback);
  static void GoOnline(Cached& provider, std::function<void(bool online)> callback);
  static void GoOffline(Cached& provider);
  static void OverrideCache(Cached& provider, const std::shared_ptr<DataPointDataProvider>& source,
                            std::function<void(bool success)> callback);
};

}  // namespace Orvandel::DataPoints::Aliasing
