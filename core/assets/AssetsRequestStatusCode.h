#pragma once
// Result codes of asset downloads and loads, with their messages.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvandel::Assets {

class AssetsRequestStatusCode {
 public:
  static constexpr int32_t Success = 0;
  static constexpr int32_t UnknownError = 1;
  static constexpr int32_t ResourceSaveFailed = 100;
  static constexpr int32_t NoSpaceOnDisk = 101;
  static constexpr int32_t ResourceLoadFailed = 200;
  static constexpr int32_t BadWebRequest = 400;
  static constexpr int32_t WebRequestCanceled = 401;
  static constexpr int32_t AlreadyDownloading = 402;
  static constexpr int32_t ClientClosedRequest = 499;
  static constexpr int32_t ServerError = 500;

  // Nothing for a code without a message.
  static std::optional<std::string> GetMessage(int32_t statusCode);
  // Maps a file downloader's code onto ours; unknown codes are 1.
  static int32_t AnalyzeFileDownloaderStatusCode(int32_t fileDownloaderStatusCode);
};

}  // namespace Orvandel::Assets
