/*
 * Remembers when an application was last promoted, checks that time against its frequency cap and
 * picks one of its creatives or videos by weight. The getters pass their list to Draw, which takes
 * a random number and leaves the choice to DrawIndex. The display memory depends on both the id
 * and the priority, so the id must be set before the memory is read.
 */
#include "sdk/crosspromo/PMCrossPromoApplication.h"

#include "engine/random/Random.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

// Shared by all the getters: weightOf reads an item's weight, and what names the kind in the log
// line. It returns an index and not the item, so that each getter can give its own form of "none".
template <class Item, class WeightOf>
std::optional<size_t> Draw(const std::vector<Item>& items, WeightOf weightOf, const char* what, bool logged) {
  if (items.empty()) return std::nullopt;
  std::vector<float> weights;
  weights.reserve(items.size());
  for (const Item& item : items) weights.push_back(weightOf(item));
  const float r = ::Engine::PresentationRandom::Value();
  if (logged && QZLogger::DEBUG()) {
    std::string sums;
    // The log shows running sums instead of single weights, because those are what the random
    // number is compared with.
    float sum = 0;
    for (float weight : weights) {
      sum += weight;
      sums += " " + std::to_string(sum);
    }
    QZLogger::Info(std::string("PMCrossPromoApplication: ") + what + " draw " + std::to_string(r) + ", sums" + sums);
  }
  return PMCrossPromoApplication::DrawIndex(weights, r);
}

float CreativeWeight(const PMCrossPromoApplication::CreativePointer& creative) { return creative->PercentageChance; }
float ScreenAdWeight(const PMCrossPromoApplication::ScreenAdPointer& creative) { return creative->PercentageChance; }
float VideoWeight(const PMCrossPromoVideoData& video) { return video.chance; }

}  // namespace

void PMCrossPromoApplication::SetPriority(int32_t value) {
  // The early return also means that setting 0 on a new application reads nothing;
  // RefreshLastDisplayTime has to be called for that case.
  if (value == priority_) return;
  priority_ = value;
  RefreshLastDisplayTime();
}

std::string PMCrossPromoApplication::DisplayMemoryKey() const {
  return "PMCP_" + appId + "_" + std::to_string(priority_);
}

void PMCrossPromoApplication::RefreshLastDisplayTime() {
  // With nothing stored the time is the earliest there is, so a first display passes the cap.
  lastDisplayTime = PMUtils::PlayerPrefsGetDate(DisplayMemoryKey(), ::Engine::DateTime::MinValue());
}

// Written under the current priority's key, so a later change of priority does not carry this
// display along.
void PMCrossPromoApplication::WasDisplayed() {
  if (lastKeyword) lastKeyword->AdShowed();
  lastDisplayTime = ::Engine::DateTime::Now();
  PMUtils::PlayerPrefsSetDate(DisplayMemoryKey(), lastDisplayTime);
}

bool PMCrossPromoApplication::CanBeDisplayed() const { return CanBeDisplayed(::Engine::DateTime::Now()); }

bool PMCrossPromoApplication::CanBeDisplayed(const ::Engine::DateTime& now) const {
  const ::Engine::TimeSpan elapsed = now - lastDisplayTime;
  switch (frequency) {
    case PMCrossPromoFrequention::once_per_specified_time: return elapsed.TotalSeconds() >= specifiedFrequenctionTime;
    case PMCrossPromoFrequention::once_per_hour: return elapsed.TotalHours() >= 1;
    case PMCrossPromoFrequention::once_per_day: return elapsed.TotalDays() >= 1;
    default: return true;
  }
}

// Weights 0.5, 0.3, 0.2 with r = 0.6 give sums 0.5 and 0.8, so index 1 is taken. The weights are
// not normalised: items that start beyond a sum of 1 are not reached.
std::optional<size_t> PMCrossPromoApplication::DrawIndex(const std::vector<float>& weights, float r) {
  if (weights.empty()) return std::nullopt;
  float sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (r <= sum) return i;
  }
  // With weights 0.2 and 0.3 and r = 0.9 the sum stops at 0.5, so the first item also gets the
  // share the weights leave over.
  return 0;
}

PMCrossPromoApplication::CreativePointer PMCrossPromoApplication::GetCreative() const {
  const auto index = Draw(creatives, CreativeWeight, "creative", true);
  return index ? creatives[*index] : nullptr;
}

PMCrossPromoApplication::CreativePointer PMCrossPromoApplication::GetBanner() const {
  const auto index = Draw(banners, CreativeWeight, "banner", false);
  return index ? banners[*index] : nullptr;
}

PMCrossPromoApplication::ScreenAdPointer PMCrossPromoApplication::GetScreenAd() const {
  const auto index = Draw(screenAds, ScreenAdWeight, "screen advertisement", false);
  return index ? screenAds[*index] : nullptr;
}

std::optional<PMCrossPromoVideoData> PMCrossPromoApplication::GetVideo() const {
  // An absent list and an empty one both end as no video; the first is caught here, the second in
  // Draw.
  if (!videoAds) return std::nullopt;
  const auto index = Draw(*videoAds, VideoWeight, "video", true);
  if (!index) return std::nullopt;
  return (*videoAds)[*index];
}

std::optional<PMCrossPromoVideoData> PMCrossPromoApplication::GetInterstitialVideo() const {
  if (!interstitialVideoAds) return std::nullopt;
  const auto index = Draw(*interstitialVideoAds, VideoWeight, "interstitial video", true);
  if (!index) return std::nullopt;
  return (*interstitialVideoAds)[*index];
}

bool PMCrossPromoApplication::AppIsInstalled() const { return PluginManager::AppIsInstalled(appId); }

}  // namespace PM
