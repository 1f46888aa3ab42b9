// GIF on bytes: Qt's reader (giflib's rules) and the game's own check of a
// file cut short around it, as a GIF file in memory. Inputs that the game
// would not take for a GIF are rejected.
//
// Checked: the promises of every decoder (DecoderChecks.h), and that the
// cut-short check only ever learns more from more bytes: a file it finds
// whole stays whole with anything after it (the first picture's blocks
// have ended by then).
#include "DecoderChecks.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initializePictureTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::rawBytes(data, size);
    if (!fuzz::decodeChecked(bytes, "GIF"))
        return -1;
    fuzz::checkWholeStaysWhole(bytes, fuzz::formatNamed("GIF").cutShort, QByteArrayView("\x21\xf9\x04\x00\x3b", 5), "GIF");
    return 0;
}
