#include "platform/AppIcon.h"

namespace platform {

QIcon appIcon()
{
    static const QIcon icon;
    return icon;
}

} // namespace platform
