#pragma once
// The settings popup's template, "Zuli2/UIPrefabs/VARNPopupOptions": a wide
// titled panel with the avatar (picture, plain and subscription frames, gear
// badge, VIP badge with its level) above the nickname field, the player id
// and the build label on the left; the music and sound level rows and the
// three switch rows in the middle; the social, game-services, language,
// theatre, profiles, notifications, restore and debug buttons on the right;
// and the support, consents and redeem buttons along the bottom, centred so
// the controller can place them by x alone. Every control the
// OptionsController names is set; the controller binds the buttons and
// decides what shows.

namespace Quenthal {

void RegisterOptionsPopupTemplate();

}  // namespace Quenthal
