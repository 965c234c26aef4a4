#pragma once
// One container text cut into numbered chunks, one provider entry each,
// so that no stored entry exceeds MaxStringLength characters.

#include <cstddef>
#include <string>

#include "data/formatters/DictionaryProviderFormatter.h"

namespace Orvandel::Data {

class StringContainerToDictionaryProviderFormatter : public DictionaryProviderFormatter,
                                                     public IStringContainerFormatter {
 public:
  // Five less than 256 Ki.
  static constexpr size_t MaxStringLength = 262139;
  static constexpr const char* DataKeyFormat = "chunk_{0}_{1}";

  static std::string ChunkKey(const std::string& dataIdentifier, size_t index);

  // The new chunks replace the cache; chunks of a longer earlier text are
  // scheduled for deletion.
  void PushData(const std::string& data, const std::string& dataIdentifier) override;
  // The chunks joined in ascending order of their index.
  std::string PullData() const override;
};

}  // namespace Orvandel::Data
