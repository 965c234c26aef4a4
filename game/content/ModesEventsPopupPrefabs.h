#pragma once
// The templates of the game modes', story map's reset and events' screens:
// each the shared popup frame with its title, a close button, and the
// screen's controller and animation class beside the PopupController. The
// event node summary's template is registered like the others; the popup
// manager uses it only while the content bundle "event_shared" carries the
// asset "SummaryPopup" naming it.

namespace Quenthal {

void RegisterModesEventsPopupTemplates();

}  // namespace Quenthal
