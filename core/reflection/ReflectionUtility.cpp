/*
 * Turns stored type names into registered types. A name first loses its version, culture and key
 * parts, then its module part, and is then looked up; the lookup with former names also takes
 * generic names apart, resolves each argument recursively and rebuilds the name in the spelling
 * the registry uses. The helpers pass string views around, so the stripped string in the public
 * method must outlive the whole lookup. Unknown plain names give null, while an unresolved generic
 * name is reported as an error.
 */
#include "core/reflection/ReflectionUtility.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/text/Blanks.h"

namespace Orvandel::Utility {
namespace {

using ::Engine::TrimBlanks;

// The type name before the module part: the text before the last comma that
// stands outside brackets.
std::string_view TypeNamePart(std::string_view name) {
  // Depth counts open brackets, so in "List`1[[A, M]], Lib" the comma after A is at depth 2 and is
  // passed over, and the one after "]]" ends the name. Without such a comma cut stays npos and the
  // whole name is kept.
  int depth = 0;
  size_t cut = std::string_view::npos;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '[') ++depth;
    else if (name[i] == ']') --depth;
    else if (name[i] == ',' && depth == 0) {
      cut = i;
      break;  // the first top-level comma ends the type name
    }
  }
  return TrimBlanks(name.substr(0, cut));
}

// Only a bracketed argument list ends in "]]"; an array name such as "A[]" does not.
bool IsGenericName(std::string_view name) { return name.size() >= 2 && name.ends_with("]]"); }

// Splits "[a, m],[b]" into "a, m" and "b"; false when malformed.
bool SplitGenericArguments(std::string_view list, std::vector<std::string_view>& out) {
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && (list[i] == ',' || list[i] == ' ')) ++i;
    if (i >= list.size()) break;
    if (list[i] != '[') return false;
    // Finds the bracket that closes this argument. An argument may be generic itself, so the first
    // ']' is not enough: the scan stops where depth returns to 0.
    int depth = 0;
    size_t start = i + 1;
    size_t j = i;
    for (; j < list.size(); ++j) {
      if (list[j] == '[') ++depth;
      else if (list[j] == ']' && --depth == 0) break;
    }
    if (j >= list.size() || depth != 0) return false;
    out.push_back(TrimBlanks(list.substr(start, j - start)));
    i = j + 1;
  }
  // An empty list counts as malformed too.
  return !out.empty();
}

const TypeInfo* FindByCurrentOrFormer(std::string_view name) {
  // A current name wins over an equal former name. The former name is followed for one step only:
  // what it leads to must itself be registered.
  if (const TypeInfo* type = TypeRegistry::Find(name)) return type;
  const std::string current = TypeRegistry::CurrentNameForFormerName(name);
  return current.empty() ? nullptr : TypeRegistry::Find(current);
}

const TypeInfo* ResolveGeneric(std::string_view originalName, std::string_view name, int depth);

// One name, plain or generic, former names included. Null when unknown.
const TypeInfo* Resolve(std::string_view originalName, std::string_view name, int depth) {
  if (depth > 32) return nullptr;  // nested beyond reason: refuse rather than recurse on
  name = TypeNamePart(name);
  if (name.empty()) return nullptr;
  if (const TypeInfo* type = TypeRegistry::Find(name); type && !IsGenericName(name)) return type;
  if (IsGenericName(name)) return ResolveGeneric(originalName, name, depth);
  return FindByCurrentOrFormer(name);
}

// Resolves "Base[[A],[B]]" by its parts. originalName is carried along unchanged so that messages
// can quote the name the caller gave.
const TypeInfo* ResolveGeneric(std::string_view originalName, std::string_view name, int depth) {
  if (const TypeInfo* direct = TypeRegistry::Find(name)) return direct;
  const size_t open = name.find('[');
  std::string_view base = name.substr(0, open);
  // Drops the outer bracket pair: "X[[a]]" has 6 characters and open is 1, so 3 characters from
  // index 2 give "[a]".
  std::string_view list = name.substr(open + 1, name.size() - open - 2);
  std::vector<std::string_view> args;
  if (!SplitGenericArguments(list, args)) {
    Log::ErrorFormat("Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
                     std::string(originalName), std::string(list));
    return nullptr;
  }
  // The base name may be a former one as well; otherwise it is used as written.
  std::string current = TypeRegistry::CurrentNameForFormerName(base);
  std::string rebuilt = (current.empty() ? std::string(base) : current) + "[";
  for (size_t i = 0; i < args.size(); ++i) {
    const TypeInfo* arg = Resolve(originalName, args[i], depth + 1);
    if (!arg) {
      Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", std::string(args[i]));
      return nullptr;
    }
    if (i) rebuilt += ",";
    // FullName gives the argument's current name without its module, the form TypeInfo::FullName
    // uses. If Old.A is a former name of New.A, "List`1[[Old.A, M]]" is rebuilt as
    // "List`1[[New.A]]".
    rebuilt += "[" + arg->FullName() + "]";
  }
  rebuilt += "]";
  return TypeRegistry::Find(rebuilt);
}

}  // namespace

