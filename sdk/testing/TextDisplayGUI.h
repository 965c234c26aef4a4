#pragma once
// The tester overlay's read-only viewer of a long text (the cross-promotion
// document): the text in chunks of 8192 characters, one field each in a
// scroll view, under a header of its title and address, with buttons that
// copy the whole text and open the address in a web JSON viewer. Sizes
// follow the screen three frames after it turns. Main thread.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/ViewerFrame.h"

namespace PM {

class TextDisplayGUI final : public ::Engine::ImmediateGuiBehaviour {
 public:
  static constexpr const char* Version = "1.2.0";
  static constexpr size_t ChunkSize = 8192;
  // The web JSON viewer; the address is appended as its "url" value. The
  // overlay sets it from its settings.
  std::string jsonViewerUrl = "https://json.placeholder.invalid/?url=";

  void Show(const std::string& title, const std::string& url, const std::string& text);
  void Hide();
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  void DrawImmediateGui() override;

  bool IsShown() const { return show; }
  const std::vector<std::string>& TextToDisplay() const { return textToDisplay; }
  const std::string& HeaderValue() const { return headerValue; }
  // The text cut into chunks of ChunkSize characters (code points, never
  // split): one chunk when shorter, else length / ChunkSize + 1, the last
  // holding the rest (empty at a whole multiple).
  static std::vector<std::string> Chunks(const std::string& text);

 private:
  void CalculateSizes();
  void PrepareStyles();

  std::string headerValue = "Cross Promo Config url";
  std::string sourceUrl;
  std::string fullText;
  std::vector<std::string> textToDisplay;
  bool show = false;
  bool stylesReady = false;

  float guiStartHeight = 0, headerHeight = 0, textAreaHeight = 0, textAreaWidth = 0;
  float verticalScrollbarThumbHeight = 0, probableScrollViewHeight = 0;
  // Each chunk broken to the field's width, as drawn, and its height.
  std::vector<std::string> shownChunks;
  std::vector<float> chunkHeights;
  ::Engine::Rect backgroundRect;
  ::Engine::Vector2 scrollPosition;
  ViewerFrame frame;
  ::Engine::GUIStyle chunkStyle;
};

}  // namespace PM
