#pragma once
// The developer scene "CharactersGallery": the gallery's controller with its
// first lists (outfit 0, Warrior, Human, item level 1 in every slot), a
// fight manager for the heroes to register with (kept switched off, so no
// fight starts), the effects factory, the gallery camera with the row of
// heroes on a floor and a background camera behind it, the drag area that
// scrolls the row, the panel of 29 buttons named after their handlers
// ("CharactersGallery/Buttons/ScreenButton"), the five read-outs and the
// "Back" button ("CharactersGallery/Back") to the hub. Also the hero
// template "Prefabs/Players/Player" the gallery copies.

namespace Quenthal {

inline constexpr const char* kCharactersGalleryScene = "CharactersGallery";
// The layer of the gallery's backdrop, which only its background camera draws.
inline constexpr int kGalleryBackdropLayer = 14;

void RegisterCharactersGalleryTemplates();
void BuildCharactersGallery();

}  // namespace Quenthal
