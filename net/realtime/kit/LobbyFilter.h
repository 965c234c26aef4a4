#pragma once
// The relay's reading of a random join's filter over the properties a room
// publishes to its lobby. It understands what lobby queries write and
// nothing more:
//
//   filter    := condition ( AND condition )*        (empty: every room)
//   condition := KEY = value | KEY IN ( value , ... ) | KEY BETWEEN int AND int
//   value     := int | 'text'                        ('' is a quote inside)
//
// Keywords in any letter case. A text stays a value, whatever it holds;
// any other filter is not understood (Parse gives none) and matches no
// room. A condition holds only for a published key whose value is of the
// compared kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit {

class LobbyFilter {
 public:
  using Literal = std::variant<int32_t, std::string>;
  struct Condition {
    enum class Op : uint8_t { Equal, In, Between };
    std::string key;
    Op op = Op::Equal;
    std::vector<Literal> values;  // one for Equal, the list for In, min and max for Between
  };

  static std::optional<LobbyFilter> Parse(std::string_view text);
  bool Matches(const Properties& properties, const std::vector<std::string>& published) const;
  const std::vector<Condition>& Conditions() const { return conditions_; }

 private:
  std::vector<Condition> conditions_;
};

}  // namespace Orvandel::Networking::Kit
