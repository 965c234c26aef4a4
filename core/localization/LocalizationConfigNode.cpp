/*
 * Builds the starting values that need constructed objects; the plain defaults sit beside the
 * members in the header.
 */
#include "core/localization/LocalizationConfigNode.h"

namespace Orvandel::Localization::Configuration {

LocalizationConfigNode::LocalizationConfigNode()
    : languagesSheetUrl("https://docs.google.com/spreadsheets/d/translations"),
      languages{Language("English", "English", "en-US")},
      fontsConfiguration{FontConfiguration{"Arial", 0.94873f, {}}} {}

}  // namespace Orvandel::Localization::Configuration
