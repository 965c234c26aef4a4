#pragma once
// The cloud client's mailbox module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Mailbox {

class MailboxModule : public TarvoskCloudModule {};

}  // namespace TarvoskCloud::Mailbox
