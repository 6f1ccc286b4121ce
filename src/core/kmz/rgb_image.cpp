#include "core/kmz/rgb_image.h"

#include <QImage>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>

namespace velto::detail {

namespace {

void appendToByteArray(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp)
{
}

} // namespace

QByteArray encodePng(const RgbImage &image)
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports errors by longjmp; nothing below owns resources that need unwinding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    out.reserve(qsizetype(image.width) * image.height);
    png_set_write_fn(png, &out, &appendToByteArray, &flushNothing);
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.row(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::optional<RgbImage> decodeImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull())
        return std::nullopt;
    decoded.convertTo(QImage::Format_RGB888);
    RgbImage image(decoded.width(), decoded.height());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(decoded.constScanLine(y), image.width * 3, image.row(y));
    return image;
}

RgbImage resizeBilinear(const RgbImage &source, int width, int height)
{
    RgbImage result(width, height);
    if (source.width <= 0 || source.height <= 0)
        return result;
    const double scaleX = static_cast<double>(source.width) / width;
    const double scaleY = static_cast<double>(source.height) / height;
    // Per column: the two source columns and the weight of the right one.
    std::vector<int> x0(static_cast<std::size_t>(width));
    std::vector<int> x1(static_cast<std::size_t>(width));
    std::vector<double> wx(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, source.width - 1.0);
        x0[x] = static_cast<int>(sx);
        x1[x] = std::min(x0[x] + 1, source.width - 1);
        wx[x] = sx - x0[x];
    }
    for (int y = 0; y < height; ++y) {
        const double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, source.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, source.height - 1);
        const double wy = sy - y0;
        const std::uint8_t *top = source.row(y0);
        const std::uint8_t *bottom = source.row(y1);
        std::uint8_t *out = result.row(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const double upper = top[x0[x] * 3 + c] * (1 - wx[x]) + top[x1[x] * 3 + c] * wx[x];
                const double lower =
                    bottom[x0[x] * 3 + c] * (1 - wx[x]) + bottom[x1[x] * 3 + c] * wx[x];
                const double value = upper * (1 - wy) + lower * wy;
                out[x * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return result;
}

} // namespace velto::detail
