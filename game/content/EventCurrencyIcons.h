#pragma once
// The heroic challenge's currency icons, which its content bundles name:
// "Currency_Shared" (the shared currency, from the icons atlas) and
// "Currency_E01" ... (each event design's currency, the "icon-currency" of
// that design's background atlas "EventBG01" ...).

namespace Quenthal {

void RegisterEventCurrencyIconTemplates();

}  // namespace Quenthal
