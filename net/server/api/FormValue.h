#pragma once
// How builders write values into form fields. Each gives the field's text,
// or none to leave the key out:
//   Text            as given; none stays none
//   NonEmptyText    as Text, and "" is left out too
//   Int, Long       decimal, "-" when negative, no grouping
//   Float           general format, 7 significant digits, "." whatever the
//                   device's language (12.5, 3, 1.234568E+07, 1E-05)
//   FloatLocal      the same in the device's number marks (12,5 under a
//                   comma locale): the score-text copies
//   Optional*       as above, present only with a value
//   Flag            "1" when true, left out when false
//   Bit             "1" or "0", always present
//   List            joined with "," and no blanks; a null list is left out
//   Winner          "me", "opponent" or "draw"; any other value left out

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OPLUX {

// Who won a fight, as the server's rating counts it.
enum class EloWinner : int32_t { Player = 0, Opponent = 1, Draw = 2 };

namespace FormValue {

using Value = std::optional<std::string>;

inline Value Text(const std::optional<std::string>& value) { return value; }
Value NonEmptyText(const std::optional<std::string>& value);
Value Int(int32_t value);
Value Long(int64_t value);
Value Float(float value);
Value FloatLocal(float value);
Value OptionalInt(std::optional<int32_t> value);
Value OptionalLong(std::optional<int64_t> value);
Value OptionalFloatLocal(std::optional<float> value);
Value Flag(bool value);
Value Bit(bool value);
Value List(const std::optional<std::vector<std::string>>& values);
Value Winner(EloWinner winner);

}  // namespace FormValue
}  // namespace OPLUX
