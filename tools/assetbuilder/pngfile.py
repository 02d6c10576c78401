"""Reading the PNG files rsvg-convert writes: their size, their pixels as
RGB for the JPEG encoder, which reads only PPM, and as RGBA for the PVR
textures."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunks(data):
    pos = len(SIGNATURE)
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def size_of(path):
    """(width, height) of a PNG file, or None when it is not one."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or not head.startswith(SIGNATURE) or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    prior = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 0xFF
        elif kind == 2:
            row = bytearray((x + y) & 0xFF for x, y in zip(row, prior))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prior[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                upper_left = prior[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + _paeth(left, prior[i], upper_left)) & 0xFF
        rows.append(row)
        prior = row
    return rows


def _rows(path):
    """(width, height, bytes a pixel, unfiltered rows) or None for a PNG this
    reader does not handle (only 8-bit RGB or RGBA without interlacing, which
    is what rsvg-convert writes)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        return None
    header, idat = None, bytearray()
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None:
        return None
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        return None
    bpp = 4 if colour == 6 else 3
    return width, height, bpp, _unfilter(zlib.decompress(bytes(idat)), width, height, bpp)


def read_rgba(path):
    """The picture as (width, height, straight RGBA bytes), or None."""
    read = _rows(path)
    if read is None:
        return None
    width, height, bpp, rows = read
    out = bytearray()
    for row in rows:
        if bpp == 4:
            out += row
            continue
        for i in range(0, len(row), 3):
            out += row[i:i + 3] + b"\xff"
    return width, height, bytes(out)


def read_rgb(path, background=(0, 0, 0)):
    """The picture as (width, height, RGB bytes), alpha composed over the
    background; None for a PNG this reader does not handle."""
    read = _rows(path)
    if read is None:
        return None
    width, height, bpp, rows = read
    out = bytearray()
    br, bg, bb = background
    for row in rows:
        if bpp == 3:
            out += row
            continue
        for i in range(0, len(row), 4):
            a = row[i + 3]
            if a == 255:
                out += row[i:i + 3]
            else:
                out.append((row[i] * a + br * (255 - a)) // 255)
                out.append((row[i + 1] * a + bg * (255 - a)) // 255)
                out.append((row[i + 2] * a + bb * (255 - a)) // 255)
    return width, height, bytes(out)


def write_ppm(path, width, height, rgb):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(rgb)
