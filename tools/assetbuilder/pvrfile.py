"""Writing the textures of the table's animation packs: a PVR texture
(version 3 header, one surface, no mipmaps) of an uncompressed pixel format
with premultiplied colours, inside the zlib "CCZ" wrapper (".pvr.ccz")."""

import struct
import zlib

FORMATS = ("RGBA8888", "RGBA4444")
PREMULTIPLIED = 0x02
_VERSION = 0x03525650  # "PVR" 3 as a little-endian word
_CHANNELS = b"rgba"
_BITS = {"RGBA8888": bytes((8, 8, 8, 8)), "RGBA4444": bytes((4, 4, 4, 4))}
# Channel types: unsigned normalised bytes, unsigned normalised 16-bit words.
_CHANNEL_TYPE = {"RGBA8888": 0, "RGBA4444": 4}
# A 4 x 4 ordered dither, so that gradients do not band at 4 bits a channel.
_BAYER = (0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5)


def premultiply(rgba):
    """Straight RGBA8 bytes -> premultiplied RGBA8 bytes."""
    out = bytearray(rgba)
    for i in range(0, len(out), 4):
        a = out[i + 3]
        if a == 255:
            continue
        out[i] = (out[i] * a + 127) // 255
        out[i + 1] = (out[i + 1] * a + 127) // 255
        out[i + 2] = (out[i + 2] * a + 127) // 255
    return bytes(out)


def _rgba4444(width, height, rgba):
    out = bytearray(width * height * 2)
    for y in range(height):
        row = y * width
        for x in range(width):
            i = (row + x) * 4
            threshold = (2 * _BAYER[(y % 4) * 4 + x % 4] + 1) * 255 // 32
            r, g, b, a = (min(15, (v * 15 + threshold) // 255) for v in rgba[i:i + 4])
            # Colour never above alpha, or the premultiplied blend brightens.
            word = (min(r, a) << 12) | (min(g, a) << 8) | (min(b, a) << 4) | a
            out[(row + x) * 2] = word & 0xFF
            out[(row + x) * 2 + 1] = word >> 8
    return bytes(out)


def pvr(width, height, premultiplied_rgba, pixel_format):
    """The bare PVR texture of premultiplied RGBA8 pixels."""
    if pixel_format not in FORMATS:
        raise ValueError(f"no PVR writer for {pixel_format}")
    header = struct.pack("<II4s4sIIIIIIIII", _VERSION, PREMULTIPLIED, _CHANNELS, _BITS[pixel_format],
                         0, _CHANNEL_TYPE[pixel_format], height, width, 1, 1, 1, 1, 0)
    data = premultiplied_rgba if pixel_format == "RGBA8888" else _rgba4444(width, height, premultiplied_rgba)
    return header + data


def ccz(payload):
    """The zlib wrapper: magic, compression 0 (zlib), version 2, a reserved
    word and the inflated length, big-endian, then the zlib stream."""
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(payload)) + zlib.compress(payload, 9)
