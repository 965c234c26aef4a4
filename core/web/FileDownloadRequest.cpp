#include "core/web/FileDownloadRequest.h"

#include <filesystem>
#include <system_error>

#include "core/logging/Log.h"
#include "core/threading/ThreadUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "core/web/FileDownloaderStatusCode.h"

namespace Orvandel::Web {
namespace {

std::string FileNameOf(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileDownloadRequest::FileDownloadRequest(std::string url, std::string destination,
                                         std::optional<Utility::TargetDirectory> targetDirectory, int32_t timeout)
    : fileUrl(std::move(url)) {
  destinationPath = targetDirectory ? Utility::FileUtility::GetGlobalPathToFile(destination, *targetDirectory)
                                    : std::move(destination);
  client_.timeout = timeout < 1 ? DefaultTimeout : timeout;
}

FileDownloadRequest::FileDownloadRequest(std::string url, Utility::TargetDirectory targetDirectory, int32_t timeout)
    : FileDownloadRequest(url, FileNameOf(url), targetDirectory, timeout) {}

void FileDownloadRequest::Dispatch(std::function<void()> work) {
  auto guarded = [work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("File download event handler failed: ") + e.what());
    }
  };
  if (DispatchEventsInMainThread) {
    Utility::ThreadUtility::ExecuteOnMainThread(std::move(guarded));
  } else {
    guarded();
  }
}

void FileDownloadRequest::StartDownload() {
  auto self = weak_from_this().lock();
  if (!self) {
    Exceptions::Throw(InvalidOperationException("A file download is started from a std::shared_ptr that owns it."));
    return;
  }
  std::error_code ec;
  if (destinationPath.empty()) {
    Fail("Invalid destination path for " + fileUrl + ".", FileDownloaderStatusCode::FileSaveFailed);
    return;
  }
  const std::filesystem::path target(destinationPath);
  if (!OverwriteIfExists && std::filesystem::exists(target, ec)) {
    Fail("Destination target file (" + destinationPath +
             ") exists. Set OverwriteIfExists to true, if you want to enable file overwrites.",
         FileDownloaderStatusCode::FileAlreadyExist);
    return;
  }
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  client_.DownloadFileAsync(
      fileUrl, destinationPath, [self](float percentage) { self->OnProgress(percentage); },
      [self](const Engine::HttpResponse& reply) { self->OnCompleted(reply); });
}

void FileDownloadRequest::CancelDownload() { client_.CancelAsync(); }

void FileDownloadRequest::OnProgress(float percentage) {
  const float progress = percentage / 100.0f;
  auto self = shared_from_this();
  Dispatch([self, progress] {
    self->DownloadProgress = progress;
    self->progressChanged_.Raise();
    self->progressChangedTo_.Raise(progress);
  });
}

void FileDownloadRequest::OnCompleted(const Engine::HttpResponse& reply) {
  using Kind = Engine::HttpErrorKind;
  if (reply.errorKind == Kind::None && (reply.statusCode < 200 || reply.statusCode > 299)) {
    // A final reply that is no success (a redirect left unfollowed) is not
    // the file that was asked for.
    std::error_code ec;
    std::filesystem::remove(destinationPath, ec);
    Fail("The server answered with status " + std::to_string(reply.statusCode) + ".",
         FileDownloaderStatusCode::AnalyzeHttpStatusCode(reply.statusCode));
    return;
  }
  switch (reply.errorKind) {
    case Kind::None: {
      auto self = shared_from_this();
      Dispatch([self, headers = reply.headers] {
        self->ResponseHeaders = headers;
        self->Completed = true;
        self->StatusCode = FileDownloaderStatusCode::Success;
        self->succeded_.Raise();
        self->executed_.Raise();
      });
      return;
    }
    case Kind::Stalled:
    case Kind::Timeout:
      Fail("Request timed out.", FileDownloaderStatusCode::Timeout);
      return;
    case Kind::Cancelled:
      Fail("Request has been cancelled.", FileDownloaderStatusCode::WebRequestCanceled);
      return;
    case Kind::File:
      Fail(reply.error, FileDownloaderStatusCode::FileSaveFailed);
      return;
    default:
      Fail(reply.error, FileDownloaderStatusCode::AnalyzeHttpStatusCode(client_.StatusCode()));
      return;
  }
}

void FileDownloadRequest::Fail(std::string text, int32_t code) {
  auto self = weak_from_this().lock();
  auto apply = [this, text = std::move(text), code] {
    Error = text;
    StatusCode = code == 0 ? FileDownloaderStatusCode::UnknownError : code;
    Completed = true;
    failed_.Raise();
    executed_.Raise();
  };
  if (self) {
    Dispatch([self, apply] { apply(); });
  } else {
    Dispatch(apply);
  }
}

}  // namespace Orvandel::Web
