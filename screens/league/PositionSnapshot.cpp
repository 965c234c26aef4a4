/*
 * Cuts the snapshot at each semicolon and pairs the pieces as id and rank.
 */
#include "screens/league/PositionSnapshot.h"

#include <charconv>
#include <vector>

namespace Quenthal::PositionSnapshot {

std::map<std::string, int32_t> Read(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  std::map<std::string, int32_t> positions;
  // "a;1;b;2;" gives five pieces, the last empty; i + 1 < 5 stops after b.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    int32_t rank = 0;
    const std::string& r = pieces[i + 1];
    const auto [end, error] = std::from_chars(r.data(), r.data() + r.size(), rank);
    // The whole piece must be the number: "12x" and out-of-range values are skipped.
    if (error != std::errc() || end != r.data() + r.size()) continue;
    positions.emplace(pieces[i], rank);
  }
  return positions;
}

}  // namespace Quenthal::PositionSnapshot
