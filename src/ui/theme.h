#pragma once

#include <QColor>
#include <QPalette>

class QApplication;

namespace velto::ui {

// The window's colours: a dark scheme derived from one seed colour. Tones follow the
// Material idea (a tone is the CIELAB lightness 0..100 at the seed's hue), so contrast
// between a colour and its "on" colour is predictable.
struct ThemeColors {
    QColor primary;          // accents, focus, links
    QColor onPrimary;        // text on primary
    QColor primaryContainer; // selected rows, pressed buttons
    QColor onPrimaryContainer;
    QColor surface;          // window background
    QColor surfaceContainer; // panels, dialogs, inputs
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest; // picture boxes
    QColor onSurface;               // body text
    QColor onSurfaceVariant;        // secondary text
    QColor outline;                 // dividers, frames
    QColor error;
    QColor onError; // text on error
    QColor success;
    QColor warning;
};

inline constexpr QRgb kSeedColor = 0xFF607D8B;

// The colour with the seed's hue at `tone` (CIELAB L*) and `chroma` (CIELAB C*), the
// chroma reduced until the colour fits into sRGB.
QColor toneOf(QColor seed, double tone, double chroma);

// The dark scheme of the seed (always the same for the same seed).
ThemeColors darkSchemeFrom(QColor seed);
const ThemeColors &themeColors();

QPalette paletteFrom(const ThemeColors &colors);

// Fusion style, the dark palette and the few style rules a palette cannot express.
void applyDarkTheme(QApplication &app);

} // namespace velto::ui
