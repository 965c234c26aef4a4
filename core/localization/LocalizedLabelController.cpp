/*
 * Turns a label's key or literal into laid-out text and hands it to the label. Setters store text
 * and parameters, mark the controller dirty and run Update, which resolves and cases the text,
 * picks the font and reads its metrics. It then reuses a result from the cache the controllers
 * share, or cuts the text into measured words, searches for a scale or wrap that fits and joins
 * the lines again. The order matters, since layout reads the metrics_ filled before it. While
 * label, font or core isn't ready, the dirty flag stays set for a later Update.
 */
#include "core/localization/LocalizedLabelController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Core.h"
#include "core/localization/BidiDisplay.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizationService.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/FontUtility.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/text/BidiText.h"
#include "engine/text/Blanks.h"
#include "engine/text/StringFormat.h"
#include "engine/text/Utf8.h"

namespace Orvandel::Localization::Internal {
namespace {

// Null outside play, whatever Core holds. Callers then fall back to the bare key and the device's
// culture, and leave the registration as it is.
ILocalizationService* RunningService() {
  if (!::Engine::Application::IsPlaying()) return nullptr;
  return Core::Localization();
}

bool Contains(const std::vector<char32_t>& list, char32_t c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// A list of split characters with its ASCII members in a bit set, so that
// the usual character is one bit test instead of a search of the list.
class SplitSet {
 public:
  explicit SplitSet(const std::vector<char32_t>& list) : list_(list) {
    // A space (32) sets bit 32 of ascii_[0], and 'A' (65) sets bit 1 of ascii_[1]. Members from
    // 128 up are found only by searching the list.
    for (char32_t c : list)
      if (c < 128) ascii_[c / 64] |= uint64_t{1} << (c % 64);
  }
  bool Has(char32_t c) const { return c < 128 ? (ascii_[c / 64] >> (c % 64)) & 1 : Contains(list_, c); }

 private:
  // Borrowed, so the list must outlive the set and stay unchanged while the set is in use.
  const std::vector<char32_t>& list_;
  uint64_t ascii_[2] = {0, 0};
};

using ::Engine::IsWhiteSpace;

// Bytes from 0x80 up count as word bytes, so each byte of a multi-byte UTF-8 character passes and
// a tag name may hold non-ASCII letters.
bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '=' ||
         c == '#' || c >= 0x80;
}

// The smallest positive float: two scales within it are equal for all practical purposes, so only
// an exact tie counts as one.
constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

// Everything a layout reads besides the font: equal inputs lay out to the
// same text, scale and size, so pooled cards that show the same few texts
// lay each out once.
struct LayoutSettings {
  int size = 0;
  ::Engine::FontStyle style = ::Engine::FontStyle::Normal;
  // Part of the key because a font rule in the service's configuration can change it while the
  // font stays the same.
  float realLineHeight = 0;
  bool resize = false;
  bool richText = false;
  float maximumWidth = 0;
  float maximumHeight = 0;
  float pixelScale = 0;
  float lineSpacing = 0;
  WrapMode wrapMode = WrapMode::NotAllowed;
  int maxWrapLines = 0;

  // Compares every member, so a new field joins the cache key by itself. Floats must match
  // exactly.
  bool operator==(const LayoutSettings&) const = default;
};

// Borrows its text, font and lists from the running Update, so it must not be kept; the cache
// copies what it stores.
struct LayoutInputs {
  std::string_view text;
  const std::shared_ptr<::Engine::Font>& font;
  LayoutSettings settings;
  const std::vector<char32_t>& inclusive;
  const std::vector<char32_t>& exclusive;
  const std::vector<std::string>& lines;
};

// The output is in display order, ready for the label. Width and height are those before the scale
// is applied.
struct LayoutResult {
  std::string output;
  float scale = 1;
  float width = 0;
  float height = 0;
};

class LayoutCache {
 public:
  // The result points into the cache and holds only until a later Store reuses its slot. An entry
  // stored without a font counts as expired and never hits, so such a label is laid out anew each
  // time.
  const LayoutResult* Find(const LayoutInputs& in) const {
    for (const Entry& entry : entries_)
      if (entry.used && entry.text == in.text && entry.settings == in.settings && entry.fontAddress == in.font.get() &&
          entry.inclusive == in.inclusive && entry.exclusive == in.exclusive && entry.lines == in.lines &&
          // Held weakly: a font freed and another made at its address never hits.
          !entry.font.expired())
        return &entry.result;
    return nullptr;
  }
  void Store(const LayoutInputs& in, LayoutResult result) {
    Entry& entry = entries_[next_];
    // The slots are filled in a ring: the 65th store overwrites the first, however often that one
    // was hit.
    next_ = (next_ + 1) % entries_.size();
    entry = {true,        std::string(in.text), in.font.get(), in.font, in.settings, in.inclusive, in.exclusive,
             in.lines, std::move(result)};
  }

