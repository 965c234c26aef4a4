/*
 * Pairs the remote keys of shop values with their built-in values; nothing is fetched until a
 * caller hands a descriptor to Tuning::Read, which picks its overload from the value's type.
 * Structured values stay text here, as JSON or as lists split at commas or semicolons, and taking
 * them apart is left to the caller. None of the descriptors names a variant rule, so they follow
 * GroupB: while A/B tests are on, a group-B player may get other prices than the rest. The key is
 * the contract with the remote document, so a mistyped key quietly gives the built-in value.
 */
#pragma once
// The remote tuning values of the shop, offers and prices.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Shop {

// The raw literals join into one JSON text with nothing added between them, so each piece but the
// last must end with its own comma. A remote text replaces the whole object; Read merges no
// members from this one.
inline constexpr TextTunable DIRECT_DEALS_PARAMS{"_GAME_DIRECT_DEALS_PARAMS",
    R"({"chanceForLegendary":30,"itemsQuantityCommonModifier":3.0,"itemsQuantityRareModifier":3.0,)"
    R"("itemsQuantityEpicModifier":2.0,"itemsQuantityLegendaryModifier":2.0,"priceInGoldChanceCommon":100,)"
    R"("priceInGoldChanceRare":100,"priceInGoldChanceEpic":50,"priceInGoldChanceLegendary":20,)"
    R"("priceInGoldSlotCommon":500,"priceInDiamondSlotCommon":25,"priceInGoldSlotRare":2000,)"
    R"("priceInDiamondSlotRare":100,"priceInGoldSlotEpic":4500,"priceInDiamondSlotEpic":200,)"
    R"("priceInGoldSlotLegendary":25000,"priceInDiamondSlotLegendary":500,"skinChance":30,)"
    R"("skinCostInDiamonds":150,"skinAmount":2,"priceInDiamondSlotResource":600,"priceInDiamondSlotBook":600,)"
    R"("resourceAmount":6,"booksAmount":3})"};
inline constexpr Tunable<int32_t> DIRECT_DEALS_TIME{"_GAME_DIRECT_DEALS_TIME", 86400};
inline constexpr TextTunable FRIEND_SHOP_PARAMS{"_GAME_FRIEND_SHOP_PARAMS",
    R"({"goldModifier":5,"goldPrice":25,"ticketAmount":1,"ticketPrice":25,"chestType":5,"chestPrice":100})"};
// Seventeen numbers in a flat list, so an entry added or dropped in the middle shifts those after
// it. Pieces such as 5.0 are not whole numbers, which rules out CommaIntList.
inline constexpr TextTunable DIAMOND_WHEEL_PARAMS{
    "_GAME_DIAMOND_WHEEL_PARAMS", "5.0,5.0,4.0,3.0,30.0,3.0,1.0,1.0,1.0,1.0,1.0,3.0,1.0,200.0,150.0,1.0,1.0"};
// As long as the diamond list, but mixing forms such as 30.0 and 5, so its reader has to accept
// both.
inline constexpr TextTunable RUBY_WHEEL_PARAMS{
    "_GAME_RUBY_WHEEL_PARAMS", "30.0,30.0,25.0,150.0,420.0,15.0,6.0,6.0,5,5,5,3,10,1000,500,50.0,4.0"};
// Eight fractions that add up to 1; raising one means lowering another to keep that sum.
inline constexpr TextTunable SLOT_CHANCES_DIAMOND{"_GAME_SLOT_CHANCES_DIAMOND",
                                                 "0.01,0.07,0.06,0.4,0.05,0.15,0.11,0.15"};
// Eight entries again, also with a sum of 1.
inline constexpr TextTunable SLOT_CHANCES_RUBY{"_GAME_SLOT_CHANCES_RUBY", "0.07,0.05,0.16,0.05,0.12,0.30,0.15,0.10"};
// The premium wheel's skill points up to level 60, 120, 999 and beyond.
inline constexpr TextTunable WHEEL_RUBY_SKILL_POINTS_VALUE{"_WHEEL_RUBY_SKILL_POINTS_VALUE", "10,100,150,300"};
inline constexpr Tunable<bool> SKIP_TOKENS_IN_WHEEL_BEFORE_60LVL{"_GAME_SKIP_TOKENS_IN_WHEEL_BEFORE_60LVL", true};
inline constexpr TextTunable SPECIAL_OFFER_EVENT_PARAMS{"_GAME_SPECIAL_OFFER_EVENT_PARAMS",
    R"({"id":3,"iterator":-1,"graphicId":3,"maxTime":259200,"idSpecialOfferSpender1":23,)"
    R"("idSpecialOfferSpender2":24,"idSpecialOfferSpender3":25,"idSpecialOfferSpender4":26,)"
    R"("idSpecialOfferSpender5":27})"};
inline constexpr Tunable<bool> SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES{
    "_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES", true};
