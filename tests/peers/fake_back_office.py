#!/usr/bin/env python3
"""A fake back-office HTTP server: account login, quick registration and
order status.

Listens on 127.0.0.1 on a port the OS picks and prints the port on its first
line of standard output. Routes (form-encoded POST bodies):

  POST /login            user_id, password, channel_id, ver
  POST /quick_register   channel_id, [device], ver
  POST /pay/order_status order_id

Replies are JSON objects. A successful one holds "code" 200, "uid", "token",
"time" (token lifetime in seconds), "host" and "port" (the game server's
connector, from --connector-host/--connector-port); quick registration adds
"userId" and "password" of the new account. Failures: 101 wrong password,
102 unknown account, 103 no account given, 104 no password given.

An order-status reply holds "code", "order_id", "gid", "type" and
"error_msg"; a confirmed one (200) also "gifts" ([{"name", "price"}]). Orders
are scripted with --order; an order not scripted is answered 905 (not found).

Tokens are "<uid>.<hmac>" signed with --secret, so that the fake game server,
started with the same secret, can check them without sharing state.

Scripting, for tests:
  --account USER:PASSWORD:UID   an existing account (repeatable)
  --force-code ROUTE:CODE       answer ROUTE with this code only (repeatable)
  --force-body ROUTE:TEXT       answer ROUTE with this raw body
  --drop-field ROUTE:FIELD      leave FIELD out of successful replies
  --order ID:GID:CODES          the answers to the order ID of goods GID, one
                                per query in turn (CODES comma-separated),
                                the last one repeating (repeatable)
  --order-type ID:TYPE          the goods type the replies about order ID
                                carry (default "1"; repeatable)
Every request is logged as one JSON line on standard error (fields only, and
the password replaced by its length), so tests can check what was sent.
The server exits when standard input closes or after --lifetime seconds.
"""
import argparse
import hashlib
import hmac
import http.server
import json
import secrets
import sys
import threading
import urllib.parse


def sign_token(secret, uid):
    mac = hmac.new(secret.encode(), uid.encode(), hashlib.sha256).hexdigest()
    return "%s.%s" % (uid, mac)


class BackOffice:
    def __init__(self, args):
        self.args = args
        self.lock = threading.Lock()
        self.accounts = {}
        self.next_uid = 10001
        for entry in args.account:
            user, password, uid = entry.split(":", 2)
            self.accounts[user] = (password, uid)
        self.forced_codes = dict(item.split(":", 1) for item in args.force_code)
        self.forced_bodies = dict(item.split(":", 1) for item in args.force_body)
        self.orders = {}
        for item in args.order:
            order_id, gid, codes = item.rsplit(":", 2)
            self.orders[order_id] = {"gid": gid, "codes": [int(c) for c in codes.split(",")]}
        self.order_types = dict(item.rsplit(":", 1) for item in args.order_type)
        self.dropped = {}
        for item in args.drop_field:
            route, field = item.split(":", 1)
            self.dropped.setdefault(route, set()).add(field)

    def session(self, uid):
        return {
            "code": 200,
            "uid": uid,
            "token": sign_token(self.args.secret, uid),
            "time": self.args.token_time,
            "host": self.args.connector_host,
            "port": str(self.args.connector_port),
        }

    def login(self, fields):
        user = fields.get("user_id", "")
        password = fields.get("password", "")
        if not user:
            return {"code": 103}
        if not password:
            return {"code": 104}
        with self.lock:
            account = self.accounts.get(user)
        if account is None:
            return {"code": 102}
        if account[0] != password:
            return {"code": 101}
        return self.session(account[1])

    def quick_register(self, fields):
        with self.lock:
            uid = str(self.next_uid)
            self.next_uid += 1
            user = "guest%s" % uid
            password = secrets.token_hex(4)
            self.accounts[user] = (password, uid)
        reply = self.session(uid)
        reply["userId"] = user
        reply["password"] = password
        return reply

    def order_status(self, fields):
        order_id = fields.get("order_id", "")
        with self.lock:
            order = self.orders.get(order_id)
            if order is None:
                return {"code": 905, "order_id": order_id, "error_msg": "订单不存在"}
            codes = order["codes"]
            code = codes.pop(0) if len(codes) > 1 else codes[0]
        reply = {"code": code, "order_id": order_id, "gid": order["gid"],
                 "type": self.order_types.get(order_id, "1"),
                 "error_msg": "" if code == 200 else "订单未完成"}
        if code == 200:
            reply["gifts"] = [{"name": "记牌器", "price": "5000金币"}]
        return reply

    def answer(self, route, fields):
        if route in self.forced_bodies:
            return self.forced_bodies[route]
        if route in self.forced_codes:
            return json.dumps({"code": int(self.forced_codes[route])})
        handler = {"login": self.login, "quick_register": self.quick_register,
                   "pay/order_status": self.order_status}.get(route)
        if handler is None:
            return None
        reply = handler(fields)
        for field in self.dropped.get(route, ()):
            reply.pop(field, None)
        return json.dumps(reply)


def make_handler(office):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            raw = self.rfile.read(length).decode("utf-8", "replace")
            fields = {k: v[-1] for k, v in urllib.parse.parse_qs(raw, keep_blank_values=True).items()}
            route = self.path.lstrip("/")
            logged = dict(fields)
            if "password" in logged:
                logged["password"] = "<%d chars>" % len(logged["password"])
            print(json.dumps({"route": route, "fields": logged,
                              "contentType": self.headers.get("Content-Type", "")}),
                  file=sys.stderr, flush=True)
            body = office.answer(route, fields)
            status = 200 if body is not None else 404
            data = (body if body is not None else "not found").encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--secret", default="local-test-secret")
    parser.add_argument("--connector-host", default="127.0.0.1")
    parser.add_argument("--connector-port", type=int, default=3010)
    parser.add_argument("--token-time", type=int, default=3600)
    parser.add_argument("--account", action="append", default=[])
    parser.add_argument("--force-code", action="append", default=[])
    parser.add_argument("--force-body", action="append", default=[])
    parser.add_argument("--drop-field", action="append", default=[])
    parser.add_argument("--order", action="append", default=[])
    parser.add_argument("--order-type", action="append", default=[])
    parser.add_argument("--lifetime", type=float, default=60.0)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(BackOffice(args)))
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    reader = threading.Thread(target=sys.stdin.read, daemon=True)
    reader.start()
    reader.join(args.lifetime)
    server.shutdown()


if __name__ == "__main__":
    main()