 private:
  struct Entry {
    bool used = false;
    std::string text;
    // Only compared, never dereferenced, since the font may be gone.
    const ::Engine::Font* fontAddress = nullptr;
    std::weak_ptr<::Engine::Font> font;
    LayoutSettings settings;
    std::vector<char32_t> inclusive;
    std::vector<char32_t> exclusive;
    std::vector<std::string> lines;
    LayoutResult result;
  };
  std::array<Entry, 64> entries_{};
  size_t next_ = 0;
};

LayoutCache& SharedLayouts() {
  static LayoutCache cache;
  return cache;
}

}  // namespace

// Stands for a line break in a word list. It is not non-whitespace either, so loops over words
// must test isNewLine before they skip blanks, or the breaks would be lost.
const LocalizedLabelController::Word LocalizedLabelController::NewLine{"", false, 0, true, 0, false};

void LocalizedLabelController::AppendWithoutRichTextTags(std::string_view text, std::string& out) {
  // The text between tags goes in runs.
  for (size_t i = 0; i < text.size();) {
    // Without a further '<', npos is cut down to the text's size and the rest goes out as one run.
    const size_t open = std::min(text.find('<', i), text.size());
    out.append(text.substr(i, open - i));
    i = open;
    if (i == text.size()) break;
    size_t end = 0;
    if (IsRichTextTag(text, i, end)) {
      i = end;
    } else {
      // A '<' that opens no tag is ordinary text, as in "1 < 2". Stepping past it also keeps the
      // loop moving.
      out += text[i++];
    }
  }
}

// For "<size=20>" at 0, end becomes 9, one past the '>'. When there is no tag, end is left
// untouched.
bool LocalizedLabelController::IsRichTextTag(std::string_view text, size_t start, size_t& end) {
  // The pattern (<\/?[\w=#]+>).
  if (start >= text.size() || text[start] != '<') return false;
  size_t i = start + 1;
  if (i < text.size() && text[i] == '/') ++i;
  const size_t first = i;
  while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
  // An empty name fails, so "<>" and "</>" are text, and so is "<a b>", whose space is no word
  // byte.
  if (i == first || i >= text.size() || text[i] != '>') return false;
  end = i + 1;
  return true;
}

std::string LocalizedLabelController::ApplyBidiToText(std::string_view text) { return BidiDisplay::Apply(text); }

LocalizedLabelController::~LocalizedLabelController() {
  // A controller never outlives its registration.
  if (registeredInLocalizationService) {
    // Asks Core directly: RunningService gives null once play has ended, and this observer would
    // then stay registered after its destruction.
    if (auto* service = Core::Localization()) service->UnregisterILanguageChangeObserver(this);
  }
}

// ---------------------------------------------------------------- life cycle

void LocalizedLabelController::Initialize(ILocalizedLabel* owner) {
  label = owner;
  // Every later font choice starts from this font, so it has to be read while the label still
  // carries its own font and not a replacement.
  initialFont = label ? label->Font() : nullptr;
  usingReplacementFont = false;
  Register();
}

void LocalizedLabelController::Deinitialize() { Unregister(); }

void LocalizedLabelController::Register() {
  // The flag is set by the service's callback, not here, so a call without a running service
  // changes nothing and the next Update tries again.
  if (registeredInLocalizationService) return;
  if (auto* service = RunningService()) service->RegisterILanguageChangeObserver(this);
}

void LocalizedLabelController::Unregister() {
  if (!registeredInLocalizationService) return;
  // Outside play the flag stays set, and the destructor does the unregistering.
  if (auto* service = RunningService()) service->UnregisterILanguageChangeObserver(this);
}

// ---------------------------------------------------------------- setters

void LocalizedLabelController::StoreParameter(size_t index, const std::string& value) {
  if (index < parameters.size()) {
    parameters[index] = value;
  } else {
    // Fills the gap with empty strings: storing index 3 in a list of one gives four parameters, of
    // which 1 and 2 are empty.
    parameters.resize(index);
    parameters.push_back(value);
  }
}

void LocalizedLabelController::StoreParameters(const std::vector<std::string>* values) {
  // Stored parameters beyond the given ones stay: two values over three stored ones leave the
  // third as it was.
  if (values)
    for (size_t i = 0; i < values->size(); ++i) StoreParameter(i, (*values)[i]);
}

// No array changes nothing, so there is nothing to lay out again.
void LocalizedLabelController::SetParameters(const std::vector<std::string>* values) {
  if (!values) return;
  StoreParameters(values);
  MarkDirty();
}

void LocalizedLabelController::SetParameters(const std::string& p1) {
  StoreParameter(0, p1);
  MarkDirty();
}

void LocalizedLabelController::SetParameters(const std::string& p1, const std::string& p2) {
  StoreParameter(0, p1);
  StoreParameter(1, p2);
  MarkDirty();
}

void LocalizedLabelController::SetParameters(const std::string& p1, const std::string& p2, const std::string& p3) {
  StoreParameter(0, p1);
  StoreParameter(1, p2);
  StoreParameter(2, p3);
  MarkDirty();
}

void LocalizedLabelController::SetParameterValue(int index, const std::string& value) {
  // Index 0 is valid. A negative one would become a huge size_t in the cast below.
  if (index < 0) {
    Exceptions::Throw(ArgumentException("Index has to be greater than 0", "index"));
    return;
  }
  StoreParameter(static_cast<size_t>(index), value);
  MarkDirty();
}

// Each form switches the mode and stores the text, then applies its
// parameters, which marks the controller dirty once.
void LocalizedLabelController::KeyMode(const std::string& key) {
  useNonLocalizedTextInput = false;
  localizedStringKey = key;
}

void LocalizedLabelController::LiteralMode(const std::string& text) {
  useNonLocalizedTextInput = true;
  nonLocalizedText = text;
}

// Parameters stored for an earlier text stay, so the new key is formatted with them too.
void LocalizedLabelController::SetText(const std::string& key) {
  KeyMode(key);
  MarkDirty();
}
void LocalizedLabelController::SetText(const std::string& key, const std::vector<std::string>* values) {
  KeyMode(key);
  // Goes through StoreParameters, not SetParameters, which returns early on a null list and would
  // leave the new key without a layout.
  StoreParameters(values);
  MarkDirty();
}
void LocalizedLabelController::SetText(const std::string& key, const std::string& p1) {
  KeyMode(key);
  SetParameters(p1);
}
void LocalizedLabelController::SetText(const std::string& key, const std::string& p1, const std::string& p2) {
  KeyMode(key);
  SetParameters(p1, p2);
}
void LocalizedLabelController::SetText(const std::string& key, const std::string& p1, const std::string& p2,
                                       const std::string& p3) {
  KeyMode(key);
  SetParameters(p1, p2, p3);
}
void LocalizedLabelController::SetNonLocalizedText(const std::string& text) {
  LiteralMode(text);
  MarkDirty();
}
void LocalizedLabelController::SetNonLocalizedText(const std::string& text, const std::vector<std::string>* values) {
  LiteralMode(text);
  StoreParameters(values);
  MarkDirty();
}
void LocalizedLabelController::SetNonLocalizedText(const std::string& text, const std::string& p1) {
  LiteralMode(text);
  SetParameters(p1);
}
void LocalizedLabelController::SetNonLocalizedText(const std::string& text, const std::string& p1,
                                                   const std::string& p2) {
  LiteralMode(text);
  SetParameters(p1, p2);
}
void LocalizedLabelController::SetNonLocalizedText(const std::string& text, const std::string& p1,
                                                   const std::string& p2, const std::string& p3) {
  LiteralMode(text);
  SetParameters(p1, p2, p3);
}

void LocalizedLabelController::SetUseLanguageFontForNonLocalized(bool value) {
  if (value == useLanguageFontForNonLocalized) return;
  useLanguageFontForNonLocalized = value;
  MarkDirty();
}

void LocalizedLabelController::MarkDirty() {
  // If Update can't run yet, the flag stays set and the change is picked up by the next call that
  // can.
  isDirty = true;
  Update();
}

// ---------------------------------------------------------------- refresh

std::string LocalizedLabelController::Resolve() const {
  const std::vector<::Engine::FormatArg> args(parameters.begin(), parameters.end());
  auto* service = RunningService();
  const auto unformatted = [&] {
    if (useNonLocalizedTextInput) return nonLocalizedText;
    return service ? service->GetString(localizedStringKey) : localizedStringKey;
  };
  // Without a service the key is shown as it is, parameters or not. Past this line a key always
  // has a service, which the formatting below relies on.
  if (!useNonLocalizedTextInput && !service) return localizedStringKey;
  // With no parameters the text isn't formatted at all, so a literal keeps its braces as written.
  if (parameters.empty()) return unformatted();
  try {
    return useNonLocalizedTextInput ? ::Engine::FormatList(nonLocalizedText, args)
                                    : service->GetStringFormat(localizedStringKey, args);
  } catch (const ::Engine::FormatError& error) {
    Log::Error("Incorrect parameters count (" + std::to_string(parameters.size()) +
                   ") in label using translated string key \"" + localizedStringKey +
                   "\". FormatException message: " + error.what(),
               label ? label->Context() : nullptr);
    // A text that doesn't fit its parameters is shown with its placeholders, after the error is
    // logged, rather than as nothing.
    return unformatted();
  }
}

void LocalizedLabelController::ChooseFont(const std::string& display) {
  auto* service = RunningService();
  const ILocalizationService::LanguagePtr active = service ? service->ActiveLanguage() : nullptr;
  FontPtr chosen;
  // A literal is checked by its own characters, because the active language says nothing about
  // them; a key's font is checked against the language. Both start from initialFont, so a label
  // gets its own font back once that font will do again.
  if ((useNonLocalizedTextInput && !useLanguageFontForNonLocalized) || !active) {
    chosen = Utility::FontUtility::ValidateText(initialFont, display);
  } else {
    chosen = service->FontSupportsLanguage(initialFont, active) ? initialFont : Utility::FontUtility::DefaultFont();
  }
  // With no font chosen the label keeps its present one, and an unchanged font isn't set again.
  if (chosen && chosen != label->Font()) {
    usingReplacementFont = chosen != initialFont;
    label->SetFont(chosen);
  }
}

void LocalizedLabelController::Update() {
  if (!isDirty) return;
  // These returns come before the flag is cleared, so a label that is inactive now is laid out by
  // a later Update.
  if (!label || !label->IsActive() || !initialFont) return;
  Register();
  if (!Core::IsInitialized()) return;

  auto* service = RunningService();
  const ILocalizationService::LanguagePtr active = service ? service->ActiveLanguage() : nullptr;
  const std::string culture = active ? active->CultureInfo() : ::Engine::Device::CurrentCultureName();

  // The case is applied after formatting, so inserted parameters are cased as well.
  const std::string logicalText = Utility::TextUtility::ToCase(Resolve(), caseFormat, culture);
  const bool rightToLeft = Utility::TextUtility::IsAnyCharacterRightToLeft(logicalText);
  // Used only to choose the font and request its glyphs, since shaping can replace characters with
  // other forms. The layout works on logicalText.
  const std::string display = rightToLeft ? ApplyBidiToText(logicalText) : logicalText;

  if (!display.empty() && ::Engine::Application::IsPlaying()) ChooseFont(display);

  // Read after ChooseFont, which may just have changed the label's font.
  metrics_.font = label->Font();
  metrics_.size = label->FontSize();
  metrics_.style = label->FontStyle();
  // Forgets the ASCII glyphs of the last update, which may have been measured with another font,
  // size or style.
  metrics_.asciiKnown.reset();
  // Done before the cache lookup, so a label served from the cache requests its glyphs too, and
  // before any word is measured.
  if (metrics_.font && metrics_.font->Dynamic())
    metrics_.font->RequestCharactersInTexture(display, metrics_.size, metrics_.style);

  metrics_.realLineHeight = 0;
  if (metrics_.font) {
    // The first rule with the font's name replaces this default: a line height of 20 becomes 21
    // without a rule and 18 with an offset of -2.
    float offset = 1;
    if (service) {
      if (auto* real = dynamic_cast<LocalizationService*>(service); real && real->ConfigNode()) {
        for (const auto& rule : real->ConfigNode()->fontsConfiguration) {
          if (rule.fontName == metrics_.font->Name()) {
            offset = rule.lineHeightOffset;
            break;
          }
        }
      }
    }
    metrics_.realLineHeight = static_cast<float>(metrics_.font->LineHeight()) + offset;
  }

  // The inner braces fill LayoutSettings by position, so they must follow the order of its fields.
  const LayoutInputs inputs{logicalText,
                            metrics_.font,
                            {metrics_.size, metrics_.style, metrics_.realLineHeight, label->Resize(),
                             label->SupportRichText(), label->MaximumWidth(), label->MaximumHeight(),
                             label->FontPixelScale(), label->LineSpacing(), wrapMode, maxWrapLines},
                            inclusiveWordSplitChars,
                            exclusiveWordSplitChars,
                            linesSplitStrings};
  LayoutCache& layouts = SharedLayouts();
  // A hit makes the same label calls in the same order as a full layout, but leaves logical_ and
  // wrapped_ as some earlier layout left them.
  if (const LayoutResult* known = layouts.Find(inputs)) {
    preferredWidth = known->width;
    preferredHeight = known->height;
    label->ApplyScale(known->scale);
    label->SetText(known->output);
    label->Updated();
    isDirty = false;
    return;
  }

  // Has to be set before the words are built, as the line lengths there include it.
  metrics_.spaceWidth = metrics_.font ? metrics_.font->Advance(U' ', metrics_.size, metrics_.style) : 0;
  BuildLogicalStructure(logicalText, logical_);

  float scale = 1;
  // Points at logical_ or wrapped_, both members, so it stays valid to the end of the update.
  const Paragraph* shown = &logical_;
  // A label that doesn't resize is neither scaled nor wrapped, even if its text is larger than the
  // box.
  if (label->Resize() && !logicalText.empty()) {
    const float fit = FitScale(logical_);
    if (fit < 1) shown = &WrappingSearch(logical_, fit, scale);
  }

  // Measured at character size 1: a text 200 wide that is shown at scale 0.5 still reports 200.
  Bounds(*shown, 1, preferredWidth, preferredHeight);

  std::string output = Rebuild(*shown);
  // Reordering waits until the line breaks are fixed; done earlier, a wrap could put the end of a
  // sentence on the first line.
  if (rightToLeft) output = ApplyBidiToText(output);

  layouts.Store(inputs, {output, scale, preferredWidth, preferredHeight});
  label->ApplyScale(scale);
  label->SetText(output);
  label->Updated();
  isDirty = false;
}

// ---------------------------------------------------------------- layout

void LocalizedLabelController::MeasureWord(Word& word) const {
  std::string_view measured = word.rawLogicalString;
  // Declared outside the branch, like visual below, because measured may view it until the loop
  // ends.
  std::string stripped;
  // Without rich text support the tags are drawn as characters and so take width. The word itself
  // keeps its tags either way.
  if (label->SupportRichText() && measured.find('<') != std::string_view::npos) {
    AppendWithoutRichTextTags(measured, stripped);
    measured = stripped;
  }
  std::string visual;
  if (Utility::TextUtility::IsAnyCharacterRightToLeft(measured)) {
    visual = ApplyBidiToText(measured);
    measured = visual;
  }
  word.isNonWhitespace = false;
  word.advance = 0;
  word.maxHeight = 0;
  int advance = 0, height = 0;
  ::Engine::CharacterInfo info;
  for (size_t pos = 0; pos < measured.size();) {
    const char32_t c = ::Engine::Utf8::Decode(measured, pos);
    // A word of nothing but blanks and right-to-left marks (0x200F) counts as blank.
    if (!IsWhiteSpace(c) && c != 0x200F) word.isNonWhitespace = true;
    if (!metrics_.font) continue;
    if (c < metrics_.ascii.size()) {
      Metrics::Glyph& glyph = metrics_.ascii[c];
      // The font is asked once per ASCII character and update; a missing glyph is remembered as
      // not found and adds nothing.
      if (!metrics_.asciiKnown[c]) {
        metrics_.asciiKnown[c] = true;
        glyph.found = metrics_.font->GetCharacterInfo(c, info, metrics_.size, metrics_.style);
        glyph.advance = info.advance;
        glyph.height = info.glyphHeight;
      }
      if (glyph.found) {
        advance += glyph.advance;
        height = std::max(height, glyph.height);
      }
    } else if (metrics_.font->GetCharacterInfo(c, info, metrics_.size, metrics_.style)) {
      advance += info.advance;
      height = std::max(height, info.glyphHeight);
    }
  }
  // Blank words keep a zero advance, and the measuring and wrapping passes skip them.
  if (word.isNonWhitespace) {
    word.advance = advance;
    word.maxHeight = height;
  }
}

void LocalizedLabelController::BuildLogicalStructure(std::string_view text, Paragraph& paragraph) const {
  paragraph.Clear();
  // Lines at "\r\n", "\n" or "\r". Each separator's next place is kept
  // until the lines pass it, so a text of many lines is read once per
  // separator rather than once per line.
  std::vector<std::string_view> lines;
  std::vector<size_t> next;
  next.reserve(linesSplitStrings.size());
  for (const std::string& separator : linesSplitStrings) next.push_back(text.find(separator));
  for (size_t start = 0;;) {
    size_t best = std::string_view::npos, length = 0;
    for (size_t i = 0; i < linesSplitStrings.size(); ++i) {
      const std::string& separator = linesSplitStrings[i];
      size_t& at = next[i];
      // Searched again only once start has passed the remembered place.
      if (at != std::string_view::npos && at < start) at = text.find(separator, start);
      // A tie goes to the longer separator, so "\r\n" is one break, not two: in "a\r\nb" both
      // "\r\n" and "\r" are found at 1, the length becomes 2 and the next line starts at 3.
      if (at != std::string_view::npos && (at < best || (at == best && separator.size() > length))) {
        best = at;
        length = separator.size();
      }
    }
    // A zero length comes from an empty separator; going on would never move start.
    if (best == std::string_view::npos || length == 0) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, best - start));
    start = best + length;
  }
  // At least 1, even for an empty text; "a\n" counts two lines, the second one empty.
  paragraph.lines = static_cast<int>(lines.size());
  const SplitSet inclusive(inclusiveWordSplitChars), exclusive(exclusiveWordSplitChars);

  for (size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) paragraph.words.push_back(NewLine);
    const std::string_view line = lines[l];
    const size_t firstWord = paragraph.words.size();
    size_t start = 0;
    for (size_t pos = 0; pos < line.size();) {
      const size_t at = pos;
      const char32_t c = ::Engine::Utf8::Decode(line, pos);
      Word word;
      // An inclusive character ends its word and stays in it, with no space after it. An exclusive
      // one is dropped and noted as a space: "to be" gives "to" and, at the end of the line, "be".
      if (inclusive.Has(c)) {
        word.rawLogicalString = std::string(line.substr(start, pos - start));
        word.appendSpace = false;
        start = pos;
      } else if (exclusive.Has(c)) {
        const size_t wordStart = start;
        start = pos;
        // Nothing lies between two exclusive characters, so a run of spaces yields no empty words
        // and comes out of Rebuild as a single space.
        if (at == wordStart) continue;
        word.rawLogicalString = std::string(line.substr(wordStart, at - wordStart));
        word.appendSpace = true;
      } else if (pos >= line.size()) {
        word.rawLogicalString = std::string(line.substr(start));
        word.appendSpace = true;
        start = pos;
      } else {
        continue;
      }
      MeasureWord(word);
      paragraph.words.push_back(std::move(word));
    }
    int width = 0;
    for (size_t w = firstWord; w < paragraph.words.size(); ++w) {
      // Counts a space between any two words, even after an inclusive split. The resulting longest
      // line only sets where WrappingSearch starts.
      if (w > firstWord) width += metrics_.spaceWidth;
      width += paragraph.words[w].advance;
      paragraph.longestWordLength = std::max(paragraph.longestWordLength, paragraph.words[w].advance);
    }
    paragraph.longestLineLength = std::max(paragraph.longestLineLength, width);
  }
}

