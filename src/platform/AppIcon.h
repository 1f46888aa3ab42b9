#pragma once
// The program's icon, shared by every window: a small crest painted in code
// at 16 x 16 and 32 x 32 pixels (made once, then cached).

#include <QIcon>
#include <QImage>

namespace platform {

QIcon appIcon();

// The crest at `size` x `size` pixels; the build also writes it as the
// desktop's icon files.
QImage paintCrest(int size);

} // namespace platform
