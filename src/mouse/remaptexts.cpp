/*
 * Marks English texts for Qt's lupdate, which scans sources for QT_TRANSLATE_NOOP and files each
 * text in the catalogue under the context given as first argument. Nothing is translated here: the
 * macro expands to its second argument alone, so at run time the table holds plain English
 * strings. The marking is needed because lupdate finds only literals written in the source, while
 * a text that reaches translate() through a variable leaves it nothing to extract. The unnamed
 * namespace keeps the table private to this source file.
 */
#include <QtGlobal>

// Texts the remap page shows from the key-code table, the device profiles and the tab lists; the
// page translates them in the remap manager's context.
namespace
{
// A catalogue lookup goes by context and exact source text, so an entry must match the shown
// string to the letter: "DPI+" and "DPI cycle+" are separate entries, and after a change of case
// or spacing here the page would fall back to the English text. The order of entries carries no
// meaning. The marking does its work without the array being read, and maybe_unused keeps the
// compiler from warning about that.
[[maybe_unused]] const char *const kRemapTexts[] = {
    // Buttons and the functions of the basic palette.
    QT_TRANSLATE_NOOP("MSRemapManager", "Left"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Right"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Middle"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Forward"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Back"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Roller forward"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Roller back"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Roller left"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Roller right"),
    QT_TRANSLATE_NOOP("MSRemapManager", "DIY"),
    QT_TRANSLATE_NOOP("MSRemapManager", "DPI+"),
    QT_TRANSLATE_NOOP("MSRemapManager", "DPI-"),
    QT_TRANSLATE_NOOP("MSRemapManager", "DPI cycle+"),
    QT_TRANSLATE_NOOP("MSRemapManager", "DPI cycle-"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Fire button"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Sniper button"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Macro switch"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Profile cycle"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Receiver cycle"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Light effect switch"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Disable key"),
    // Tips of the extended palette.
    QT_TRANSLATE_NOOP("MSRemapManager", "Next track"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Previous track"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Stop"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Play/Pause"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Mute"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Volume+"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Volume-"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Calculator"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Mail"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Home page"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Browser back"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Browser forward"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Close window"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Lock computer"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Run"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Show desktop"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Zoom in"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Zoom out"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Copy"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Paste"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Cut"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Select all"),
    // AI shortcut keys.
    QT_TRANSLATE_NOOP("MSRemapManager", "AI Quick Access"),
    QT_TRANSLATE_NOOP("MSRemapManager", "AI assistant"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Speech"),
    QT_TRANSLATE_NOOP("MSRemapManager", "AI Quick Access Window"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Tolvo AI assistant"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Speech recognition"),
    // Sub-tabs and palette tabs.
    QT_TRANSLATE_NOOP("MSRemapManager", "Common"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Combination"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Macro"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Basic"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Extended"),
    QT_TRANSLATE_NOOP("MSRemapManager", "Keyboard"),
    QT_TRANSLATE_NOOP("MSRemapManager", "AI shortcut key"),
};
} // namespace
