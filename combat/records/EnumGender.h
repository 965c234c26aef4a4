#pragma once
// A body's gender, which picks the item art folder ("Prefabs/Items/{class}/
// {gender}/..."), so names never change.

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumGender : int { Male = 0, Female = 1 };

template <>
struct EnumNames<EnumGender> {
  static constexpr auto entries = EnumTable<EnumGender::Female>({
      {EnumGender::Male, "Male"},
      {EnumGender::Female, "Female"},
  });
};

}  // namespace Quenthal
