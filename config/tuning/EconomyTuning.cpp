// The named tuning values of chests and their timers, the shop, offers and
// prices, and the wallet caps.

#include <cstdint>
#include <string>
#include <vector>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/TuningReads.h"
#include "config/tuning/WalletTunables.h"

namespace PMBindings {

using namespace Tuning;

// ---- Chests and chest timers

std::vector<int32_t> PM_RemoteParameters::CHESTS_SAGA() { return CommaIntList(Chests::CHESTS_SAGA); }
// The switch and the two numbers below it are read independently: the wins needed and the restore
// time come back even when the chest is switched off, so a caller has to test this flag itself.
bool PM_RemoteParameters::CHAMPIONS_CHEST_ENABLED() { return Read(Chests::CHAMPIONS_CHEST_ENABLED); }
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK() { return Read(Chests::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK); }
// The number is passed on in whatever unit its descriptor holds; no conversion happens here.
int32_t PM_RemoteParameters::CHAMPIONS_CHEST_RESTORE_TIME() { return Read(Chests::CHAMPIONS_CHEST_RESTORE_TIME); }

// SPONSOR_CHEST_TIME follows the tutorial's sponsor chest stage: it is defined
// with the tutorial, in screens/tutorial/SponsorChestTime.cpp.

int32_t PM_RemoteParameters::SPONSOR_CHEST_CHANCE_MODIFIERS(int32_t index) {
  // The whole text is split on semicolons at every call, and one entry is then picked from the
  // temporary list. The index is passed on unchecked, so EntryAt alone decides what a negative or
  // too large one gives. A loop over many indexes parses the text again each time.
  return EntryAt(SemicolonIntList(Chests::SPONSOR_CHEST_CHANCE_MODIFIERS), index);
}

// This limit and the three after it are only reported here. No amount is clamped in these
// accessors, so code that grants a chest's reward has to apply them itself.
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_GOLD() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_GOLD); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND); }
int32_t PM_RemoteParameters::MAX_LEVEL_PER_CHEST_REWARD_ITEM() { return Read(Chests::MAX_LEVEL_PER_CHEST_REWARD_ITEM); }
int32_t PM_RemoteParameters::MAX_GOLD_FROM_CHEST() { return Read(Chests::MAX_GOLD_FROM_CHEST); }
bool PM_RemoteParameters::SKINS_ENABLED() { return Read(Chests::SKINS_ENABLED); }
int32_t PM_RemoteParameters::CHEST_TIME_REDUCTION_FOR_AD() { return Read(Chests::CHEST_TIME_REDUCTION_FOR_AD); }
// The cast fixes the result as float whatever number type the descriptor holds. It does not
// rescale: a stored 25 comes back as 25.0, not 0.25.
float PM_RemoteParameters::BIG_CHEST_CHANCE() { return static_cast<float>(Read(Chests::BIG_CHEST_CHANCE)); }
int32_t PM_RemoteParameters::SMALL_PACK_COST() { return Read(Chests::SMALL_PACK_COST); }
int32_t PM_RemoteParameters::BIG_PACK_COST() { return Read(Chests::BIG_PACK_COST); }
int32_t PM_RemoteParameters::BOSS_PACK_COST() { return Read(Chests::BOSS_PACK_COST); }
int32_t PM_RemoteParameters::SPARKING_PACK_COST() { return Read(Chests::SPARKING_PACK_COST); }
int32_t PM_RemoteParameters::GRAND_PACK_COST() { return Read(Chests::GRAND_PACK_COST); }
// The price list leaves here as raw text, unlike CHESTS_SAGA, which is already split into
// integers. The caller has to parse it and deal with malformed or empty text.
std::string PM_RemoteParameters::ARMORY_PACKS_PRICES() { return Read(Chests::ARMORY_PACKS_PRICES); }

// The refill times of the free chests follow the skills, the VIP level and the
// subscription: they are defined with the rules, in
// balance/calculator/ChestRefillTimes.cpp.

