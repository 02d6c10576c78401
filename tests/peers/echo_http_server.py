#!/usr/bin/env python3
"""A small HTTP peer for the engine's HTTP client tests.

Listens on 127.0.0.1 on a port the OS picks and prints the port on its first
line. Routes:
  POST /echo      -> 200, JSON {"body": <request body>, "contentType": <header>}
  GET  /status/N  -> status N with the body "status N"
  GET  /hello     -> 200, "hello"
  GET  /bytes/N   -> 200, N bytes "x" (with a Content-Length)
  GET  /unsized/N -> 200, N bytes "x" without a Content-Length
  GET  /silent/N  -> nothing for N seconds, then 200, "late"
Exits after --lifetime seconds (default 30) or when stdin closes.
"""
import argparse
import http.server
import json
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, body, content_type="text/plain"):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def send_unsized(self, total):
        """The body runs until the connection closes (HTTP/1.0)."""
        self.send_response(200)
        self.end_headers()
        try:
            while total > 0:
                part = min(total, 16384)
                self.wfile.write(b"x" * part)
                total -= part
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_GET(self):
        if self.path == "/hello":
            self.reply(200, "hello")
        elif self.path.startswith("/bytes/"):
            self.reply(200, "x" * int(self.path.rsplit("/", 1)[1]))
        elif self.path.startswith("/unsized/"):
            self.send_unsized(int(self.path.rsplit("/", 1)[1]))
        elif self.path.startswith("/silent/"):
            time.sleep(float(self.path.rsplit("/", 1)[1]))
            try:
                self.reply(200, "late")
            except (BrokenPipeError, ConnectionResetError):
                pass
        elif self.path.startswith("/status/"):
            code = int(self.path.rsplit("/", 1)[1])
            self.reply(code, "status %d" % code)
        else:
            self.reply(404, "not found")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8", "replace")
        if self.path == "/echo":
            answer = {"body": body, "contentType": self.headers.get("Content-Type", "")}
            self.reply(200, json.dumps(answer), "application/json")
        else:
            self.reply(404, "not found")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=30.0)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    # Ends when the test closes our stdin or when the lifetime is over.
    stopper = threading.Timer(args.lifetime, lambda: None)
    stopper.start()
    reader = threading.Thread(target=sys.stdin.read, daemon=True)
    reader.start()
    reader.join(args.lifetime)
    stopper.cancel()
    server.shutdown()


if __name__ == "__main__":
    main()
