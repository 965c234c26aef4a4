#pragma once
// What a label offers the label controller: its box, font, size and style,
// the switches that shape layout, and the three calls that show a result.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Font.h"

namespace Engine {
class GameObject;
}

namespace Orvandel::Localization::Internal {

class ILocalizedLabel {
 public:
  virtual ~ILocalizedLabel() = default;

  // Raised before the label's font changes.
  virtual ::Engine::Event<ILocalizedLabel*>& FontChanged() = 0;
  // The box, in the units of the controller's computed width and height.
  virtual float MaximumWidth() const = 0;
  virtual float MaximumHeight() const = 0;
  virtual float LineSpacing() const = 0;
  virtual int FontSize() const = 0;
  // Whether the text may be scaled down to fit.
  virtual bool Resize() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool SupportRichText() const = 0;
  virtual bool AlwaysApplyBiDi() const = 0;
  virtual void SetAlwaysApplyBiDi(bool value) = 0;
  virtual std::shared_ptr<::Engine::Font> Font() const = 0;
  virtual void SetFont(std::shared_ptr<::Engine::Font> font) = 0;
  virtual ::Engine::FontStyle FontStyle() const = 0;
  // The scene object named in log lines.
  virtual const ::Engine::GameObject* Context() const = 0;
  // Size of one font pixel in label units.
  virtual float FontPixelScale() const = 0;
  virtual void ApplyScale(float scale) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void Updated() = 0;
};

}  // namespace Orvandel::Localization::Internal
