#pragma once
// Types a label out: the whole text is laid out from the start, the part not
// yet revealed drawn in hiddenColor behind a colour tag, so line breaks and
// centring never jump while it writes. With writingTime above 0 the text is
// complete once that much game time has passed (several characters may appear
// in one frame); otherwise one character shows every delayBetweenChars of game
// time. Both pause with the game's time scale. Right-to-left shaping does not
// survive a partial reveal, so in Arabic the text shows at once.
// OnWritingEnded fires once per write, whether it completed or was stopped;
// stopping (also by disabling) shows the whole text.

#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class TextMeshWriter final : public Engine::Behaviour {
 public:
  bool startCoroutineOnEnable = false;
  std::string currentText;
  Engine::Handle<Orvandel::Localization::LocalizedTextMesh> textMesh;
  std::string localeKeyOnEnable;
  Engine::Event<> OnWritingBegan;
  Engine::Event<> OnWritingEnded;
  float delayBetweenChars = 0.02f;
  Engine::Color hiddenColor{0, 0, 0, 0};
  std::string hexColor;
  float timeCounter = 0;
  float writingTime = 0;

  // Writes the text of a key.
  void SetText(const std::string& localeKey, float time);
  // Clears the label, waits `delay` seconds of real time, then writes.
  void SetText(const std::string& localeKey, float delay, float time);
  // Writes (or shows at once) an already localized text.
  void SetTextDirectly(const std::string& text, bool withoutAnimation, float time);
  void SetTextDirectly(const std::string& text, float delay, float time);
  void SetCurrentText(std::string text) { currentText = std::move(text); }
  // Empties the label, so a bubble can animate in before the writing starts.
  void PrepareForAnimation();

  void StartWriting();
  void StopWriting();
  // Forgets the write and reports its end, leaving the label as it is.
  void ClearAfterStopping();
  bool IsWriting() const { return writing_; }

  // The opening tag of the hidden part: "<color=#RRGGBBAA>".
  static std::string HiddenColorTag(Engine::Color color);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Writing();
  Engine::Routine AfterDelay(float delay, std::string text, float time, bool isKey);
  // Shows the first `shown` characters, the rest hidden.
  void UpdateCurrentText(size_t shown);
  void ShowLiteral(const std::string& text);
  Orvandel::Localization::LocalizedTextMesh* Label();

  Engine::RoutineHandle writingCoroutine;
  // Composes the shown text; made by the first write, kept for its capacity.
  std::string sb;
  bool hasBuilder_ = false;
  // Kept apart from the handle, which expires when a deactivation ends the
  // routine before OnDisable can report it.
  bool writing_ = false;
};

}  // namespace Quenthal
