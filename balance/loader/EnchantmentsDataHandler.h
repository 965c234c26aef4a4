#pragma once
// The loader of the enchantment data set "ENCHANTMENTS_DATA": the feature
// loader's rules, with an apply step that hands the document to
// EnchantmentsManager::SetRemoteData, which builds the four elements'
// records from it. Main thread.

#include "balance/loader/FeatureDataSetLoader.h"

namespace Quenthal {

class EnchantmentsDataHandler final : public FeatureDataHandler<EnchantmentsDataHandler> {
 public:
  static constexpr FeatureDataSet dataSet{"ENCHANTMENTS_DATA", "JSONs/json_enchantmentsData", "ENCHANTMENTS DATA",
                                          "EnchantmentsData"};

  // Fills the manager's records and marks the loader Initialized.
  bool SetData() override;
};

}  // namespace Quenthal
