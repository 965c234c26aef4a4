/*
 * Shows one long text in a scroll view, cut into chunks so that no single field has to hold it
 * all. Show stores the text and marks the styles stale; a following drawing pass breaks and
 * measures the chunks, and later passes reuse the result until the text or the screen changes. The
 * broken chunks and their heights are parallel lists matched by index.
 */
#include "sdk/testing/TextDisplayGUI.h"

#include <algorithm>
#include <cmath>

#include "core/web/UrlEncodedPayload.h"
#include "engine/device/Device.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

using ::Engine::GUI;
using ::Engine::Rect;

std::vector<std::string> TextDisplayGUI::Chunks(const std::string& text) {
  const size_t length = ::Engine::CodePointCount(text);
  if (length < ChunkSize) return {text};
  std::vector<std::string> chunks;
  std::string_view rest = text;
  // For 20000 characters, 20000 / 8192 + 1 gives 3 chunks of 8192, 8192 and 3616.
  for (size_t i = 0; i < length / ChunkSize + 1; ++i) {
    const std::string_view chunk = ::Engine::TruncateToCodePoints(rest, ChunkSize);
    chunks.emplace_back(chunk);
    // The chunk's size is in bytes while ChunkSize counts code points, so the view advances by
    // what was really taken and characters of several bytes stay whole.
    rest.remove_prefix(chunk.size());
  }
  return chunks;
}

void TextDisplayGUI::Show(const std::string& title, const std::string& url, const std::string& text) {
  QZLogger::Info(std::string("v.") + Version + " Show: " + url + ". Text length: " +
                 std::to_string(::Engine::CodePointCount(text)));
  sourceUrl = url;
  // Kept uncut for the copy button, since the drawn chunks have been broken to the field's width.
  fullText = text;
  headerValue = title + ": " + url;
  textToDisplay = Chunks(text);
  scrollPosition = {};
  CalculateSizes();
  stylesReady = false;
  show = true;
}

void TextDisplayGUI::Hide() {
  QZLogger::Info("Hide", this);
  show = false;
  stylesReady = false;
}

void TextDisplayGUI::CalculateSizes() {
  const auto width = static_cast<float>(::Engine::Screen::Width());
  guiStartHeight = static_cast<float>(PMUtils::GetPixelHeight(0.15f));
  headerHeight = static_cast<float>(PMUtils::GetPixelHeight(0.05f));
  textAreaHeight = static_cast<float>(PMUtils::GetPixelHeight(0.7f));
  // The remaining 0.15 of the width is the column of the two buttons: on a screen 1000 wide the
  // text takes 850 and the buttons 150.
  textAreaWidth = std::round(0.85f * width);
  backgroundRect = {0, guiStartHeight, width, textAreaHeight};
  verticalScrollbarThumbHeight = static_cast<float>(PMUtils::GetVerticalScrollbarThumbOptimalHeight());
}

void TextDisplayGUI::PrepareStyles() {
  // The document is shown as it stands, every character taking the room
  // BreakToWidth gives it; it reads from the top of its field.
  frame.PrepareStyles();
  chunkStyle = frame.textStyle;
  chunkStyle.alignment = ::Engine::TextAnchor::UpperLeft;
  // Broken and measured once per change: a long document would cost every
  // pass. A document has few spaces for word wrap, so it breaks anywhere.
  shownChunks.clear();
  chunkHeights.clear();
  probableScrollViewHeight = 0;
  for (const std::string& chunk : textToDisplay) {
    shownChunks.push_back(GUI::BreakToWidth(chunk, textAreaWidth, chunkStyle));
    chunkHeights.push_back(GUI::CalcHeight(chunk, textAreaWidth, chunkStyle));
    probableScrollViewHeight += chunkHeights.back();
  }
  stylesReady = true;
}

void TextDisplayGUI::DrawImmediateGui() {
  if (!show) return;
  // The depth is shared by everything that draws, so it is put back at the end of the pass.
  const int savedDepth = GUI::depth;
  GUI::depth = 1;
  frame.FollowTurn(*this, [this] {
    CalculateSizes();
    stylesReady = false;
  });
  // While a turn is settling the rebuild waits, and the pass draws with the lists it already has.
  if (!stylesReady && !frame.Settling()) PrepareStyles();

  const auto width = static_cast<float>(::Engine::Screen::Width());
  const auto height = static_cast<float>(::Engine::Screen::Height());
  GUI::Box(backgroundRect, "", frame.backgroundStyle);
  const float top = backgroundRect.y;
  GUI::Label({0, top, textAreaWidth, headerHeight}, headerValue, frame.textStyle);

  float contentHeight = 0;
  for (const float chunkHeight : chunkHeights) contentHeight += chunkHeight;
  // The height is held at zero or above, should the header be taller than the whole text area.
  const Rect area{0, top + headerHeight, textAreaWidth, std::max(textAreaHeight - headerHeight, 0.0f)};
  scrollPosition = GUI::BeginScrollView(area, scrollPosition, {0, 0, textAreaWidth, contentHeight});
  float y = 0;
  for (size_t i = 0; i < shownChunks.size() && i < chunkHeights.size(); ++i) {
    // The field's result is dropped, so typing into it never changes the document.
    GUI::TextField({0, y, textAreaWidth, chunkHeights[i]}, shownChunks[i], chunkStyle);
    y += chunkHeights[i];
  }
  GUI::EndScrollView();

  if (GUI::Button({0.85f * width, top, 0.15f * width, 0.1f * height}, "Copy config", frame.buttonStyle)) {
    PluginManager::CopyToClipboard(fullText);
    QZLogger::Info("Cross Promo Config copied to clipboard");
  }
  if (GUI::Button({0.85f * width, top + 0.1f * height, 0.15f * width, 0.1f * height}, "Open in Json Editor",
                  frame.buttonStyle)) {
    // The address is a value of the viewer's query, so it is escaped as one.
    ::Engine::Device::OpenURL(jsonViewerUrl + ::Orvandel::Web::UrlEncodedPayload::EscapeDataString(sourceUrl));
  }
  GUI::depth = savedDepth;
}

}  // namespace PM
