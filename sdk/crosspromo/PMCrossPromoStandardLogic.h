#pragma once
// The campaigns' choice of the next application. Applications are queued by
// priority (lower first; equal ones in the order added). A request walks the
// queue once, keeps those that can be shown now (a creative of the kind,
// not installed, started, inside their frequency cap, not the banner just
// shown, matching the current keyword) and draws uniformly among the
// survivors of the best priority. Priorities of -1 and below never open a
// new group, so all of them count as one. Keywords come from the
// document's keyword sequences: banners read the banner sequence, screen
// advertisements the interstitial one, videos the video one; interstitials
// read none. Draws come from the presentation stream: what is promoted
// changes only what is seen, never a fight. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "sdk/crosspromo/IPMCrossPromoLogic.h"
#include "sdk/crosspromo/PMCrossPromoTypes.h"
#include "sdk/providers/AdSequenceReader.h"

namespace PM {

class PMCrossPromoStandardLogic final : public IPMCrossPromoLogic {
 public:
  void AddApplication(AppPointer application) override;
  AppPointer GetNextApp() override;
  AppPointer GetNextAppWithBanner(const AppPointer& last) override;
  AppPointer GetNextAppWithScreenAd() override;
  AppPointer GetNextAppWithVideoAd() override;
  AppPointer GetNextAppWithInterstitialVideoAd() override;
  void CrossPromoWasClicked(const AppPointer& application) override;
  bool CanShowApp(const AppPointer& application) override;

  // The choice for a kind, with the banner last on screen (or none).
  AppPointer GetNextApp(PMCrossPromoCreativeType kind, const AppPointer& last);
  bool IsAppPossibleToDisplay(int32_t key, PMCrossPromoCreativeType kind, const AppPointer& last,
                              const std::optional<Ad>& keyword) const;
  // An interstitial with neither last application nor keyword.
  bool IsAppPossibleToDisplay(int32_t key) const;
  // -1 for no keys, else one drawn uniformly.
  int32_t GetAppidFromGroup(const std::vector<int32_t>& keys) const;

  // Keys in the order requests walk them.
  const std::vector<int32_t>& Queue() const { return queue; }
  AppPointer Application(int32_t key) const;

 private:
  void PutToQueue(int32_t key, int32_t priority);
  bool Displayable(int32_t key, PMCrossPromoCreativeType kind, const AppPointer& last,
                   const std::optional<Ad>& keyword, const ::Engine::DateTime& now) const;
  static std::optional<Ad> NextKeyword(PMCrossPromoCreativeType kind);

  int32_t appCounter = 0;
  std::map<int32_t, AppPointer> applications;
  std::vector<int32_t> queue;
};

}  // namespace PM
