#pragma once
// The shop incentive popup's template "VARNPopupShopIncentive": the titled
// panel with the diamonds on offer, the watch button with its video icon and
// VIP points, the ad-unavailable button with the countdown to the day's end,
// and the community and rating links.

namespace Quenthal {

void RegisterShopIncentivePopupTemplate();

}  // namespace Quenthal
