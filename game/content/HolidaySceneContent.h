#pragma once
// The holiday's hidden-object scene "ChristmasEventScene": the winter room
// with its twenty findable objects ("Holidays" atlas), the panel naming the
// object of the day, the penalty's dimmer and dial, the celebration's labels
// and sparks, the back and give buttons, run by HopaManager.

namespace Quenthal {

void RegisterHolidayScene();

}  // namespace Quenthal
