/*
 * Ends asset requests by completion or cancellation and reports the end through events. FinishBase
 * and CancelBase change the shared state and return whether they did; the bundle and texture
 * requests raise their finished event only on true.
 */
#include "core/assets/AssetRequest.h"

#include "core/assets/AssetsRequestStatusCode.h"
#include "core/logging/Log.h"

namespace Orvandel::Assets {

bool AssetRequest::FinishBase(bool success) {
  // The first end wins: a late Finish after a cancel changes nothing and raises no second event.
  if (isDone_) return false;
  if (success) {
    isSuccessful_ = true;
    Log::Info("Asset request has been completed.");
  } else {
    isSuccessful_ = false;
    // An error set beforehand keeps its text and status code; only a failure without one gets the
    // unknown error.
    if (error_.empty()) {
      statusCode_ = AssetsRequestStatusCode::UnknownError;
      error_ = "Unknown texture request error.";
      Log::Error("Asset request finished with an unknown error.");
    } else {
      Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error_);
    }
  }
  // Runs before isDone_ is set, so code called from here still sees an unfinished request.
  SetProgress(1);
  isDone_ = true;
  state_ = AssetRequestState::Idle;
  return true;
}

void AssetRequest::Finish(bool success) { FinishBase(success); }

bool AssetRequest::CancelBase() {
  if (state_ != AssetRequestState::Downloading) {
    Log::Warning("Cannot cancel request which is currently not downloading file.");
    return false;
  }
  // Mark the end first: the download's own failure report may arrive at
  // once and must find the request finished.
  isSuccessful_ = false;
  statusCode_ = AssetsRequestStatusCode::ClientClosedRequest;
  error_ = "Client closed the request.";
  // Written directly, not through SetProgress, so cancelling raises no progress event.
  progress_ = 1;
  isDone_ = true;
  state_ = AssetRequestState::Idle;
  if (FileDownloadRequest) FileDownloadRequest->CancelDownload();
  return true;
}

void AssetRequest::CancelDownload() { CancelBase(); }

void BundleRequest::SetProgress(float progress) {
  AssetRequest::SetProgress(progress);
  progressUpdated_.Raise(*this);
}

void BundleRequest::Finish(bool success) {
  if (FinishBase(success)) finished_.Raise(*this);
}

void BundleRequest::CancelDownload() {
  // The status is checked again because CancelBase calls into the download after setting it; the
  // event is raised only if the code still says cancelled.
  if (CancelBase() && StatusCode() == AssetsRequestStatusCode::ClientClosedRequest) finished_.Raise(*this);
}

void TextureRequest::SetProgress(float progress) {
  AssetRequest::SetProgress(progress);
  progressUpdatedInternal_.Raise(*this);
}

void TextureRequest::Finish(bool success) {
  if (FinishBase(success)) finishedInternal_.Raise(*this);
}

void TextureRequest::CancelDownload() {
  if (CancelBase() && StatusCode() == AssetsRequestStatusCode::ClientClosedRequest) finishedInternal_.Raise(*this);
}

}  // namespace Orvandel::Assets
