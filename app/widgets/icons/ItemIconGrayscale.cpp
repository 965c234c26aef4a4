#include "app/widgets/icons/ItemIconGrayscale.h"

namespace Quenthal {

void ItemIconGrayscale::Activate(EnumItemRarity /*itemRarity*/) {}
void ItemIconGrayscale::Deactivate(EnumItemRarity /*itemRarity*/) {}
bool ItemIconGrayscale::GrayScaleIsActive() const { return false; }
void ItemIconGrayscale::SetItemGrayscale(float /*amount*/) {}
void ItemIconGrayscale::SetRarityGrey(EnumItemRarity /*itemRarity*/, float /*amount*/) {}

}  // namespace Quenthal
