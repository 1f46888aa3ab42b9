// Toolkit colours as plain colours: system-colour references take the
// classic grey desktop scheme, whatever theme the real desktop has, so that
// every screen looks the same everywhere.
#include "platform/raster/Gdi.h"

#include <array>

namespace gdi {

namespace {

constexpr COLORREF kUnused = CLR_INVALID;

constexpr std::array<COLORREF, 31> kSystemColors = {
    RGB(192, 192, 192), // 0 scroll bar
    RGB(0, 128, 128),   // 1 desktop
    RGB(0, 0, 128),     // 2 active caption
    RGB(128, 128, 128), // 3 inactive caption
    RGB(192, 192, 192), // 4 menu
    RGB(255, 255, 255), // 5 window
    RGB(0, 0, 0),       // 6 window frame
    RGB(0, 0, 0),       // 7 menu text
    RGB(0, 0, 0),       // 8 window text
    RGB(255, 255, 255), // 9 caption text
    RGB(192, 192, 192), // 10 active border
    RGB(192, 192, 192), // 11 inactive border
    RGB(128, 128, 128), // 12 application workspace
    RGB(0, 0, 128),     // 13 highlight
    RGB(255, 255, 255), // 14 highlight text
    RGB(192, 192, 192), // 15 button face
    RGB(128, 128, 128), // 16 button shadow
    RGB(128, 128, 128), // 17 grey text
    RGB(0, 0, 0),       // 18 button text
    RGB(192, 192, 192), // 19 inactive caption text
    RGB(255, 255, 255), // 20 button highlight
    RGB(0, 0, 0),       // 21 3D dark shadow
    RGB(192, 192, 192), // 22 3D light
    RGB(0, 0, 0),       // 23 tooltip text
    RGB(255, 255, 225), // 24 tooltip background
    kUnused,            // 25 has no colour
    RGB(0, 0, 255),     // 26 hot-tracked item
    RGB(16, 132, 208),  // 27 active caption gradient
    RGB(181, 181, 181), // 28 inactive caption gradient
    RGB(0, 0, 128),     // 29 menu highlight
    RGB(192, 192, 192), // 30 menu bar
};

bool knownIndex(uint32_t index)
{
    return index < kSystemColors.size() && kSystemColors[index] != kUnused;
}

} // namespace

COLORREF GetSysColor(int index)
{
    return index >= 0 && knownIndex(uint32_t(index)) ? kSystemColors[size_t(index)] : RGB(0, 0, 0);
}

long OleTranslateColor(OLE_COLOR color, void*, COLORREF* out)
{
    COLORREF result = 0;
    long status = S_OK;
    switch (color >> 24) {
    case 0x00: // a plain colour
    case 0x02: // palette-relative: without a palette, its plain colour
        result = color & 0x00FFFFFF;
        break;
    case 0x80: {
        const uint32_t index = color & 0x00FFFFFF;
        if (knownIndex(index))
            result = kSystemColors[index];
        else
            status = E_INVALIDARG;
        break;
    }
    default: // palette indexes and undefined forms name no colour here
        status = E_INVALIDARG;
        break;
    }
    // A colour that cannot be translated gives black rather than leaving the
    // caller's variable as it was: no caller tests the result.
    if (out)
        *out = result;
    return status;
}

} // namespace gdi