inline constexpr Tunable<int32_t> DOUBLE_OFFER_TIME{"_GAME_DOUBLE_OFFER_TIME", 120};
// 86400 seconds are 24 hours.
inline constexpr Tunable<int32_t> WELCOME_OFFER_SECONDS{"_GAME_WELCOME_OFFER_SECONDS", 86400};
inline constexpr Tunable<int32_t> WELCOME_OFFER_DIAMONDS{"_GAME_WELCOME_OFFER_DIAMONDS", 3000};
// The constant's name ends in _A_DAY but the key does not; the remote document knows only the key.
inline constexpr Tunable<int32_t> WELCOME_OFFER_CHEAPER_DIAMONDS_A_DAY{"_GAME_WELCOME_OFFER_CHEAPER_DIAMONDS", 300};
inline constexpr Tunable<int32_t> WELCOME_OFFER_CHEAPER_GOLD_INSTANT{"_GAME_WELCOME_OFFER_CHEAPER_GOLD_INSTANT", 5000};
inline constexpr Tunable<int32_t> WELCOME_OFFER_CHEAPEST_GOLD{"_GAME_WELCOME_OFFER_CHEAPEST_GOLD", 5000};
inline constexpr Tunable<int32_t> WELCOME_OFFER_CHEAPEST_DIAMONDS{"_GAME_WELCOME_OFFER_CHEAPEST_DIAMONDS", 300};
inline constexpr Tunable<int32_t> SMART_OFFER_DIAMONDS{"_GAME_SMART_OFFER_DIAMONDS", 550};
inline constexpr Tunable<int32_t> INGAME_TIME_TO_NEXT_OFFER{"_GAME_INGAME_TIME_TO_NEXT_OFFER", 1800};
inline constexpr Tunable<int32_t> SPECIAL_OFFER_TIME_SECONDS{"_GAME_SPECIAL_OFFER_TIME_SECONDS", 7200};
inline constexpr Tunable<int32_t> SKIN_VALUE_IN_DIAMONDS{"_GAME_SKIN_VALUE_IN_DIAMONDS", 50};
inline constexpr Tunable<int32_t> SKIN_RANDOM_RUBIES_PRICE{"_GAME_SKIN_RANDOM_RUBIES_PRICE", 10};
// Split at semicolons, unlike the token lists below, so SemicolonIntList fits and CommaIntList
// does not. It has three entries, as BOOSTS_VALUES has.
inline constexpr TextTunable BOOSTS_PRICES{"_GAME_BOOSTS_PRICES", "25;50;100"};
inline constexpr TextTunable BOOSTS_VALUES{"_GAME_BOOSTS_VALUES", "20;35;75"};
inline constexpr TextTunable TOKENS_SHOP_QUANTITIES_STANDARD{"_GAME_TOKENS_SHOP_QUANTITIES_STANDARD", "1,3,9,20"};
inline constexpr TextTunable TOKENS_SHOP_QUANTITIES_PREMIUM{"_GAME_TOKENS_SHOP_QUANTITIES_PREMIUM", "1,3,9,20"};
// In the built-in lists each price is 100 times the quantity at the same position, such as 2000
// for 20, so a bigger pack brings no discount.
inline constexpr TextTunable TOKENS_SHOP_PRICES_STANDARD{"_GAME_TOKENS_SHOP_PRICES_STANDARD", "100,300,900,2000"};
inline constexpr TextTunable TOKENS_SHOP_PRICES_PREMIUM{"_GAME_TOKENS_SHOP_PRICES_PREMIUM", "1,3,9,20"};
inline constexpr Tunable<int32_t> SWAP_INVENTORY_COST{"_GAME_SWAP_INVENTORY_COST", 1000};
inline constexpr Tunable<int32_t> RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS{
    "_GAME_RESTART_PASSIVE_SKILLS_COST_IN_DIAMONDS", 250};
// Zero is a value like any other: the default steps in only for a missing, empty or unconvertible
// text, so a remote 0 counts too.
inline constexpr Tunable<int32_t> RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS{
    "_GAME_RESTART_ACTIVE_SKILLS_COST_IN_DIAMONDS", 0};
inline constexpr Tunable<int32_t> RESTART_SKILLS_PRICE{"_GAME_RESTART_SKILLS_PRICE", 50};
inline constexpr Tunable<int32_t> TWO_HAND_CHARACTER_PRICE{"_GAME_TWO_HAND_CHARACTER_PRICE", 1900};
// Twelve whole numbers in one flat list, with nothing to mark where a group ends.
inline constexpr TextTunable CHARACTERS_COST_AND_TYPE{
    "_GAME_CHARACTERS_COST_AND_TYPE", "1000,1,1000,1,1000,1,1000,1,1000,1,5000,0"};
// The spelling is part of the key, so it has to match the remote document letter by letter.
inline constexpr Tunable<float> INGOTS_QUANTITI_FOR_GOLD{"_GAME_INGOTS_QUANTITI_FOR_GOLD", 1.75f};

// The store offers its subscriptions.
inline constexpr Tunable<bool> SUBSCRIPTIONS_ENABLED{"_GAME_SUBSCRIPTIONS_ENABLED", true};
// The shop lists its skip-token packs.
inline constexpr Tunable<bool> SKIP_TOKENS_IN_SHOP_ENABLED{"_GAME_SKIP_TOKENS_IN_SHOP_ENABLED", true};
// Heroes bought with rubies.
inline constexpr Tunable<int32_t> COST_PALADIN_IN_RUBIES{"_COST_PALADIN_IN_RUBIES", 40};
// Like the paladin's, this key has no _GAME prefix; adding one would read a different key.
inline constexpr Tunable<int32_t> COST_SHINOBI_IN_RUBIES{"_COST_SHINOBI_IN_RUBIES", 50};
// The day change waits until the shop has applied its subscription state.
inline constexpr Tunable<bool> WAIT_FOR_SUB{"_GAME_WAIT_FOR_SUB", true};

}  // namespace PMBindings::Tuning::Shop
