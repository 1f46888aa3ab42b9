#pragma once
// GIF and JPEG through Qt's image plugins (giflib's and libjpeg's rules),
// with what the plugins print while one picture is read kept for its warning.

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QImage>

namespace pictures {

// `format` is Qt's name of the plugin ("gif", "jpeg"). The image as the
// plugin gives it (ARGB32 where a GIF is transparent), or the reason.
diag::Checked<QImage> decodeWithQt(const QByteArray& data, const char* format);

} // namespace pictures
