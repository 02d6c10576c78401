#!/usr/bin/env python3
"""Writes the large seeds of a fuzz target into its working corpus.

usage: large_seeds.py <target> <folder>

The seeds kept in tests/fuzz/<target>/ are small; these are the inputs at
and past each parser's limits (too large to keep in the repository), made
afresh for every run: replies of many empty containers or huge reals, deep
nesting, handshakes and schema files past their bytes and values, a full
user-default store and deployment file, archives of too many entries or too
deep paths, messages that inflate past their limit. A target without large
seeds gets none.
"""

import io
import json
import os
import struct
import sys
import zipfile

VALUE_BUDGET = 100000
MIB = 1024 * 1024


def array_of(item, count):
    return "[" + ",".join([item] * count) + "]"


def routes(count):
    return "{" + ",".join('"r%d":{}' % i for i in range(count)) + "}"


def handshake(table):
    return ('{"code":200,"sys":{"heartbeat":3,"protos":{"version":1,"server":%s,'
            '"client":{}}}}' % table)


def json_convert():
    yield "many_empty_objects", array_of("{}", VALUE_BUDGET + 1)
    yield "huge_reals", array_of("1e308", 60000)
    yield "deep", "[" * 65 + "]" * 65
    yield "at_the_budget", array_of("{}", VALUE_BUDGET - 1)


def handshake_seeds():
    yield "many_routes", handshake(routes(VALUE_BUDGET // 2 + 1))
    padding = " " * (MIB - 200)
    yield "at_the_bytes", handshake('{"pb.r":{}}' + padding)
    yield "past_the_bytes", handshake('{"pb.r":{}}' + padding + " " * 400)


def schema_files():
    separator = "\x1e"
    big = '{"pb.r":{}' + " " * (2 * MIB) + "}"
    yield "large_server_table", '{"protoVersion":1}' + separator + big + separator + "{}"
    yield "many_routes", ('{"protoVersion":1}' + separator + routes(VALUE_BUDGET // 2 + 1) +
                          separator + "{}")


def user_default():
    entries = []
    size = 0
    index = 0
    while size < 2 * MIB:
        entry = '<entry key="k%d">v</entry>' % index
        entries.append(entry)
        size += len(entry)
        index += 1
    yield "past_the_bound", "<userDefault>" + "".join(entries) + "</userDefault>"


def deployment():
    yield "full_file", json.dumps({"nickname_filter": "w," * (MIB // 2 - 64)})


def archive(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as zf:
        for name, data in entries:
            zf.writestr(name, data)
    return out.getvalue()


def unzip():
    yield "too_many_entries", archive([("f%d" % i, b"x") for i in range(4097)])
    yield "too_deep", archive([("d/" * 17 + "f", b"x")])
    yield "deepest", archive([("d/" * 16 + "f", b"x")])


def package(kind, body):
    return bytes([kind]) + struct.pack(">I", len(body))[1:] + body


def pkg_parser():
    # The first byte chooses the chunk sizes; then a large data package.
    yield "large_body", b"\x07" + package(4, b"\x00" * (MIB - 16))


def msg_decode():
    # A push of the route "a.b" whose body passes the inflated limit; the
    # first byte's low bit has the target compress it.
    message = b"\x06\x03a.b" + b" " * (102400 + 64)
    yield "inflates_past_the_limit", b"\x01" + message


SEEDS = {
    "fuzz_json_convert": json_convert,
    "fuzz_handshake": handshake_seeds,
    "fuzz_schema_files": schema_files,
    "fuzz_user_default": user_default,
    "fuzz_deployment": deployment,
    "fuzz_unzip": unzip,
    "fuzz_pkg_parser": pkg_parser,
    "fuzz_msg_decode": msg_decode,
}


def main():
    target, folder = sys.argv[1], sys.argv[2]
    for name, data in SEEDS.get(target, lambda: [])():
        if isinstance(data, str):
            data = data.encode()
        with open(os.path.join(folder, "large_" + name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
