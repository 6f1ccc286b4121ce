#include "ui/theme.h"

#include <QApplication>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace velto::ui {

namespace {

// CIELAB (D65) <-> sRGB, enough to place colours on a lightness scale.
constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double linearToSrgb(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}
double labF(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}
double labFInverse(double t)
{
    const double cube = t * t * t;
    return cube > 216.0 / 24389.0 ? cube : (116.0 * t - 16.0) / (24389.0 / 27.0);
}

struct Lch {
    double l, c, h;
};

Lch lchOf(QColor color)
{
    const double r = srgbToLinear(color.redF()), g = srgbToLinear(color.greenF()),
                 b = srgbToLinear(color.blueF());
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const double fx = labF(x / kXn), fy = labF(y / kYn), fz = labF(z / kZn);
    const double l = 116.0 * fy - 16.0, a = 500.0 * (fx - fy), bb = 200.0 * (fy - fz);
    return {l, std::hypot(a, bb), std::atan2(bb, a)};
}

// sRGB of an LCh colour, or false when it lies outside the gamut.
bool rgbOf(const Lch &lch, QColor *out)
{
    const double a = lch.c * std::cos(lch.h), b = lch.c * std::sin(lch.h);
    const double fy = (lch.l + 16.0) / 116.0, fx = fy + a / 500.0, fz = fy - b / 200.0;
    const double x = kXn * labFInverse(fx), y = kYn * labFInverse(fy), z = kZn * labFInverse(fz);
    const double r = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double g = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double bl = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    constexpr double eps = 1e-4;
    if (r < -eps || g < -eps || bl < -eps || r > 1 + eps || g > 1 + eps || bl > 1 + eps)
        return false;
    out->setRgbF(float(std::clamp(linearToSrgb(std::clamp(r, 0.0, 1.0)), 0.0, 1.0)),
                 float(std::clamp(linearToSrgb(std::clamp(g, 0.0, 1.0)), 0.0, 1.0)),
                 float(std::clamp(linearToSrgb(std::clamp(bl, 0.0, 1.0)), 0.0, 1.0)));
    return true;
}

} // namespace

QColor toneOf(QColor seed, double tone, double chroma)
{
    const Lch seedLch = lchOf(seed);
    QColor result;
    for (double c = chroma; c > 0.0; c -= 0.5) {
        if (rgbOf({tone, c, seedLch.h}, &result))
            return result;
    }
    rgbOf({tone, 0.0, seedLch.h}, &result);
    return result;
}

ThemeColors darkSchemeFrom(QColor seed)
{
    // The seed is a muted blue grey; accents keep at least a little colour, surfaces
    // only a trace of it, as Material's neutral palettes do.
    const double accent = std::max(lchOf(seed).c, 24.0);
    const double neutral = 4.0, neutralVariant = 8.0;
    ThemeColors t;
    t.primary = toneOf(seed, 80, accent);
    t.onPrimary = toneOf(seed, 20, accent);
    t.primaryContainer = toneOf(seed, 30, accent);
    t.onPrimaryContainer = toneOf(seed, 90, accent);
    t.surface = toneOf(seed, 6, neutral);
    t.surfaceContainer = toneOf(seed, 12, neutral);
    t.surfaceContainerHigh = toneOf(seed, 17, neutral);
    t.surfaceContainerHighest = toneOf(seed, 22, neutral);
    t.onSurface = toneOf(seed, 90, neutral);
    t.onSurfaceVariant = toneOf(seed, 80, neutralVariant);
    t.outline = toneOf(seed, 40, neutralVariant);
    t.error = QColor(0xFF, 0xB4, 0xAB);
    t.onError = QColor(0x69, 0x00, 0x05);
    t.success = QColor(0x81, 0xC7, 0x84);
    t.warning = QColor(0xFF, 0xB7, 0x4D);
    return t;
}

const ThemeColors &themeColors()
{
    static const ThemeColors colors = darkSchemeFrom(QColor::fromRgba(kSeedColor));
    return colors;
}

QPalette paletteFrom(const ThemeColors &t)
{
    QPalette p;
    p.setColor(QPalette::Window, t.surface);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, t.surfaceContainer);
    p.setColor(QPalette::AlternateBase, t.surfaceContainerHigh);
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::PlaceholderText, t.onSurfaceVariant);
    p.setColor(QPalette::Button, t.surfaceContainerHigh);
    p.setColor(QPalette::ButtonText, t.onSurface);
    p.setColor(QPalette::BrightText, t.error);
    p.setColor(QPalette::Highlight, t.primaryContainer);
    p.setColor(QPalette::HighlightedText, t.onPrimaryContainer);
    p.setColor(QPalette::Link, t.primary);
    p.setColor(QPalette::LinkVisited, t.primary);
    p.setColor(QPalette::ToolTipBase, t.surfaceContainerHigh);
    p.setColor(QPalette::ToolTipText, t.onSurface);
    p.setColor(QPalette::Light, t.outline.lighter(130));
    p.setColor(QPalette::Midlight, t.outline);
    p.setColor(QPalette::Mid, t.surfaceContainerHigh);
    p.setColor(QPalette::Dark, t.surface.darker(130));
    p.setColor(QPalette::Shadow, Qt::black);
    const QColor disabledText = t.onSurfaceVariant.darker(160);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Button, t.surfaceContainer);
    return p;
}

void applyDarkTheme(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const ThemeColors &t = themeColors();
    app.setPalette(paletteFrom(t));
    // Fusion draws tooltips with its own frame colour, and its push buttons are tight
    // for translated labels; keep both on the scheme with room around the text.
    app.setStyleSheet(
        QStringLiteral("QToolTip { color: %1; background: %2; border: 1px solid %3; }"
                       "QPushButton { color: %1; background: %2; border: 1px solid %3;"
                       " border-radius: 6px; padding: 6px 12px; min-height: 20px; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:focus { border-color: %5; }"
                       "QPushButton:default { color: %6; background: %5; border-color: %5; }"
                       "QPushButton:default:hover { background: %7; }"
                       // The keyboard focus stays visible on the filled button too.
                       "QPushButton:default:focus { border-color: %1; }"
                       "QPushButton:disabled { color: %8; background: %9; border-color: %9; }"
                       "QPushButton:flat { background: transparent; border: none; }")
            .arg(t.onSurface.name(), t.surfaceContainerHigh.name(), t.outline.name(),
                 t.surfaceContainerHigh.lighter(125).name(), t.primary.name(), t.onPrimary.name(),
                 t.primary.lighter(110).name(), t.onSurfaceVariant.darker(160).name(),
                 t.surfaceContainer.name()));
}

} // namespace velto::ui
