#!/usr/bin/env python3
"""The picture of `pipedb plot` as a person sees it. Each example model
(every *.json and *.pcf of the examples folder), as it is and with its z
axis up, is drawn in each view with its labels, rendered by headless
Chromium and checked against the model:

- the pipe is drawn along every straight run and nowhere else (a bend only
  cuts its corner), wider where the section is larger;
- the anchors sit on their points, and every symbol stands where the rule
  of the format puts it (a row is a point and the element that ends at it;
  its items belong to that element), each turned to its direction;
- the legend names every kind of symbol drawn and every pipe size, each
  kind with a symbol of its own;
- no two labels overlap, and none lies on the pipe (the boxes the browser
  measures);
- a model lying in the horizontal plane is drawn from the top, and its
  front and side views say that it is edge-on instead of drawing a line;
- an item drawn to show a direction that has none is drawn as a "?".

  plot_in_browser.py --pipedb PATH --examples DIR [--keep DIR]
"""
import argparse
import glob
import json
import math
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import directionless  # noqa: E402

PIPE = (0x1F, 0x4E, 0x99)
ANCHOR = (0xB0, 0x3A, 0x2E)
VIEWS = ("iso", "top", "front", "side")
# Kinds drawn lying along the pipe (turned to its direction), not to a direction of their own.
ALONG_THE_PIPE = {"valve", "reducer", "flange", "linestop"}


