#pragma once
// The request objects through which the assets service reports a download
// or a load to its caller. Requests are shared: the service, the caller and
// a variant's running-download slot may all hold one. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/assets/IAssetFileDownloadRequest.h"
#include "core/assets/Texture2D.h"
#include "engine/core/Event.h"

namespace Engine {
class ContentBundle;
}

namespace Orvandel::Assets {

enum class AssetRequestState { Idle = 0, Downloading = 1, Loading = 2 };

class IAssetRequest {
 public:
  virtual ~IAssetRequest() = default;
  virtual AssetRequestState State() const = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  virtual const std::string& Error() const = 0;
  virtual void SetError(std::string error) = 0;
  virtual int32_t StatusCode() const = 0;
  virtual void SetStatusCode(int32_t statusCode) = 0;
  virtual float Progress() const = 0;
  virtual void CancelDownload() = 0;
};

class AssetRequest : public IAssetRequest, public std::enable_shared_from_this<AssetRequest> {
 public:
  std::shared_ptr<IAssetFileDownloadRequest> FileDownloadRequest;

  AssetRequestState State() const override { return state_; }
  virtual void SetState(AssetRequestState state) { state_ = state; }
  bool IsDone() const override { return isDone_; }
  bool IsSuccessful() const override { return isSuccessful_; }
  const std::string& Error() const override { return error_; }
  void SetError(std::string error) override { error_ = std::move(error); }
  int32_t StatusCode() const override { return statusCode_; }
  void SetStatusCode(int32_t statusCode) override { statusCode_ = statusCode; }
  float Progress() const override { return progress_; }
  virtual void SetProgress(float progress) { progress_ = progress; }

  // Ends the request. A request ends once: a later call (the download's own
  // report after a cancel) changes nothing.
  virtual void Finish(bool success);
  void CancelDownload() override;

 protected:
  // True when this call ended the request.
  bool FinishBase(bool success);
  bool CancelBase();

 private:
  AssetRequestState state_ = AssetRequestState::Idle;
  bool isDone_ = false;
  bool isSuccessful_ = false;
  std::string error_;
  int32_t statusCode_ = 0;
  float progress_ = 0;
};

// A load of an engine content bundle.
class BundleRequest : public AssetRequest {
 public:
  const std::shared_ptr<::Engine::ContentBundle>& Bundle() const { return bundle_; }
  void SetBundle(std::shared_ptr<::Engine::ContentBundle> bundle) { bundle_ = std::move(bundle); }
  ::Engine::Event<BundleRequest&>& ProgressUpdated() { return progressUpdated_; }
  ::Engine::Event<BundleRequest&>& Finished() { return finished_; }

  void SetProgress(float progress) override;
  void Finish(bool success) override;
  void CancelDownload() override;

 private:
  std::shared_ptr<::Engine::ContentBundle> bundle_;
  ::Engine::Event<BundleRequest&> progressUpdated_, finished_;
};

// A load of a texture.
class TextureRequest : public AssetRequest {
 public:
  const std::shared_ptr<Texture2D>& LoadedTexture() const { return texture_; }
  void SetLoadedTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  ::Engine::Event<TextureRequest&>& ProgressUpdated() { return progressUpdatedInternal_; }
  ::Engine::Event<TextureRequest&>& Finished() { return finishedInternal_; }

  void SetProgress(float progress) override;
  void Finish(bool success) override;
  void CancelDownload() override;

 private:
  std::shared_ptr<Texture2D> texture_;
  ::Engine::Event<TextureRequest&> progressUpdatedInternal_, finishedInternal_;
};

}  // namespace Orvandel::Assets
