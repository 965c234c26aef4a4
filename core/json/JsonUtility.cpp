/*
 * Lays out JSON text for reading, checks number literals and picks the fields of a type that are
 * mapped to JSON. The text functions are single left-to-right passes that build no document tree,
 * so the printer assumes well-formed input and reports no errors. Field selection asks one
 * predicate about each field the registry lists and keeps the registry's order. Nothing is shared
 * between calls.
 */
#include "core/json/JsonUtility.h"

namespace Orvandel::Serialization::Json {

namespace {
constexpr char LineBreak = '\n';

void AppendIndent(std::string& out, int depth) {
  out.push_back(LineBreak);
  for (int i = 0; i < depth; ++i) out.push_back('\t');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Whitespace is added around structural characters while string contents are copied as they are.
// For {"a":1} the brace raises the depth to 1 and starts a tabbed line, the colon gains a space,
// and the closing brace drops the depth to 0 before its own line starts. Whitespace already in the
// input is kept, so text that is indented already gets indented twice. An empty {} still spreads
// over three lines.
std::string JsonUtility::PrettyPrintJson(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  bool inString = false;
  int depth = 0;
  size_t backslashes = 0;  // run of backslashes right before the current character
  for (const char c : text) {
    // A quote counts as escaped only after an odd run of backslashes: \" stays inside the string,
    // while \\" ends it. The test must come before the run is updated, since it needs the count up
    // to the previous character.
    if (c == '"' && backslashes % 2 == 0) inString = !inString;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    // The opening quote is copied here because the flag is already set; the closing quote has
    // cleared it and goes through the default case below.
    if (inString) {
      out.push_back(c);
      continue;
    }
    switch (c) {
      case '{':
      case '[':
        out.push_back(c);
        ++depth;
        AppendIndent(out, depth);
        break;
      case '}':
      case ']':
        // Unbalanced closings only lose their indent, they never underflow.
        if (depth > 0) --depth;
        AppendIndent(out, depth);
        out.push_back(c);
        break;
      case ',':
        out.push_back(c);
        AppendIndent(out, depth);
        break;
      case ':':
        out.push_back(c);
        out.push_back(' ');
        break;
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

// Each part advances i past what it accepts, and the final comparison rejects leftovers. For "01"
// the zero is taken alone, i stops at 1 and n is 2, so the answer is false. A fraction or
// exponent, once begun, needs at least one digit, which rules out "1." and "1e+".
bool JsonUtility::IsValidJsonNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && text[i] == '-') ++i;
  if (i >= n) return false;
  if (text[i] == '0') {
    ++i;
  } else if (text[i] >= '1' && text[i] <= '9') {
    while (i < n && IsDigit(text[i])) ++i;
  } else {
    return false;
  }
  if (i < n && text[i] == '.') {
    ++i;
    if (i >= n || !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) ++i;
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= n || !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) ++i;
  }
  return i == n;
}

bool JsonUtility::IsSerializable(const FieldInfo& field) {
  // These two flags win over the others, so a constant stays out even when it is marked
  // SerializeToJson.
  if (field.Has(FieldFlags::Constant) || field.Has(FieldFlags::DontSerializeToJson)) return false;
  if (field.IsPublic()) return !field.Has(FieldFlags::NonSerialized) || field.Has(FieldFlags::SerializeToJson);
  return field.Has(FieldFlags::SerializeToJson) || field.Has(FieldFlags::SerializeField);
}

std::vector<const FieldInfo*> JsonUtility::GetSerializableFields(const TypeInfo& type) {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo* field : type.AllFields())
    if (IsSerializable(*field)) fields.push_back(field);
  return fields;
}

}  // namespace Orvandel::Serialization::Json
