/*
 * Builds the SQL-like filter text for matchmaking and checks it against the declared parameters.
 * Each ParamCondition renders its own piece of text when constructed, MatchmakingQuerry joins the
 * pieces with AND, and MatchmakingSetup accepts a query only if its conditions fit the parameters.
 * Parameters therefore have to be set before the queries that use them. Mistakes are logged and
 * the offending item is left out; nothing is thrown or returned to the caller.
 */
#include "net/realtime/MatchmakingSetup.h"

#include "engine/core/Debug.h"

namespace Orvandel::Networking::PhotonCore {

using ::Engine::Debug;

namespace {

// In single quotes, each quote inside doubled: the text stays one value.
std::string Quoted(const std::string& text) {
  // For example, it's becomes 'it''s'.
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

template <class T, class Write>
std::string List(const std::string& name, const std::vector<T>& values, Write write) {
  // Values 1 and 2 for the parameter named C3 give "C3 IN (1, 2)".
  std::string text = name + " IN (";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + write(values[i]);
  return text + ")";
}

}  // namespace

std::string ParameterName(PARAMETER_ID id) { return "C" + std::to_string(static_cast<int32_t>(id)); }

const char* ParameterTypeName(ParameterType type) { return type == ParameterType::Int ? "Int" : "String"; }

// ---- conditions ----

ParamCondition::ParamCondition(PARAMETER_ID id, std::string rawQuerry, bool) : id_(id), rawQuerry_(std::move(rawQuerry)) {}

ParamCondition::ParamCondition(PARAMETER_ID id, int32_t exactValue)
    : id_(id), rawQuerry_(ParameterName(id) + " = " + std::to_string(exactValue)), hasType_(true) {}

ParamCondition::ParamCondition(PARAMETER_ID id, const std::vector<int32_t>& anyOf)
    : id_(id), hasType_(true), type_(ParameterType::Int) {
  // An empty list would render as "IN ()", which names no value. The condition is marked refused
  // instead, its text stays empty, and AddMatchmakingQuerry later turns away the whole query
  // holding it.
  if (anyOf.empty()) {
    refused_ = true;
    Debug::LogError("LIST CONDITION WITHOUT VALUES FOR PARAMETER: " + ParameterName(id));
    return;
  }
  rawQuerry_ = List(ParameterName(id), anyOf, [](int32_t v) { return std::to_string(v); });
}

// BETWEEN includes both ends. The order of min and max is not checked, and a min above max matches
// nothing.
ParamCondition::ParamCondition(PARAMETER_ID id, int32_t min, int32_t max)
    : id_(id),
      rawQuerry_(ParameterName(id) + " BETWEEN " + std::to_string(min) + " AND " + std::to_string(max)),
      hasType_(true) {}

ParamCondition::ParamCondition(PARAMETER_ID id, const std::string& exactValue)
    : id_(id), rawQuerry_(ParameterName(id) + " = " + Quoted(exactValue)), hasType_(true), type_(ParameterType::String) {}

ParamCondition::ParamCondition(PARAMETER_ID id, const std::vector<std::string>& anyOf)
    : id_(id), hasType_(true), type_(ParameterType::String) {
  if (anyOf.empty()) {
    refused_ = true;
    Debug::LogError("LIST CONDITION WITHOUT VALUES FOR PARAMETER: " + ParameterName(id));
    return;
  }
  rawQuerry_ = List(ParameterName(id), anyOf, Quoted);
}

// ---- queries ----

void MatchmakingQuerry::AddParamCondition(const ParamCondition& condition) {
  // One condition per parameter: the first stays and a later one is logged and dropped. A refused
  // condition is still added here and takes up its id.
  for (const ParamCondition& existing : conditions_)
    if (existing.id() == condition.id())
      return Debug::LogError("THIS PARAMETER ALLREADY CONTINES CONDITION FOR THIS QUERRY: " +
                             ParameterName(condition.id()));
  conditions_.push_back(condition);
}

std::string MatchmakingQuerry::querryRaw() const {
  // Raw text replaces the conditions entirely. Otherwise two conditions give, say, "C0 = 5 AND C1
  // BETWEEN 1 AND 3", and none give an empty text.
  if (hasRaw_) return _quertyRaw;
  std::string text;
  for (const ParamCondition& condition : conditions_) text += (text.empty() ? "" : " AND ") + condition.rawQuerry();
  return text;
}

// ---- setup ----

const MatchmakingParameter* MatchmakingSetup::FindParameter(PARAMETER_ID id) const {
  for (const auto& [key, parameter] : parameters_)
    if (key == id) return &parameter;
  return nullptr;
}

void MatchmakingSetup::SetParameter(PARAMETER_ID id, const MatchmakingParameter& parameter) {
  // The first declaration of an id wins, so the type that accepted queries were checked against
  // cannot change afterwards.
  if (FindParameter(id)) return Debug::LogError("THIS ID IS ALREADY USED: " + ParameterName(id));
  parameters_.emplace_back(id, parameter);
}

void MatchmakingSetup::AddMatchmakingQuerry(const MatchmakingQuerry& querry) {
  for (const ParamCondition& condition : querry.conditions()) {
    const MatchmakingParameter* parameter = FindParameter(condition.id());
    if (!parameter)
      return Debug::LogError("CONDITION USING NOT EXISTING PARAMETER: " + ParameterName(condition.id()));
    // No log here, as the constructor already reported the empty list.
    if (condition.refused()) return;
    // A condition without a type skips this check; only its parameter has to exist.
    if (condition.hasType() && condition.type() != parameter->type())
      return Debug::LogError(std::string("CONDITION IS FOR TYPE: ") + ParameterTypeName(condition.type()) +
                             " BUT PARAMETER IS TYPE: " + ParameterTypeName(parameter->type()));
  }
  // Reached only when every condition has passed, so a query is added whole or not at all. One
  // without conditions, such as a purely raw one, gets here unchecked.
  querries_.push_back(querry);
}

}  // namespace Orvandel::Networking::PhotonCore
