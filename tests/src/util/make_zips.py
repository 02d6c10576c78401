"""Writes the zip archives the extraction tests read, with Python's own
zipfile module as an independent writer.

usage: make_zips.py <folder>; writes one <case>.zip per case into folder.
"""

import io
import struct
import sys
import zipfile


def archive(entries, compression=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", compression) as zf:
        for entry in entries:
            if isinstance(entry, zipfile.ZipInfo):
                zf.writestr(entry, b"target")
            else:
                name, data = entry
                zf.writestr(name, data)
    return bytearray(out.getvalue())


def symlink(name):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = (0o120777 << 16)
    return info


def patch_sizes(data, size):
    """Declares `size` uncompressed bytes in the local and central headers."""
    local = data.find(b"PK\x03\x04")
    struct.pack_into("<I", data, local + 22, size)
    central = data.find(b"PK\x01\x02")
    struct.pack_into("<I", data, central + 24, size)
    return data


def flip_content(data, content):
    at = data.find(content)
    data[at] ^= 0xFF
    return data


def cases():
    big = bytes(range(256)) * 1200
    yield "flat", archive([("hall_config.json", b'{"a":1}'), ("room_config.json", b"[1,2]")])
    yield "empty_entry", archive([("empty.txt", b"")])
    yield "nested", archive([("dir/", b""), ("dir/inner/a.txt", b"deep"), ("top.txt", b"t")])
    yield "big", archive([("big.bin", big)])
    yield "no_entries", archive([])
    yield "climbs", archive([("good.txt", b"g"), ("../evil.txt", b"e")])
    yield "climbs_inside", archive([("a/../../evil.txt", b"e")])
    yield "absolute", archive([("/tmp/evil.txt", b"e")])
    yield "backslash", archive([("a\\..\\evil.txt", b"e")])
    yield "link", archive([("good.txt", b"g"), symlink("link")])
    yield "crc", flip_content(archive([("x.txt", b"plain content")], zipfile.ZIP_STORED),
                              b"plain content")
    yield "short", patch_sizes(archive([("x.txt", b"abc")], zipfile.ZIP_STORED), 10)
    yield "huge", patch_sizes(archive([("x.txt", b"abc")], zipfile.ZIP_STORED), 0xFFFFFFFF)
    two = archive([("one.txt", b"1" * 600), ("two.txt", b"2" * 600)], zipfile.ZIP_STORED)
    yield "two_of_600", two
    yield "truncated", archive([("x.txt", b"abc" * 100)])[:-30]
    yield "most_entries", archive([(f"f{i}", b"x") for i in range(4096)], zipfile.ZIP_STORED)
    yield "too_many_entries", archive([(f"f{i}", b"x") for i in range(4097)], zipfile.ZIP_STORED)
    yield "deepest", archive([("d/" * 16 + "f.txt", b"x")])
    yield "too_deep", archive([("good.txt", b"g"), ("d/" * 17 + "f.txt", b"x")])


def main():
    folder = sys.argv[1]
    for name, data in cases():
        with open(f"{folder}/{name}.zip", "wb") as out:
            out.write(bytes(data))


if __name__ == "__main__":
    main()
