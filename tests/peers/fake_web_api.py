#!/usr/bin/env python3
"""A fake web API: the signed message and activity queries (standard
library only).

Listens on 127.0.0.1 on a port the OS picks and prints the port as its first
line of stdout; after that stdout carries one JSON event per request:
{"event": "request", "path", "query" (the raw query text), "params" (decoded),
"sign_ok"}. Every request is a POST to /<feature>/<method>; the sign is
checked as the client computes it: MD5 of "player=P&ver=V&channel_id=C" (the
decoded values) followed by "&project=" and the product identifier. A
missing or wrong sign, or a "project" parameter sent in the clear, is
answered with HTTP 403 {"code": 403}.

--config (JSON) sets the content:
  product          the product identifier (default "testgoods")
  messages         list of message objects of get_message_list
  activities       list of activity objects of get_activity_list
  seat_activities  list of get_seat_activity_list
  force            method -> raw reply body, sent as it is
  silent           methods never answered: the request is read and the
                   connection held open (until the server ends)
Claims: get_message_award answers {"code": 200, "mid", "messages": []} and
drops the message; get_activity_award answers {"code": 200, "id",
"activities": []} for a listed activity (which it drops) and {"code": 404}
for any other. Every scalar of the content is sent as the config gives it.
  ledger           a file shared with the fake game server: each claim of a
                   listed message or activity appends its reward (the "gold"
                   and "rmb" of its "btnData") as one JSON line, which the
                   game server adds to the player's balances
                   (game_routes_account.py)

stdin takes JSON commands, one a line: {"cmd": "set", ...} lays its other
members over the config; each is answered with {"event": "done"}. The server
ends when stdin closes or after "lifetime" seconds (default 30).
"""
import argparse
import hashlib
import http.server
import json
import sys
import threading
import time
import urllib.parse

LOCK = threading.Lock()


def emit(event, **fields):
    fields["event"] = event
    with LOCK:
        try:
            sys.stdout.write(json.dumps(fields, ensure_ascii=False) + "\n")
            sys.stdout.flush()
        except (BrokenPipeError, ValueError):
            pass


class WebApi:
    def __init__(self, config):
        self.config = config

    def sign_ok(self, params):
        if "project" in params or "sign" not in params:
            return False
        text = "player=%s&ver=%s&channel_id=%s" % (
            params.get("player", ""), params.get("ver", ""), params.get("channel_id", ""))
        product = self.config.get("product", "testgoods")
        expected = hashlib.md5((text + "&project=" + product).encode("utf-8")).hexdigest()
        return params["sign"] == expected

    def credit(self, record):
        """Writes the reward of a claimed record to the ledger."""
        path = self.config.get("ledger")
        reward = (record or {}).get("btnData")
        if not path or not isinstance(reward, dict):
            return
        line = {key: str(reward[key]) for key in ("gold", "rmb") if key in reward}
        if line:
            with open(path, "a", encoding="utf-8") as ledger:
                ledger.write(json.dumps(line) + "\n")

    def answer(self, method, params):
        force = self.config.get("force", {})
        if method in force:
            return force[method]
        with LOCK:
            reply = self.content(method, params)
        return None if reply is None else json.dumps(reply, ensure_ascii=False)

    def content(self, method, params):
        config = self.config
        if method == "get_message_list":
            return {"code": 200, "messages": config.get("messages", [])}
        if method == "get_message_award":
            mid = params.get("mid", "")
            listed = config.get("messages", [])
            self.credit(next((m for m in listed if m.get("id") == mid), None))
            config["messages"] = [m for m in listed if m.get("id") != mid]
            return {"code": 200, "mid": mid, "messages": []}
        if method == "get_activity_list":
            return {"code": 200, "list": config.get("activities", [])}
        if method == "get_seat_activity_list":
            return {"code": 200, "list": config.get("seat_activities", [])}
        if method == "get_activity_award":
            wanted = params.get("id", "")
            listed = config.get("activities", [])
            if not any(a.get("id") == wanted for a in listed):
                return {"code": 404}
            self.credit(next(a for a in listed if a.get("id") == wanted))
            config["activities"] = [a for a in listed if a.get("id") != wanted]
            return {"code": 200, "id": wanted, "activities": []}
        return None


def make_handler(api):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def reply(self, status, text):
            data = text.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0") or "0")
            if length:
                self.rfile.read(length)
            path, _, query = self.path.partition("?")
            params = {k: v[-1] for k, v in
                      urllib.parse.parse_qs(query, keep_blank_values=True).items()}
            ok = api.sign_ok(params)
            shown = {k: v for k, v in params.items() if k != "sign"}
            emit("request", path=path, query=query, params=shown, sign_ok=ok)
            if not ok:
                self.reply(403, json.dumps({"code": 403}))
                return
            method = path.rsplit("/", 1)[-1]
            if method in api.config.get("silent", []):
                time.sleep(float(api.config.get("lifetime", 30)))
                return
            body = api.answer(method, params)
            if body is None:
                self.reply(404, json.dumps({"code": 404}))
            else:
                self.reply(200, body)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--config", default="{}")
    arguments = parser.parse_args()
    api = WebApi(json.loads(arguments.config))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(api))
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()

    def read_commands():
        for line in sys.stdin:
            if not line.strip():
                continue
            try:
                command = json.loads(line)
            except ValueError:
                emit("error", reason="unreadable command")
                continue
            if command.get("cmd") == "set":
                with LOCK:
                    api.config.update({k: v for k, v in command.items() if k != "cmd"})
            emit("done", cmd=command.get("cmd"))

    reader = threading.Thread(target=read_commands, daemon=True)
    reader.start()
    reader.join(float(api.config.get("lifetime", 30)))
    server.shutdown()


if __name__ == "__main__":
    main()
