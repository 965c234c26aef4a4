/*
 * Draws a dictionary as a paged, scrolling table. Show copies the entries and lists their keys,
 * CalculateSizes turns the screen size into column widths and row heights, and DrawImmediateGui
 * redraws the table in each pass from that stored state. The key list, the row heights and the
 * page's first row share one row numbering, so a change to the keys needs CalculateSizes again.
 * Styles are made inside a drawing pass, when stylesReady is false.
 */
#include "sdk/testing/XmlDisplayGUI.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextCase.h"
#include "engine/ui/Screen.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

using ::Engine::GUI;
using ::Engine::Rect;

void XmlDisplayGUI::Show(const Dictionary& dictionary, const std::string& headerKey, const std::string& headerValue) {
  QZLogger::Info(std::string("v.") + Version + " Show: " + headerKey + " - " + headerValue);
  dictShowStartIndex = 0;
  this->headerKey = headerKey;
  this->headerValue = headerValue;
  sortedDictionary = dictionary;
  dictKeys.clear();
  for (const auto& [key, value] : sortedDictionary) dictKeys.push_back(key);
  scrollPosition = {};
  // Needs dictKeys filled, as it makes one row height for each key.
  CalculateSizes();
  show = true;
}

void XmlDisplayGUI::Show(const std::map<std::string, std::string>& dictionary, const std::string& headerKey,
                         const std::string& headerValue) {
  Show(Dictionary(dictionary.begin(), dictionary.end()), headerKey, headerValue);
}

void XmlDisplayGUI::Hide() {
  QZLogger::Info("Hide", this);
  show = false;
  stylesReady = false;
}

void XmlDisplayGUI::CalculateSizes() {
  const auto width = static_cast<float>(::Engine::Screen::Width());
  guiStartHeight = static_cast<float>(PMUtils::GetPixelHeight(0.15f));
  scrollbarWidth = static_cast<float>(PMUtils::GetPixelWidth(0.06f));
  headerHeight = fieldHeight = static_cast<float>(PMUtils::GetPixelHeight(0.04f));
  listHeight = static_cast<float>(PMUtils::GetPixelHeight(0.74f));
  listWidth = width;
  keyColumnWidth = std::round(0.35f * listWidth);
  valueColumnWidth = std::round(0.55f * listWidth);
  backgroundRect = {0, guiStartHeight, width, listHeight};
  // Once per table and size, not in every pass.
  rowHeights.clear();
  for (const std::string& key : dictKeys) rowHeights.push_back(RowHeight(key));
}

void XmlDisplayGUI::PrepareStyles() {
  frame.PrepareStyles();
  stylesReady = true;
}

float XmlDisplayGUI::RowHeight(const std::string& key) const {
  return ::Engine::ToLowerInvariant(key).find("url") != std::string::npos ? 2 * fieldHeight : fieldHeight;
}

void XmlDisplayGUI::DrawImmediateGui() {
  if (!show) return;
  // The depth is shared with whatever else draws, so it is put back at the end.
  const int savedDepth = GUI::depth;
  GUI::depth = 1;
  frame.FollowTurn(*this, [this] {
    CalculateSizes();
    stylesReady = false;
  });
  // Held back during the wait after a turn; relayout clears stylesReady, and the following pass
  // builds them for the settled screen.
  if (!stylesReady && !frame.Settling()) PrepareStyles();

  GUI::Box(backgroundRect, "", frame.backgroundStyle);
  const auto keys = static_cast<int32_t>(dictKeys.size());
  const bool previous = dictShowStartIndex > 0;
  // With 250 keys, a start of 0 offers next (100 < 250), while a start of 200 offers only previous
  // (300 is past the end).
  const bool next = keys > RowsPerPage && dictShowStartIndex + RowsPerPage < keys;
  const float pagingWidth = std::round(0.15f * listWidth);
  const float y = backgroundRect.y;
  GUI::Label({0, y, keyColumnWidth, headerHeight}, headerKey, frame.textStyle);
  // Each button shown narrows the value title by one paging width. At width 1000 with both shown,
  // the title takes 250 from x 350, and the buttons stand at 600 and 750, ending at the column's
  // edge, 900.
  const float buttons = (previous ? 1.0f : 0.0f) + (next ? 1.0f : 0.0f);
  float x = keyColumnWidth;
  GUI::Label({x, y, std::max(valueColumnWidth - buttons * pagingWidth, 0.0f), headerHeight}, headerValue,
             frame.textStyle);
  x = keyColumnWidth + valueColumnWidth - buttons * pagingWidth;
  if (previous) {
    if (GUI::Button({x, y, pagingWidth, headerHeight}, "SHOW PREVIOUS", frame.buttonStyle)) {
      dictShowStartIndex = std::max(dictShowStartIndex - RowsPerPage, 0);
      scrollPosition = {};
    }
    x += pagingWidth;
  }
  if (next && GUI::Button({x, y, pagingWidth, headerHeight}, "SHOW NEXT", frame.buttonStyle)) {
    dictShowStartIndex += RowsPerPage;
    scrollPosition = {};
  }

  // Read again: a paging tap above moved the page for this very pass.
  const int32_t first = std::min(dictShowStartIndex, keys);
  const int32_t last = std::min(first + RowsPerPage, keys);
  float contentHeight = 0;
  for (int32_t i = first; i < last; ++i) contentHeight += rowHeights[static_cast<size_t>(i)];
  const Rect view{0, 0, keyColumnWidth + valueColumnWidth, contentHeight};
  const Rect area{0, y + headerHeight, listWidth, std::max(listHeight - headerHeight, 0.0f)};
  scrollPosition = GUI::BeginScrollView(area, scrollPosition, view);
  float rowY = 0;
  for (int32_t i = first; i < last; ++i) {
    const std::string& key = dictKeys[static_cast<size_t>(i)];
    const float height = rowHeights[static_cast<size_t>(i)];
    // Nothing is taken back from either field, so the next pass shows the stored text again. The
    // find below cannot miss: Show fills dictKeys from this same dictionary.
    GUI::TextField({0, rowY, keyColumnWidth, height}, key, frame.textStyle);
    GUI::TextField({keyColumnWidth, rowY, valueColumnWidth, height}, sortedDictionary.find(key)->second,
                   frame.textStyle);
    rowY += height;
  }
  GUI::EndScrollView();
  GUI::depth = savedDepth;
}

}  // namespace PM
