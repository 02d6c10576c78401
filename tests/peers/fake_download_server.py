#!/usr/bin/env python3
"""A fake download server: dialect-pack archives and icon images.

Listens on 127.0.0.1 on a port the OS picks and prints the port on its first
line of standard output; after that one JSON line per request served,
{"path": ..., "status": ...}, so tests can count what was fetched.

  GET /packs/<case>.zip    the archive of that case (any folders before the
                           last segment are ignored):
      good_sound, good_voice  two small files each (a good pack)
      large_sound             one stored (uncompressed) file of 6 MiB
      not_zip                 bytes that are no archive
      truncated               a good archive cut in half
      damaged                 a first good entry, then one whose CRC fails
      climbs                  a good entry, then "../../evil.txt"
      absolute                "/tmp/evil_download.txt"
      link                    a good entry, then a symbolic link to "/"
      empty                   an archive without entries
      most_entries            the 4096 one-byte entries allowed (slow to unpack)
      too_many                one entry more than that
      too_deep                a good entry, then one 17 folders deep
  GET /icons/<name>         a 64 x 64 PNG picture for any name (folders before
                           the last segment are ignored): a disc of one
                           opaque colour of the name's own (icon_colour) in
                           a white ring, on a transparent square, so that
                           icons told apart on screen are told apart here
  GET /status/<N>           status N, no usable body
Anything else is 404. The server exits when standard input closes or after
--lifetime seconds.
"""
import argparse
import hashlib
import http.server
import io
import json
import struct
import sys
import threading
import zipfile
import zlib

ICON_SIZE = 64
ICON_RADIUS = 30
ICON_RING = 3


def icon_colour(name):
    """The opaque colour of an icon's square: the first three bytes of the
    MD5 of its name, each raised to at least 64 so that none is near black."""
    digest = hashlib.md5(name.encode("utf-8")).digest()
    return tuple(max(64, b) for b in digest[:3])


def png(width, height, pixel):
    """A truecolour PNG with alpha; pixel(x, y) gives (r, g, b, a)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


def icon(name):
    """A disc of the name's colour in a white ring on a transparent square,
    about the shape of the coins and boxes real icons show."""
    colour = icon_colour(name) + (255,)
    middle = (ICON_SIZE - 1) / 2

    def pixel(x, y):
        distance = ((x - middle) ** 2 + (y - middle) ** 2) ** 0.5
        if distance <= ICON_RADIUS - ICON_RING:
            return colour
        return (255, 255, 255, 255) if distance <= ICON_RADIUS else (0, 0, 0, 0)

    return png(ICON_SIZE, ICON_SIZE, pixel)


def archive(entries, compression=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", compression) as zf:
        for entry in entries:
            if isinstance(entry, zipfile.ZipInfo):
                zf.writestr(entry, b"/")
            else:
                zf.writestr(entry[0], entry[1])
    return out.getvalue()


def symlink(name):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = 0o120777 << 16
    return info


def damaged():
    data = bytearray(archive([("a.mp3", b"first entry"), ("b.mp3", b"second entry here")],
                             zipfile.ZIP_STORED))
    at = data.find(b"second entry here")
    data[at] ^= 0xFF
    return bytes(data)


def archives():
    good = archive([("a.mp3", b"sound a"), ("b.mp3", b"sound b")])
    return {
        "good_sound": good,
        "good_voice": archive([("v1.mp3", b"voice 1"), ("v2.mp3", b"voice 2")]),
        "not_zip": b"this is not an archive" * 4,
        "truncated": good[:len(good) // 2],
        "damaged": damaged(),
        "climbs": archive([("a.mp3", b"a"), ("../../evil.txt", b"escaped")]),
        "absolute": archive([("/tmp/evil_download.txt", b"escaped")]),
        "link": archive([("a.mp3", b"a"), symlink("up")]),
        "empty": archive([]),
        "most_entries": archive([(f"f{i}.mp3", b"x") for i in range(4096)], zipfile.ZIP_STORED),
        "too_many": archive([(f"f{i}.mp3", b"x") for i in range(4097)], zipfile.ZIP_STORED),
        "too_deep": archive([("a.mp3", b"a"), ("d/" * 17 + "deep.mp3", b"d")]),
        # Larger than the HTTP client's default reply limit (4 MiB).
        "large_sound": archive([("large.mp3", bytes(6 * 1024 * 1024))], zipfile.ZIP_STORED),
    }


def make_handler(files):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def reply(self, status, body, content_type):
            print(json.dumps({"path": self.path, "status": status}), flush=True)
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            if path.startswith("/packs/") and path.endswith(".zip"):
                case = path.rsplit("/", 1)[1][:-len(".zip")]
                if case in files:
                    self.reply(200, files[case], "application/zip")
                    return
            elif path.startswith("/icons/"):
                self.reply(200, icon(path.rsplit("/", 1)[1]), "image/png")
                return
            elif path.startswith("/status/"):
                code = int(path.rsplit("/", 1)[1])
                self.reply(code, b"status", "text/plain")
                return
            self.reply(404, b"not found", "text/plain")

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=60.0)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(archives()))
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    reader = threading.Thread(target=sys.stdin.read, daemon=True)
    reader.start()
    reader.join(args.lifetime)
    server.shutdown()


if __name__ == "__main__":
    main()
