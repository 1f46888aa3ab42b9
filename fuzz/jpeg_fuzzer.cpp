// JPEG on bytes: Qt's reader (libjpeg's rules) and the game's own check of a
// file cut short around it, as a JPEG file in memory. Inputs that the game
// would not take for a JPEG are rejected.
//
// Checked: the promises of every decoder (DecoderChecks.h), and that the
// cut-short check only ever learns more from more bytes: a file it finds
// whole (its end mark after the first scan) stays whole with anything after
// it.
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
    if (!fuzz::decodeChecked(bytes, "JPEG"))
        return -1;
    fuzz::checkWholeStaysWhole(bytes, fuzz::formatNamed("JPEG").cutShort, QByteArrayView("\xff\xd8\xff\xda", 4), "JPEG");
    return 0;
}
