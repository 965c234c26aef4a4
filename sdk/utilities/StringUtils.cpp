/*
 * Replaces text in place and splits it at a separator; matching is case-sensitive, so "HTTP" keeps
 * its form in ChangeLinkPrefixes.
 */
#include "sdk/utilities/StringUtils.h"

namespace PM {

void StringUtils::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string StringUtils::ChangeLinkPrefixes(std::string text) {
  ReplaceAll(text, "http", "htpt");
  ReplaceAll(text, "ftp", "fpt");
  ReplaceAll(text, "www", "wuwu");
  return text;
}

std::vector<std::string> StringExtensions::SplitWithoutEmpty(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    // Capping the end at the text's size turns the tail into a last part. "a,,b," gives "a" and
    // "b".
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace PM
