/*
 * Gives a language button one of two looks, each a background sprite with its label and outline
 * colours, through one shared helper.
 */
#include "app/widgets/UILanguageButton.h"

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {
namespace {

// Background and label are handled separately, so a button that lacks one still gets the other
// restyled.
void Look(UILanguageButton& button, const char* sprite, ::Engine::Color label, ::Engine::Color outline) {
  if (auto* background = button.spriteButtonBackground.Get()) background->SetSprite(sprite);
  if (auto* text = button.labelLanguageIsoCode.Get()) {
    text->SetColor(label);
    text->SetOutlineColor(outline);
  }
}

}  // namespace

void UILanguageButton::Select() {
  Look(*this, SelectedSprite, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
}

void UILanguageButton::Deselect() {
  Look(*this, UnselectedSprite, UIConstants::colorUIButtonBlueLabel, UIConstants::colorUIButtonBlueLabelOutline);
}

}  // namespace Quenthal
