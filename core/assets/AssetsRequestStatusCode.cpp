/*
 * Gives result codes their texts and folds the file downloader's codes into the codes used for
 * assets. A code without a text yields nothing, while a downloader code not listed here becomes
 * UnknownError.
 */
#include "core/assets/AssetsRequestStatusCode.h"

namespace Orvandel::Assets {

std::optional<std::string> AssetsRequestStatusCode::GetMessage(int32_t statusCode) {
  switch (statusCode) {
    case Success: return "Loading the resource has loaded successfully.";
    case UnknownError: return "Unknown assets request error.";
    case ResourceSaveFailed: return "Unknown error while saving the resource on disk.";
    case NoSpaceOnDisk: return "Not enough space on disk to save the resource.";
    case ResourceLoadFailed: return "Unknown error while loading the resource to memory.";
    case BadWebRequest: return "Invalid web request. Check settings of the resource variant in the config.";
    case WebRequestCanceled: return "Web request has been cancelled.";
    case AlreadyDownloading: return "Already downloading the assets resource by another request.";
    case ClientClosedRequest: return "Client closed the request.";
    case ServerError: return "Unknown server error.";
    default: return std::nullopt;
  }
}

int32_t AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int32_t code) {
  switch (code) {
    case 0: return Success;
    case 1:
    case 2: return UnknownError;
    // Two downloader codes share one result: 102 comes out as 100, so callers cannot tell them
    // apart, while 101 keeps its own result. Codes 200, 402 and 499 do not come out of this
    // mapping.
    case 100:
    case 102: return ResourceSaveFailed;
    case 101: return NoSpaceOnDisk;
    case 400: return BadWebRequest;
    case 401: return WebRequestCanceled;
    case 500: return ServerError;
    default: return UnknownError;
  }
}

}  // namespace Orvandel::Assets
