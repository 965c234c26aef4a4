#pragma once
// A rotation of ad-sequence entries read from a ";"-separated text such as
// "AA;BB#1;CC*2". GetNextAd hands out the head and moves it to the back,
// passing over entries whose daily limit is reached; with nothing left it
// answers an entry named "Empty". SortByPriorities brings the entries with
// a priority to the front, lowest first, the others keeping their order
// behind them. Main thread.

#include <deque>
#include <memory>
#include <string>

#include "sdk/providers/Ad.h"

namespace PM {

class AdSequenceReader {
 public:
  AdSequenceReader() = default;

  // Replaces the entries; blank entries are dropped. The kind is only kept.
  void LoadAdSequence(const std::string& sequence, const std::string& variant, const std::string& sequenceKind);
  void SortByPriorities();
  Ad GetNextAd();

  const std::string& Variant() const { return variant_; }
  const std::string& SequenceKind() const { return sequenceKind_; }
  // Displays counted on this sequence's entries.
  int Impressions() const { return *impressions_; }
  const std::deque<Ad>& Entries() const { return entries_; }

 private:
  std::deque<Ad> entries_;
  std::string variant_;
  std::string sequenceKind_;
  std::shared_ptr<int> impressions_ = std::make_shared<int>(0);
};

}  // namespace PM
