#pragma once
// An assets service that downloads and loads nothing by itself: a test says
// which bundles are up to date and ends each download and load by hand. It
// records the frame of every download it is asked for.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CoreService.h"
#include "core/assets/AssetRequest.h"
#include "core/assets/IAssetsService.h"

namespace DownloadTests {

using namespace Orvandel::Assets;

// A finished file download as the assets service hands it to its callers.
class EndedFileRequest : public IAssetFileDownloadRequest {
 public:
  // Success, error and status are independent inputs, and nothing checks that they agree;
  // SetStatusCode later changes the status without touching success.
  EndedFileRequest(bool success, std::string error, int32_t statusCode)
      : success_(success), error_(std::move(error)), statusCode_(statusCode) {}
  bool IsDone() const override { return true; }
  bool IsSuccessful() const override { return success_; }
  int32_t StatusCode() const override { return statusCode_; }
  void SetStatusCode(int32_t statusCode) override { statusCode_ = statusCode; }
  const std::string& Error() const override { return error_; }
  std::string DestinationPath() const override { return {}; }
  const std::string& FileUrl() const override { return url_; }
  // The request is over from the moment it is constructed, so starting or cancelling it does
  // nothing and calls no callback.
  void StartDownload(ProgressCallback, Callback, Callback) override {}
  void StartDownload() override {}
  void CancelDownload() override {}

 private:
  bool success_;
  std::string error_;
  int32_t statusCode_;
  // Stays empty; it exists because FileUrl returns a reference and needs something that lives as
  // long as the request.
  std::string url_;
};

class FakeAssetsService : public Orvandel::CoreService, public virtual IAssetsService {
 public:
  // Used both for the registration and in the core document, which must agree for the core to find
  // the type.
  static constexpr const char* TypeName = "Tests.FakeAssetsService";

  // One record per request, kept after the download ended so that a test can look back over the
  // order and number of requests. DownloadResource fills it by position, so the order of these
  // fields must match its braced list.
  struct Download {
    std::string resource, variant;
    int64_t frame = 0;
    ProgressCallback progress;
    // Either may be empty; the methods that end a download check before calling.
    DownloadCallback succeeded, failed;
    bool ended = false;
  };
  // There is no flag for the end here as in Download: whether a load is over is asked of the
  // request itself.
  struct Load {
    std::string resource, variant;
    std::shared_ptr<BundleRequest> request;
  };

  // Keyed by resource name without the variant. Succeed does not add to it, so a test that wants a
  // downloaded bundle to count as up to date inserts the name itself.
  std::set<std::string> upToDate;
  std::vector<Download> downloads;
  std::vector<Load> loads;
  // A log of deletions only; a deleted name that is in upToDate stays there.
  std::vector<std::string> deleted;
  std::vector<std::string> cancelled;
  std::vector<std::string> defaultVariants;

  // The running download of a resource, or null.
  Download* Running(const std::string& resource);
  // Without a running download of that name, this and the next two calls do nothing, so a mistyped
  // name passes silently.
  void Progress(const std::string& resource, float progress);
  void Succeed(const std::string& resource);
  void Fail(const std::string& resource, const std::string& error, int32_t statusCode);
  // Passes the bundle to the oldest unfinished load of that name; if there is none, the bundle is
  // simply released with the argument.
  void FinishLoad(const std::string& resource, std::shared_ptr<::Engine::ContentBundle> bundle);
  void FailLoad(const std::string& resource);

