#pragma once
// The "UIShadows" section: fonts that outlined labels should not be drawn
// with. Nothing consults it yet; it is read like any other section.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigNode.h"

namespace Orvandel::UI::Config {

class UIShadowsConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "UIShadows";
  static constexpr const char* DefaultNodeFileName = "UIShadows Config Node";

  std::string Key() const override { return ConfigKey; }
  bool IsFontSupported(std::string_view fontName) const {
    return std::find(excludedFontsNames.begin(), excludedFontsNames.end(), fontName) == excludedFontsNames.end();
  }

  std::vector<std::string> excludedFontsNames;
};

}  // namespace Orvandel::UI::Config
