#!/usr/bin/env python3
"""Peers for the proxy and web tests, on loopback ports only.

Starts dante (SOCKS4 and SOCKS5, with and without a login), tinyproxy (HTTP
CONNECT, with and without Basic login), our own scripted SOCKS4A proxy (dante
does not speak SOCKS4A), a proxy that never answers, one that hangs up after
the greeting, an echo target and a recording web server. Connects back to the
test's control port, sends one line of name=value pairs, then answers
commands there; when that connection ends, everything is stopped.

usage: peers.py --control PORT
"""
import argparse
import http.server
import os
import pwd
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

LOOPBACK = "127.0.0.1"
SOCKS_ACCOUNT = "vorn-socks"  # made by scripts/setup
PROXY_ONLY_DOMAIN = ".peers.test"
LIFETIME = 600  # seconds: an upper bound even if the test never hangs up


def free_port():
    with socket.socket() as s:
        s.bind((LOOPBACK, 0))
        return s.getsockname()[1]


def listener():
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((LOOPBACK, 0))
    s.listen(16)
    return s


def serve(sock, handler):
    def loop():
        while True:
            try:
                conn, _ = sock.accept()
            except OSError:
                return
            threading.Thread(target=handler, args=(conn,), daemon=True).start()
    threading.Thread(target=loop, daemon=True).start()


def wait_port(port, deadline=10.0):
    end = time.time() + deadline
    while time.time() < end:
        try:
            socket.create_connection((LOOPBACK, port), timeout=0.5).close()
            return True
        except OSError:
            time.sleep(0.05)
    return False