def fail(message):
    print("plot_in_browser: " + message, file=sys.stderr)
    sys.exit(1)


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


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def distance_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length = ax * ax + ay * ay
    t = 0 if length == 0 else max(0, min(1, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


class Picture:
    def __init__(self, svg_path):
        self.svg = open(svg_path, encoding="utf-8").read()
        root = re.search(r"<svg [^>]*>", self.svg).group(0)
        self.width = float(re.search(r' width="([^"]+)"', root).group(1))
        self.height = float(re.search(r' height="([^"]+)"', root).group(1))
        self.box = [float(v) for v in re.search(r'viewBox="([^"]+)"', root).group(1).split()]
        legend = re.search(r'<g id="legend"><rect x="([^"]+)" y="([^"]+)" width="([^"]+)" height="([^"]+)"', self.svg)
        x, y, w, h = (float(v) for v in legend.groups())
        self.legend = (x, y, x + w, y + h)
        # The pipe paths: their pixels and stroke widths.
        self.pipes = []
        for d, width in re.findall(r'<path class="pipe" d="M([^"]+)"[^>]* stroke-width="([^"]+)"', self.svg):
            numbers = [float(v) for v in d.replace("L", " ").split()]
            points = [self.pixel((numbers[i], -numbers[i + 1])) for i in range(0, len(numbers), 2)]
            self.pipes.append((points, float(width)))
        self.symbols = [(kind, row, (float(x), float(y)), body) for kind, row, x, y, body in re.findall(
            r'<g class="symbol" data-kind="([^"]+)" data-row="([^"]*)" data-position="\d+" '
            r'transform="translate\(([^ ]+) ([^)]+)\)">(.*?)</g>\n', self.svg)]
        self.legend_entries = re.findall(r'<g class="legend-entry" data-kind="([^"]+)">(.*?)</g>\n', self.svg)

    def pixel(self, paper):
        """The pixel of a paper point, through the SVG viewBox (preserveAspectRatio xMidYMid meet)."""
        bx, by, bw, bh = self.box
        scale = min(self.width / bw, self.height / bh)
        ox, oy = (self.width - bw * scale) / 2, (self.height - bh * scale) / 2
        return ox + (paper[0] - bx) * scale, oy + (-paper[1] - by) * scale

    def in_legend(self, x, y):
        return self.legend[0] <= x <= self.legend[2] and self.legend[1] <= y <= self.legend[3]


def any_near(png, at, wanted, radius=2):
    return any(png.colour(at[0] + dx, at[1] + dy) is not None and near(png.colour(at[0] + dx, at[1] + dy), wanted)
               for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1))


def check_pipe(picture, png, view, rows, scene):
    """The pipe along each straight run, wider for a larger section, and nowhere away from the runs."""
    problems = []
    points = [picture.pixel(project(row["at"], view, scene["model"]["zUp"])) for row in rows]
    segments = [(points[i - 1], points[i]) for i in range(1, len(rows)) if rows[i]["kind"] != "From"]
    widest = max((w for _, w in picture.pipes), default=0)
    for a, b in segments:
        length = distance(a, b)
        if length < 40:
            continue
        nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
        for t in (0.3, 0.7):
            at = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
            if not any_near(png, at, PIPE):
                problems.append("%s: no pipe at %.0f, %.0f (%.0f%% of %s - %s)" % (view, at[0], at[1], 100 * t, a, b))
            for side in (-1, 1):
                off = (at[0] + side * (widest / 2 + 6) * nx, at[1] + side * (widest / 2 + 6) * ny)
                c = png.colour(*off)
                if c is not None and near(c, PIPE, 24):
                    problems.append("%s: pipe colour beside the run at %.0f, %.0f" % (view, off[0], off[1]))
    corners = []
    for i in range(1, len(rows) - 1):
        if rows[i]["kind"] != "From" and rows[i + 1]["kind"] != "From":
            legs = [distance(points[i], points[j]) for j in (i - 1, i + 1)]
            corners.append((points[i], min(legs) / 2))

    def on_run(x, y):
        return (min((distance_to_segment((x, y), a, b) for a, b in segments), default=1e9) <= widest / 2 + 4 or
                any(distance((x, y), c) <= reach for c, reach in corners))

    stray = sum(1 for y in range(png.height) for x in range(png.width)
                if near(png.colour(x, y), PIPE, 24) and not picture.in_legend(x, y) and not on_run(x, y))
    if stray:
        problems.append("%s: %d pixels of the pipe's colour lie away from the run" % (view, stray))
    # Wider where the section is larger.
    by_diameter = {}
    for element, (_, width) in zip(scene["elements"], picture.pipes):
        by_diameter.setdefault(element["outsideDiameter"], set()).add(width)
    sizes = sorted(by_diameter)
    for smaller, larger in zip(sizes, sizes[1:]):
        if max(by_diameter[smaller]) >= min(by_diameter[larger]):
            problems.append("%s: the pipe of %g is not drawn wider than that of %g" % (view, larger, smaller))
    return problems


def expected_place(item, scene, dump_rows):
    """Where the format's rule puts an item, from the model's rows and the bends' geometry."""
    row = dump_rows[item["position"]]
    if item["element"] is None:
        return row["at"]
    element = scene["elements"][item["element"]]
    if item["kind"] == "valve":
        return element["straightEnd"]
    if item["kind"] == "reducer":
        return element["bend"]["far"] if element["bend"] else row["at"]
    location = (row["locations"].get(item["label"]) or "near").lower()
    if element["bend"]:
        if location.startswith("m"):
            return None  # the arc's middle: checked through the scene
        return element["bend"]["far"] if location.startswith("f") else element["bend"]["near"]
    if location.startswith("m"):  # the middle of a straight element
        return [(a + b) / 2 for a, b in zip(element["start"], element["straightEnd"])]
    return row["at"]


def check_rule(name, scene, dump_rows):
    """The scene's items obey the rule: each on the element that ends at its row."""
    problems = []
    for item in scene["items"]:
        want = expected_place(item, scene, dump_rows)
        if want is not None and max(abs(a - b) for a, b in zip(item["at"], want)) > 1e-3 * (1 + max(map(abs, want))):
            problems.append("%s: %s %s of row %d stands at %s, not %s" % (
                name, item["kind"], item["label"], item["position"], item["at"], want))
        element = None if item["element"] is None else scene["elements"][item["element"]]
        if element is not None and element["to"] != item["point"]:
            problems.append("%s: %s of row %s is on the element to %s" % (name, item["kind"], item["point"], element["to"]))
        if item["kind"] == "reducer":
            this = dump_rows[item["position"]]["outsideDiameter"]
            following = [r for p, r in sorted(dump_rows.items()) if p > item["position"]]
            if following and this and following[0]["outsideDiameter"]:
                ratio = item["diameters"][1] / item["diameters"][0]
                if abs(ratio - following[0]["outsideDiameter"] / this) > 1e-4:
                    problems.append("%s: the reducer of row %d does not narrow to the next row's section"
                                    % (name, item["position"]))
    return problems


def check_symbols(picture, png, view, scene):
    """Each item's symbol at the projection of its place, turned to its direction, and the legend of them."""
    problems = []
    z_up = scene["model"]["zUp"]
    drawn = sorted((kind, row) for kind, row, _, _ in picture.symbols)
    wanted = sorted((item["kind"], item["point"]) for item in scene["items"])
    if drawn != wanted:
        problems.append("%s: symbols drawn %s, items %s" % (view, drawn, wanted))
    symbols = {(kind, row): (at, body) for kind, row, at, body in picture.symbols}
    for item in scene["items"]:
        kind, row = item["kind"], item["point"]
        if (kind, row) not in symbols:
            continue
        at, body = symbols[(kind, row)]
        place = picture.pixel(project(item["at"], view, z_up))
        if distance(place, at) > 0.6:
            problems.append("%s: the %s of row %s is drawn at %.1f, %.1f, its place is %.1f, %.1f"
                            % (view, kind, row, at[0], at[1], place[0], place[1]))
        if item["kind"] == "anchor" and not any_near(png, at, ANCHOR, 3):
            problems.append("%s: no anchor to see at row %s" % (view, row))
        along = kind in ALONG_THE_PIPE
        vector = item["along"] if along else item["direction"]
        if vector is not None and any(vector):
            tip = [item["at"][i] + vector[i] for i in range(3)]
            a, b = project(item["at"], view, z_up), project(tip, view, z_up)
            turn = re.search(r'<g transform="rotate\(([^)]+)\)">', body)
            if math.hypot(b[0] - a[0], b[1] - a[1]) < 0.25:
                if turn or "<circle" not in body:
                    problems.append("%s: the %s of row %s points at the viewer but is not drawn end-on" % (view, kind, row))
            elif not turn:
                problems.append("%s: the %s of row %s is not turned to its direction" % (view, kind, row))
            else:
                angle = math.degrees(math.atan2(-(b[1] - a[1]), b[0] - a[0])) + (0 if along else 90)
                difference = (float(turn.group(1)) - angle + 180) % 360 - 180
                if abs(difference) > 0.5:
                    problems.append("%s: the %s of row %s is turned %s degrees, its direction %.1f"
                                    % (view, kind, row, turn.group(1), angle))
    legend = {}
    for kind, icon in picture.legend_entries:
        legend.setdefault(kind, []).append(icon)
    for kind in {k for k, _, _, _ in picture.symbols} - set(legend):
        problems.append("%s: the legend has no %s" % (view, kind))
    icons = [icon[0] for kind, icon in legend.items() if kind not in ("pipe", "point")]
    if len(set(icons)) != len(icons):
        problems.append("%s: two kinds share a symbol in the legend" % view)
    sizes = {e["outsideDiameter"] for e in scene["elements"]}
    if len(legend.get("pipe", [])) != len(sizes):
        problems.append("%s: the legend shows %d pipe sizes, the model has %d" % (view, len(legend.get("pipe", [])), len(sizes)))
    return problems


LABEL_BOXES = """Array.from(document.querySelectorAll('text.label')).map(function (t) {
  var b = t.getBoundingClientRect(); return [t.textContent, b.left, b.top, b.right, b.bottom]; })"""


def check_labels(picture, boxes, view, rows):
    problems = []
    for i in range(len(boxes)):
        for j in range(i):
            a, b = boxes[i][1:], boxes[j][1:]
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                problems.append("%s: the labels %s and %s overlap" % (view, boxes[i][0], boxes[j][0]))
    for label, left, top, right, bottom in boxes:
        for points, width in picture.pipes:
            for a, b in zip(points, points[1:]):
                # The pipe keeps off the box: at its middle and at its corners.
                for p in ((left + right) / 2, (top + bottom) / 2), (left, top), (right, top), (left, bottom), (right, bottom):
                    if distance_to_segment(p, a, b) < width / 2 - 0.5:
                        problems.append("%s: the label %s lies on the pipe" % (view, label))
                        break
                else:
                    continue
                break
    named = {row["label"] for row in rows if row["label"]}
    if {b[0] for b in boxes} != named and "labels left out" not in picture.svg:
        problems.append("%s: labels shown %s, rows %s" % (view, sorted(b[0] for b in boxes), sorted(named)))
    return problems


def model_rows(args, model):
    """Each row of the model from its dump: label, kind, point, section, its items' locations."""
    dump = json.loads(browser.run([args.pipedb, "dump", "--json", model]))
    objects = {(o["type"], o["id"]): o for o in dump["objects"]}
    rows = {}
    for o in sorted((o for o in dump["objects"] if o["type"] == 6), key=lambda o: o["id"]):
        m = o["members"]
        definition = objects.get((8, m["defId"]))
        locations = {}
        for slot in ("extraDataId1", "extraDataId2", "extraDataId3"):
            item = objects.get((12, m[slot]))
            if item:
                locations[item["label"]] = item["members"].get("location")
        rows[o["id"]] = {"label": o["label"], "kind": m["kind"], "at": (m["value1"], m["value2"], m["value3"]),
                         "outsideDiameter": definition["members"]["defValues"][0] if definition else None,
                         "locations": locations}
    return rows


def check_model(args, page, work, name, model):
    rows_by_position = model_rows(args, model)
    rows = list(rows_by_position.values())
    page_file = os.path.join(work, name + ".html")
    browser.run([args.pipedb, "view", model, "-o", page_file])
    scene = browser.scene_of_page(page_file)
    problems = ["%s %s" % (name, p) for p in check_rule(name, scene, rows_by_position)]
    for view in VIEWS:
        svg = os.path.join(work, "%s-%s.svg" % (name, view))
        png_path = os.path.join(work, "%s-%s.png" % (name, view))
        browser.run([args.pipedb, "plot", model, "-o", svg, "--view", view, "--labels"])
        picture = Picture(svg)
        page.resize(int(picture.width), int(picture.height))
        page.open("file://" + svg)
        page.wait_for("document.readyState === 'complete'")
        png = page.screenshot(png_path)
        boxes = page.evaluate(LABEL_BOXES)
        found = check_pipe(picture, png, view, rows, scene) + check_symbols(picture, png, view, scene) + \
            check_labels(picture, boxes, view, rows)
        problems += ["%s %s" % (name, p) for p in found]
        if args.keep:
            shutil.copy(png_path, args.keep)
            shutil.copy(svg, args.keep)
    return problems


def flat_model(path):
    """Four rows in the horizontal plane: a model that is edge-on from the front and the side."""
    rows = [("From", 0, 0, 0), ("To", 10, 0, 0), ("To", 0, 0, -8), ("To", 6, 0, 0)]
    objects = [{"typeName": "PipeRow", "id": i + 1, "label": str(10 * (i + 1)),
                "members": {"kind": kind, "coord1": str(x), "coord2": str(y), "coord3": str(z)}}
               for i, (kind, x, y, z) in enumerate(rows)]
    json.dump({"format": "tarvexpipedb model", "formatVersion": 1, "objects": objects}, open(path, "w"))


def check_flat(args, work):
    problems = []
    document, model = os.path.join(work, "flat.json"), os.path.join(work, "flat.dbs")
    flat_model(document)
    browser.run([args.pipedb, "convert", document, model])
    for view, edge_on in (("top", False), ("iso", False), ("front", True), ("side", True)):
        svg = os.path.join(work, "flat-%s.svg" % view)
        browser.run([args.pipedb, "plot", model, "-o", svg, "--view", view])
        text = open(svg, encoding="utf-8").read()
        says, draws = 'class="edge-on"' in text, 'class="pipe"' in text
        if edge_on and (not says or draws or "--view top" not in text):
            problems.append("flat %s: an edge-on view must say so, name the top view and draw no line" % view)
        if not edge_on and (says or not draws):
            problems.append("flat %s: the model shows in this view and must be drawn" % view)
    return problems


def check_directionless(args, page, work):
    """A model of items drawn to show a direction that have none: checked as the
    examples are, and each of those items a "?" in every view."""
    document, model = os.path.join(work, "directionless.json"), os.path.join(work, "directionless.dbs")
    directionless.write_document(document)
    browser.run([args.pipedb, "convert", document, model])
    problems = check_model(args, page, work, "directionless", model)
    wanted = directionless.directionless_items(browser.scene_of_page(os.path.join(work, "directionless.html")))
    if len(wanted) != 8:
        problems.append("directionless: the scene has %d items without a direction, not the model's 8" % len(wanted))
    for view in VIEWS:
        picture = Picture(os.path.join(work, "directionless-%s.svg" % view))
        marked = sorted((kind, row) for kind, row, _, body in picture.symbols if ">?</text>" in body)
        if marked != wanted:
            problems.append("directionless %s: drawn as a '?': %s; without a direction: %s" % (view, marked, wanted))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pipedb", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--keep", help="a folder to keep the pictures in")
    args = parser.parse_args()
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    work = tempfile.mkdtemp(prefix="plot-")
    try:
        sources = sorted(glob.glob(os.path.join(args.examples, "*.json")) +
                         glob.glob(os.path.join(args.examples, "*.pcf")))
        if not sources:
            fail("no example model in " + args.examples)
        problems, checked = check_flat(args, work), 0
        with browser.Browser(1000, 800) as page:
            for source in sources:
                name = os.path.splitext(os.path.basename(source))[0]
                model = os.path.join(work, name + ".dbs")
                browser.run([args.pipedb, "convert", source, model])
                problems += check_model(args, page, work, name, model)
                # The same model with the globals' z axis up.
                document = json.loads(browser.run([args.pipedb, "dump", "--json", model]))
                for o in document["objects"]:
                    if o["type"] == 1:
                        o["members"]["zUp"] = 1
                z_up = os.path.join(work, name + "-zup.json")
                json.dump(document, open(z_up, "w"))
                z_up_model = os.path.join(work, name + "-zup.dbs")
                browser.run([args.pipedb, "convert", z_up, z_up_model])
                problems += check_model(args, page, work, name + "-zup", z_up_model)
                checked += 2
            problems += check_directionless(args, page, work)
            problems += ["console: " + e for e in page.console_errors()]
        if problems:
            fail("\n".join(problems))
        print("plot_in_browser: %d views of %d models, a flat model and one of items without a direction checked"
              % (len(VIEWS) * checked, checked))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
