#pragma once
// Downloads one file to disk on a worker thread, with progress,
// cancellation and an idle time-out. Ends once, in Completed, with Succeded
// or Failed and then Executed. Events run on the worker thread, or on the
// main thread (through ThreadUtility) when DispatchEventsInMainThread is set.
//
// A download must be owned by a std::shared_ptr when started.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/FileUtility.h"
#include "core/web/CoreWebClient.h"
#include "engine/core/Event.h"

namespace Orvandel::Web {

class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
 public:
  static inline bool DispatchEventsToMainThreadByDefault = false;
  static constexpr int32_t DefaultTimeout = 60000;

  // With a target directory the destination is resolved inside it.
  FileDownloadRequest(std::string fileUrl, std::string destinationPath,
                      std::optional<Utility::TargetDirectory> targetDirectory = std::nullopt, int32_t timeout = 0);
  // The file keeps the name of the address, inside the target directory.
  FileDownloadRequest(std::string fileUrl, Utility::TargetDirectory targetDirectory, int32_t timeout = 0);

  std::string fileUrl;
  std::string destinationPath;
  float DownloadProgress = 0;
  bool OverwriteIfExists = false;
  bool Completed = false;
  std::string Error;
  int32_t StatusCode = 0;
  // Headers of the final reply of a finished download.
  std::vector<::Engine::HttpHeader> ResponseHeaders;
  bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

  ::Engine::Event<float>& DownloadProgressChangedTo() { return progressChangedTo_; }
  ::Engine::Event<>& DownloadProgressChanged() { return progressChanged_; }
  ::Engine::Event<>& Succeded() { return succeded_; }
  ::Engine::Event<>& Failed() { return failed_; }
  ::Engine::Event<>& Executed() { return executed_; }

  void StartDownload();
  void CancelDownload();
  int32_t Timeout() const { return client_.timeout; }

 private:
  void OnProgress(float percentage);
  void OnCompleted(const ::Engine::HttpResponse& reply);
  void Fail(std::string text, int32_t code);
  void Dispatch(std::function<void()> work);

  CoreWebClient client_;
  ::Engine::Event<float> progressChangedTo_;
  ::Engine::Event<> progressChanged_, succeded_, failed_, executed_;
};

}  // namespace Orvandel::Web
