#!/usr/bin/env python3
"""The picture of `pipedb plot` as a person sees it: an example model is
made from its document, drawn in each view, rendered by headless Chromium
to PNG (as it is, and with the model's z axis up), and its pixels checked
against the model's resolved coordinates projected here on their own: the pipe is drawn along every straight run,
nothing of the pipe's colour lies away from the run (a bend only cuts its
corner), and the anchors sit on the end points.

  plot_in_browser.py --pipedb PATH --examples DIR [--keep DIR]
"""
import argparse
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

PIPE = (0x1F, 0x4E, 0x99)
ANCHOR = (0xB0, 0x3A, 0x2E)
CHROMIUM_FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                  "--force-device-scale-factor=1"]


def fail(message):
    print("plot_in_browser: " + message, file=sys.stderr)
    sys.exit(1)


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        fail("%s failed (%d): %s" % (" ".join(args), done.returncode, done.stderr))
    return done.stdout


def read_png(path):
    """RGB(A) 8-bit, non-interlaced PNG -> (width, height, rows of (r, g, b))."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG: " + path)
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {2: 3, 6: 4}.get(colour)
            if depth != 8 or channels is None or interlace:
                fail("unexpected PNG format in " + path)
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def near(colour, wanted, tolerance=48):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def project(point, view, z_up):
    """Model x, y, z -> paper x, y (y up), as the picture's views are defined."""
    x, y, z = point
    X, Y, Z = (x, y, z) if z_up else (x, -z, y)
    if view == "top":
        return X, Y
    if view == "front":
        return X, Z
    if view == "side":
        return Y, Z
    return (X + Y) * math.sqrt(3) / 2, Z + (Y - X) / 2


class Picture:
    def __init__(self, svg_path, png_path):
        svg = open(svg_path, encoding="utf-8").read()
        root = re.search(r"<svg [^>]*>", svg).group(0)
        self.width = float(re.search(r'width="([^"]+)"', root).group(1))
        self.height = float(re.search(r'height="([^"]+)"', root).group(1))
        self.box = [float(v) for v in re.search(r'viewBox="([^"]+)"', root).group(1).split()]
        w, h, self.rows = read_png(png_path)
        if (w, h) != (int(self.width), int(self.height)):
            fail("the PNG is %dx%d, the SVG %gx%g" % (w, h, self.width, self.height))

    def pixel(self, paper):
        """The pixel of a paper point, through the SVG viewBox (preserveAspectRatio xMidYMid meet)."""
        bx, by, bw, bh = self.box
        scale = min(self.width / bw, self.height / bh)
        ox, oy = (self.width - bw * scale) / 2, (self.height - bh * scale) / 2
        return ox + (paper[0] - bx) * scale, oy + (-paper[1] - by) * scale

    def colour(self, x, y):
        x, y = int(round(x)), int(round(y))
        if 0 <= y < len(self.rows) and 0 <= x < len(self.rows[0]):
            return self.rows[y][x]
        return None

    def any_near(self, at, wanted, radius=2):
        return any(self.colour(at[0] + dx, at[1] + dy) is not None and near(self.colour(at[0] + dx, at[1] + dy), wanted)
                   for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1))


