#!/usr/bin/env python3
"""Local static page service for the web panes, on 127.0.0.1 only.

Serves the files under --root (default: the pages/ folder beside this
script): .html, .htm and .aspx as text/html (the page names its charset),
.txt as text/plain, .png, .gif, .jpg and .bmp as images; "@PORT@" in a
page is replaced by the service's port.
Three built-in addresses help the tests:
  /redirect?to=URL   answers 302 with Location: URL
  /status/CODE       answers CODE with a short page
  /trickle/PATH      answers the file at PATH three bytes at a time

usage: page_service.py [--root DIR] [--port N] [--control PORT]
  --control PORT  test mode: free port, connect to the test's control port on
                  127.0.0.1, send "port=N", answer commands there ("requests":
                  how many requests came; "last": the last request's path),
                  stop when that connection ends.
"""
import argparse
import http.server
import os
import socket
import sys
import threading
import time
import urllib.parse

LOOPBACK = "127.0.0.1"
LIFETIME = 600  # seconds in test mode, even if the test never hangs up
TYPES = {".html": "text/html", ".htm": "text/html", ".aspx": "text/html", ".txt": "text/plain",
         ".png": "image/png", ".gif": "image/gif", ".jpg": "image/jpeg", ".bmp": "image/bmp"}


class Counter:
    def __init__(self):
        self.lock = threading.Lock()
        self.requests = 0
        self.last = ""

    def add(self, path):
        with self.lock:
            self.requests += 1
            self.last = path


def make_handler(root, counter):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, format, *args):
            pass

        def do_GET(self):
            self.answer()

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            self.rfile.read(min(length, 64 * 1024))
            self.answer()

        def answer(self):
            counter.add(self.path)
            url = urllib.parse.urlsplit(self.path)
            if url.path == "/redirect":
                target = urllib.parse.parse_qs(url.query).get("to", [""])[0]
                self.send(302, b"", "text/html", {"Location": target})
                return
            if url.path.startswith("/status/"):
                code = url.path[len("/status/"):]
                code = int(code) if code.isdigit() and 200 <= int(code) <= 599 else 500
                self.send(code, b"<p>status %d</p>" % code, "text/html")
                return
            path = url.path
            trickle = path.startswith("/trickle/")
            if trickle:
                path = path[len("/trickle"):]
            name = os.path.realpath(os.path.join(root, urllib.parse.unquote(path).lstrip("/")))
            if os.path.isdir(name):
                name = os.path.join(name, "index.html")
            kind = TYPES.get(os.path.splitext(name)[1].lower())
            if not name.startswith(root + os.sep) or not kind or not os.path.isfile(name):
                self.send(404, b"<p>not found</p>", "text/html")
                return
            with open(name, "rb") as f:
                body = f.read()
            # Pages name their own service as 127.0.0.1:@PORT@; images stand as they are.
            if kind.startswith("text/"):
                body = body.replace(b"@PORT@", str(self.server.server_address[1]).encode())
            self.send(200, body, kind, trickle=trickle)

        def send(self, code, body, kind, extra=None, trickle=False):
            self.send_response(code)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            for key, value in (extra or {}).items():
                self.send_header(key, value)
            self.end_headers()
            if self.command == "HEAD":
                return
            if not trickle:
                self.wfile.write(body)
                return
            # Small pieces apart in time, so that a reader sees them one by one.
            self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            for at in range(0, len(body), 3):
                time.sleep(0.05)
                self.wfile.write(body[at:at + 3])

    return Handler


def serve_control(counter, port, control_port):
    control = socket.create_connection((LOOPBACK, control_port), timeout=30)
    control.settimeout(None)
    control.sendall(b"port=%d\n" % port)
    for line in control.makefile("r"):
        command = line.strip()
        with counter.lock:
            if command == "requests":
                answer = str(counter.requests)
            elif command == "last":
                answer = counter.last
            else:
                answer = "unknown"
        control.sendall(answer.encode("utf-8", "replace") + b"\n")
    control.close()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Local static page service")
    parser.add_argument("--root", default=os.path.join(here, "pages"))
    parser.add_argument("--port", type=int, default=8087)
    parser.add_argument("--control", type=int)
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    counter = Counter()
    server = http.server.ThreadingHTTPServer((LOOPBACK, 0 if args.control else args.port),
                                             make_handler(root, counter))
    server.daemon_threads = True
    if not args.control:
        print("serving %s on http://%s:%d/" % (root, LOOPBACK, server.server_address[1]), flush=True)
        server.serve_forever()
        return
    threading.Thread(target=server.serve_forever, daemon=True).start()
    done = threading.Event()
    threading.Thread(target=lambda: (serve_control(counter, server.server_address[1], args.control),
                                     done.set()), daemon=True).start()
    done.wait(LIFETIME)
    server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