  // Duplicates are kept, in the order they were added.
  void AddDefaultVariant(const std::string& variant) override { defaultVariants.push_back(variant); }
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants; }
  bool IsDownloadingResource(const std::string& r) override { return Running(r) != nullptr; }
  // The variant is ignored here as in Running: a download of one variant makes every variant of
  // the resource count as downloading.
  bool IsDownloadingResource(const std::string& r, const std::string&) override { return Running(r) != nullptr; }
  // Null even while a download is running, so a caller cannot attach itself to a download through
  // this service.
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string&) override { return nullptr; }
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const std::string&, const std::string&) override {
    return nullptr;
  }
  void CancelDownload(const std::string& r) override { CancelDownload(r, {}); }
  // Like a real cancel, the failure is reported twice: once for the
  // request, once more when the file download notices.
  void CancelDownload(const std::string& r, const std::string& variant) override;
  bool IsResourceUpToDate(const std::string& r) override { return upToDate.count(r) != 0; }
  bool IsResourceUpToDate(const std::string& r, const std::string&) override { return upToDate.count(r) != 0; }
  void DeleteCachedResource(const std::string& r) override { deleted.push_back(r); }
  void DeleteCachedResource(const std::string& r, const std::string&) override { deleted.push_back(r); }
  // Recorded with an empty variant, which tells this form from the one below when a test reads the
  // record.
  void DownloadResource(const std::string& r, ProgressCallback p, DownloadCallback s, DownloadCallback f) override {
    DownloadResource(r, {}, std::move(p), std::move(s), std::move(f));
  }
  void DownloadResource(const std::string& r, const std::string& v, ProgressCallback p, DownloadCallback s,
                        DownloadCallback f) override;
  // Neither recorded nor answered: no callback is called, so code waiting for one would wait
  // forever.
  void DownloadTemporaryResource(const std::string&, uint32_t, ProgressCallback, DownloadCallback,
                                 DownloadCallback) override {}
  bool IsTemporaryResourceUpToDate(const std::string&, uint32_t) override { return false; }
  void DeleteTemporaryResource(const std::string&) override {}
  std::string GetCachedResourcePath(const std::string&) override { return {}; }
  std::string GetCachedResourcePath(const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string&) override { return std::nullopt; }
  std::shared_ptr<TextureRequest> LoadTexture(const std::string&, TextureCallback, TextureCallback) override {
    return nullptr;
  }
  std::shared_ptr<TextureRequest> LoadTexture(const std::string&, const std::string&, TextureCallback,
                                              TextureCallback) override {
    return nullptr;
  }
  std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string&, uint32_t, TextureCallback,
                                                       TextureCallback) override {
    return nullptr;
  }
  // Bundles have no state of their own; a name in upToDate answers for both kinds.
  bool IsBundleUpToDate(const std::string& r) override { return IsResourceUpToDate(r); }
  bool IsBundleUpToDate(const std::string& r, const std::string& v) override { return IsResourceUpToDate(r, v); }
  std::shared_ptr<BundleRequest> LoadBundle(const std::string& r, BundleCallback e, BundleCallback p) override {
    return LoadBundle(r, {}, std::move(e), std::move(p));
  }
  std::shared_ptr<BundleRequest> LoadBundle(const std::string& r, const std::string& v, BundleCallback ended,
                                            BundleCallback progressUpdated) override;
  std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string&, uint32_t, BundleCallback,
                                                     BundleCallback) override {
    return nullptr;
  }
  void DeleteCachedBundle(const std::string& r) override { DeleteCachedResource(r); }
  void DeleteCachedBundle(const std::string& r, const std::string& v) override { DeleteCachedResource(r, v); }
  // Ends up in downloads like a plain resource, so Running, Progress, Succeed and Fail work on
  // bundles as well.
  void DownloadBundle(const std::string& r, ProgressCallback p, DownloadCallback s, DownloadCallback f) override {
    DownloadResource(r, std::move(p), std::move(s), std::move(f));
  }
  void DownloadBundle(const std::string& r, const std::string& v, ProgressCallback p, DownloadCallback s,
                      DownloadCallback f) override {
    DownloadResource(r, v, std::move(p), std::move(s), std::move(f));
  }

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

// Call before a core is started with a document that names the type, and undo it only after that
// core has been reset.
void RegisterFakeAssetsService();
void UnregisterFakeAssetsService();

}  // namespace DownloadTests
