#pragma once
// The program's icon, shared by every window: a small crest painted in code
// at 16 x 16 and 32 x 32 pixels (made once, then cached).

#include <QIcon>

namespace platform {

QIcon appIcon();

} // namespace platform
