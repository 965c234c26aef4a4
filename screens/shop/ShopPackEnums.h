#pragma once
// The kinds of gold pack, skip-token pack, subscription, ruby pack and
// event-currency pack the shop sells. Saves and the data set keep them as
// ints; analytics send the last three's member names, so those never change.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumGoldPackTypes : int32_t { small = 0, medium = 1, large = 2 };
enum class EnumSkipTokensPackTypes : int32_t { small = 0, medium = 1, large = 2 };
enum class EnumSubscriptionTypes : int32_t { basic = 0 };
enum class EnumRubiesPackTypes : int32_t { smallRubies = 0, mediumRubies = 1, largeRubies = 2, monstrousRubies = 3 };
enum class EnumEventCurrencyPackTypes : int32_t {
  smallEventCurrency = 0,
  mediumEventCurrency = 1,
  largeEventCurrency = 2
};

template <>
struct EnumNames<EnumSubscriptionTypes> {
  static constexpr auto entries = EnumTable<EnumSubscriptionTypes::basic>({{EnumSubscriptionTypes::basic, "basic"}});
};

template <>
struct EnumNames<EnumRubiesPackTypes> {
  using R = EnumRubiesPackTypes;
  static constexpr auto entries = EnumTable<R::monstrousRubies>({
      {R::smallRubies, "smallRubies"},
      {R::mediumRubies, "mediumRubies"},
      {R::largeRubies, "largeRubies"},
      {R::monstrousRubies, "monstrousRubies"},
  });
};

template <>
struct EnumNames<EnumEventCurrencyPackTypes> {
  using E = EnumEventCurrencyPackTypes;
  static constexpr auto entries = EnumTable<E::largeEventCurrency>({
      {E::smallEventCurrency, "smallEventCurrency"},
      {E::mediumEventCurrency, "mediumEventCurrency"},
      {E::largeEventCurrency, "largeEventCurrency"},
  });
};

}  // namespace Quenthal
