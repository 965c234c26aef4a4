#include "sdk/crosspromo/PMCrossPromoMechanism.h"

namespace PM {

bool PMCrossPromoMechanism::CancelFail() {
  const bool was = cancelFail;
  cancelFail = false;
  return was;
}

void PMCrossPromoMechanism::OnInterstitialShowFailed() {
  if (firstInterstitialOn) cancelFail = true;
  firstInterstitialOn = false;
}

}  // namespace PM
