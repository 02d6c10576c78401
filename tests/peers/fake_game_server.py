#!/usr/bin/env python3
"""A fake game server for the protocol client's tests (standard library only).

It listens on 127.0.0.1 on a port the OS picks and prints that port as its
first line of stdout. After that, stdout carries one JSON event per line
(connected, handshake, ack, heartbeat, request, notify, closed) and stdin
takes one JSON command per line (push, kick, heartbeat, raw, reply, set,
close, quit). The behaviour at connection time comes from the JSON given
with --config:

  handshake   "ok" (default), "refuse", "silent", "close" or "garbage"
  sys         the "sys" object of the handshake response
  user        the "user" member of the handshake response
  heartbeat   "answer" (default: each client heartbeat is answered) or
              "withhold"
  first_heartbeat  true: send one heartbeat right after the acknowledgement
  routes      route -> reply rule (see Rule below)
  codec       {"server", "client"} protobuf tables used without announcing them
  secret      the back office's token secret: the entry checks tokens and
              binds the session (see game_routes_account.py)
  profile     members laid over the profile route's player
  lifetime    seconds before the server gives up (default 30)
  players     connections kept at once (default 1: a new one replaces the
              last); 2 seats two clients at one table (game_routes_table.py)
  table       the simple table of the table routes (game_routes_table.py)
  rankings    entries of the ranking tabs by "rid" (game_routes_ranking.py)
  race        fees, purse, counts, standings and scripted pushes of the
              tournament routes (game_routes_race.py); online seats need
              nothing (game_routes_online.py)

  progress    achievements, tasks and the sign-in state (game_routes_progress.py)
  treasure    the goods and the chosen prize of a draw (game_routes_treasure.py)
  chat        {"relay": false} keeps chats from being pushed back
              (game_routes_chat.py)

A reply rule has "body" (the JSON reply, default {"code": 200}), "delay"
(seconds), and "mode": "reply" (default), "none" (never answer), "hold"
(answer when told with the reply command), "unknown_id", "close",
"uncompressed", "oversize", "malformed", "split" (byte by byte).

Commands, each answered with the event "done" once carried out:

  push        {"route" or "code", "body"}, or "message_hex" (a whole message);
              "pad_to": N blank-pads the message to N bytes, "compress": false
              sends it uncompressed
  kick, heartbeat
  raw         {"hex"}: bytes written as they are
  reply       {"id", "body"}: answers a request held by the "hold" mode
  batch       {"commands"}: the bytes of several commands in one write
  set         its other members are laid over the config
  close       drops the connection; quit ends the server
Any command may carry "split": true to be written byte by byte.

Further routes are added as Python handlers with @route(name): a handler gets
(server, request) and returns the reply body, or None for no reply.
"""

import argparse
import json
import os
import select
import socket
import struct
import sys
import time
import zlib

from route_table import RouteTable

PKG_HANDSHAKE, PKG_ACK, PKG_HEARTBEAT, PKG_DATA, PKG_KICK = 1, 2, 3, 4, 5
MSG_REQUEST, MSG_NOTIFY, MSG_RESPONSE, MSG_PUSH = 0, 1, 2, 3
INFLATED_LIMIT = 102400

HANDLERS = RouteTable()
route = HANDLERS.route


# The entry (token check with "secret"), the profile and the refusal of
# requests for another player: game_routes_account.py.
import game_routes_account  # noqa: E402

HANDLERS.update(game_routes_account.HANDLERS)

# The simple table of the table protocol's tests: game_routes_table.py.
import game_routes_table  # noqa: E402

HANDLERS.update(game_routes_table.HANDLERS)

# Online seats with a robot opponent: game_routes_online.py.
import game_routes_online  # noqa: E402

HANDLERS.update(game_routes_online.HANDLERS)

# The ranking route, last place first with "self": game_routes_ranking.py.
import game_routes_ranking  # noqa: E402

HANDLERS.update(game_routes_ranking.HANDLERS)

# Tournament sign-up, counts, standings and scripted pushes: game_routes_race.py.
import game_routes_race  # noqa: E402

HANDLERS.update(game_routes_race.HANDLERS)

# Goods, exchange, shopping and voucher routes: game_routes_store.py.
import game_routes_store  # noqa: E402

HANDLERS.update(game_routes_store.HANDLERS)

# Achievements, tasks and the daily sign-in: game_routes_progress.py.
import game_routes_progress  # noqa: E402

HANDLERS.update(game_routes_progress.HANDLERS)

# The treasure boxes' draw: game_routes_treasure.py.
import game_routes_treasure  # noqa: E402

HANDLERS.update(game_routes_treasure.HANDLERS)

