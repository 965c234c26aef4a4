#pragma once
// The send-message popup's template "VARNPopupSendMessage": the titled
// panel with the text mail's title and text fields, or the clan
// invitation's clan name, badge and text field, and its cancel and send
// buttons (SendMessagePopupController).

namespace Quenthal {

void RegisterSendMessagePopupTemplate();

}  // namespace Quenthal
