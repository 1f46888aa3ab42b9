#pragma once
// The program's icon, shared by every window: a small crest at 16 x 16 and
// 32 x 32 pixels, painted by the build (art::paintAppIcon, which paints it
// at any size and also makes the desktop's icon files) and read from the
// program.

#include <QIcon>

namespace platform {

QIcon appIcon();

} // namespace platform
