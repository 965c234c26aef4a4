#pragma once
// The game server's clan record. Opaque for now: the openers and screens
// only carry it from the caller to the clan card, by shared reference, and an
// empty reference stands for no clan. Its fields arrive with the clan models.

namespace OPLUX {

class Clan {
 public:
  virtual ~Clan() = default;
};

}  // namespace OPLUX