def distance_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length = ax * ax + ay * ay
    t = 0 if length == 0 else max(0, min(1, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def check_view(picture, view, rows, z_up, anchors):
    problems = []
    points = [picture.pixel(project(row["at"], view, z_up)) for row in rows]
    segments = [(points[i - 1], points[i]) for i in range(1, len(rows)) if rows[i]["kind"] != "From"]
    for a, b in segments:
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length < 40:
            continue
        nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
        for t in (0.3, 0.7):
            at = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
            if not picture.any_near(at, PIPE):
                problems.append("%s: no pipe at %.0f, %.0f (%.0f%% of %s - %s)" % (view, at[0], at[1], 100 * t, a, b))
            for side in (-12, 12):
                off = (at[0] + side * nx, at[1] + side * ny)
                c = picture.colour(*off)
                if c is not None and near(c, PIPE):
                    problems.append("%s: pipe colour %d px beside the run at %.0f, %.0f" % (view, side, off[0], off[1]))
    # A bend cuts its corner within half of its shorter leg.
    corners = []
    for i in range(1, len(rows) - 1):
        if rows[i]["kind"] != "From" and rows[i + 1]["kind"] != "From":
            legs = [math.hypot(points[i][0] - points[j][0], points[i][1] - points[j][1]) for j in (i - 1, i + 1)]
            corners.append((points[i], min(legs) / 2))

    def on_run(x, y):
        return (min(distance_to_segment((x, y), a, b) for a, b in segments) <= 15 or
                any(math.hypot(x - c[0], y - c[1]) <= reach for c, reach in corners))

    stray = sum(1 for y, line in enumerate(picture.rows) for x, c in enumerate(line)
                if near(c, PIPE, 24) and not on_run(x, y))
    if stray:
        problems.append("%s: %d pixels of the pipe's colour lie away from the run" % (view, stray))
    for index in anchors:
        at = points[index]
        if not picture.any_near(at, ANCHOR, 3):
            problems.append("%s: no anchor at row %s (%.0f, %.0f)" % (view, rows[index]["label"], at[0], at[1]))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pipedb", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--keep", help="a folder to keep the pictures in")
    args = parser.parse_args()
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        fail("Chromium is not installed (scripts/install-deps.sh installs it)")

    work = tempfile.mkdtemp(prefix="plot-")
    try:
        # The example as it is (y up), and with the globals' z axis up.
        document = json.load(open(os.path.join(args.examples, "pump-discharge.json"), encoding="utf-8"))
        z_up_document = dict(document)
        z_up_document["objects"] = document["objects"] + [{"typeName": "PipeGlobals", "members": {"zUp": 1}}]
        checked = 0
        problems = []
        for name, text in (("pump", document), ("pump-zup", z_up_document)):
            source = os.path.join(work, name + ".json")
            json.dump(text, open(source, "w", encoding="utf-8"))
            model = os.path.join(work, name + ".dbs")
            run([args.pipedb, "convert", source, model])
            problems += check_model(args, browser, work, name, model, 2)
            checked += 1
        # Every example PCF, as its import makes it (z up, branches as runs of their own).
        for pcf in sorted(f for f in os.listdir(args.examples) if f.endswith(".pcf")):
            name = pcf[:-len(".pcf")]
            model = os.path.join(work, name + ".dbs")
            run([args.pipedb, "convert", os.path.join(args.examples, pcf), model])
            problems += check_model(args, browser, work, name, model)
            checked += 1
        if problems:
            fail("\n".join(problems))
        print("plot_in_browser: 4 views of %d models checked" % checked)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check_model(args, browser, work, name, model, expected_anchors=None):
    """The four views of a model; `expected_anchors`, when given, is how many
    anchors the model must have (every anchor is checked either way)."""
    dump = json.loads(run([args.pipedb, "dump", "--json", model]))
    objects = {(o["type"], o["id"]): o for o in dump["objects"]}
    z_up = objects[(1, 999999)]["members"]["zUp"] != 0
    rows = []
    anchors = []
    for o in sorted((o for o in dump["objects"] if o["type"] == 6), key=lambda o: o["id"]):
        m = o["members"]
        rows.append({"label": o["label"], "kind": m["kind"], "at": (m["value1"], m["value2"], m["value3"])})
        for slot in ("extraDataId1", "extraDataId2", "extraDataId3"):
            item = objects.get((12, m[slot]))
            if item and item["subType"] == 14:
                anchors.append(len(rows) - 1)
    if len(rows) < 3 or (expected_anchors is not None and len(anchors) != expected_anchors):
        fail("the example model is not the one expected: %d rows, %d anchors" % (len(rows), len(anchors)))

    problems = []
    for view in ("iso", "top", "front", "side"):
        svg = os.path.join(work, "%s-%s.svg" % (name, view))
        png = os.path.join(work, "%s-%s.png" % (name, view))
        run([args.pipedb, "plot", model, "-o", svg, "--view", view, "--labels"])
        size = re.search(r'<svg [^>]*width="([^"]+)" height="([^"]+)"', open(svg, encoding="utf-8").read())
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + os.path.join(work, "profile-%s-%s" % (name, view)),
                                  "--window-size=%d,%d" % (int(float(size.group(1))), int(float(size.group(2)))),
                                  "--screenshot=" + png]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        run([browser] + flags + ["file://" + svg])
        problems += ["%s %s" % (name, p) for p in check_view(Picture(svg, png), view, rows, z_up, anchors)]
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            shutil.copy(png, args.keep)
            shutil.copy(svg, args.keep)
    return problems


if __name__ == "__main__":
    main()
