// Draws VeltoLink's own artwork into asset/branding/: the logo as SVG, the PNG sizes a
// desktop needs and a Windows ICO made of them, and the 1200x900 topographic background of
// the mission previews. Deterministic: the same source gives the same files.
//   make_branding <asset/branding folder>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A rounded tile in the slate of the seed colour, a waypoint route climbing across it and
// an amber target point: "moving a mission to the aircraft".
const char *kLogoSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#7F98A5"/>
      <stop offset="0.55" stop-color="#4A6572"/>
      <stop offset="1" stop-color="#22313A"/>
    </linearGradient>
  </defs>
  <rect x="16" y="16" width="480" height="480" rx="112" fill="url(#tile)"/>
  <path d="M 80 330 C 150 250 210 250 256 300 S 360 360 432 250" fill="none" stroke="#CFE3EE" stroke-opacity="0.35" stroke-width="10"/>
  <path d="M 80 180 C 150 120 220 130 270 170 S 380 210 432 130" fill="none" stroke="#CFE3EE" stroke-opacity="0.25" stroke-width="8"/>
  <polyline points="118,378 206,232 306,330 394,150" fill="none" stroke="#FFFFFF" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>
  <circle cx="118" cy="378" r="36" fill="#ECEFF1" stroke="#FFFFFF" stroke-width="10"/>
  <circle cx="206" cy="232" r="30" fill="#ECEFF1" stroke="#FFFFFF" stroke-width="10"/>
  <circle cx="306" cy="330" r="30" fill="#ECEFF1" stroke="#FFFFFF" stroke-width="10"/>
  <circle cx="394" cy="150" r="44" fill="#FFB74D" stroke="#FFFFFF" stroke-width="12"/>
</svg>
)svg";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage renderLogo(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// An ICO whose entries are PNG pictures (read by Windows Vista and later).
QByteArray icoOf(const std::vector<QImage> &images)
{
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), header.data() + 4);
    QByteArray directory;
    QByteArray data;
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QImage &image : images) {
        const QByteArray png = pngOf(image);
        QByteArray entry(16, '\0');
        entry[0] = char(image.width() >= 256 ? 0 : image.width());
        entry[1] = char(image.height() >= 256 ? 0 : image.height());
        qToLittleEndian<quint16>(1, entry.data() + 4);  // colour planes
        qToLittleEndian<quint16>(32, entry.data() + 6); // bits per pixel
        qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        offset += quint32(png.size());
        directory += entry;
        data += png;
    }
    return header + directory + data;
}

// A smooth landscape: a few hills and valleys plus gentle waves, all fixed numbers.
double height(double x, double y)
{
    struct Hill {
        double x, y, r, h;
    };
    static const Hill hills[] = {{0.22, 0.30, 0.20, 1.0}, {0.70, 0.25, 0.16, 0.8},
                                 {0.55, 0.70, 0.24, 1.1}, {0.12, 0.80, 0.14, -0.6},
                                 {0.88, 0.75, 0.18, 0.7}, {0.40, 0.45, 0.10, -0.5},
                                 {0.95, 0.05, 0.12, 0.5}};
    double v = 0;
    for (const Hill &hill : hills) {
        const double dx = (x - hill.x) / hill.r, dy = (y - hill.y) / hill.r;
        v += hill.h * std::exp(-(dx * dx + dy * dy));
    }
    v += 0.08 * std::sin(7.0 * x + 3.0 * y) + 0.06 * std::cos(11.0 * y - 5.0 * x);
    return v;
}

QImage renderBackground(int width, int height_)
{
    QImage image(width, height_, QImage::Format_RGB32);
    // Base: a dark slate wash, slightly lighter on higher ground.
    for (int y = 0; y < height_; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double h = height(double(x) / width, double(y) / height_ * 0.75);
            const double t = std::clamp((h + 0.6) / 1.9, 0.0, 1.0);
            line[x] = qRgb(int(28 + 30 * t), int(40 + 36 * t), int(46 + 38 * t));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Contours by marching squares over a coarse grid.
    const int step = 6;
    const int cols = width / step + 2, rows = height_ / step + 2;
    std::vector<double> grid(size_t(cols * rows));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            grid[size_t(j * cols + i)] =
                height(double(i * step) / width, double(j * step) / height_ * 0.75);
    auto at = [&](int i, int j) {
        return grid[size_t(j * cols + i)];
    };
    for (int level = -12; level <= 30; ++level) {
        const double iso = level * 0.05;
        const bool major = level % 5 == 0;
        painter.setPen(QPen(major ? QColor(160, 190, 200, 120) : QColor(140, 170, 180, 60),
                            major ? 1.6 : 1.0));
        for (int j = 0; j + 1 < rows; ++j) {
            for (int i = 0; i + 1 < cols; ++i) {
                const double v[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                const QPointF p[4] = {
                    QPointF(i * step, j * step), QPointF((i + 1) * step, j * step),
                    QPointF((i + 1) * step, (j + 1) * step), QPointF(i * step, (j + 1) * step)};
                QPointF cuts[4];
                int n = 0;
                for (int e = 0; e < 4; ++e) {
                    const double a = v[e], b = v[(e + 1) % 4];
                    if ((a < iso) != (b < iso)) {
                        const double t = (iso - a) / (b - a);
                        cuts[n++] = p[e] + (p[(e + 1) % 4] - p[e]) * t;
                    }
                }
                if (n >= 2)
                    painter.drawLine(cuts[0], cuts[1]);
                if (n == 4)
                    painter.drawLine(cuts[2], cuts[3]);
            }
        }
    }
    // A faint grid, like a map sheet.
    painter.setPen(QPen(QColor(200, 220, 230, 18), 1.0));
    for (int x = 0; x < width; x += 100)
        painter.drawLine(x, 0, x, height_);
    for (int y = 0; y < height_; y += 100)
        painter.drawLine(0, y, width, y);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_branding <asset/branding folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = writeFile(out + "/veltolink.svg", QByteArray(kLogoSvg));
    QSvgRenderer renderer{QByteArray(kLogoSvg)};
    std::vector<QImage> icoImages;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage logo = renderLogo(renderer, size);
        ok = writeFile(QStringLiteral("%1/veltolink_%2.png").arg(out).arg(size), pngOf(logo)) && ok;
        if (size <= 256)
            icoImages.push_back(logo);
    }
    ok = writeFile(out + "/veltolink.ico", icoOf(icoImages)) && ok;
    const QImage background = renderBackground(1200, 900);
    ok = background.save(out + "/veltoLinkSfondoPreview.jpg", "JPEG", 90) && ok;
    return ok ? 0 : 1;
}