def pump(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    finally:
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def relay(a, b):
    threading.Thread(target=pump, args=(a, b), daemon=True).start()
    pump(b, a)
    a.close()
    b.close()


def echo(conn):
    with conn:
        try:
            while True:
                data = conn.recv(65536)
                if not data:
                    return
                conn.sendall(data)
        except OSError:
            return


def read_until_zero(conn, limit=1024):
    out = b""
    while not out.endswith(b"\0"):
        c = conn.recv(1)
        if not c or len(out) > limit:
            raise OSError("bad request")
        out += c
    return out[:-1]


def socks4a(conn):
    """SOCKS4 and SOCKS4A, connect only: the variant dante refuses."""
    try:
        head = b""
        while len(head) < 8:
            part = conn.recv(8 - len(head))
            if not part:
                raise OSError("closed")
            head += part
        port = int.from_bytes(head[2:4], "big")
        read_until_zero(conn)  # user id
        if head[0] != 4 or head[1] != 1:
            raise OSError("not a connect")
        if head[4:7] == b"\0\0\0" and head[7] != 0:
            host = read_until_zero(conn).decode("ascii")
            # Names only this proxy knows: the client cannot resolve them itself.
            if host.endswith(PROXY_ONLY_DOMAIN):
                host = LOOPBACK
        else:
            host = socket.inet_ntoa(head[4:8])
        try:
            target = socket.create_connection((host, port), timeout=5)
        except OSError:
            conn.sendall(bytes([0, 91, 0, 0, 0, 0, 0, 0]))
            conn.close()
            return
        target.settimeout(None)
        conn.sendall(bytes([0, 90]) + head[2:4] + socket.inet_aton(target.getpeername()[0]))
        relay(conn, target)
    except (OSError, UnicodeError):
        conn.close()


class Peers:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="vorn-peers-")
        self.children = []
        self.held = []  # connections the silent proxy keeps open
        self.requests = []  # raw requests the web server saw
        self.info = {}

    def spawn(self, args, port):
        log = open(os.path.join(self.dir, "%d.out" % port), "wb")
        # A group of its own, so that its worker processes end with it.
        child = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL, start_new_session=True)
        self.children.append(child)
        if not wait_port(port):
            raise RuntimeError("%s did not listen on %d" % (args[0], port))

    def dante(self, method):
        port = free_port()
        conf = os.path.join(self.dir, "danted-%d.conf" % port)
        lines = [
            "logoutput: %s" % os.path.join(self.dir, "danted-%d.log" % port),
            "internal: %s port = %d" % (LOOPBACK, port),
            "external: %s" % LOOPBACK,
            "clientmethod: none",
            "socksmethod: %s" % method,
            "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }",
            "socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }",
        ]
        if os.geteuid() == 0:
            lines[5:5] = ["user.privileged: root", "user.unprivileged: nobody"]
        with open(conf, "w") as f:
            f.write("\n".join(lines) + "\n")
        self.spawn([shutil.which("danted") or "/usr/sbin/danted", "-f", conf,
                    "-p", conf + ".pid", "-N", "1"], port)
        return port

    def tinyproxy(self, login):
        port = free_port()
        conf = os.path.join(self.dir, "tinyproxy-%d.conf" % port)
        lines = [
            "Port %d" % port,
            "Listen %s" % LOOPBACK,
            "Timeout 30",
            "MaxClients 20",
            "Allow 127.0.0.1",
            "LogLevel Info",
            'LogFile "%s"' % os.path.join(self.dir, "tinyproxy-%d.log" % port),
            'PidFile "%s.pid"' % conf,
        ]
        if login:
            lines.append("BasicAuth %s %s" % login)
        with open(conf, "w") as f:
            f.write("\n".join(lines) + "\n")
        os.chmod(self.dir, 0o755)
        self.spawn([shutil.which("tinyproxy") or "/usr/bin/tinyproxy", "-d", "-c", conf], port)
        return port

    def socks_login(self):
        """The SOCKS account and the password scripts/setup gave it, or None."""
        try:
            pwd.getpwnam(SOCKS_ACCOUNT)
            home = os.environ.get("HOME") or pwd.getpwuid(os.getuid()).pw_dir
            with open(os.path.join(home, ".cache", "vorn", "socks-login")) as f:
                password = f.read().strip()
        except (KeyError, OSError):
            return None
        if not password:
            return None
        if os.geteuid() == 0:
            # Set again each run (always the same): mends a password changed meanwhile.
            subprocess.run(["chpasswd"], input="%s:%s\n" % (SOCKS_ACCOUNT, password),
                           text=True, capture_output=True)
        return (SOCKS_ACCOUNT, password)

    def web(self):
        peers = self

        class Tee:
            def __init__(self, f, record):
                self.f, self.record = f, record

            def readline(self, *args):
                line = self.f.readline(*args)
                self.record += line
                return line

            def read(self, *args):
                data = self.f.read(*args)
                self.record += data
                return data

            def close(self):
                self.f.close()

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def setup(self):
                super().setup()
                self.raw = bytearray()
                self.rfile = Tee(self.rfile, self.raw)

            def log_message(self, *args):
                pass

            def answer(self, status, body, extra=()):
                self.send_response(status)
                for name, value in extra:
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_POST(self):
                length = int(self.headers.get("Content-Length") or 0)
                if length:
                    self.rfile.read(min(length, 1 << 20))
                peers.requests.append(bytes(self.raw))
                del self.raw[:]
                path = self.path.split("?")[0]
                if path == "/ok":
                    self.answer(200, b"first line\r\nsecond line")
                elif path == "/lf":
                    self.answer(200, b"a\nb\n")
                elif path == "/redirect":
                    self.answer(302, b"moved", [("Location", "/ok")])
                elif path == "/error":
                    self.answer(500, b"boom")
                else:
                    self.answer(404, b"none")

        server = http.server.ThreadingHTTPServer((LOOPBACK, 0), Handler)
        server.daemon_threads = True
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server.server_address[1]

    def start(self):
        info = self.info
        echo_sock = listener()
        serve(echo_sock, echo)
        info["echo"] = echo_sock.getsockname()[1]
        info["refused"] = free_port()

        info["socks"] = self.dante("none")
        login = self.socks_login()
        if login:
            info["socks_login"] = self.dante("username")
            info["socks_user"], info["socks_password"] = login

        http_login = ("vorn%s" % secrets.token_hex(2), secrets.token_hex(8))
        info["http"] = self.tinyproxy(None)
        info["http_login"] = self.tinyproxy(http_login)
        info["http_user"], info["http_password"] = http_login

        s4a = listener()
        serve(s4a, socks4a)
        info["socks4a"] = s4a.getsockname()[1]

        silent = listener()
        serve(silent, self.held.append)
        info["silent"] = silent.getsockname()[1]

        def hang_up(conn):
            try:
                conn.recv(512)
            finally:
                conn.close()
        hangup = listener()
        serve(hangup, hang_up)
        info["hangup"] = hangup.getsockname()[1]

        info["web"] = self.web()
        self.sockets = [echo_sock, s4a, silent, hangup]

    def command(self, line):
        if line == "requests":
            return str(len(self.requests))
        if line == "last":
            return self.requests[-1].hex() if self.requests else ""
        return "?"

    def stop(self):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for child in self.children:
                try:
                    os.killpg(child.pid, sig)
                except OSError:
                    pass
            end = time.time() + 2
            while time.time() < end and any(c.poll() is None for c in self.children):
                time.sleep(0.05)
        for s in self.held + getattr(self, "sockets", []):
            s.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--control", type=int, required=True)
    args = parser.parse_args()
    control = socket.create_connection((LOOPBACK, args.control), timeout=10)
    peers = Peers()
    try:
        try:
            peers.start()
            ready = " ".join("%s=%s" % kv for kv in sorted(peers.info.items()))
        except Exception as e:  # the test shows why its peers are missing
            ready = "error=%s" % str(e).replace(" ", "_")
        control.sendall((ready + "\n").encode())
        control.settimeout(LIFETIME)
        buffered = b""
        while True:
            data = control.recv(4096)
            if not data:
                break
            buffered += data
            while b"\n" in buffered:
                line, buffered = buffered.split(b"\n", 1)
                control.sendall((peers.command(line.decode().strip()) + "\n").encode())
    except OSError:
        pass
    finally:
        peers.stop()
        control.close()


if __name__ == "__main__":
    sys.exit(main())