# The table chat and its relay: game_routes_chat.py.
import game_routes_chat  # noqa: E402

HANDLERS.update(game_routes_chat.HANDLERS)


# ---- wire format ---------------------------------------------------------

def package(kind, body=b""):
    return bytes([kind]) + struct.pack(">I", len(body))[1:] + body


def encode_message(kind, msg_id=0, route_text=None, route_code=None, body=b""):
    flag = (kind << 1) | (1 if route_code is not None else 0)
    out = bytearray([flag])
    if kind in (MSG_REQUEST, MSG_RESPONSE):
        out += varint(msg_id)  # ids take the base-128 form of protobuf numbers
    if kind != MSG_RESPONSE:
        if route_code is not None:
            out += struct.pack(">H", route_code)
        else:
            text = (route_text or "").encode()
            out += bytes([len(text)]) + text
    return bytes(out) + body


def decode_message(data, dictionary):
    flag = data[0]
    kind, coded = flag >> 1, flag & 1
    offset, msg_id = 1, 0
    if kind in (MSG_REQUEST, MSG_RESPONSE):
        msg_id, offset = read_varint(data, offset)
    route_text = None
    if kind != MSG_RESPONSE:
        if coded:
            code = struct.unpack(">H", data[offset:offset + 2])[0]
            offset += 2
            route_text = next((r for r, c in dictionary.items() if c == code), "#%d" % code)
        else:
            length = data[offset]
            route_text = data[offset + 1:offset + 1 + length].decode()
            offset += 1 + length
    return kind, msg_id, route_text, data[offset:]


# ---- protobuf bodies, driven by the handshake's tables --------------------

NUMERIC = ("uInt32", "int32", "sInt32", "float", "double")
WIRE = {"uInt32": 0, "int32": 0, "sInt32": 0, "float": 5, "double": 1, "string": 2}


def varint(value):
    value &= (1 << 64) - 1
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def nested_table(protos, table, type_name):
    found = table.get("__messages", {}).get(type_name)
    return found if found is not None else protos["message " + type_name]


def pb_value(protos, table, kind, value):
    if kind == "uInt32":
        return varint(int(value))
    if kind in ("int32", "sInt32"):
        n = int(value)
        return varint((n << 1) ^ (n >> 63))
    if kind == "float":
        return struct.pack("<f", value)
    if kind == "double":
        return struct.pack("<d", value)
    if kind == "string":
        raw = value.encode()
        return varint(len(raw)) + raw
    inner = pb_encode(protos, nested_table(protos, table, kind), value)
    return varint(len(inner)) + inner


def pb_encode(protos, table, message):
    out = bytearray()
    for name, value in message.items():
        field = table[name]
        kind, key = field["type"], varint((field["tag"] << 3) | WIRE.get(field["type"], 2))
        if field["option"] != "repeated":
            out += key + pb_value(protos, table, kind, value)
        elif kind in NUMERIC:
            out += key + varint(len(value))
            for element in value:
                out += pb_value(protos, table, kind, element)
        else:
            for element in value:
                out += key + pb_value(protos, table, kind, element)
    return bytes(out)


def read_varint(data, offset):
    value, shift = 0, 0
    while True:
        byte = data[offset]
        offset += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, offset


def pb_read(protos, table, kind, data, offset):
    if kind == "uInt32":
        return read_varint(data, offset)
    if kind in ("int32", "sInt32"):
        n, offset = read_varint(data, offset)
        return (n >> 1) ^ -(n & 1), offset
    if kind == "float":
        return struct.unpack_from("<f", data, offset)[0], offset + 4
    if kind == "double":
        return struct.unpack_from("<d", data, offset)[0], offset + 8
    length, offset = read_varint(data, offset)
    raw = data[offset:offset + length]
    if kind == "string":
        return raw.decode(), offset + length
    return pb_decode(protos, nested_table(protos, table, kind), raw), offset + length


def pb_decode(protos, table, data):
    result, offset = {}, 0
    while offset < len(data):
        key, offset = read_varint(data, offset)
        name = table["__tags"][str(key >> 3)]
        field = table[name]
        kind = field["type"]
        if field["option"] != "repeated":
            result[name], offset = pb_read(protos, table, kind, data, offset)
        elif kind in NUMERIC:
            count, offset = read_varint(data, offset)
            values = result.setdefault(name, [])
            for _ in range(count):
                value, offset = pb_read(protos, table, kind, data, offset)
                values.append(value)
        else:
            value, offset = pb_read(protos, table, kind, data, offset)
            result.setdefault(name, []).append(value)
    return result


# ---- the server ------------------------------------------------------------

