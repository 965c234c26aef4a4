/*
 * Parses one sequence entry into a name and optional numbers, and keeps a limited entry's daily
 * count in the device preferences. Since the count is read back from there each time, copies of an
 * entry agree on it.
 */
#include "sdk/providers/Ad.h"

#include <charconv>
#include <string_view>

#include "engine/device/PlayerPrefs.h"
#include "engine/text/DateTime.h"

namespace PM {
namespace {

// The whole number right after position `at`, when there is one.
std::optional<int> NumberAfter(const std::string& text, size_t at) {
  const char* begin = text.data() + at + 1;
  const char* end = text.data() + text.size();
  int value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // Fails on a missing, non-numeric or overflowing number; text after the digits is ignored, so
  // "TAG#12*3" gives 12 for the "#".
  if (error != std::errc() || stop == begin) return std::nullopt;
  return value;
}

std::string Today() { return ::Engine::DateTime::Now().ToString("yyyy-MM-dd"); }

// The count stored for today; another day's count is 0.
int StoredCount(const std::string& key) {
  const std::string stored = ::Engine::PlayerPrefs::GetString(key);
  const std::string today = Today();
  // The length check comes first, so that the index of the separator is within the text.
  if (stored.size() <= today.size() || stored.compare(0, today.size(), today) != 0 || stored[today.size()] != ';')
    return 0;
  int count = 0;
  const char* begin = stored.data() + today.size() + 1;
  auto [stop, error] = std::from_chars(begin, stored.data() + stored.size(), count);
  return error == std::errc() && count > 0 ? count : 0;
}

}  // namespace

Ad::Ad() : Ad(EmptyName) {}

Ad::Ad(const std::string& entry, std::string variant, std::shared_ptr<int> impressions)
    : entry_(entry), variant_(std::move(variant)), impressions_(std::move(impressions)) {
  const size_t mark = entry_.find_first_of("#*");
  name_ = entry_.substr(0, mark);
  for (size_t at = mark; at != std::string::npos; at = entry_.find_first_of("#*", at + 1)) {
    // The first of each kind counts.
    auto& slot = entry_[at] == '#' ? priority_ : dailyLimit_;
    // A mark without a readable number leaves its slot empty, so "TAG#x#2" still gets priority 2.
    if (!slot) slot = NumberAfter(entry_, at);
  }
}

void Ad::AdShowed() {
  if (impressions_) ++*impressions_;
  // Unlimited entries write nothing to the preferences, though their impression is already
  // counted.
  if (!dailyLimit_) return;
  const std::string key = DailyCountKey();
  ::Engine::PlayerPrefs::SetString(key, Today() + ";" + std::to_string(StoredCount(key) + 1));
}

int Ad::ShownToday() const { return dailyLimit_ ? StoredCount(DailyCountKey()) : 0; }

}  // namespace PM
