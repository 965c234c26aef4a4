#pragma once
// Carries out downloads into the cache and loads of cached or shipped files
// into memory, reporting through the request.

#include <cstdint>
#include <memory>
#include <string>

#include "core/assets/AssetRequest.h"
#include "core/assets/AssetsConfigNode.h"
#include "core/utility/FileUtility.h"

namespace Orvandel::Assets {

class AssetsResourcesLoader {
 public:
  static void DownloadFromRemote(const std::shared_ptr<IAssetFileDownloadRequest>& request,
                                 IAssetFileDownloadRequest::ProgressCallback progressChangedTo = {},
                                 IAssetFileDownloadRequest::Callback succeeded = {},
                                 IAssetFileDownloadRequest::Callback failed = {});
  static void DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                const std::string& relativeSavePath, const std::string& url,
                                                uint32_t version, int32_t timeout);
  // For a variant of the section: holds its running-download slot
  // meanwhile. The slot is found again through the section when the download
  // ends, so a section dropped or patched meanwhile is never touched.
  static void DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                const AssetsServerConfig& serverConfig,
                                                const std::shared_ptr<AssetsConfigNode>& section,
                                                const AssetsResource& resource, AssetsResourceVariant& variant,
                                                int32_t timeout);
  // Throws ArgumentException for a request that is neither a bundle nor a
  // texture request.
  static void LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request, const std::string& relativePath,
                                   Utility::TargetDirectory targetDirectory);
  static void LoadTexture(const std::shared_ptr<TextureRequest>& request, const std::string& relativePath,
                          Utility::TargetDirectory targetDirectory);
};

}  // namespace Orvandel::Assets
