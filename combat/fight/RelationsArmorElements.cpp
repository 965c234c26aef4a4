/*
 * Answers where a helmet goes by choosing one of three constant tables, all fixed at compile time.
 * The outfit decides first: the default one reads kDefaultOutfit by body number, and outfits 1 to
 * 3 search kOtherOutfits by body. A default row can hand the choice on to MageHumanRelations, the
 * only table where the armour's rarity counts. Nothing is stored between calls, and a combination
 * with no entry ends at the origin.
 */
#include "combat/fight/RelationsArmorElements.h"

#include <algorithm>

#include "balance/types/ItemEnums.h"

namespace Quenthal {
namespace {

using Position = RelationsArmorElements::Position;
using S = EnumSkeleton;

// Sizes kDefaultOutfit and bounds the lookup. A body numbered above this one needs the constant
// raised with its new row, or the row's write falls outside the array and the table no longer
// compiles.
constexpr int32_t kLastTableBody = static_cast<int32_t>(S::HumanMale6);
constexpr int32_t kEpic = static_cast<int32_t>(EnumItemRarity::Epic);
constexpr int32_t kLegendary = static_cast<int32_t>(EnumItemRarity::Legendary);

// A body's head in its default outfit, by the helmet's rarity: below Epic,
// Epic, Legendary and above. Most bodies have one place for every helmet.
struct DefaultHead {
  // The static_assert below tests belowEpic only, so a row with differing places needs its other
  // two checked by eye.
  Position belowEpic, epic, legendary;
  // The place comes from MageHumanRelations instead.
  bool byArmour = false;
};

constexpr DefaultHead Same(Position p) { return {p, p, p}; }

constexpr std::array<DefaultHead, kLastTableBody + 1> kDefaultOutfit = [] {
  // Rows start zeroed, which is how the static_assert recognises a body that was never set.
  std::array<DefaultHead, kLastTableBody + 1> t{};
  auto set = [&t](S body, DefaultHead head) { t[static_cast<size_t>(body)] = head; };
  set(S::HumanMale, Same({53, 317, 0}));
  set(S::HumanFemale, Same({12, 388, 0}));
  set(S::HumanMale2, {{}, {}, {}, true});
  for (S body : {S::OrcMale, S::OrcMale3}) set(body, Same({10, 306, -5}));
  for (S body : {S::OrcFemale, S::OrcFemale2}) set(body, Same({10, 333, 0.4f}));
  for (S body : {S::OrcMale2, S::OrcMale4}) set(body, Same({45, 335, -2}));
  for (S body : {S::DrowMale, S::DrowMale3}) set(body, Same({-10, 370, -4}));
  for (S body : {S::DrowFemale, S::DrowFemale2}) set(body, Same({-12, 382, -3}));
  for (S body : {S::DrowMale2, S::DrowMale4}) set(body, Same({-14, 380, -6}));
  for (S body : {S::UndeadMale, S::UndeadMale3}) set(body, Same({48, 329, 0}));
  for (S body : {S::UndeadMale2, S::UndeadMale4}) set(body, Same({48, 309, 0}));
  for (S body : {S::UndeadFemale, S::UndeadFemale2}) set(body, Same({23, 291, -5}));
  set(S::OrcBoss, Same({40, 260, -5}));
  for (S body : {S::BeastMale, S::BeastMale3}) set(body, Same({144, 123, -5.5f}));
  for (S body : {S::BeastMale2, S::BeastMale4}) set(body, Same({95, 105, -5}));
  // Only the depth changes here: a Legendary helmet sits at z 0, the lower rarities at -6.
  for (S body : {S::BeastFemale, S::BeastFemale2}) set(body, {{-14, 251, -6}, {-14, 251, -6}, {-14, 251, 0}});
  set(S::BeastBoss, Same({100, 198, -5}));
  set(S::UndeadBoss, Same({32, 420, 0}));
  set(S::HumanBoss, Same({22, 308, -5.01f}));
  for (S body : {S::DemonMale, S::DemonMale3}) set(body, Same({241, 89, -5.51f}));
  for (S body : {S::DemonMale2, S::DemonMale4}) set(body, Same({4, 375, -7}));
  for (S body : {S::DemonFemale, S::DemonFemale2}) set(body, Same({-17, 211, 0}));
  set(S::DemonBoss, Same({79, 368, -7}));
  set(S::DrowBoss, Same({69, 297.4f, -1}));
  for (S body : {S::ChaosMale, S::ChaosMale3}) set(body, Same({205, 314, -5}));
  for (S body : {S::ChaosMale2, S::ChaosMale4}) set(body, Same({23, 370, -7}));
  for (S body : {S::ChaosFemale, S::ChaosFemale2}) set(body, Same({8, 266, -3}));
  set(S::ChaosBoss, Same({254, 526, -2.01f}));
  set(S::HumanMale3, {{53, 317, 0}, {53, 344, 0}, {53, 355, 0}});
  set(S::HumanFemale2, Same({12, 360, -3}));
  set(S::HumanMale4, Same({0, 390, 0}));
  set(S::HumanMale5, Same({61, 293, 0}));
  set(S::HumanMale6, Same({42, 375, 0}));
  return t;
}();

// Every body up to HumanMale6 has its row: none of the table's places is the
// origin.
static_assert(std::all_of(kDefaultOutfit.begin(), kDefaultOutfit.end(),
                          [](const DefaultHead& h) { return h.byArmour || !(h.belowEpic == Position::zero()); }));

// Outfits 1 to 3 exist for the human bodies only.
struct OutfitHeads {
  S body;
  // Index 0 holds outfit 1, because outfit 0 lives in kDefaultOutfit.
  std::array<Position, 3> byOutfit;
};

// Searched by body, so the order of rows is free.
constexpr std::array<OutfitHeads, 8> kOtherOutfits{{
    {S::HumanMale, {{{55, 413, -5}, {27, 395, -5}, {25, 400, -5}}}},
    {S::HumanFemale, {{{8, 395, -3}, {-4, 314, -3}, {19, 352, -3}}}},
    {S::HumanMale2, {{{0, 503, -5}, {-43, 439, -5}, {0, 476, -2}}}},
    {S::HumanMale3, {{{0, 359, -3}, {11, 435, -3}, {94, 305, -3}}}},
    {S::HumanFemale2, {{{48, 354, -5}, {0, 283, -3}, {29, 300, 0}}}},
    {S::HumanMale4, {{{25, 378, -5}, {-10, 390, 0}, {48, 416, 0}}}},
    {S::HumanMale5, {{{42, 330, -3}, {45, 366, -3}, {10, 407, -3}}}},
    {S::HumanMale6, {{{-11, 471, -3}, {-1, 460, -3}, {58, 412, -3}}}},
}};

// Rarity 3 gives 2, while 0 and 1 both give 0 and 7 gives 3. The clamp keeps odd rarities inside
// the four-by-four table.
constexpr size_t BandIndex(int32_t rarity) { return static_cast<size_t>(std::clamp(rarity - 1, 0, 3)); }

}  // namespace

Position RelationsArmorElements::GetHelmetPositon(EnumSkeleton skeleton, int32_t outfit, int32_t helmetId,
                                                  int32_t armorId) {
  const int32_t body = static_cast<int32_t>(skeleton);
  // Must come before the table read: a negative body cast to size_t would become a huge index.
  if (body < 0 || body > kLastTableBody) return Position::zero();
  if (outfit == 0) {
    const DefaultHead& head = kDefaultOutfit[static_cast<size_t>(body)];
    // Armour picks the row and helmet the column: armour 3 with helmet 4 reads [2][3], which is
    // (-21, 410, -2.1). This row's own three places stay zero and are not read.
    if (head.byArmour) return MageHumanRelations[BandIndex(armorId)][BandIndex(helmetId)];
    // Legendary is tested as a lower bound, Epic as an exact match, and what remains falls to
    // belowEpic. For HumanMale3 the three give y 355, 344 and 317.
    if (helmetId >= kLegendary) return head.legendary;
    return helmetId == kEpic ? head.epic : head.belowEpic;
  }
  if (outfit < 1 || outfit > 3) return Position::zero();
  // HumanFemale in outfit 2 reads byOutfit[1], (-4, 314, -3). Both rarities are ignored here.
  for (const OutfitHeads& row : kOtherOutfits)
    if (row.body == skeleton) return row.byOutfit[static_cast<size_t>(outfit - 1)];
  // Reached by bodies without other outfits, such as OrcMale in outfit 1.
  return Position::zero();
}

}  // namespace Quenthal
