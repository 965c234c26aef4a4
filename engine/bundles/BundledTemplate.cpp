/*
 * Reads an asset's text, trims blanks from both ends and returns the rest only if it starts with
 * the caller's folder and is registered.
 */
#include "engine/bundles/BundledTemplate.h"

#include "engine/bundles/ContentBundle.h"
#include "engine/resources/Resources.h"

namespace Engine {

std::optional<std::string> BundledTemplatePath(const ContentBundle& bundle, const std::string& asset,
                                               std::string_view folder) {
  const std::optional<std::string> text = bundle.LoadAsset(asset);
  if (!text) return std::nullopt;
  constexpr const char* kBlank = " \t\r\n";
  const size_t first = text->find_first_not_of(kBlank);
  if (first == std::string::npos) return std::nullopt;
  // For "a/b\n", first is 0 and the last kept index is 2, giving three characters.
  std::string path = text->substr(first, text->find_last_not_of(kBlank) - first + 1);
  if (!path.starts_with(folder) || !Templates::Contains(path)) return std::nullopt;
  return path;
}

}  // namespace Engine
