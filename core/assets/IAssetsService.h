#pragma once
// The assets service: configured resources (content bundles, textures and
// other files, each in one or more variants) resolved to a shipped copy, a
// cached copy or a download, and files fetched by URL alone into a temporary
// cache. An operation without a variant identifier takes the resource's
// default variant, or the first of its variants named in the default-variant
// list. Unknown resources and variants, and a download from an empty server
// url, are refused with an ArgumentException. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ICoreService.h"
#include "core/assets/AssetRequest.h"
#include "core/assets/IAssetFileDownloadRequest.h"
#include "engine/core/Delegate.h"

namespace Orvandel::Assets {

class IAssetsService : public virtual ::Orvandel::ICoreService {
 public:
  using ProgressCallback = IAssetFileDownloadRequest::ProgressCallback;
  using DownloadCallback = IAssetFileDownloadRequest::Callback;
  using TextureCallback = ::Engine::Delegate<void(TextureRequest&)>;
  using BundleCallback = ::Engine::Delegate<void(BundleRequest&)>;

  // Appended without a duplicate check; the list itself is given back.
  virtual void AddDefaultVariant(const std::string& variantIdentifier) = 0;
  virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

  virtual bool IsDownloadingResource(const std::string& resourceIdentifier) = 0;
  virtual bool IsDownloadingResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // The request whose download runs for the variant, or none.
  virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string& resourceIdentifier) = 0;
  virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string& resourceIdentifier,
                                                                  const std::string& variantIdentifier) = 0;
  // Cancels the variant's running download; with none running, only warns.
  virtual void CancelDownload(const std::string& resourceIdentifier) = 0;
  virtual void CancelDownload(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // The shipped copy suffices, or the cached one has the required version.
  virtual bool IsResourceUpToDate(const std::string& resourceIdentifier) = 0;
  virtual bool IsResourceUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // Deletes the variant's cached file, its metadata and emptied folders.
  virtual void DeleteCachedResource(const std::string& resourceIdentifier) = 0;
  virtual void DeleteCachedResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // Downloads the variant into the cache without loading it. An up-to-date
  // variant calls succeeded with a finished request and contacts nothing.
  virtual void DownloadResource(const std::string& resourceIdentifier, ProgressCallback progressChangedTo = {},
                                DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
  virtual void DownloadResource(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                                ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                                DownloadCallback failed = {}) = 0;

  // Files addressed by URL alone, kept under "Temp".
  virtual void DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                         ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                                         DownloadCallback failed = {}) = 0;
  virtual bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) = 0;
  virtual void DeleteTemporaryResource(const std::string& url) = 0;

  // The absolute path of the variant's cache file, whether or not it exists.
  virtual std::string GetCachedResourcePath(const std::string& resourceIdentifier) = 0;
  virtual std::string GetCachedResourcePath(const std::string& resourceIdentifier,
                                            const std::string& variantIdentifier) = 0;
  // The absolute path of the URL's cached file when its metadata exists.
  virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) = 0;

  // The request is returned at once and reports through its events.
  virtual std::shared_ptr<TextureRequest> LoadTexture(const std::string& resourceIdentifier,
                                                      TextureCallback ended = {},
                                                      TextureCallback progressUpdated = {}) = 0;
  virtual std::shared_ptr<TextureRequest> LoadTexture(const std::string& resourceIdentifier,
                                                      const std::string& variantIdentifier,
                                                      TextureCallback ended = {},
                                                      TextureCallback progressUpdated = {}) = 0;
  virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                               TextureCallback ended = {},
                                                               TextureCallback progressUpdated = {}) = 0;

  // Older name of IsResourceUpToDate. Obsolete: "IsBundleUpToDate is obsolete.
  // Use IsResourceUpToDate instead."
  virtual bool IsBundleUpToDate(const std::string& resourceIdentifier) = 0;
  virtual bool IsBundleUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // A bundle the engine already holds under the variant's resource name is
  // handed over without loading it again.
  virtual std::shared_ptr<BundleRequest> LoadBundle(const std::string& resourceIdentifier, BundleCallback ended = {},
                                                    BundleCallback progressUpdated = {}) = 0;
  virtual std::shared_ptr<BundleRequest> LoadBundle(const std::string& resourceIdentifier,
                                                    const std::string& variantIdentifier, BundleCallback ended = {},
                                                    BundleCallback progressUpdated = {}) = 0;
  virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                             BundleCallback ended = {},
                                                             BundleCallback progressUpdated = {}) = 0;
  // Older name of DeleteCachedResource. Obsolete: "DeleteCachedBundle is
  // obsolete. Use DeleteCachedResource instead."
  virtual void DeleteCachedBundle(const std::string& resourceIdentifier) = 0;
  virtual void DeleteCachedBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier) = 0;
  // Older name of DownloadResource. Obsolete: "DownloadBundle is obsolete. Use
  // DownloadResource instead."
  virtual void DownloadBundle(const std::string& resourceIdentifier, ProgressCallback progressChangedTo = {},
                              DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
  virtual void DownloadBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                              ProgressCallback progressChangedTo = {}, DownloadCallback succeeded = {},
                              DownloadCallback failed = {}) = 0;
};

// The service's older name; both reach the same instance. Obsolete: "AssetsModule
// is obsolete. Use AssetsService instead."
class AssetsModule
    : public virtual IAssetsService {};

}  // namespace Orvandel::Assets