def emit(event, **fields):
    fields["event"] = event
    try:
        sys.stdout.write(json.dumps(fields) + "\n")
        sys.stdout.flush()
    except (BrokenPipeError, ValueError):
        pass  # the test has stopped listening


class Connection:
    def __init__(self, server, sock):
        self.server = server
        self.sock = sock
        self.buffer = b""
        self.held = {}

    def send(self, data, split=False):
        try:
            if not split:
                self.sock.sendall(data)
                return
            for index in range(len(data)):
                self.sock.sendall(data[index:index + 1])
                time.sleep(0.002)
        except OSError:
            pass

    def feed(self, data):
        self.buffer += data
        while len(self.buffer) >= 4:
            length = struct.unpack(">I", b"\0" + self.buffer[1:4])[0]
            if len(self.buffer) < 4 + length:
                return
            kind, body = self.buffer[0], self.buffer[4:4 + length]
            self.buffer = self.buffer[4 + length:]
            self.on_package(kind, body)

    def on_package(self, kind, body):
        config = self.server.config
        if kind == PKG_HANDSHAKE:
            emit("handshake", body=json.loads(body))
            self.answer_handshake(config.get("handshake", "ok"))
        elif kind == PKG_ACK:
            emit("ack")
            if config.get("first_heartbeat"):
                self.send(package(PKG_HEARTBEAT))
        elif kind == PKG_HEARTBEAT:
            emit("heartbeat")
            if config.get("heartbeat", "answer") == "answer":
                self.send(package(PKG_HEARTBEAT))
        elif kind == PKG_DATA:
            self.on_message(body)
        else:
            emit("unexpected", kind=kind)

    def answer_handshake(self, mode):
        config = self.server.config
        if mode == "close":
            self.server.drop()
            return
        if mode == "silent":
            return
        if mode == "garbage":
            self.send(package(PKG_HANDSHAKE, b"{not json"))
            return
        answer = {"code": 200 if mode == "ok" else 500, "sys": config.get("sys", {})}
        if "user" in config:
            answer["user"] = config["user"]
        self.send(package(PKG_HANDSHAKE, json.dumps(answer).encode()))

    def protos(self, side):
        # "codec" gives the tables the server speaks when its handshake does
        # not announce them (a client that kept them from an earlier one).
        config = self.server.config
        tables = config.get("codec") or config.get("sys", {}).get("protos", {})
        return tables.get(side, {})

    def on_message(self, body):
        kind, msg_id, route_text, payload = decode_message(body, self.server.dictionary())
        client_protos = self.protos("client")
        event = {"id": msg_id, "route": route_text, "coded": bool(body[0] & 1),
                 "body_hex": payload.hex()}
        if payload and route_text in client_protos:
            event["body"] = pb_decode(client_protos, client_protos[route_text], payload)
        elif payload:
            try:
                event["body"] = json.loads(payload)
            except ValueError:
                pass
        emit("request" if kind == MSG_REQUEST else "notify", **event)
        if kind == MSG_REQUEST:
            self.answer_request(msg_id, route_text, event.get("body"))

    def answer_request(self, msg_id, route_text, body):
        rule = dict(self.server.config.get("routes", {}).get(route_text, {}))
        refused = game_routes_account.refusal(self.server, route_text, body)
        if refused is not None:
            rule = {"body": refused}
        mode = rule.get("mode", "reply")
        if "body" not in rule and route_text in HANDLERS:
            rule["body"] = HANDLERS[route_text](self.server, {"id": msg_id, "body": body})
            if rule["body"] is None:
                return
        if mode == "none":
            return
        if mode == "hold":
            self.held[msg_id] = route_text
            return
        if mode == "close":
            self.server.drop()
            return
        self.server.later(rule.get("delay", 0), lambda: self.reply(msg_id, route_text, rule))

    def body_bytes(self, route_text, body):
        server_protos = self.protos("server")
        if route_text in server_protos:
            return pb_encode(server_protos, server_protos[route_text], body)
        return json.dumps(body, separators=(",", ":")).encode()

    def reply(self, msg_id, route_text, rule):
        mode = rule.get("mode", "reply")
        if mode == "unknown_id":
            msg_id += 1000
        body = self.body_bytes(route_text, rule.get("body", {"code": 200}))
        if mode == "malformed":
            body = b"{broken"
        message = encode_message(MSG_RESPONSE, msg_id, body=body)
        if mode == "oversize":
            message = encode_message(MSG_RESPONSE, msg_id, body=b" " * INFLATED_LIMIT)
        data = message if mode == "uncompressed" else zlib.compress(message)
        self.send(package(PKG_DATA, data), split=(mode == "split"))

    def push_bytes(self, command):
        if "message_hex" in command:
            message = bytes.fromhex(command["message_hex"])
        else:
            route_text = command.get("route")
            body = command.get("body")
            payload = b"" if body is None else self.body_bytes(route_text, body)
            message = encode_message(MSG_PUSH, 0, route_text, command.get("code"), payload)
        if command.get("pad_to"):
            message += b" " * (command["pad_to"] - len(message))
        if command.get("compress", True):
            message = zlib.compress(message)
        return package(PKG_DATA, message)

    def command_bytes(self, command):
        name = command["cmd"]
        if name == "push":
            return self.push_bytes(command)
        if name == "kick":
            return package(PKG_KICK)
        if name == "heartbeat":
            return package(PKG_HEARTBEAT)
        if name == "raw":
            return bytes.fromhex(command["hex"])
        if name == "reply":
            msg_id = command["id"]
            route_text = self.held.pop(msg_id, None)
            body = self.body_bytes(route_text, command.get("body", {"code": 200}))
            return package(PKG_DATA, zlib.compress(encode_message(MSG_RESPONSE, msg_id, body=body)))
        if name == "batch":
            return b"".join(self.command_bytes(part) for part in command["commands"])
        return None


