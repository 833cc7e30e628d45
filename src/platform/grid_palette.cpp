/*
 * Converts between palette indexes and 0xBBGGRR numbers; the table is kept as 0xRRGGBB and swapped
 * on each lookup, so the reverse search compares swapped values.
 */
#include "platform/grid_palette.h"

namespace Grid {

namespace {

// The standard palette, indexes 1 to 56, as RGB (0xRRGGBB) for reading.
constexpr int PaletteRgb[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Swaps the outer bytes and keeps green: 0xFF9900 becomes 0x0099FF.
int RgbToBgr(int rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

} // namespace

int PaletteColor(int index)
{
    if (index < 1 || index > 56)
        return -1;
    return RgbToBgr(PaletteRgb[index - 1]);
}

int PaletteIndexOf(int bgr)
{
    // The table repeats colours, so an index may not survive a round trip: 32 is blue, but blue
    // gives 5.
    for (int i = 1; i <= 56; ++i)
        if (PaletteColor(i) == bgr)
            return i;
    return 0;
}

QColor ColorFromBgr(int bgr)
{
    // Bits above the low 24 are dropped, so PaletteColor's -1 would turn white; test for it first.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace Grid
