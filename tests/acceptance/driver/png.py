"""PNG encoding for the driver's pictures (screenshots, tiles, device previews), so it
needs no imaging library."""

import struct
import zlib


def encode(width, height, rgb):
    """An 8-bit RGB PNG of `rgb` (width * height * 3 bytes, rows top first)."""
    stride = width * 3
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        raw += rgb[y * stride:(y + 1) * stride]

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def solid(width, height, colour):
    """A picture of one colour (an RGB triple of bytes)."""
    return encode(width, height, bytes(colour) * (width * height))
