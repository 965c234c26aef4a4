#pragma once
// One entry of an ad sequence: a tag, optionally with a priority ("TAG#p")
// or a limit of displays a local day ("TAG*n"), and the variant of the
// sequence it came from. The day's displays of a limited entry live in the
// device key "PMAS_" + variant + "_" + tag as "yyyy-MM-dd;count", so they
// hold across restarts and start again at 0 on a new day. AdShowed also
// counts one impression on the sequence the entry came from, while that
// sequence is alive. A default entry is the one named "Empty".

#include <memory>
#include <optional>
#include <string>

namespace PM {

class Ad {
 public:
  static constexpr const char* EmptyName = "Empty";
  static constexpr const char* UnrecognizedVariant = "unrecognized";
  static constexpr const char* DailyCountPrefix = "PMAS_";

  Ad();
  // `entry` as the sequence text writes it ("TAG", "TAG#1", "TAG*2").
  // `impressions` is the sequence's counter that AdShowed raises.
  explicit Ad(const std::string& entry, std::string variant = {}, std::shared_ptr<int> impressions = {});

  // The text before the first "#" or "*".
  const std::string& Name() const { return name_; }
  // The sequence's variant; "unrecognized" when it has none.
  std::string Variant() const { return variant_.empty() ? UnrecognizedVariant : variant_; }
  const std::string& Entry() const { return entry_; }
  std::optional<int> Priority() const { return priority_; }
  std::optional<int> DailyLimit() const { return dailyLimit_; }

  // One display: for the day's limit and for the sequence's impressions.
  void AdShowed();
  // Displays counted for this entry today (0 for an unlimited one).
  int ShownToday() const;
  bool IsAtDailyLimit() const { return dailyLimit_ && ShownToday() >= *dailyLimit_; }
  std::string DailyCountKey() const { return DailyCountPrefix + Variant() + "_" + name_; }

 private:
  std::string entry_;
  std::string name_;
  std::string variant_;
  std::optional<int> priority_;
  std::optional<int> dailyLimit_;
  std::shared_ptr<int> impressions_;
};

}  // namespace PM
