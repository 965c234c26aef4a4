#pragma once
// The heroic challenge's own screens as templates: the start screen
// ("VARNPopupEventStart"), the terms ("VARNPopupEventInfo"), the hero
// selection, statistics and upgrade ("VARNPopupEventCharacterSelect",
// "VARNPopupEventCharacterStats", "VARNPopupEventCharacterUpgrade") and the
// node summary ("SummaryPopup", which the bundle "event_shared" names). Each
// panel waits at its hidden height and moves in as its animation class says;
// the pictures are the event map's collection "EventMap" and the icons'
// "Icons".

namespace Quenthal {

void RegisterEventScreenTemplates();

}  // namespace Quenthal
