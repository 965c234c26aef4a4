#pragma once
// The assets service: resolves the resources of the "CoreAssets" section to a
// copy shipped with the application, a cached copy or a download from the
// configured server, loads bundles and textures, fetches files by URL into
// the temporary cache, and keeps the cache clean at start-up.
//
// Resource and variant identifiers name cache files, so an identifier that
// could leave its folder ("..", separators) is refused with an
// ArgumentException like an unknown one.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CoreService.h"
#include "core/assets/AssetsConfigNode.h"
#include "core/assets/IAssetsService.h"

namespace Orvandel::Assets {

class AssetFileDownloadRequest;

class AssetsService : public CoreService, public virtual AssetsModule {
 public:
  void AddDefaultVariant(const std::string& variantIdentifier) override;
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants; }

  bool IsDownloadingResource(const std::string& resourceIdentifier) override;
  bool IsDownloadingResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string& resourceIdentifier) override;
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string& resourceIdentifier,
                                                          const std::string& variantIdentifier) override;
  void CancelDownload(const std::string& resourceIdentifier) override;
  void CancelDownload(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  bool IsResourceUpToDate(const std::string& resourceIdentifier) override;
  bool IsResourceUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  void DeleteCachedResource(const std::string& resourceIdentifier) override;
  void DeleteCachedResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  void DownloadResource(const std::string& resourceIdentifier, ProgressCallback progressChangedTo = {},
                        DownloadCallback succeeded = {}, DownloadCallback failed = {}) override;
  void DownloadResource(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                        ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                        DownloadCallback failed = {}) override;

  void DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                 ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                                 DownloadCallback failed = {}) override;
  bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) override;
  void DeleteTemporaryResource(const std::string& url) override;

  std::string GetCachedResourcePath(const std::string& resourceIdentifier) override;
  std::string GetCachedResourcePath(const std::string& resourceIdentifier,
                                    const std::string& variantIdentifier) override;
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) override;

  std::shared_ptr<TextureRequest> LoadTexture(const std::string& resourceIdentifier, TextureCallback ended = {},
                                              TextureCallback progressUpdated = {}) override;
  std::shared_ptr<TextureRequest> LoadTexture(const std::string& resourceIdentifier,
                                              const std::string& variantIdentifier, TextureCallback ended = {},
                                              TextureCallback progressUpdated = {}) override;
  std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                       TextureCallback ended = {},
                                                       TextureCallback progressUpdated = {}) override;

  bool IsBundleUpToDate(const std::string& resourceIdentifier) override;
  bool IsBundleUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  std::shared_ptr<BundleRequest> LoadBundle(const std::string& resourceIdentifier, BundleCallback ended = {},
                                            BundleCallback progressUpdated = {}) override;
  std::shared_ptr<BundleRequest> LoadBundle(const std::string& resourceIdentifier,
                                            const std::string& variantIdentifier, BundleCallback ended = {},
                                            BundleCallback progressUpdated = {}) override;
  std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                     BundleCallback ended = {},
                                                     BundleCallback progressUpdated = {}) override;
  void DeleteCachedBundle(const std::string& resourceIdentifier) override;
  void DeleteCachedBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier) override;
  void DownloadBundle(const std::string& resourceIdentifier, ProgressCallback progressChangedTo = {},
                      DownloadCallback succeeded = {}, DownloadCallback failed = {}) override;
  void DownloadBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                      ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                      DownloadCallback failed = {}) override;

  // Deletes every cached resource the section does not name, and temporary
  // files unread for longer than the retention period.
  void ClearCache();
  void CancelAllDownloads();

  // The section in use; none before Initialize and after Deinitialize.
  const std::shared_ptr<AssetsConfigNode>& ConfigNode() const { return configNode; }

  // Resolution by identifier (ArgumentException when nothing matches).
  AssetsResource& FindResource(const std::string& resourceIdentifier);
  AssetsResourceVariant& GetVariant(AssetsResource& resource);
  AssetsResourceVariant& GetVariant(AssetsResource& resource, const std::string& variantIdentifier);
  const AssetsServerConfig& GetServerConfig(const AssetsResourceVariant& variant) const;

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  AssetsConfigNode& Section();
  // The variant's cache path, refusing identifiers that name no plain file.
  static std::string VariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant);
  static bool ShippedCopySuffices(const AssetsResourceVariant& variant);
  bool IsVariantUpToDate(const AssetsResource& resource, const AssetsResourceVariant& variant);
  void CancelVariantDownload(const AssetsResource& resource, const AssetsResourceVariant& variant, bool named);
  void LoadResource(const std::shared_ptr<AssetRequest>& request, AssetsResource& resource,
                    AssetsResourceVariant& variant);
  void LoadBundleVariant(const std::shared_ptr<BundleRequest>& request, AssetsResource& resource,
                         AssetsResourceVariant& variant);
  void DownloadVariant(AssetsResource& resource, AssetsResourceVariant& variant, ProgressCallback progressChangedTo,
                       DownloadCallback succeeded, DownloadCallback failed);
  void LoadTemporary(const std::shared_ptr<AssetRequest>& request, const std::string& url, uint32_t resourceVersion);

  std::shared_ptr<AssetsConfigNode> configNode;
  std::vector<std::string> defaultVariants;
  // Variants found up to date in the cache, by resource and variant name,
  // with the version that was required and the data file's full path;
  // forgotten at any change the cache makes. Spares reading the metadata when
  // the same variants are checked over and over. The file may be deleted from
  // outside, so its presence is checked again (one stat) on the first use of
  // the entry in each frame: a check pass that asks thousands of times in one
  // frame pays one stat per variant.
  struct UpToDateVariant {
    uint32_t version;
    std::string dataFile;
    int64_t presentInFrame;
  };
  std::unordered_map<std::string, UpToDateVariant> upToDateVariants_;
  uint64_t upToDateGeneration_ = 0;
};

}  // namespace Orvandel::Assets
