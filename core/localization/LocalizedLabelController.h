#pragma once
// The logic behind every localized label: what it shows (a key or a
// literal, "{0}" parameters, a case format), the font that can draw it, and
// the layout of its words and lines inside the label's box. A text too big
// for the box is scaled down; where wrapping is allowed, shorter and shorter
// wraps are tried and the one that can be shown largest wins. Right-to-left
// text is laid out in logical order and converted to display order at the
// end. The controller follows language changes as an observer of the
// localization service.
//
// Layout lengths are integer glyph advances of the label's font at its size.

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILanguageChangeObserver.h"
#include "core/localization/ILocalizedLabel.h"
#include "core/localization/WrapMeasure.h"
#include "core/utility/TextUtility.h"

namespace Orvandel::Localization::Internal {

enum class WrapMode { NotAllowed = 0, Allowed = 1 };

class LocalizedLabelController : public ILanguageChangeObserver {
 public:
  using TextCaseFormat = Utility::TextCaseFormat;
  using FontPtr = std::shared_ptr<::Engine::Font>;

  struct Word {
    std::string rawLogicalString;
    bool isNonWhitespace = false;
    int advance = 0;
    bool isNewLine = false;
    int maxHeight = 0;
    bool appendSpace = false;
  };
  static const Word NewLine;

  struct Paragraph {
    std::vector<Word> words;
    int lines = 0;
    int longestLineLength = 0;
    int longestWordLength = 0;
    void Clear() {
      words.clear();
      lines = longestLineLength = longestWordLength = 0;
    }
  };

  // Whether a text piece is a rich-text tag such as <b>, </color> or <size=20>.
  static bool IsRichTextTag(std::string_view text, size_t start, size_t& end);
  // Appends the text with its rich-text tags left out.
  static void AppendWithoutRichTextTags(std::string_view text, std::string& out);
  // Logical to display order (Arabic shaping, bidirectional reordering).
  static std::string ApplyBidiToText(std::string_view text);

  LocalizedLabelController() = default;
  ~LocalizedLabelController() override;
  LocalizedLabelController(const LocalizedLabelController&) = delete;
  LocalizedLabelController& operator=(const LocalizedLabelController&) = delete;

  void Initialize(ILocalizedLabel* label);
  void Deinitialize();

  void SetText(const std::string& key);
  void SetText(const std::string& key, const std::vector<std::string>* parameters);
  void SetText(const std::string& key, const std::string& p1);
  void SetText(const std::string& key, const std::string& p1, const std::string& p2);
  void SetText(const std::string& key, const std::string& p1, const std::string& p2, const std::string& p3);
  void SetNonLocalizedText(const std::string& text);
  void SetNonLocalizedText(const std::string& text, const std::vector<std::string>* parameters);
  void SetNonLocalizedText(const std::string& text, const std::string& p1);
  void SetNonLocalizedText(const std::string& text, const std::string& p1, const std::string& p2);
  void SetNonLocalizedText(const std::string& text, const std::string& p1, const std::string& p2,
                           const std::string& p3);
  // Overwrites parameter i with element i; a null array changes nothing.
  void SetParameters(const std::vector<std::string>* parameters);
  void SetParameters(const std::string& p1);
  void SetParameters(const std::string& p1, const std::string& p2);
  void SetParameters(const std::string& p1, const std::string& p2, const std::string& p3);
  void SetParameterValue(int index, const std::string& value);

  const std::string& localeKey() const { return localizedStringKey; }
  // Stores the key without updating.
  void SetLocaleKey(const std::string& key) { localizedStringKey = key; }
  const FontPtr& InitialFont() const { return initialFont; }
  void SetInitialFont(FontPtr font) { initialFont = std::move(font); }
  bool UseLanguageFontForNonLocalized() const { return useLanguageFontForNonLocalized; }
  void SetUseLanguageFontForNonLocalized(bool value);

  void MarkDirty();
  // Lays the text out when dirty and the label can show it.
  void Update();

  bool IsDirty() const { return isDirty; }
  float PreferredWidth() const { return preferredWidth; }
  float PreferredHeight() const { return preferredHeight; }
  bool UsingReplacementFont() const { return usingReplacementFont; }
  bool RegisteredInLocalizationService() const { return registeredInLocalizationService; }
  bool ApplyBiDi() const { return false; }

  void OnRegisteredToLanguageChanges() override { registeredInLocalizationService = true; }
  void OnUnregisteredFromLanguageChanges() override { registeredInLocalizationService = false; }
  void OnLanguageChanged(const ILanguage&) override { MarkDirty(); }
  void OnLanguageChanged(const std::string&) override { MarkDirty(); }

  // The label's settings.
  WrapMode wrapMode = WrapMode::NotAllowed;
  bool useNonLocalizedTextInput = false;
  std::string nonLocalizedText;
  bool useLanguageFontForNonLocalized = false;
  std::string localizedStringKey;
  std::vector<std::string> parameters;
  int maxWrapLines = 0;
  TextCaseFormat caseFormat = TextCaseFormat::Raw;

  std::vector<char32_t> inclusiveWordSplitChars{0xFF0C, 0x3002, 0x3001};
  std::vector<char32_t> exclusiveWordSplitChars{U' ', U'\n', U'\r', U'\f'};
  std::vector<std::string> linesSplitStrings{"\r\n", "\n", "\r"};

 private:
  struct Metrics {
    FontPtr font;
    int size = 0;
    ::Engine::FontStyle style = ::Engine::FontStyle::Normal;
    int spaceWidth = 0;
    float realLineHeight = 0;
    // What the font gives for the ASCII characters measured in this update:
    // a label measures the same few letters over and over.
    struct Glyph {
      int advance = 0;
      int height = 0;
      bool found = false;
    };
    std::array<Glyph, 128> ascii{};
    std::bitset<128> asciiKnown;
  };

  void Register();
  void Unregister();
  void KeyMode(const std::string& key);
  void LiteralMode(const std::string& text);
  std::string Resolve() const;
  void ChooseFont(const std::string& display);
  void BuildLogicalStructure(std::string_view text, Paragraph& paragraph) const;
  void MeasureWord(Word& word) const;
  // The longest line as the label's size counts it: a space between any two
  // words once the line has width.
  int WidestLine(const Paragraph& paragraph) const;
  float FitScale(const Paragraph& paragraph) const;
  float FitScale(int widest, int lines) const;
  void Bounds(const Paragraph& paragraph, float characterSize, float& width, float& height) const;
  void Size(int widest, int lines, float characterSize, float& width, float& height) const;
  const Paragraph& WrappingSearch(const Paragraph& paragraph, float fitScale, float& scale);
  void Wrap(const Paragraph& source, int target, Paragraph& into) const;
  std::string Rebuild(const Paragraph& paragraph) const;
  void StoreParameter(size_t index, const std::string& value);
  void StoreParameters(const std::vector<std::string>* values);

  bool usingReplacementFont = false;
  bool registeredInLocalizationService = false;
  FontPtr initialFont;
  float preferredWidth = 0;
  float preferredHeight = 0;
  bool isDirty = true;
  bool alwaysApplyBiDi = false;
  ILocalizedLabel* label = nullptr;

  mutable Metrics metrics_;  // mutable for its glyph cache
  Paragraph logical_;
  Paragraph wrapped_;
  WrapMeasure measure_;
};

}  // namespace Orvandel::Localization::Internal
