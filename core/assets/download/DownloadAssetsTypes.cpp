#include "core/assets/download/DownloadAssetsTypes.h"

#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/reflection/TypeRegistry.h"

namespace DownloadAssetsManagerSpace {

void RegisterDownloadAssetsTypes() {
  using namespace ::Orvandel;
  // A plain service found by the core's scan; it starts after the assets
  // service it requires.
  TypeRegistry::Register<DownloadAssetsManager>("DownloadAssetsManagerSpace.DownloadAssetsManager")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{"Orvandel.Assets.IAssetsService"});
}

}  // namespace DownloadAssetsManagerSpace
