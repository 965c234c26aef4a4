#pragma once
// Text helpers of the plug-in manager.

#include <string>
#include <string_view>
#include <vector>

namespace PM {

class StringUtils {
 public:
  // "http" -> "htpt", then "ftp" -> "fpt", then "www" -> "wuwu", so that a
  // mailed or exported log holds no live links.
  static std::string ChangeLinkPrefixes(std::string text);
  // Every occurrence, left to right; a replacement is not searched again.
  static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
};

class StringExtensions {
 public:
  // The parts between separators, empty ones dropped.
  static std::vector<std::string> SplitWithoutEmpty(std::string_view text, char separator);
};

}  // namespace PM
