#pragma once
// The cloud client's friends module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Friends {

class FriendsModule : public TarvoskCloudModule {};

}  // namespace TarvoskCloud::Friends
