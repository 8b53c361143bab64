#!/usr/bin/env python3
"""Drives the server's pages in headless Chromium as a person would: searches for a port,
opens it, changes the date and the units, reads the table from the page and compares it with
the API, and takes screenshots at phone and desktop sizes.  Speaks the DevTools protocol over
--remote-debugging-pipe, with the standard library only.

    browser_check.py CHROMIUM BASE_URL SCREENSHOT_FOLDER

Exit status 0 when every check holds, 1 otherwise (the failure on stderr)."""
import base64
import fcntl
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

TIMEOUT_S = 20
PHONE = (390, 844)
DESKTOP = (1280, 900)


class Browser:
    def __init__(self, chromium, profile):
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        # The browser reads commands on fd 3 and writes answers on fd 4.
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (to_browser_r, from_browser_w)]
        for fd in (to_browser_r, from_browser_w):
            os.close(fd)

        def wire():
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-default-browser-check", "--disable-dev-shm-usage",  # a container's /dev/shm is small
                "--user-data-dir=" + profile, "--remote-debugging-pipe",
                "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # the sandbox cannot run as root
        self.process = subprocess.Popen(args, preexec_fn=wire, close_fds=False,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for fd in high:
            os.close(fd)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.pending = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _message(self):
        while b"\0" not in self.pending:
            chunk = self.inp.read(65536)
            if not chunk:
                raise RuntimeError("the browser went away")
            self.pending += chunk
        text, self.pending = self.pending.split(b"\0", 1)
        return json.loads(text)

    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        while True:
            answer = self._message()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(method + ": " + json.dumps(answer["error"]))
                return answer["result"]
            if "method" in answer:
                self.events.append(answer)

    def open_page(self):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")

    def size(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})

    def js(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("script failed: " + expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, what):
        end = time.time() + TIMEOUT_S
        while time.time() < end:
            try:
                if self.js(expression):
                    return
            except RuntimeError:
                pass  # the page is between documents
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def go(self, url):
        self.call("Page.navigate", {"url": url})
        self.wait_for("document.readyState === 'complete' && location.href === %s" % json.dumps(url), url)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def errors(self):
        found = []
        for e in self.events:
            if e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error":
                found.append(e["params"]["entry"]["text"])
            if e["method"] == "Runtime.exceptionThrown":
                found.append(json.dumps(e["params"]["exceptionDetails"])[:300])
            if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                found.append(json.dumps(e["params"]["args"])[:300])
        return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    return struct.unpack(">II", head[16:24])


def api(base, query):
    with urllib.request.urlopen(base + "/api/tides?" + query, timeout=TIMEOUT_S) as r:
        return json.load(r)


TABLE_SCRIPT = """Array.from(document.querySelectorAll('#tides tbody tr')).map(row => ({
  date: row.dataset.date,
  sunrise: row.cells[2].textContent,
  events: Array.from(row.querySelectorAll('li')).map(li => ({
    time: li.dataset.time, type: li.dataset.type, height: li.dataset.height,
    shown: li.querySelector('time').textContent}))}))"""


def compare_table(rows, doc):
    assert [r["date"] for r in rows] == [d["date"] for d in doc["almanac"]], "the days differ from the API's"
    events = [e for r in rows for e in r["events"]]
    assert len(events) == len(doc["events"]), "%d events on the page, %d from the API" % (len(events), len(doc["events"]))
    for shown, given in zip(events, doc["events"]):
        assert shown["time"] == given["time"] and shown["type"] == given["type"], (shown, given)
        assert float(shown["height"]) == given["height"], (shown, given)
        assert shown["shown"] == given["time"][11:16], (shown, given)
        assert len(shown["height"].split(".")[1]) == 2, "heights are written with two decimals: " + shown["height"]
    for row, day in zip(rows, doc["almanac"]):
        if day["sunrise"]:
            assert row["sunrise"] == day["sunrise"][11:16], (row, day)
    for row in rows:
        for e in row["events"]:
            assert e["time"][:10] == row["date"], "an event under another day: %s" % e


def main():
    chromium, base, shots = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as profile:
        b = Browser(chromium, profile)
        try:
            b.open_page()
            for name, (w, h) in (("phone", PHONE), ("desktop", DESKTOP)):
                b.size(w, h)
                # Search: the ports come up as the name is typed.
                b.go(base + "/")
                b.js("document.getElementById('q').focus()")
                b.call("Input.insertText", {"text": "san fran"})
                b.wait_for("document.querySelectorAll('#results a').length > 0", "the ports found as one types")
                first = b.js("document.querySelector('#results a').textContent")
                assert "San Francisco" in first, first
                assert b.js("document.getElementById('near').hidden === false"), "no Nearest to me button"
                if name == "desktop":
                    # "Nearest to me", where the browser is allowed to tell its position (Brest).
                    b.call("Browser.grantPermissions", {"permissions": ["geolocation"], "origin": base}, session=False)
                    b.call("Emulation.setGeolocationOverride", {"latitude": 48.39, "longitude": -4.49, "accuracy": 10})
                    b.js("document.getElementById('near').click()")
                    b.wait_for("(document.querySelector('#results a') || {}).textContent === '0104 Brest'",
                               "the nearest port first")
                    assert b.js("document.querySelectorAll('#results li').length") == 10, "not the ten nearest"
                    b.go(base + "/")
                    b.js("document.getElementById('q').focus()")
                    b.call("Input.insertText", {"text": "san fran"})
                    b.wait_for("document.querySelectorAll('#results a').length > 0", "the ports found again")
                b.screenshot(os.path.join(shots, "server-search-%s.png" % name))
                # Open the port, then change its date: the page shows the new days at once.
                b.js("document.querySelector('#results a').click()")
                b.wait_for("location.pathname === '/ports/0376' && document.readyState === 'complete'", "the port page")
                b.js("const f = document.getElementById('from'); f.value = '2026-03-07';"
                     "f.dispatchEvent(new Event('change', {bubbles: true}))")
                b.wait_for("location.search.includes('from=2026-03-07') && document.readyState === 'complete'",
                           "the page for the date chosen")
                compare_table(b.js(TABLE_SCRIPT), api(base, "port=0376&from=2026-03-07&days=3"))
                b.js("const u = document.getElementById('units'); u.value = 'ft';"
                     "u.dispatchEvent(new Event('change', {bubbles: true}))")
                b.wait_for("location.search.includes('units=ft') && document.readyState === 'complete'", "feet")
                compare_table(b.js(TABLE_SCRIPT), api(base, "port=0376&from=2026-03-07&days=3&units=ft"))
                b.wait_for("document.querySelector('.plot img').complete", "the plot")
                assert b.js("document.querySelector('.plot img').naturalWidth") > 0, "the plot did not load"
                assert b.js("document.querySelector('.plot img').alt.startsWith('Tide curve at ')"), "no alt text"
                assert b.js("document.getElementById('subscribe').href.startsWith('webcal://')"), "no webcal link"
                assert b.js("document.querySelectorAll('label').length >= 5"), "the controls have no labels"
                b.screenshot(os.path.join(shots, "server-port-%s.png" % name))
                if name == "phone":
                    assert b.js("document.documentElement.scrollWidth <= window.innerWidth + 1"), "wider than the phone"
            errors = b.errors()
            assert not errors, "the browser reported errors: %s" % errors
        finally:
            b.close()
    for name, size in (("phone", PHONE), ("desktop", DESKTOP)):
        for page in ("search", "port"):
            path = os.path.join(shots, "server-%s-%s.png" % (page, name))
            assert png_size(path) == size, "%s is %s, not %s" % (path, png_size(path), size)
    print("browser checks passed")


if __name__ == "__main__":
    try:
        main()
    except (AssertionError, RuntimeError) as e:
        print("browser check failed: %s" % e, file=sys.stderr)
        sys.exit(1)
