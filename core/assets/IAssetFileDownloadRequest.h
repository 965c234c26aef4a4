#pragma once
// One file download on behalf of the asset cache.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/StdFunction.h"

namespace Orvandel::Assets {

class IAssetFileDownloadRequest {
 public:
  using Callback = std::function<void(const std::shared_ptr<IAssetFileDownloadRequest>&)>;
  using ProgressCallback = std::function<void(float)>;

  virtual ~IAssetFileDownloadRequest() = default;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  virtual int32_t StatusCode() const = 0;
  virtual void SetStatusCode(int32_t statusCode) = 0;
  virtual const std::string& Error() const = 0;
  virtual std::string DestinationPath() const = 0;
  virtual const std::string& FileUrl() const = 0;
  virtual void StartDownload(ProgressCallback progressChangedTo, Callback succeeded, Callback failed) = 0;
  virtual void StartDownload() = 0;
  virtual void CancelDownload() = 0;
};

}  // namespace Orvandel::Assets
