#pragma once
// How a campaign chooses the application to promote now, for each kind of
// creative. A campaign owns one and fills it while it reads its document
// entry.

#include <memory>

namespace PM {

class PMCrossPromoApplication;

class IPMCrossPromoLogic {
 public:
  using AppPointer = std::shared_ptr<PMCrossPromoApplication>;

  virtual ~IPMCrossPromoLogic() = default;

  virtual void AddApplication(AppPointer application) = 0;
  // The next interstitial application.
  virtual AppPointer GetNextApp() = 0;
  // The next banner application other than the last one on screen.
  virtual AppPointer GetNextAppWithBanner(const AppPointer& last) = 0;
  virtual AppPointer GetNextAppWithScreenAd() = 0;
  virtual AppPointer GetNextAppWithVideoAd() = 0;
  virtual AppPointer GetNextAppWithInterstitialVideoAd() = 0;
  virtual void CrossPromoWasClicked(const AppPointer& application) = 0;
  virtual bool CanShowApp(const AppPointer& application) = 0;
};

}  // namespace PM
