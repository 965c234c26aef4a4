#pragma once
// The loader of the shop data set "SHOP_DATA": what the shop sells, the rules
// of its special offers, the spender table, the diamond packs, the shop's
// chests and the subscriptions. The feature loader's rules, with an apply
// step that hands the offer parameters to the shop manager while one lives;
// every other value is read from jsonParsedData when it is needed, so a
// second application counts for every later read. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"
#include "config/NeighbourSlot.h"

namespace Quenthal {

class ShopDataHandler final : public FeatureDataHandler<ShopDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"SHOP_DATA", "JSONs/json_shopItemsData", "SHOP DATA", "ShopData"};

  // The shop manager copies "offersParameters" from the applied document.
  // filled by ShopManager while it lives
  static inline NeighbourSlot<void()> SetSpecialOfferParameters;

  // Refreshes the shop manager's offer parameters, then marks the loader
  // Initialized.
  bool SetData() override;
  // Warns when the loader was set to its built-in copy.
  void Start() override;
};

}  // namespace Quenthal
