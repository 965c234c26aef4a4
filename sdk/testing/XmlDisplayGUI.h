#pragma once
// The tester overlay's read-only table of a key/value dictionary (the local
// parameters, a downloaded campaign document): sorted by key, 100 rows a
// page with "SHOW PREVIOUS" and "SHOW NEXT" in its header, a row twice as
// tall when its key names an address ("url" in any case). Edits in its
// fields are not kept. Sizes follow the screen three frames after it turns.
// Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/ViewerFrame.h"

namespace PM {

class XmlDisplayGUI final : public ::Engine::ImmediateGuiBehaviour {
 public:
  static constexpr const char* Version = "1.8.0";
  static constexpr int32_t RowsPerPage = 100;
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  void Show(const Dictionary& dictionary, const std::string& headerKey, const std::string& headerValue);
  void Show(const Dictionary& dictionary) { Show(dictionary, "KEY", "VALUE"); }
  void Show(const std::map<std::string, std::string>& dictionary, const std::string& headerKey,
            const std::string& headerValue);
  void Show(const std::map<std::string, std::string>& dictionary) { Show(dictionary, "KEY", "VALUE"); }
  void Hide();
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  void DrawImmediateGui() override;

  bool IsShown() const { return show; }
  int32_t DictShowStartIndex() const { return dictShowStartIndex; }
  // A row's height: twice the field height for an address's key.
  float RowHeight(const std::string& key) const;

 private:
  void CalculateSizes();
  void PrepareStyles();

  std::string headerKey = "KEY";
  std::string headerValue = "VALUE";
  Dictionary sortedDictionary;
  std::vector<std::string> dictKeys;
  std::vector<float> rowHeights;  // dictKeys' rows, by RowHeight
  int32_t dictShowStartIndex = 0;
  bool show = false;
  bool stylesReady = false;

  float guiStartHeight = 0, scrollbarWidth = 0, headerHeight = 0, fieldHeight = 0, listHeight = 0;
  float listWidth = 0, keyColumnWidth = 0, valueColumnWidth = 0;
  ::Engine::Rect backgroundRect;
  ::Engine::Vector2 scrollPosition;
  ViewerFrame frame;
};

}  // namespace PM
