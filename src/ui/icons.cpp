#include "ui/icons.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace velto::ui {

namespace {

QPixmap renderTinted(QSvgRenderer &renderer, int size, const QColor &color, qreal dpr)
{
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The icons are single-colour shapes: recolour every painted pixel.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, size, size), color);
    return pixmap;
}

} // namespace

QIcon materialIcon(const QString &name, const QColor &color)
{
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48})
        for (qreal dpr : {1.0, 2.0})
            icon.addPixmap(renderTinted(renderer, size, color, dpr));
    return icon;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString png = QStringLiteral(":/branding/veltolink_%1.png").arg(size);
        if (QFile::exists(png))
            icon.addFile(png, QSize(size, size));
    }
    if (icon.isNull())
        icon.addFile(QStringLiteral(":/branding/veltolink.svg"));
    return icon;
}

QPixmap appLogo(int sizePx)
{
    QSvgRenderer renderer(QStringLiteral(":/branding/veltolink.svg"));
    QPixmap pixmap(sizePx * 2, sizePx * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, sizePx, sizePx));
    return pixmap;
}

} // namespace velto::ui