class Server:
    def __init__(self, config):
        self.config = config
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.connection = None  # the connection being answered, else the latest
        self.connections = []
        self.timers = []
        self.deadline = time.monotonic() + float(config.get("lifetime", 30))
        self.running = True

    def dictionary(self):
        return self.config.get("sys", {}).get("dict", {})

    def event(self, name, **fields):
        emit(name, **fields)

    def later(self, delay, action):
        self.timers.append((time.monotonic() + delay, self.connection, action))

    def drop(self, connection=None):
        connection = connection or self.connection
        if connection:
            try:
                connection.sock.close()
            except OSError:
                pass
            if connection in self.connections:
                self.connections.remove(connection)
            self.connection = self.connections[-1] if self.connections else None
            emit("closed")

    def accept(self, sock):
        """Two or more "players" in the config keep that many connections
        (the oldest goes first); otherwise a new connection replaces the
        one there was."""
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        players = int(self.config.get("players", 1))
        while self.connections and len(self.connections) >= max(players, 1):
            self.drop(self.connections[0])
        self.connection = Connection(self, sock)
        self.connections.append(self.connection)
        emit("connected")

    def on_command(self, line):
        try:
            command = json.loads(line)
            name = command["cmd"]
        except (ValueError, KeyError, TypeError):
            emit("error", reason="unreadable command")
            return
        if name == "quit":
            self.running = False
        elif name == "close":
            self.drop()
        elif name == "set":
            self.config.update({k: v for k, v in command.items() if k != "cmd"})
        elif self.connection:
            data = self.connection.command_bytes(command)
            if data is not None:
                self.connection.send(data, split=command.get("split", False))
        emit("done", cmd=name)

    def run_timers(self):
        now = time.monotonic()
        due = [t for t in self.timers if t[0] <= now]
        self.timers = [t for t in self.timers if t[0] > now]
        for _, connection, action in due:
            if connection in self.connections:
                self.connection = connection
                action()

    def serve(self):
        print(self.listener.getsockname()[1], flush=True)
        stdin_open = True
        pending = b""
        while self.running and time.monotonic() < self.deadline:
            readable = [self.listener]
            if stdin_open:
                readable.append(sys.stdin)
            readable += [connection.sock for connection in self.connections]
            ready, _, _ = select.select(readable, [], [], 0.01)
            for source in ready:
                if source is self.listener:
                    sock, _ = self.listener.accept()
                    self.accept(sock)
                elif source is sys.stdin:
                    chunk = os.read(sys.stdin.fileno(), 65536)
                    if not chunk:
                        stdin_open = False
                        self.running = False
                    pending += chunk
                    while b"\n" in pending:
                        line, pending = pending.split(b"\n", 1)
                        if line.strip():
                            self.on_command(line.decode())
                else:
                    connection = next((c for c in self.connections if c.sock is source), None)
                    if connection is None:
                        continue
                    self.connection = connection
                    try:
                        data = source.recv(65536)
                    except OSError:
                        data = b""
                    if data:
                        connection.feed(data)
                    else:
                        self.drop(connection)
            self.run_timers()
        while self.connections:
            self.drop(self.connections[0])
        self.listener.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--config", default="{}", help="JSON behaviour of the server")
    arguments = parser.parse_args()
    Server(json.loads(arguments.config)).serve()


if __name__ == "__main__":
    main()
