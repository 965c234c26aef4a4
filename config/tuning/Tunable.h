#pragma once
// A remote tuning value as one constant: the key as the remote document
// spells it, the built-in default and the variant rule, read through
// Tuning::Read by the reader's rules (config/PM_RemoteParameters.h): a
// missing, empty or unconvertible text gives the default, and under the
// GroupB rule a group-B player reads key + "___B" first while A/B tests are
// on.
//
// Each group of values declares its descriptors in a header of its own beside
// this one (ChestTunables.h, ItemTunables.h, ...), which includes only this
// header: adding a value recompiles the readers of its group and nothing
// else. The groups sit here, not beside the rules that read them, because a
// group is read from several layers (chest values by the balance rules, the
// game state and the screens) and this is the lowest layer they may all
// include. Descriptors are plain constants: nothing registers itself.

#include <cstdint>
#include <string>

namespace PMBindings::Tuning {

enum class VariantRule : uint8_t {
  GroupB,   // group B reads key + "___B" first (the usual rule)
  KeyOnly,  // the key alone, whatever the group
};

template <class T>
struct Tunable {
  const char* key;
  T defaultValue;
  VariantRule variant = VariantRule::GroupB;
};

// A text value; its default is a literal.
using TextTunable = Tunable<const char*>;

int32_t Read(const Tunable<int32_t>& value);
float Read(const Tunable<float>& value);
bool Read(const Tunable<bool>& value);
std::string Read(const TextTunable& value);

}  // namespace PMBindings::Tuning
