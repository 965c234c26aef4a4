/*
 * Splits a sequence text into entries and rotates through them. The entries share the reader's
 * impression counter, which a new load does not reset.
 */
#include "sdk/providers/AdSequenceReader.h"

#include <algorithm>
#include <string_view>

#include "engine/text/Blanks.h"

namespace PM {

void AdSequenceReader::LoadAdSequence(const std::string& sequence, const std::string& variant,
                                      const std::string& sequenceKind) {
  entries_.clear();
  variant_ = variant;
  sequenceKind_ = sequenceKind;
  std::string_view rest = sequence;
  for (;;) {
    const size_t mark = rest.find(';');
    const std::string_view entry = ::Engine::TrimBlanks(rest.substr(0, mark));
    // Each entry copies the variant, which is why it is assigned before the loop.
    if (!entry.empty()) entries_.emplace_back(std::string(entry), variant_, impressions_);
    if (mark == std::string_view::npos) break;
    rest.remove_prefix(mark + 1);
  }
}

void AdSequenceReader::SortByPriorities() {
  // Two entries without priority compare as equal, and the stable sort keeps their order:
  // "AA;BB#2;CC#1" becomes CC, BB, AA.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Ad& a, const Ad& b) {
    if (!a.Priority() || !b.Priority()) return a.Priority().has_value() && !b.Priority().has_value();
    return *a.Priority() < *b.Priority();
  });
}

Ad AdSequenceReader::GetNextAd() {
  // One full round at most, so when all are at their limit the loop ends with the order unchanged.
  for (size_t turn = 0; turn < entries_.size(); ++turn) {
    Ad head = entries_.front();
    entries_.pop_front();
    entries_.push_back(head);
    if (!head.IsAtDailyLimit()) return head;
  }
  return Ad(Ad::EmptyName, variant_, impressions_);
}

}  // namespace PM
