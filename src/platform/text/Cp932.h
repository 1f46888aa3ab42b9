#pragma once
// The Windows Japanese code page (CP932, Microsoft's Shift-JIS), in which the
// story's scripts are written and narrow texts are passed to the raster and
// sound calls.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// Undecodable bytes become U+FFFD.
QString decodeCp932(QByteArrayView bytes);
// Characters without a CP932 form become '?'. WAVE DASH and the other
// characters that Unicode input methods produce for CP932's ones are mapped
// the way Windows maps them (U+301C to 0x8160, ...).
QByteArray encodeCp932(QStringView text);
// True when text survives encodeCp932 and decodeCp932 unchanged.
bool hasCp932Form(QStringView text);

} // namespace platform
