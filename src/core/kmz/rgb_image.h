#pragma once

// An 8-bit RGB picture and its PNG/decoder plumbing, for the mission preview. Internal.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace velto::detail {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb &) const = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows top to bottom, 3 bytes per pixel, no padding

    RgbImage() = default;
    RgbImage(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3)
    {
    }
    std::uint8_t *row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 3; }
    const std::uint8_t *row(int y) const
    {
        return pixels.data() + static_cast<std::size_t>(y) * width * 3;
    }
    Rgb pixel(int x, int y) const
    {
        const std::uint8_t *p = row(y) + static_cast<std::ptrdiff_t>(x) * 3;
        return {p[0], p[1], p[2]};
    }
};

// PNG, 8-bit RGB, deflate level 6, the Paeth filter on every row, no time or text chunks:
// the same image always gives the same bytes.
QByteArray encodePng(const RgbImage &image);

// Any format Qt's image readers recognise from the content (PNG, JPEG, ...), as RGB;
// nothing when the bytes are not an image.
std::optional<RgbImage> decodeImage(const QByteArray &bytes);

// Bilinear resampling to exactly width x height (pixel centres aligned; aspect not kept).
RgbImage resizeBilinear(const RgbImage &source, int width, int height);

} // namespace velto::detail
