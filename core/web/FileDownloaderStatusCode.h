#pragma once
// Result codes of a file download, with their messages.

#include <cstdint>
#include <string>

namespace Orvandel::Web {

class FileDownloaderStatusCode {
 public:
  static constexpr int32_t Success = 0;
  static constexpr int32_t UnknownError = 1;
  static constexpr int32_t Timeout = 2;
  static constexpr int32_t FileSaveFailed = 100;
  static constexpr int32_t NoSpaceOnDisk = 101;
  static constexpr int32_t FileAlreadyExist = 102;
  static constexpr int32_t BadWebRequest = 400;
  static constexpr int32_t WebRequestCanceled = 401;
  static constexpr int32_t ServerError = 500;

  // Empty for a code without a message.
  static std::string GetMessage(int32_t code);
  // Below 200: 400; 2xx: 0; 5xx: 500; anything else: 400.
  static int32_t AnalyzeHttpStatusCode(int64_t httpStatus);
};

}  // namespace Orvandel::Web
