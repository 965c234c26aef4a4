#pragma once
// The small parts every UI builder makes: a named child on the UI layer, a
// sprite picked from an atlas and stretched to a size, a nine-sliced sprite of
// a size, an outlined label fitted into a box, a tap target and a text field.

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITextOutlineInput;
class UIObjectPositionToTextMesh;

Engine::GameObject* UIChild(const char* name, Engine::Transform* parent, Engine::Vector3 localPosition);

// A sprite of the named atlas; width and height above 0 stretch it from its
// atlas size. A collection or name the atlases lack draws a placeholder.
Engine::Sprite* AddUISprite(Engine::GameObject* object, const std::string& collection, const std::string& name,
                            float width = 0, float height = 0);

// A nine-sliced sprite of the named atlas at the given size (kept even when
// the atlas lacks it, so the layout holds). `border` is the width of the
// picture's edges and corners on every side, in atlas units: they draw at that
// size and only the middle stretches (0 stretches the whole picture).
Engine::SlicedSprite* AddUISlicedSprite(Engine::GameObject* object, const std::string& collection,
                                        const std::string& name, float width, float height, float border = 0);

// An outlined label in the default font at `pixels` per glyph height,
// fitted into the given box; wrapped only when asked. `configure` sets the
// builder's own values (outline colour, spread, copies) before the label
// first wakes, which is when it lays its copies out from them.
Orvandel::Localization::TextMeshOutline* AddUILabel(
    Engine::GameObject* object, int pixels, float maxWidth, float maxHeight, bool wrap = false,
    const std::function<void(Orvandel::Localization::TextMeshOutline&)>& configure = {});

// Such a label on its own named child at `at` under `parent`.
Orvandel::Localization::TextMeshOutline* LabelAt(const char* name, Engine::Transform* parent,
                                                 Engine::Vector3 at, int pixels, float width, float height,
                                                 bool wrap = false);

// A label's text set from its left edge; null is left alone.
void AlignLeft(Orvandel::Localization::TextMeshOutline* label);

// LabelAt, aligned left.
Orvandel::Localization::TextMeshOutline* LeftLabel(const char* name, Engine::Transform* parent,
                                                   Engine::Vector3 at, int pixels, float width, float height,
                                                   bool wrap = false);

// A tap target of the given size centred on the object.
Engine::UIItem* AddTapArea(Engine::GameObject* object, float width, float height);

// A popup's "Dimmer" under `parent` at `at`: a screen-wide black sprite at
// alpha 0 that stops the taps beside the popup, built inactive; the popup
// fades the returned sprite in as it shows.
Engine::Sprite* AddHiddenDimmer(Engine::Transform* parent, Engine::Vector3 at);

// The object made a text field of the given size: the field bar, plain while
// idle and lit while typed in, the typed text in `pixels` high glyphs with a
// caret after it, and a placeholder while it is empty. The typed text is
// never shrunk to fit: the field shows the end of a text wider than its room.
// The caller colours the placeholder and says what it shows.
UITextOutlineInput* AddTextOutlineField(Engine::GameObject* object, float width, float height, int pixels);

// Keeps `icon` just left of `label`, `offset` apart, as its text changes
// length; the placer rides on the icon.
UIObjectPositionToTextMesh* IconBeside(Engine::Transform* icon, Orvandel::Localization::TextMeshOutline* label,
                                       float offset);

}  // namespace Quenthal
