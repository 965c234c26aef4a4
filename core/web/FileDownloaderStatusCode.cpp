/*
 * Gives each download result code its fixed English text and folds a raw HTTP status into three of
 * those codes.
 */
#include "core/web/FileDownloaderStatusCode.h"

namespace Orvandel::Web {

std::string FileDownloaderStatusCode::GetMessage(int32_t code) {
  switch (code) {
    case Success: return "File has been successfully downloaded.";
    case UnknownError: return "Unknown file downloading error.";
    case Timeout: return "Request timed out.";
    case FileSaveFailed: return "Unknown error while saving file on disk.";
    case NoSpaceOnDisk: return "Not enough space on disk to save file.";
    case FileAlreadyExist:
      return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file overwrites";
    case BadWebRequest: return "Invalid web request.";
    case WebRequestCanceled: return "Web request has been cancelled.";
    case ServerError: return "Unknown server error.";
    default: return {};
  }
}

// The tests run in order, so the second one needs no lower bound. Redirects and client errors
// share the last line with anything from 600 up: 204 gives 0, 304 and 404 give 400, 503 gives 500.
int32_t FileDownloaderStatusCode::AnalyzeHttpStatusCode(int64_t httpStatus) {
  if (httpStatus < 200) return BadWebRequest;
  if (httpStatus <= 299) return Success;
  if (httpStatus >= 500 && httpStatus <= 599) return ServerError;
  return BadWebRequest;
}

}  // namespace Orvandel::Web
