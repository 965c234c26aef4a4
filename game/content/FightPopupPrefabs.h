#pragma once
// The templates of the popups around a fight: the pre-fight summary, the
// result screen (its title is written by its set-up), the pre-fight boosts
// with the created-potions button and the used-potion badge, and the
// colosseum perks with three perk slots, which refers to its own popup so
// the perks opener can show it again.

namespace Quenthal {

void RegisterFightPopupTemplates();

}  // namespace Quenthal
