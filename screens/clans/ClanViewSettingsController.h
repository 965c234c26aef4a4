#pragma once
// A clan view type with no behaviour of its own: the clan screen routes its
// settings button to the creation view, which shows the settings form to a
// player with a clan. Main thread.

#include "screens/clans/ClanView.h"

namespace Quenthal {

class ClanViewSettingsController final : public ClanView {};

}  // namespace Quenthal
