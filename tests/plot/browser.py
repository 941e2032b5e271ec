"""Headless Chromium for the picture tests, driven through the DevTools
protocol over a pipe (--remote-debugging-pipe: the browser reads commands
from its file descriptor 3 and writes answers to 4, each a JSON text ended
by a NUL), so that no driver package and no port is needed; and a reader
of the PNG screenshots it takes.

Chromium is the one on PATH ("chromium", "chromium-browser"), or the file
that the environment variable PIPEDB_CHROMIUM names. Also: the scene that
a page of `pipedb view` carries.
"""
import base64
import json
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--hide-scrollbars", "--force-device-scale-factor=1",
         # WebGL through the software renderer: there is no GPU.
         "--use-angle=swiftshader", "--enable-unsafe-swiftshader"]


class BrowserError(Exception):
    pass


def run(args):
    """Runs a command; its standard output, or the end of the test with what it said."""
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("%s failed (%d): %s" % (" ".join(args), done.returncode, done.stderr))
    return done.stdout


def find_chromium():
    named = os.environ.get("PIPEDB_CHROMIUM")
    if named:
        return named
    found = shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise BrowserError("Chromium is not installed (scripts/install-deps.sh installs it), "
                           "or name it with PIPEDB_CHROMIUM")
    return found


def sandbox_flags():
    # Chromium will not start as root with its sandbox; users are not root.
    return ["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else []


class Browser:
    """One Chromium process with a fresh profile, and one page in it."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="pipedb-chromium-")
        to_browser, self._commands = os.pipe()
        self._answers, from_browser = os.pipe()

        def child_fds():
            # The browser's end of each pipe on 3 and 4, both kept across exec.
            a, b = os.dup(to_browser), os.dup(from_browser)
            os.dup2(a, 3)
            os.dup2(b, 4)

        args = [find_chromium()] + FLAGS + sandbox_flags() + [
            "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
            "--window-size=%d,%d" % (width, height), "about:blank"]
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, close_fds=False, preexec_fn=child_fds)
        os.close(to_browser)
        os.close(from_browser)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Runtime", "Page", "Network", "Log"):
            self.call(domain + ".enable", session=self.session)
        self.resize(width, height)

    def resize(self, width, height):
        self.page("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._answers, 1 << 20)
            if not chunk:
                raise BrowserError("Chromium closed its pipe (exit status %s)" % self.process.poll())
            self._buffer += chunk
        text, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(text)

    def call(self, method, params=None, session=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise BrowserError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)

    def page(self, method, params=None):
        return self.call(method, params, session=self.session)

    def wait_for(self, expression, timeout=30):
        """Polls a JavaScript expression until it is true; its value then."""
        value = self.evaluate("new Promise(function (done) {"
                              "  var until = Date.now() + %d;"
                              "  (function poll() {"
                              "    var v; try { v = (%s); } catch (e) { v = false; }"
                              "    if (v || Date.now() > until) done(v || false); else setTimeout(poll, 50);"
                              "  })();"
                              "})" % (timeout * 1000, expression))
        if not value:
            raise BrowserError("timed out waiting for " + expression)
        return value

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True})
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression[:80], result["exceptionDetails"]))
        return result["result"].get("value")

    def open(self, url):
        self.page("Page.navigate", {"url": url})

    def screenshot(self, path):
        data = self.page("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
        return read_png(path)

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.page("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                   "buttons": 0 if kind == "mouseMoved" else 1, "clickCount": 1})

    def hover(self, x, y):
        """Moves the mouse to a place, no button pressed."""
        self.page("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "buttons": 0})

    def drag(self, start, end, button="left", steps=8):
        """Presses a mouse button at `start`, moves to `end` and lets go."""
        buttons = {"left": 1, "right": 2}[button]
        self.page("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": start[0], "y": start[1]})
        self.page("Input.dispatchMouseEvent", {"type": "mousePressed", "x": start[0], "y": start[1], "button": button,
                                               "buttons": buttons, "clickCount": 1})
        for k in range(1, steps + 1):
            x, y = start[0] + (end[0] - start[0]) * k / steps, start[1] + (end[1] - start[1]) * k / steps
            self.page("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "button": button,
                                                   "buttons": buttons})
        self.page("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": end[0], "y": end[1], "button": button,
                                               "buttons": 0, "clickCount": 1})

    def wheel(self, at, delta):
        self.page("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": at[0], "y": at[1], "deltaX": 0,
                                               "deltaY": delta})

    def console_errors(self):
        """What the page said was wrong: console errors, uncaught exceptions, failed loads."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning", "assert"):
                found.append("console %s: %s" % (params["type"], " ".join(
                    str(a.get("value", a.get("description", ""))) for a in params.get("args", []))))
            elif method == "Runtime.exceptionThrown":
                found.append("exception: %s" % params["exceptionDetails"].get("exception", {}).get(
                    "description", params["exceptionDetails"].get("text")))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append("log: %s" % params["entry"].get("text"))
        return found

    def requests(self):
        """The URLs of every request the page made."""
        return [e["params"]["request"]["url"] for e in self.events if e["method"] == "Network.requestWillBeSent"]

    def close(self):
        try:
            self.call("Browser.close")
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._commands)
        os.close(self._answers)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


def scene_of_page(page_file):
    """The scene JSON of a `pipedb view` page."""
    text = open(page_file, encoding="utf-8").read()
    start = text.index(">", text.index('<script type="application/json" id="pipedb-scene"')) + 1
    return json.loads(text[start:text.index("</script>", start)])


def screenshot_file(url, png, width, height, work, env=None):
    """A page or picture rendered to PNG by a one-off headless Chromium (--screenshot)."""
    args = [find_chromium()] + FLAGS + sandbox_flags() + [
        "--user-data-dir=" + tempfile.mkdtemp(prefix="profile-", dir=str(work)),
        "--window-size=%d,%d" % (width, height), "--screenshot=" + str(png), url]
    done = subprocess.run(args, capture_output=True, text=True, env=env, timeout=120)
    if done.returncode != 0:
        raise BrowserError("%s failed (%d): %s" % (" ".join(args), done.returncode, done.stderr))
    return read_png(png)


class Png:
    """An 8-bit RGB(A) PNG's pixels as rows of (r, g, b)."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def colour(self, x, y):
        x, y = int(round(x)), int(round(y))
        if 0 <= y < self.height and 0 <= x < self.width:
            return self.rows[y][x]
        return None


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise BrowserError("not a PNG: " + path)
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour)
            if depth != 8 or channels is None or interlace:
                raise BrowserError("unexpected PNG format in " + path)
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + (a + previous[i]) // 2) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return Png(width, height, rows)
