/*
 * Turns a filter text into conditions and tests a room's properties against them. Parse runs in
 * two stages: Tokens splits the text, then Parser reads the tokens by recursive descent, one
 * condition at a time. A failure at either stage gives no filter at all, never a partial one.
 * Matches then needs no syntax checks, because each condition it sees already has the number and
 * kind of values its operator needs.
 */
#include "net/realtime/kit/LobbyFilter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Orvandel::Networking::Kit {

namespace {

struct Token {
  enum class Kind : uint8_t { Word, Int, Text, Symbol };
  Kind kind;
  std::string text;  // a word, a text's value, a symbol's character
  int32_t number = 0;
};

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits the text without judging its grammar: "C0 = 5" gives a word, a symbol and an int. A
// character that starts no token, such as a line break or '<', fails the whole text.
std::optional<std::vector<Token>> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (IsWordStart(c)) {
      size_t end = i;
      while (end < text.size() && IsWordPart(text[end])) ++end;
      tokens.push_back({Token::Kind::Word, std::string(text.substr(i, end - i))});
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      size_t end = i + 1;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      Token t{Token::Kind::Int, {}};
      const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, t.number);
      // Fails on a lone '-' and on a number outside int32, such as 2147483648.
      if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
      tokens.push_back(t);
      i = end;
    } else if (c == '\'') {
      std::string value;
      ++i;
      for (;;) {
        if (i >= text.size()) return std::nullopt;  // unterminated
        if (text[i] == '\'') {
          // A doubled quote is one quote of the value and the text goes on, so 'it''s' reads as
          // it's. A single quote ends it.
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            value += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
      tokens.push_back({Token::Kind::Text, std::move(value)});
    } else if (c == '=' || c == '(' || c == ')' || c == ',') {
      tokens.push_back({Token::Kind::Symbol, std::string(1, c)});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// The word must be given in capitals, since only the token's letters are raised before comparing.
bool IsKeyword(const Token& t, std::string_view word) {
  if (t.kind != Token::Kind::Word || t.text.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(t.text[i])) != word[i]) return false;
  return true;
}
bool IsSymbol(const Token& t, char c) { return t.kind == Token::Kind::Symbol && t.text[0] == c; }

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  // Conditions joined by AND. A trailing AND fails, because the next Condition() then finds no
  // key.
  std::optional<std::vector<LobbyFilter::Condition>> Filter() {
    std::vector<LobbyFilter::Condition> conditions;
    if (tokens_.empty()) return conditions;
    for (;;) {
      auto condition = Condition();
      if (!condition) return std::nullopt;
      conditions.push_back(std::move(*condition));
      if (AtEnd()) return conditions;
      if (!IsKeyword(Next(), "AND")) return std::nullopt;
    }
  }

 private:
  bool AtEnd() const { return at_ >= tokens_.size(); }
  // Past the end this gives a ';' symbol, which Tokens never produces. It matches nothing the
  // grammar asks for, so a text cut short fails at the ordinary checks without a test for the end
  // at each step.
  const Token& Peek() const {
    static const Token end{Token::Kind::Symbol, ";"};
    return AtEnd() ? end : tokens_[at_];
  }
  const Token& Next() {
    const Token& t = Peek();
    if (!AtEnd()) ++at_;
    return t;
  }
  std::optional<LobbyFilter::Literal> Value() {
    const Token& t = Next();
    if (t.kind == Token::Kind::Int) return t.number;
    if (t.kind == Token::Kind::Text) return t.text;
    return std::nullopt;
  }
  // Reads one condition and leaves the position just after it. The token references stay valid
  // throughout, since the token list doesn't change while parsing.
  std::optional<LobbyFilter::Condition> Condition() {
    const Token& key = Next();
    // Keywords can't be keys, in any letter case.
    if (key.kind != Token::Kind::Word || IsKeyword(key, "AND") || IsKeyword(key, "IN") || IsKeyword(key, "BETWEEN"))
      return std::nullopt;
    LobbyFilter::Condition c;
    c.key = key.text;
    const Token& op = Next();
    if (IsSymbol(op, '=')) {
      auto v = Value();
      if (!v) return std::nullopt;
      c.values.push_back(std::move(*v));
      return c;
    }
    if (IsKeyword(op, "IN")) {
      c.op = LobbyFilter::Condition::Op::In;
      if (!IsSymbol(Next(), '(')) return std::nullopt;
      // At least one value is needed, and one after each comma: both "IN ()" and "IN (1,)" fail.
      for (;;) {
        auto v = Value();
        if (!v) return std::nullopt;
        c.values.push_back(std::move(*v));
        const Token& sep = Next();
        if (IsSymbol(sep, ')')) return c;
        if (!IsSymbol(sep, ',')) return std::nullopt;
      }
    }
    if (IsKeyword(op, "BETWEEN")) {
      c.op = LobbyFilter::Condition::Op::Between;
      const Token& low = Next();
      // This AND belongs to BETWEEN and is consumed here, so the one Filter() looks for is the one
      // joining the next condition.
      if (low.kind != Token::Kind::Int || !IsKeyword(Next(), "AND")) return std::nullopt;
      const Token& high = Next();
      if (high.kind != Token::Kind::Int) return std::nullopt;
      c.values = {low.number, high.number};
      return c;
    }
    return std::nullopt;
  }

  std::vector<Token> tokens_;
  size_t at_ = 0;
};

// Kinds don't mix: the text '5' doesn't equal an int property 5. A property that IntOf reads no
// int from gives an empty optional, which equals no number.
bool Same(const NetworkValue& property, const LobbyFilter::Literal& literal) {
  if (const auto* i = std::get_if<int32_t>(&literal)) return IntOf(property) == *i;
  const auto* text = std::get_if<std::string>(&property);
  return text && *text == std::get<std::string>(literal);
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
  std::optional<std::vector<Token>> tokens = Tokens(text);
  if (!tokens) return std::nullopt;
  std::optional<std::vector<Condition>> conditions = Parser(std::move(*tokens)).Filter();
  if (!conditions) return std::nullopt;
  LobbyFilter filter;
  filter.conditions_ = std::move(*conditions);
  return filter;
}

// All conditions must hold, so a filter without conditions matches any room.
bool LobbyFilter::Matches(const Properties& properties, const std::vector<std::string>& published) const {
  for (const Condition& c : conditions_) {
    // A property the room has but doesn't publish counts as missing.
    if (std::find(published.begin(), published.end(), c.key) == published.end()) return false;
    const NetworkValue* value = FindProperty(properties, c.key);
    if (!value) return false;
    switch (c.op) {
      case Condition::Op::Equal:
        if (!Same(*value, c.values[0])) return false;
        break;
      case Condition::Op::In:
        if (std::none_of(c.values.begin(), c.values.end(), [&](const Literal& v) { return Same(*value, v); }))
          return false;
        break;
      case Condition::Op::Between: {
        const std::optional<int32_t> n = IntOf(*value);
        // Both ends are included: BETWEEN 3 AND 5 accepts 3 and 5 and refuses 6. A minimum above
        // the maximum accepts nothing.
        if (!n || *n < std::get<int32_t>(c.values[0]) || *n > std::get<int32_t>(c.values[1])) return false;
        break;
      }
    }
  }
  return true;
}

}  // namespace Orvandel::Networking::Kit
