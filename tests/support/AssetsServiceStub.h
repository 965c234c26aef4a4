/*
 * Answers the whole assets interface with fixed results and two helpers: the download calls go to
 * Fail and the load calls to Ended. Both finish their work before the call returns, so the code
 * under test must cope with a failure callback that runs while it is still inside its own download
 * call. The list of default variants is the only state, and no other answer depends on it.
 */
#pragma once
// An assets service that knows no resource: nothing is up to date or
// downloading, downloads fail at once without a request, loads end at once
// without success. For tests of other services that only need an assets
// service to exist.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAssetsService.h"

namespace Orvandel::Assets::Testing {

class AssetsServiceStub : public virtual IAssetsService {
 public:
  // Variants keep the order they were added in, and a repeated one is stored again.
  void AddDefaultVariant(const std::string& variantIdentifier) override { defaultVariants_.push_back(variantIdentifier); }
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants_; }

  bool IsDownloadingResource(const std::string&) override { return false; }
  bool IsDownloadingResource(const std::string&, const std::string&) override { return false; }
  // Null agrees with IsDownloadingResource, which reports no download under way.
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string&) override { return nullptr; }
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string&, const std::string&) override {
    return nullptr;
  }
  void CancelDownload(const std::string&) override {}
  void CancelDownload(const std::string&, const std::string&) override {}
  bool IsResourceUpToDate(const std::string&) override { return false; }
  bool IsResourceUpToDate(const std::string&, const std::string&) override { return false; }
  void DeleteCachedResource(const std::string&) override {}
  void DeleteCachedResource(const std::string&, const std::string&) override {}
  // The success callback is left unnamed because it is never called; only progress and failed are
  // used.
  void DownloadResource(const std::string&, ProgressCallback progress, DownloadCallback,
                        DownloadCallback failed) override {
    Fail(progress, failed);
  }
  void DownloadResource(const std::string&, const std::string&, ProgressCallback progress, DownloadCallback,
                        DownloadCallback failed) override {
    Fail(progress, failed);
  }
  void DownloadTemporaryResource(const std::string&, uint32_t, ProgressCallback progress, DownloadCallback,
                                 DownloadCallback failed) override {
    Fail(progress, failed);
  }
  bool IsTemporaryResourceUpToDate(const std::string&, uint32_t) override { return false; }
  void DeleteTemporaryResource(const std::string&) override {}
  // An empty path means nothing is cached here, while the temporary variant below can say so with
  // nullopt.
  std::string GetCachedResourcePath(const std::string&) override { return {}; }
  std::string GetCachedResourcePath(const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string&) override { return std::nullopt; }

  // The request comes back already finished and never null, so a caller can keep it or query it
  // like a real one. Handlers added to it afterwards come after Finish has run.
  std::shared_ptr<TextureRequest> LoadTexture(const std::string&, TextureCallback ended,
                                              TextureCallback progressUpdated) override {
    return Ended<TextureRequest>(ended, progressUpdated);
  }
  std::shared_ptr<TextureRequest> LoadTexture(const std::string&, const std::string&, TextureCallback ended,
                                              TextureCallback progressUpdated) override {
    return Ended<TextureRequest>(ended, progressUpdated);
  }
  std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string&, uint32_t, TextureCallback ended,
                                                       TextureCallback progressUpdated) override {
    return Ended<TextureRequest>(ended, progressUpdated);
  }
  bool IsBundleUpToDate(const std::string&) override { return false; }
  bool IsBundleUpToDate(const std::string&, const std::string&) override { return false; }
  // Bundles end the same way as textures; only the request and callback types given to Ended
  // differ.
  std::shared_ptr<BundleRequest> LoadBundle(const std::string&, BundleCallback ended,
                                            BundleCallback progressUpdated) override {
    return Ended<BundleRequest>(ended, progressUpdated);
  }
  std::shared_ptr<BundleRequest> LoadBundle(const std::string&, const std::string&, BundleCallback ended,
                                            BundleCallback progressUpdated) override {
    return Ended<BundleRequest>(ended, progressUpdated);
  }
  std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string&, uint32_t, BundleCallback ended,
                                                     BundleCallback progressUpdated) override {
    return Ended<BundleRequest>(ended, progressUpdated);
  }
  void DeleteCachedBundle(const std::string&) override {}
  void DeleteCachedBundle(const std::string&, const std::string&) override {}
  void DownloadBundle(const std::string&, ProgressCallback progress, DownloadCallback,
                      DownloadCallback failed) override {
    Fail(progress, failed);
  }
  void DownloadBundle(const std::string&, const std::string&, ProgressCallback progress, DownloadCallback,
                      DownloadCallback failed) override {
    Fail(progress, failed);
  }

 private:
  // Reports progress once, with 1, and then the failure, so a caller sees both in that order.
  // Either callback may be empty and is then skipped. The failure gets a null request because none
  // was ever made, so a callback must not dereference its argument unchecked.
  static void Fail(const ProgressCallback& progress, const DownloadCallback& failed) {
    if (progress) progress(1);
    if (failed) failed(nullptr);
  }
  // R is the request type to create and C the callback type its two events take; C is deduced from
  // the arguments, so callers name only R.
  template <class R, class C>
  static std::shared_ptr<R> Ended(const C& ended, const C& progressUpdated) {
    auto request = std::make_shared<R>();
    // The handlers go on before Finish, so they are in place when the request ends.
    if (ended) request->Finished() += ended;
    if (progressUpdated) request->ProgressUpdated() += progressUpdated;
    // Set ahead of Finish so that a handler run by it can already read the error text.
    request->SetError("No assets are served here.");
    request->Finish(false);
    return request;
  }

  std::vector<std::string> defaultVariants_;
};

}  // namespace Orvandel::Assets::Testing
