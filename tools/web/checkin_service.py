#!/usr/bin/env python3
"""Local daily check-in web service, on 127.0.0.1 only.

Answers the client's two requests under ".../Checkin/":
  GetCheckInByPeriod?actid=&deviceid=&ip=&Key=&IsTrunk=&time=&UserId=&UserName=
  addcheckin?actid=&userid=&username=&deviceid=&ip=&time=&key=
Each request must carry key = MD5("actid|userid|time") with the time in
milliseconds as sent, within the allowed clock skew. A period has five days;
a missed day starts the period again.

Settings (INI, section [checkin]) are read from --settings, which is created
with the defaults when missing: port, act_id, max_skew_seconds, silver.

usage: checkin_service.py [--settings PATH] [--port N] [--control PORT]
  --control PORT  test mode: free port, connect to the test's control port on
                  127.0.0.1, send "port=N", answer commands there ("garbage":
                  the next reply is not JSON; "requests": how many requests
                  came), stop when that connection ends.
"""
import argparse
import configparser
import datetime
import hashlib
import http.server
import json
import os
import socket
import sys
import threading
import time
import urllib.parse

LOOPBACK = "127.0.0.1"
PERIOD_DAYS = 5
MAX_BODY = 64 * 1024
LIFETIME = 600  # seconds in test mode, even if the test never hangs up

DEFAULTS = {
    "port": "8086",
    "act_id": "124",
    "max_skew_seconds": "600",
    "silver": "10,20,30,40,50",
}


def default_settings_path():
    base = os.environ.get("XDG_CONFIG_HOME") or os.path.join(os.path.expanduser("~"), ".config")
    return os.path.join(base, "vorn", "checkin.ini")


