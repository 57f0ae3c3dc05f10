"""The local check-in service: key and time checks over HTTP, and the period's
day logic."""
import datetime
import hashlib
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SOURCE = os.environ.get("VORN_SOURCE_DIR",
                        os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "web"))
import checkin_service  # noqa: E402


def key(user, time_text):
    return hashlib.md5(("124|%d|%s" % (user, time_text)).encode()).hexdigest()


class Served(unittest.TestCase):
    """One service process on a free port, stopped by closing its control line."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.settings = os.path.join(cls.folder.name, "checkin.ini")
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listener.settimeout(20)
        cls.process = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools", "web", "checkin_service.py"),
             "--settings", cls.settings, "--control", str(listener.getsockname()[1])])
        cls.control, _ = listener.accept()
        listener.close()
        cls.control.settimeout(20)
        cls.lines = cls.control.makefile("r")
        cls.port = int(cls.lines.readline().strip().split("=")[1])

    @classmethod
    def tearDownClass(cls):
        cls.lines.close()
        cls.control.close()
        cls.process.wait(timeout=20)
        cls.folder.cleanup()

    def post(self, path):
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=b"\0",
                                         method="POST")
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                return reply.status, reply.read()
        except urllib.error.HTTPError as error:
            return error.code, error.read()

    def query(self, user, time_text=None, sign=None):
        time_text = time_text or "%d000" % time.time()
        return self.post("/act/Checkin/GetCheckInByPeriod?actid=124&deviceid=AB%d&ip=1.2.3.4"
                         "&Key=%s&IsTrunk=false&time=%s&UserId=%d&UserName=%%D5%%C5"
                         % (user, sign or key(user, time_text), time_text, user))

    def claim(self, user, time_text=None, sign=None):
        time_text = time_text or "%d000" % time.time()
        return self.post("/act/Checkin/addcheckin?actid=124&userid=%d&username=a&deviceid=AB"
                         "&ip=1.2.3.4&time=%s&key=%s"
                         % (user, time_text, sign or key(user, time_text)))

    def test_settings_file_is_created_with_defaults(self):
        with open(self.settings) as f:
            text = f.read()
        self.assertIn("port = 8086", text)
        self.assertIn("silver = 10,20,30,40,50", text)

    def test_query_then_claim_then_refused(self):
        status, body = self.query(41)
        self.assertEqual(status, 200)
        reply = json.loads(body)
        self.assertEqual(reply["Status"], 0)
        self.assertEqual(reply["TotalJoinNum"], 0)
        self.assertEqual(len(reply["Reward"]), 5)
        self.assertTrue(reply["Reward"][0]["IsCheck"])

        status, body = self.claim(41)
        self.assertEqual((status, json.loads(body)), (200, {"Status": 1, "Message": "",
                                                            "SilverNum": 10}))
        status, body = self.claim(41)
        self.assertEqual(json.loads(body)["Status"], 0)
        reply = json.loads(self.query(41)[1])
        self.assertEqual(reply["Status"], 2)
        self.assertEqual(reply["TotalJoinNum"], 1)
        self.assertTrue(reply["Reward"][0]["IsRewarded"])

    def test_bad_keys_and_times_are_refused(self):
        now = "%d000" % time.time()
        old = "%d000" % (time.time() - 3600)
        cases = [
            self.query(42, now, "0" * 32),
            self.query(42, now, key(43, now)),
            self.query(42, old),
            self.claim(42, now, key(42, now).upper()),
            self.claim(42, "12x"),
            self.post("/act/Checkin/addcheckin?actid=125&userid=42&time=%s&key=%s"
                      % (now, key(42, now))),
            self.post("/act/Other/addcheckin?actid=124&userid=42&time=%s&key=%s"
                      % (now, key(42, now))),
        ]
        for status, body in cases:
            self.assertIn(status, (403, 404), body)
            self.assertEqual(json.loads(body)["Status"], -1)
        # Nothing was granted by the refused claims.
        self.assertEqual(json.loads(self.claim(42)[1])["Status"], 1)

    def test_garbage_command_spoils_one_reply(self):
        self.control.sendall(b"garbage\n")
        self.assertEqual(self.lines.readline().strip(), "ok")
        status, body = self.query(44)
        self.assertEqual(status, 200)
        with self.assertRaises(ValueError):
            json.loads(body)
        self.assertEqual(json.loads(self.query(44)[1])["Status"], 0)


class Period(unittest.TestCase):
    def test_days_run_on_and_a_missed_day_starts_again(self):
        book = checkin_service.CheckInBook([1, 2, 3, 4, 5])
        day = datetime.date(2026, 1, 1)
        for n in range(5):
            self.assertEqual(book.claim(7, day + datetime.timedelta(n))["SilverNum"], n + 1)
        # The sixth day begins a new period.
        self.assertEqual(book.claim(7, day + datetime.timedelta(5))["SilverNum"], 1)
        self.assertEqual(book.query(7, day + datetime.timedelta(6))["TotalJoinNum"], 1)
        # A missed day starts again at day one.
        self.assertEqual(book.query(7, day + datetime.timedelta(7))["TotalJoinNum"], 0)
        self.assertEqual(book.claim(7, day + datetime.timedelta(7))["SilverNum"], 1)


if __name__ == "__main__":
    unittest.main()
