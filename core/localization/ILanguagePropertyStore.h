#pragma once
// Where the player's language choice is kept between runs: the data service
// implements this to hand out the text property of its default local
// container under a key (created with the default when absent). The
// localization service keeps the choice in memory when no data service
// implements it.

#include <memory>
#include <string>

#include "core/utility/SmartProperty.h"

namespace Orvandel::Localization {

class ILanguagePropertyStore {
 public:
  virtual ~ILanguagePropertyStore() = default;
  virtual std::shared_ptr<SmartProperty<std::string>> GetLanguageProperty(const std::string& key,
                                                                          const std::string& defaultValue) = 0;
};

}  // namespace Orvandel::Localization