def load_settings(path):
    parser = configparser.ConfigParser()
    if not os.path.exists(path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        parser["checkin"] = DEFAULTS
        with open(path, "w") as f:
            parser.write(f)
    parser.read(path)
    section = parser["checkin"] if parser.has_section("checkin") else {}
    get = lambda key: section.get(key, DEFAULTS[key])
    silver = [int(v) for v in get("silver").split(",")]
    if len(silver) != PERIOD_DAYS or min(silver) < 0:
        raise ValueError("silver needs %d amounts of 0 or more" % PERIOD_DAYS)
    return {
        "port": int(get("port")),
        "act_id": int(get("act_id")),
        "max_skew": int(get("max_skew_seconds")),
        "silver": silver,
    }


def request_key(act_id, user_id, time_text):
    return hashlib.md5(("%d|%d|%s" % (act_id, user_id, time_text)).encode("ascii")).hexdigest()


class CheckInBook:
    """Who checked in on which day; one lock for all users."""

    def __init__(self, silver):
        self.silver = silver
        self.users = {}  # user id -> (days joined in the period, last day claimed)
        self.lock = threading.Lock()

    def _current(self, user_id, today):
        joined, last = self.users.get(user_id, (0, None))
        if last is None or (today - last).days > 1:
            return 0, last  # never, or a day missed: the period starts again
        if joined >= PERIOD_DAYS and last != today:
            return 0, last  # the period is complete: a new one begins
        return joined, last

    def query(self, user_id, today):
        with self.lock:
            joined, last = self._current(user_id, today)
        done_today = last == today
        days = [{
            "ContinueJoinNum": i + 1,
            "IsRewarded": i < joined,
            "IsCheck": i == joined and not done_today,
            "SilverNum": self.silver[i],
        } for i in range(PERIOD_DAYS)]
        return {"Status": 2 if done_today else 0, "Message": "", "TotalJoinNum": joined,
                "Reward": days}

    def claim(self, user_id, today):
        with self.lock:
            joined, last = self._current(user_id, today)
            if last == today:
                return {"Status": 0, "Message": "already checked in today"}
            joined += 1
            self.users[user_id] = (joined, today)
        return {"Status": 1, "Message": "", "SilverNum": self.silver[joined - 1]}


class Service:
    def __init__(self, settings):
        self.settings = settings
        self.book = CheckInBook(settings["silver"])
        self.requests = 0
        self.garbage_next = False
        self.lock = threading.Lock()

    def check(self, params):
        """(user id, None) for a request that passes, else (None, reason)."""
        try:
            act_id = int(params.get("actid", ""))
            user_id = int(params.get("userid", ""))
        except ValueError:
            return None, "bad actid or user id"
        time_text = params.get("time", "")
        if act_id != self.settings["act_id"] or user_id <= 0:
            return None, "unknown activity or user"
        if not time_text.isdigit() or len(time_text) > 16:
            return None, "bad time"
        if abs(int(time_text) / 1000 - time.time()) > self.settings["max_skew"]:
            return None, "time out of range"
        if params.get("key", "") != request_key(act_id, user_id, time_text):
            return None, "bad key"
        return user_id, None

    def answer(self, operation, params):
        """(HTTP status, reply object)."""
        if operation == "getcheckinbyperiod":
            user_id, reason = self.check(params)
            if reason:
                return 403, {"Status": -1, "Message": reason}
            return 200, self.book.query(user_id, datetime.date.today())
        if operation == "addcheckin":
            user_id, reason = self.check(params)
            if reason:
                return 403, {"Status": -1, "Message": reason}
            return 200, self.book.claim(user_id, datetime.date.today())
        return 404, {"Status": -1, "Message": "no such operation"}


def make_handler(service):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass  # request lines carry user names; nothing is logged

        def handle_request(self):
            length = self.headers.get("Content-Length", "0")
            if not length.isdigit() or int(length) > MAX_BODY:
                self.send_reply(413, b'{"Status":-1,"Message":"body too large"}')
                return
            self.rfile.read(int(length))
            url = urllib.parse.urlsplit(self.path)
            folder, _, operation = url.path.rpartition("/")
            with service.lock:
                service.requests += 1
                garbage = service.garbage_next
                service.garbage_next = False
            if garbage:
                self.send_reply(200, b"<html>\xff\xfe not json {")
                return
            if not folder.endswith("/Checkin"):
                self.send_reply(404, b'{"Status":-1,"Message":"not found"}')
                return
            # Query strings use both spellings (Key and key, UserId and userid).
            params = {}
            for name, value in urllib.parse.parse_qsl(url.query, keep_blank_values=True,
                                                      encoding="latin-1"):
                params.setdefault(name.lower(), value)
            status, reply = service.answer(operation.lower(), params)
            self.send_reply(status, json.dumps(reply).encode("ascii"))

        def send_reply(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        do_GET = handle_request
        do_POST = handle_request

    return Handler


def serve_control(server, service, control_port):
    control = socket.create_connection((LOOPBACK, control_port), timeout=30)
    control.settimeout(None)
    control.sendall(b"port=%d\n" % server.server_address[1])
    reader = control.makefile("r")
    for line in reader:
        command = line.strip()
        if command == "garbage":
            with service.lock:
                service.garbage_next = True
            answer = "ok"
        elif command == "requests":
            with service.lock:
                answer = str(service.requests)
        else:
            answer = "unknown"
        control.sendall(answer.encode("ascii") + b"\n")
    control.close()


def main():
    parser = argparse.ArgumentParser(description="local check-in web service")
    parser.add_argument("--settings", default=default_settings_path())
    parser.add_argument("--port", type=int)
    parser.add_argument("--control", type=int)
    args = parser.parse_args()

    settings = load_settings(args.settings)
    port = 0 if args.control else (settings["port"] if args.port is None else args.port)
    service = Service(settings)
    server = http.server.ThreadingHTTPServer((LOOPBACK, port), make_handler(service))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    if args.control:
        watchdog = threading.Timer(LIFETIME, lambda: os._exit(1))
        watchdog.daemon = True
        watchdog.start()
        try:
            serve_control(server, service, args.control)
        except OSError:
            pass
        server.shutdown()
        return 0
    print("port=%d" % server.server_address[1], flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