int LocalizedLabelController::WidestLine(const Paragraph& paragraph) const {
  int widest = 0, line = 0;
  for (const Word& word : paragraph.words) {
    if (word.isNewLine) {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    if (!word.isNonWhitespace) continue;
    // Words of 10 and 20 with a space of 4 make a line of 34.
    if (line > 0) line += metrics_.spaceWidth;
    line += word.advance;
  }
  return std::max(widest, line);
}

void LocalizedLabelController::Bounds(const Paragraph& paragraph, float characterSize, float& width,
                                      float& height) const {
  Size(WidestLine(paragraph), paragraph.lines, characterSize, width, height);
}

void LocalizedLabelController::Size(int widest, int lineCount, float characterSize, float& width,
                                    float& height) const {
  width = height = 0;
  if (!label || !metrics_.font) return;
  const float pixel = label->FontPixelScale() * characterSize;
  const float own = static_cast<float>(metrics_.font->FontSize());
  const float lines = static_cast<float>(lineCount);
  // A dynamic font's advances are already at the label's size, so only the height is converted:
  // line height 24 at font size 20, shown at 30 on two lines with spacing 1, gives 24 / 20 * 30 *
  // 2 = 72 pixel units.
  if (metrics_.font->Dynamic()) {
    width = pixel * static_cast<float>(widest);
    height = pixel * (metrics_.realLineHeight / own) * static_cast<float>(label->FontSize()) * lines *
             label->LineSpacing();
  } else {
    // Other fonts are measured at their own size, so widths need the ratio too: 20 shown at 30
    // turns a width of 100 into 150.
    const float ratio = static_cast<float>(label->FontSize()) / own;
    width = pixel * ratio * static_cast<float>(widest);
    height = pixel * ratio * static_cast<float>(metrics_.font->LineHeight()) * lines * label->LineSpacing();
  }
}

float LocalizedLabelController::FitScale(const Paragraph& paragraph) const {
  return paragraph.lines == 0 ? 0 : FitScale(WidestLine(paragraph), paragraph.lines);
}

// The tighter side decides: 200 by 50 in a box of 100 by 40 gives the smaller of 0.5 and 0.8. The
// result stays within 0 and 1, so a text is never enlarged.
float LocalizedLabelController::FitScale(int widest, int lines) const {
  if (lines == 0) return 0;
  float width = 0, height = 0;
  Size(widest, lines, 1, width, height);
  float scale = 1;
  // A box of no size fits nothing, not even an empty measure.
  const auto ratio = [](float box, float size) { return size > 0 ? box / size : (box > 0 ? 1.0f : 0.0f); };
  scale = std::min(scale, ratio(label->MaximumWidth(), width));
  scale = std::min(scale, ratio(label->MaximumHeight(), height));
  return std::max(scale, 0.0f);
}

void LocalizedLabelController::Wrap(const Paragraph& source, int target, Paragraph& into) const {
  // Cleared before source is read, so the two must be different paragraphs.
  into.words.clear();
  into.longestLineLength = 0;
  into.longestWordLength = source.longestWordLength;
  into.lines = source.words.empty() ? 0 : 1;
  int line = 0, gap = 0;
  for (const Word& word : source.words) {
    if (word.isNewLine) {
      into.words.push_back(NewLine);
      into.longestLineLength = std::max(into.longestLineLength, line);
      ++into.lines;
      line = gap = 0;
      continue;
    }
    if (!word.isNonWhitespace) continue;
    int start = line + gap;
    // Greedy: with words of 40, 30 and 50, a space of 5 and a target of 80, the first two make a
    // line of 75 and the third moves to the next. The target must be at least the longest word, or
    // a break would be put before a word that already starts its line.
    if (start + word.advance > target) {
      into.words.push_back(NewLine);
      ++into.lines;
      into.longestLineLength = std::max(into.longestLineLength, line);
      start = 0;
    }
    into.words.push_back(word);
    line = start + word.advance;
    // After an inclusive split the next word follows without a gap, as Rebuild will write it.
    gap = word.appendSpace ? metrics_.spaceWidth : 0;
  }
  into.longestLineLength = std::max(into.longestLineLength, line);
}

// Returns the given paragraph or wrapped_, which the next search overwrites. A wrap is returned
// only if it shows the text larger than no wrap does.
const LocalizedLabelController::Paragraph& LocalizedLabelController::WrappingSearch(const Paragraph& paragraph,
                                                                                    float fitScale, float& scale) {
  if (wrapMode == WrapMode::NotAllowed) {
    scale = fitScale;
    return paragraph;
  }
  const float unwrapped = FitScale(paragraph);
  if (unwrapped >= 1) {
    scale = 1;
    return paragraph;
  }
  // Each try is measured, not built: a try costs its lines, so the search
  // grows with the text rather than with its square. Only the winner is
  // built, at the end.
  measure_.Reset(metrics_.spaceWidth);
  // The measure has to see the same breaks, words and gaps as Wrap, since the scale found from its
  // shapes is applied to what Wrap builds.
  for (const Word& word : paragraph.words) {
    if (word.isNewLine) {
      measure_.AddLineBreak();
    } else if (word.isNonWhitespace) {
      measure_.AddWord(word.advance, word.appendSpace);
    } else {
      measure_.AddBlank();
    }
  }
  measure_.Close();

  int target = paragraph.longestLineLength - 6;
  // Scales can dip before they improve, as a narrower wrap gains width but may add lines. With a
  // longest word of 60, eleven worse tries since the last improvement are allowed and the twelfth
  // ends the search.
  const int allowedFailures = paragraph.longestWordLength / 6 + 1;
  int bestTarget = 0;
  bool wrapped = false;
  float bestScale = unwrapped;
  int failures = 0;
  // Keeps every target wider than the longest word, as Wrap needs.
  while (target > paragraph.longestWordLength + 6) {
    const WrapMeasure::Shape shape = measure_.At(target);
    // Narrower targets don't bring the line count down again, so the search can end here. Zero or
    // less means no limit.
    if (maxWrapLines > 0 && shape.lines > maxWrapLines) break;
    const float s = FitScale(shape.widest, shape.lines);
    // Kept because target moves on before the try is judged, and Wrap must get the width that was
    // measured.
    const int tried = target;
    // Skips ahead when the lines came out shorter: a try at 294 whose longest is 250 is followed
    // by 244, not 288.
    target = std::min(target, shape.longest);
    if (s < bestScale) {
      if (++failures > allowedFailures) break;
    } else if (std::abs(s - bestScale) <= kFloatEpsilon) {
      // a tie keeps the earlier, wider wrap
    } else {
      bestTarget = tried;
      wrapped = true;
      bestScale = s;
      failures = 0;
      // FitScale gives no more than 1, so no later try can beat this one.
      if (s >= 1) {
        bestScale = 1;
        break;
      }
    }
    target -= 6;
  }
  scale = bestScale;
  if (!wrapped) return paragraph;
  if (wrapped_.words.capacity() < paragraph.words.size() + 10) wrapped_.words.reserve(paragraph.words.size() + 10);
  Wrap(paragraph, bestTarget, wrapped_);
  return wrapped_;
}

std::string LocalizedLabelController::Rebuild(const Paragraph& paragraph) const {
  std::string out;
  if (paragraph.words.empty()) return out;
  // The first character of the first word decides the direction for all lines.
  const bool rightToLeft = Utility::TextUtility::IsCharacterRAndAlCat(paragraph.words.front().rawLogicalString, 0);
  bool lineStart = true;
  const Word* previous = nullptr;
  for (const Word& word : paragraph.words) {
    if (word.isNewLine) {
      out += '\n';
      // The mark keeps a wrapped line right-to-left even when it begins with a number or a Latin
      // word.
      if (rightToLeft) out += BidiDisplay::RightToLeftMark;
      lineStart = true;
      continue;
    }
    // The space belongs to the word before it and is written only when another word follows on the
    // same line, so lines get no trailing space from it.
    if (!lineStart && previous && previous->appendSpace) out += ' ';
    out += word.rawLogicalString;
    previous = &word;
    lineStart = false;
  }
  return out;
}

}  // namespace Orvandel::Localization::Internal
