#pragma once
// Translates the store id of one of the maker's applications into the URL
// scheme under which it can be opened on the device. The table is a
// two-column CSV ("id,scheme" per line) downloaded once when the component
// is initialised; lookups answer from memory and never fail: an unknown id,
// a lookup before the download ends and a failed download give "".
//
// Table rules: lines split on "\n" with empty ones skipped; a line counts
// only when it splits on "," into exactly two non-empty parts; the first
// line of an id wins; nothing is trimmed. A failed download keeps the last
// good table. The table decides which applications the game may open, so
// only an "https://" address is fetched; any other is refused with a
// warning.
// Main thread.

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Orvandel::Web {
class WebRequest;
}

namespace PM {

class WhitelistMechanism final : public ::Engine::Behaviour {
 public:
  // The icon host and the second publisher's package prefix are this
  // build's settings; the table paths are the servers' own.
  static constexpr const char* IconHost = "https://icons.placeholder.invalid/";
  static constexpr const char* OwnPublisherPrefix = "com.tarvoskgames";
  static constexpr const char* SecondPublisherPrefix = "com.velmogames";
  static constexpr const char* PublisherTablePath = "Schemes/com.tarvoskgames.translation.csv";
  static constexpr const char* DefaultTablePath = "Schemes/default.translation.csv";
  static constexpr const char* AddressParameter = "PM_SCHEME_TRANSLATION";

  void Initialize();
  // The remote "PM_SCHEME_TRANSLATION" when set, else the publisher's or
  // the default table on the icon host.
  static std::string GetWhitelistConfigUrl();
  ::Engine::Routine GetSchemeTranslationCoroutine(std::string address);
  // Reads a finished request's body into the table, or logs its error and
  // keeps the table.
  void GetSchemeTranslation(const ::Orvandel::Web::WebRequest& request);
  std::string TranslateAppIdToScheme(const std::string& appId) const;

  const std::string& SchemeAddress() const { return schemeAddress; }
  const std::map<std::string, std::string>& SchemeTranslator() const { return schemeTranslator; }

 private:
  std::map<std::string, std::string> schemeTranslator;
  std::string schemeAddress;
};

}  // namespace PM