// Copies the name and leaves out each unwanted part together with the comma before it: "A, M,
// Version=1.0, Culture=neutral" becomes "A, M".
std::string ReflectionUtility::StripAssemblyDetails(std::string_view typeName) {
  std::string out;
  size_t i = 0;
  while (i < typeName.size()) {
    if (typeName[i] == ',') {
      size_t j = i + 1;
      while (j < typeName.size() && typeName[j] == ' ') ++j;
      std::string_view rest = typeName.substr(j);
      if (rest.starts_with("Version=") || rest.starts_with("Culture=") || rest.starts_with("PublicKeyToken=")) {
        // Stops at the next comma, which the loop then examines in turn, or at ']', which must be
        // copied to keep the brackets of a generic argument balanced.
        size_t end = j;
        while (end < typeName.size() && typeName[end] != ',' && typeName[end] != ']') ++end;
        i = end;
        continue;
      }
    }
    out += typeName[i++];
  }
  return out;
}

const TypeInfo* ReflectionUtility::GetType(std::string_view fullName) {
  const std::string stripped = StripAssemblyDetails(fullName);
  return TypeRegistry::Find(TypeNamePart(stripped));
}

bool ReflectionUtility::TryGetType(std::string_view fullName, const TypeInfo*& type) {
  type = GetType(fullName);
  return type != nullptr;
}

const TypeInfo* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view typeName) {
  if (TrimBlanks(typeName).empty()) return nullptr;
  const std::string stripped = StripAssemblyDetails(typeName);
  const std::string_view name = TypeNamePart(stripped);
  if (const TypeInfo* type = Resolve(typeName, name, 0)) return type;
  // Only generic names are reported; for a plain unknown name the caller just gets null. Null is
  // also the result here if Throw returns.
  if (IsGenericName(name)) {
    Exceptions::Throw(TypeLoadException("Invalid type name exception for type '" + std::string(typeName) +
                                        "'. Generic types names are required to have assembly name specified"));
  }
  return nullptr;
}

void ReflectionUtility::AddFormerTypeName(const TypeInfo& type, std::string formerName) {
  TypeRegistry::AddFormerName(type, std::move(formerName));
}

bool ReflectionUtility::AddFormerTypeName(std::string_view currentName, std::string formerName) {
  const TypeInfo* type = TypeRegistry::Find(currentName);
  if (!type) return false;
  TypeRegistry::AddFormerName(*type, std::move(formerName));
  return true;
}

std::shared_ptr<void> ReflectionUtility::CreateInstance(std::string_view typeName) {
  const TypeInfo* type = GetTypeIncludingFormerNames(typeName);
  return type ? type->CreateInstance() : nullptr;
}

std::vector<const TypeInfo*> ReflectionUtility::GetInheritingTypes(const TypeInfo& baseType, bool includeAbstract,
                                                                   bool includeInterfaces,
                                                                   std::optional<std::string> module,
                                                                   const std::vector<const TypeInfo*>& excludedBases,
                                                                   bool includeBase) {
  std::vector<const TypeInfo*> found;
  for (const TypeInfo* type : TypeRegistry::AllTypes()) {
    // The base type passes this test too, as a type counts as inheriting from itself; the next
    // line decides whether it stays.
    if (!type->InheritsOrImplements(baseType)) continue;
    if (type == &baseType && !includeBase) continue;
    // Interfaces are judged by includeInterfaces alone, even if they are also abstract. A base
    // kept by includeBase is exempt from both tests, but not from the module and exclusion tests
    // below.
    if (type->IsInterface() && !includeInterfaces && type != &baseType) continue;
    if (type->IsAbstract() && !type->IsInterface() && !includeAbstract && type != &baseType) continue;
    if (module && type->ModuleName() != *module) continue;
    // An excluded base removes itself and everything derived from it. Null entries are ignored.
    if (std::any_of(excludedBases.begin(), excludedBases.end(),
                    [&](const TypeInfo* excluded) { return excluded && type->InheritsOrImplements(*excluded); }))
      continue;
    found.push_back(type);
  }
  return found;
}

}  // namespace Orvandel::Utility
