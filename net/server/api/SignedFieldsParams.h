#pragma once
// A signed form whose own fields are given as a list of keys and written
// values (FormValue.h), in posted order: the many operations whose form is
// a few plain fields after the signed ones share it instead of a class each.

#include <initializer_list>
#include <utility>

#include "net/server/api/FormValue.h"
#include "net/server/api/SignedWWWForm.h"

namespace OPLUX {

class SignedFieldsParams : public SignedWWWForm {
 public:
  using Fields = std::initializer_list<std::pair<const char*, FormValue::Value>>;

  explicit SignedFieldsParams(Fields fields) { AddFields(*this, fields); }

  // Adds the fields after those the form has; an absent value leaves its key out.
  static void AddFields(AnonymousWWWFormBase& form, Fields fields) {
    for (const auto& [key, value] : fields) form.AddField(key, value);
  }
};

}  // namespace OPLUX
