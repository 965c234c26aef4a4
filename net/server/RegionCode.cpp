/*
 * Maps a country code to its server region by one look-up in a constant table. GetRegion takes the
 * table from countryToRegion, searches it for the exact text and falls back to NoRegion when
 * nothing matches. Nothing changes the table after it is built, so the same code gives the same
 * region throughout a run.
 */
#include "net/server/RegionCode.h"

namespace OPLUX {

const std::map<std::string, std::string, std::less<>>& RegionCode::countryToRegion() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference. Keys must stay unique: a map built from a list keeps one entry per key and does not
  // report a repeat, so a code moved to another region has to leave its old group. The group
  // counts add up to the header's total, 105 + 2 + 50 + 50 + 28 + 2 = 237, and change with it.
  static const std::map<std::string, std::string, std::less<>> table = {
    // "asia": 105 codes
    {"AO", "asia"}, {"BF", "asia"}, {"BI", "asia"}, {"BJ", "asia"}, {"BW", "asia"}, {"CD", "asia"},
    {"CF", "asia"}, {"CG", "asia"}, {"CI", "asia"}, {"CM", "asia"}, {"CV", "asia"}, {"DJ", "asia"},
    {"DZ", "asia"}, {"EG", "asia"}, {"ER", "asia"}, {"ET", "asia"}, {"GA", "asia"}, {"GH", "asia"},
    {"GM", "asia"}, {"GN", "asia"}, {"GQ", "asia"}, {"GW", "asia"}, {"KE", "asia"}, {"KM", "asia"},
    {"LR", "asia"}, {"LS", "asia"}, {"LY", "asia"}, {"MA", "asia"}, {"MG", "asia"}, {"ML", "asia"},
    {"MR", "asia"}, {"MU", "asia"}, {"MW", "asia"}, {"MZ", "asia"}, {"NA", "asia"}, {"NE", "asia"},
    {"NG", "asia"}, {"RE", "asia"}, {"RW", "asia"}, {"SC", "asia"}, {"SD", "asia"}, {"SL", "asia"},
    {"SN", "asia"}, {"SO", "asia"}, {"ST", "asia"}, {"SZ", "asia"}, {"TD", "asia"}, {"TG", "asia"},
    {"TN", "asia"}, {"TZ", "asia"}, {"UG", "asia"}, {"YT", "asia"}, {"ZA", "asia"}, {"ZM", "asia"},
    {"ZW", "asia"}, {"AE", "asia"}, {"AF", "asia"}, {"AM", "asia"}, {"AZ", "asia"}, {"BD", "asia"},
    {"BH", "asia"}, {"BN", "asia"}, {"BT", "asia"}, {"CN", "asia"}, {"CY", "asia"}, {"GE", "asia"},
    {"HK", "asia"}, {"ID", "asia"}, {"IL", "asia"}, {"IN", "asia"}, {"IO", "asia"}, {"IQ", "asia"},
    {"IR", "asia"}, {"JO", "asia"}, {"KG", "asia"}, {"KH", "asia"}, {"KW", "asia"}, {"KZ", "asia"},
    {"LA", "asia"}, {"LB", "asia"}, {"LK", "asia"}, {"MM", "asia"}, {"MN", "asia"}, {"MO", "asia"},
    {"MV", "asia"}, {"MY", "asia"}, {"NP", "asia"}, {"OM", "asia"}, {"PH", "asia"}, {"PK", "asia"},
    {"PS", "asia"}, {"QA", "asia"}, {"RU", "asia"}, {"SA", "asia"}, {"SG", "asia"}, {"SY", "asia"},
    {"TH", "asia"}, {"TJ", "asia"}, {"TL", "asia"}, {"TM", "asia"}, {"TR", "asia"}, {"TW", "asia"},
    {"UZ", "asia"}, {"VN", "asia"}, {"YE", "asia"},
    // "jp": 2 codes
    {"JP", "jp"}, {"KR", "jp"},
    // "eu": 50 codes
    {"AD", "eu"}, {"AL", "eu"}, {"AT", "eu"}, {"AX", "eu"}, {"BA", "eu"}, {"BE", "eu"}, {"BG", "eu"},
    {"BY", "eu"}, {"CH", "eu"}, {"CS", "eu"}, {"CZ", "eu"}, {"DE", "eu"}, {"DK", "eu"}, {"EE", "eu"},
    {"ES", "eu"}, {"FI", "eu"}, {"FO", "eu"}, {"FR", "eu"}, {"GB", "eu"}, {"GG", "eu"}, {"GI", "eu"},
    {"GR", "eu"}, {"HR", "eu"}, {"HU", "eu"}, {"IE", "eu"}, {"IM", "eu"}, {"IS", "eu"}, {"IT", "eu"},
    {"JE", "eu"}, {"LI", "eu"}, {"LT", "eu"}, {"LU", "eu"}, {"LV", "eu"}, {"MC", "eu"}, {"MD", "eu"},
    {"ME", "eu"}, {"MK", "eu"}, {"MT", "eu"}, {"NL", "eu"}, {"NO", "eu"}, {"PL", "eu"}, {"PT", "eu"},
    {"RO", "eu"}, {"RS", "eu"}, {"SE", "eu"}, {"SI", "eu"}, {"SK", "eu"}, {"SM", "eu"}, {"UA", "eu"},
    {"VA", "eu"},
    // "us": 50 codes
    {"AG", "us"}, {"AI", "us"}, {"AN", "us"}, {"AW", "us"}, {"BB", "us"}, {"BM", "us"}, {"BS", "us"},
    {"BZ", "us"}, {"CA", "us"}, {"CR", "us"}, {"CU", "us"}, {"DM", "us"}, {"DO", "us"}, {"GD", "us"},
    {"GL", "us"}, {"GP", "us"}, {"GT", "us"}, {"HN", "us"}, {"HT", "us"}, {"JM", "us"}, {"KN", "us"},
    {"KY", "us"}, {"LC", "us"}, {"MQ", "us"}, {"MS", "us"}, {"MX", "us"}, {"NI", "us"}, {"PA", "us"},
    {"PR", "us"}, {"SV", "us"}, {"TC", "us"}, {"TT", "us"}, {"US", "us"}, {"VC", "us"}, {"VG", "us"},
    {"VI", "us"}, {"AR", "us"}, {"BO", "us"}, {"BR", "us"}, {"CL", "us"}, {"CO", "us"}, {"EC", "us"},
    {"FK", "us"}, {"GF", "us"}, {"GY", "us"}, {"PE", "us"}, {"PY", "us"}, {"SR", "us"}, {"UY", "us"},
    {"VE", "us"},
    // "au": 28 codes
    {"AS", "au"}, {"AU", "au"}, {"CK", "au"}, {"FJ", "au"}, {"FM", "au"}, {"GU", "au"}, {"KI", "au"},
    {"MH", "au"}, {"MP", "au"}, {"NC", "au"}, {"NF", "au"}, {"NR", "au"}, {"NU", "au"}, {"NZ", "au"},
    {"PF", "au"}, {"PG", "au"}, {"PW", "au"}, {"SB", "au"}, {"TK", "au"}, {"TO", "au"}, {"TV", "au"},
    {"VU", "au"}, {"WF", "au"}, {"WS", "au"}, {"AQ", "au"}, {"BV", "au"}, {"GS", "au"}, {"TF", "au"},
    // "none": 2 codes
    {"--", "none"}, {"ZZ", "none"},
  };
  return table;
}

std::string RegionCode::GetRegion(std::string_view country) {
  const auto& table = countryToRegion();
  // The map's std::less<> lets find compare a string_view with the keys directly; with the default
  // comparator this call would not compile. An empty view matches no key.
  const auto found = table.find(country);
  // The end test comes first because end() must not be dereferenced. "KR" gives "jp", while "kr"
  // is not found and gives "none". "ZZ" is found and gives "none" as well, so the result does not
  // tell a placeholder from an unlisted code, and two players without a known country get equal
  // texts.
  return found == table.end() ? NoRegion : found->second;
}

}  // namespace OPLUX
