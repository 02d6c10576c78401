"""Sprite sheets: packing the rendered frames into one texture, the SVG that
lays them out for rsvg-convert, the sheet's property list, and the contact
sheet that shows every frame with its name for review."""

import base64
import math
import re
from xml.sax.saxutils import escape

# Transparent pixels between frames, so that filtering at a frame's edge never
# picks up its neighbour.
PADDING = 2
MAX_SIDE = 4096


def _next_power_of_two(n):
    return 1 << max(0, math.ceil(math.log2(max(1, n))))


def _shelf_pack(frames, width):
    """Places frames (name, w, h) on shelves of the given width; returns
    ({name: (x, y)}, used height) or None when a frame is wider."""
    places, x, y, shelf = {}, 0, 0, 0
    for name, w, h in frames:
        if w > width:
            return None
        if x + w > width:
            x, y, shelf = 0, y + shelf + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return places, y + shelf


def _sheet_height(used):
    """The texture's height for shelves `used` pixels high: the padding below
    the last shelf too, rounded up to a multiple of 4. Sheets are drawn
    without mipmaps, so the height need not be a power of two, and rows no
    frame uses would only take memory."""
    return (used + PADDING + 3) // 4 * 4


def pack(sizes):
    """Positions for {frame name: (w, h)}: ({name: (x, y)}, (width, height)).
    The width is a power of two, the smallest that keeps the sheet about
    square; the height is what the shelves need (_sheet_height)."""
    frames = sorted(((n, w, h) for n, (w, h) in sizes.items()), key=lambda f: (-f[2], -f[1], f[0]))
    if not frames:
        return {}, (1, 1)
    area = sum((w + PADDING) * (h + PADDING) for _, w, h in frames)
    width = _next_power_of_two(max(max(w for _, w, _ in frames), math.sqrt(area)))
    while True:
        placed = _shelf_pack(frames, width)
        if placed is not None:
            places, used = placed
            if used <= width or width >= MAX_SIDE:
                return places, (width, _sheet_height(used))
        width *= 2


def _data_uri(png_bytes):
    return "data:image/png;base64," + base64.b64encode(png_bytes).decode("ascii")


def layout_svg(texture_size, places, sizes, pngs):
    """An SVG of the texture's size with every frame's PNG at its place."""
    width, height = texture_size
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">']
    for name in sorted(places):
        x, y = places[name]
        w, h = sizes[name]
        parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{_data_uri(pngs[name])}"/>')
    parts.append("</svg>\n")
    return "\n".join(parts)


def plist_root(texture_name, places, sizes):
    frames = {}
    for name in sorted(places):
        x, y = places[name]
        w, h = sizes[name]
        frames[name] = {"x": x, "y": y, "width": w, "height": h}
    return {"texture": texture_name, "frames": frames}


def contact_svg(title, sizes, pngs, order=(), columns_width=1200):
    """Every frame at its own size on a checkerboard, with its name and size
    under it: the frames of the given order first, then the rest by name."""
    cell_pad, label_h, margin = 12, 34, 16
    first = [n for n in order if n in sizes]
    names = first + sorted((n for n in sizes if n not in first), key=natural_key)
    rows, row, row_w = [], [], 0
    for name in names:
        w = max(sizes[name][0], 120) + 2 * cell_pad
        if row and row_w + w > columns_width:
            rows.append(row)
            row, row_w = [], 0
        row.append((name, w))
        row_w += w
    if row:
        rows.append(row)
    body, y = [], margin + 40
    total_w = margin * 2 + max([sum(w for _, w in r) for r in rows] + [300])
    for r in rows:
        row_h = max(sizes[n][1] for n, _ in r) + 2 * cell_pad + label_h
        x = margin
        for name, w in r:
            fw, fh = sizes[name]
            fx = x + (w - fw) // 2
            body.append(f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{row_h - 4}" rx="6" fill="#1d130f"/>')
            body.append(f'<rect x="{fx}" y="{y + cell_pad}" width="{fw}" height="{fh}" fill="url(#checker)"/>')
            body.append(f'<image x="{fx}" y="{y + cell_pad}" width="{fw}" height="{fh}" href="{_data_uri(pngs[name])}"/>')
            label_y = y + cell_pad + fh + 18
            body.append(f'<text x="{x + w / 2}" y="{label_y}" font-size="12" fill="#e8d9a8" text-anchor="middle" '
                        f'font-family="Noto Sans CJK SC">{escape(name)}</text>')
            body.append(f'<text x="{x + w / 2}" y="{label_y + 14}" font-size="10" fill="#9c8b66" text-anchor="middle" '
                        f'font-family="Noto Sans CJK SC">{fw} × {fh}</text>')
            x += w
        y += row_h
    height = y + margin
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_w}" height="{height}" '
            f'viewBox="0 0 {total_w} {height}"><defs><pattern id="checker" width="16" height="16" '
            'patternUnits="userSpaceOnUse"><rect width="16" height="16" fill="#8a8a8a"/>'
            '<rect width="8" height="8" fill="#b0b0b0"/><rect x="8" y="8" width="8" height="8" fill="#b0b0b0"/>'
            f'</pattern></defs><rect width="{total_w}" height="{height}" fill="#0c0806"/>'
            f'<text x="{margin}" y="{margin + 22}" font-size="20" fill="#e2b94f" font-family="Noto Sans CJK SC">'
            f'{escape(title)} ({len(names)})</text>')
    return head + "\n".join(body) + "</svg>\n"


def natural_key(name):
    """Sorts 2w before 10w."""
    key, digits = [], ""
    for ch in name:
        if ch.isdigit():
            digits += ch
            continue
        if digits:
            key.append((0, int(digits), ""))
            digits = ""
        key.append((1, 0, ch))
    if digits:
        key.append((0, int(digits), ""))
    return key


def svg_size(svg_text):
    """The width and height attributes of an SVG's root, as integers, or None;
    frames must have whole sizes because one texture pixel is one point."""
    head = svg_text[: svg_text.find(">") + 1] if ">" in svg_text else ""
    w = re.search(r'\swidth\s*=\s*"(\d+)(px)?"', head)
    h = re.search(r'\sheight\s*=\s*"(\d+)(px)?"', head)
    if not w or not h:
        return None
    return int(w.group(1)), int(h.group(1))