// ---- Shop, offers and prices

std::string PM_RemoteParameters::DIRECT_DEALS_PARAMS() { return Read(Shop::DIRECT_DEALS_PARAMS); }

int32_t PM_RemoteParameters::DIRECT_DEALS_TIME() { return Read(Shop::DIRECT_DEALS_TIME); }

// This text and the wheel and event texts below are handed over unparsed and unchecked, so a
// change to their format has to be made together with the code that reads them.
std::string PM_RemoteParameters::FRIEND_SHOP_PARAMS() { return Read(Shop::FRIEND_SHOP_PARAMS); }

std::string PM_RemoteParameters::DIAMOND_WHEEL_PARAMS() { return Read(Shop::DIAMOND_WHEEL_PARAMS); }

std::string PM_RemoteParameters::RUBY_WHEEL_PARAMS() { return Read(Shop::RUBY_WHEEL_PARAMS); }

std::string PM_RemoteParameters::SPECIAL_OFFER_EVENT_PARAMS() { return Read(Shop::SPECIAL_OFFER_EVENT_PARAMS); }

// This flag is independent of SPECIAL_OFFER_EVENT_PARAMS: neither accessor looks at the other's
// value.
bool PM_RemoteParameters::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES() { return Read(Shop::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES); }
int32_t PM_RemoteParameters::DOUBLE_OFFER_TIME() { return Read(Shop::DOUBLE_OFFER_TIME); }
int32_t PM_RemoteParameters::WELCOME_OFFER_SECONDS() { return Read(Shop::WELCOME_OFFER_SECONDS); }
int32_t PM_RemoteParameters::WELCOME_OFFER_DIAMONDS() { return Read(Shop::WELCOME_OFFER_DIAMONDS); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY() { return Read(Shop::WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPER_GOLD_INSTANT() { return Read(Shop::WELCOME_OFFER_CHEAPER_GOLD_INSTANT); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_GOLD() { return Read(Shop::WELCOME_OFFER_CHEAPEST_GOLD); }
int32_t PM_RemoteParameters::WELCOME_OFFER_CHEAPEST_DIAMONDS() { return Read(Shop::WELCOME_OFFER_CHEAPEST_DIAMONDS); }
int32_t PM_RemoteParameters::SMART_OFFER_DIAMONDS() { return Read(Shop::SMART_OFFER_DIAMONDS); }
int32_t PM_RemoteParameters::INGAME_TIME_TO_NEXT_OFFER() { return Read(Shop::INGAME_TIME_TO_NEXT_OFFER); }
int32_t PM_RemoteParameters::SPECIAL_OFFER_TIME_SECONDS() { return Read(Shop::SPECIAL_OFFER_TIME_SECONDS); }
int32_t PM_RemoteParameters::SKIN_VALUE_IN_DIAMONDS() { return Read(Shop::SKIN_VALUE_IN_DIAMONDS); }
int32_t PM_RemoteParameters::SKIN_RANDOM_RUBIES_PRICE() { return Read(Shop::SKIN_RANDOM_RUBIES_PRICE); }
// Prices and values are two separate texts, and nothing here compares them. When editing one, keep
// the other in step if its reader matches entries by position.
std::string PM_RemoteParameters::BOOSTS_PRICES() { return Read(Shop::BOOSTS_PRICES); }
std::string PM_RemoteParameters::BOOSTS_VALUES() { return Read(Shop::BOOSTS_VALUES); }
// The standard and premium token lists are four separate reads with no comparison of their
// lengths. A caller that pairs a quantity with a price by position must stay within the shorter
// list: four quantities and three prices give three usable pairs.
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_STANDARD() { return CommaIntList(Shop::TOKENS_SHOP_QUANTITIES_STANDARD); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_QUANTITIES_PREMIUM() { return CommaIntList(Shop::TOKENS_SHOP_QUANTITIES_PREMIUM); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_STANDARD() { return CommaIntList(Shop::TOKENS_SHOP_PRICES_STANDARD); }
std::vector<int32_t> PM_RemoteParameters::TOKENS_SHOP_PRICES_PREMIUM() { return CommaIntList(Shop::TOKENS_SHOP_PRICES_PREMIUM); }
int32_t PM_RemoteParameters::SWAP_INVENTORY_COST() { return Read(Shop::SWAP_INVENTORY_COST); }
int32_t PM_RemoteParameters::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS() { return Read(Shop::RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS); }
int32_t PM_RemoteParameters::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS() { return Read(Shop::RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS); }
int32_t PM_RemoteParameters::RESTART_SKILLS_PRICE() { return Read(Shop::RESTART_SKILLS_PRICE); }
int32_t PM_RemoteParameters::TWO_HAND_CHARACTER_PRICE() { return Read(Shop::TWO_HAND_CHARACTER_PRICE); }

// The result is one flat list of integers in text order. Neither its length nor any grouping of
// its entries is checked here, so the reader must bound its own indexes.
std::vector<int32_t> PM_RemoteParameters::CHARACTERS_COST_AND_TYPE() { return CommaIntList(Shop::CHARACTERS_COST_AND_TYPE); }

// The value is returned as float without a cast, so a fraction survives: 2.5 stays 2.5. Changing
// the return type to an integer would cut it to 2.
float PM_RemoteParameters::INGOTS_QUANTITI_FOR_GOLD() { return Read(Shop::INGOTS_QUANTITI_FOR_GOLD); }

// ---- Wallet caps and entry rewards

int32_t PM_RemoteParameters::MAX_CAP_DIAMONDS() { return Read(Wallet::MAX_CAP_DIAMONDS); }
int32_t PM_RemoteParameters::MAX_CAP_RUBIES() { return Read(Wallet::MAX_CAP_RUBIES); }
// The cap is a float, which holds every whole number exactly only up to 16777216. Above that,
// neighbouring values merge, so 16777217 becomes 16777216; compare large balances with this in
// mind.
float PM_RemoteParameters::MAX_CAP_GOLD() { return Read(Wallet::MAX_CAP_GOLD); }
// The cast makes this cap a float like the gold one, while the diamond and ruby caps stay
// integers.
float PM_RemoteParameters::MAX_CAP_SKIP_TOKENS() { return static_cast<float>(Read(Wallet::MAX_CAP_SKIP_TOKENS)); }
// The entry-reward lists are split on semicolons, not on commas like the token shop's. A remote
// text written with the wrong separator would not be split as intended.
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_DAYS() { return SemicolonIntList(Wallet::GEMS_FOR_ENTRY_DAYS); }
// This list is read apart from GEMS_FOR_ENTRY_DAYS, and equal lengths are not enforced, so check
// both sizes before using one index for the two.
std::vector<int32_t> PM_RemoteParameters::GEMS_FOR_ENTRY_VALUE() { return SemicolonIntList(Wallet::GEMS_FOR_ENTRY_VALUE); }
// The two reward amounts do not depend on the IS_BACK_ switches below; a caller has to test the
// matching switch before it pays one out.
int32_t PM_RemoteParameters::BACK_DAY3_REWARD_GOLD() { return Read(Wallet::BACK_DAY3_REWARD_GOLD); }
int32_t PM_RemoteParameters::BACK_DAY7_REWARD_DIAMONDS() { return Read(Wallet::BACK_DAY7_REWARD_DIAMONDS); }
bool PM_RemoteParameters::IS_BACK_DAY3_REWARD_ENABLED() { return Read(Wallet::IS_BACK_DAY3_REWARD_ENABLED); }
bool PM_RemoteParameters::IS_BACK_DAY7_REWARD_ENABLED() { return Read(Wallet::IS_BACK_DAY7_REWARD_ENABLED); }

}  // namespace PMBindings
