#!/usr/bin/env python3
"""The 3-D page of `pipedb view` as a person sees it. Each example model
(every *.json and *.pcf of the examples folder that pipedb converts) is
made, its page written and opened in headless Chromium (WebGL through its
software renderer), driven through the DevTools protocol:

- the page loads nothing from anywhere (no src or href that leaves it, no
  request but the page itself) and says nothing is wrong on its console;
- in each view (iso, top, front, side, chosen with the page's buttons) the
  screenshot shows the pipe where the scene JSON's points project through
  the page's camera, at both ends of every straight run, and nothing of the
  pipe's colour away from the runs; the views differ from each other;
- a left drag turns the view, a right drag moves it and the wheel zooms;
- pointing at a row's point shows that row's label in the panel, and so
  does a click on each row's point;
- the labels the page placed do not overlap;
- the pages of an empty model and of a model of one point open without a
  word on the console;
- an item drawn to show a direction that has none is drawn as a "?".

With --large it also draws a generated model of 9,999 rows and prints the
frames a second the page keeps while it is turned.

  view_in_browser.py --pipedb PATH --examples DIR [--keep DIR] [--large]
"""
import argparse
import glob
import html.parser
import json
import math
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import directionless  # noqa: E402

WIDTH, HEIGHT = 1000, 660
VIEWS = ("iso", "top", "front", "side")


def fail(message):
    print("view_in_browser: " + message, file=sys.stderr)
    sys.exit(1)


class Links(html.parser.HTMLParser):
    """Every attribute of the page's markup that could load something."""

    def __init__(self):
        super().__init__()
        self.found = []
        self.policy = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("src", "href", "action", "data", "poster", "srcset"):
            if name in attrs:
                self.found.append("<%s %s=%r>" % (tag, name, attrs[name]))
        if tag == "meta" and attrs.get("http-equiv", "").lower() == "content-security-policy":
            self.policy = attrs.get("content", "")


def check_markup(page):
    problems = []
    links = Links()
    links.feed(open(page, encoding="utf-8").read())
    problems += ["the page links out: " + link for link in links.found]
    if not links.policy or "default-src 'none'" not in links.policy:
        problems.append("the page has no content security policy that forbids loading: %r" % links.policy)
    return problems


def is_pipe(colour):
    """The pipe's blue, lit or in shadow."""
    r, g, b = colour
    return b > r + 45 and b > g + 25 and b > 60


def multiply(m, v):
    """A column-major 4x4 matrix (three.js elements) times (x, y, z, 1)."""
    x, y, z = v
    return [m[0 + i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i] for i in range(4)]


class Camera:
    def __init__(self, state):
        self.projection, self.view = state["projection"], state["view"]
        self.left, self.top, self.width, self.height = state["rect"]
        self.pixels_per_unit = state["pixelsPerUnit"]
        self.axes = state["axes"]  # the axes drawn in a corner: not the pipe

    def pixel(self, point):
        clip = multiply(self.projection, multiply(self.view, point)[:3])
        x, y = clip[0] / clip[3], clip[1] / clip[3]
        return self.left + (x + 1) / 2 * self.width, self.top + (1 - y) / 2 * self.height


CAMERA_STATE = """(function () {
  var v = window.pipedbView, c = v.camera, r = v.renderer.domElement.getBoundingClientRect();
  c.updateMatrixWorld();
  return {projection: Array.from(c.projectionMatrix.elements), view: Array.from(c.matrixWorldInverse.elements),
          rect: [r.left, r.top, r.width, r.height], pixelsPerUnit: r.height * c.zoom / (c.top - c.bottom),
          axes: (function (a) { return [a.left, a.top, a.right, a.bottom]; })(
            document.getElementById('axes').getBoundingClientRect())};
})()"""


def arc(bend, segments=16):
    def sub(a, b): return [a[i] - b[i] for i in range(3)]
    near, far, centre = bend["near"], bend["far"], bend["centre"]
    u, w = sub(near, centre), sub(far, centre)
    lu, lw = math.sqrt(sum(c * c for c in u)), math.sqrt(sum(c * c for c in w))
    angle = math.acos(max(-1, min(1, sum(u[i] * w[i] for i in range(3)) / (lu * lw)))) if lu * lw else 0
    points = []
    for k in range(segments + 1):
        t = k / segments
        if math.sin(angle) < 1e-9:
            points.append([near[i] + t * (far[i] - near[i]) for i in range(3)])
            continue
        a, b = math.sin((1 - t) * angle) / math.sin(angle), math.sin(t * angle) / math.sin(angle)
        points.append([centre[i] + a * u[i] + b * w[i] for i in range(3)])
    return points


def distance_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length = ax * ax + ay * ay
    t = 0 if length == 0 else max(0, min(1, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def check_view(name, view, scene, camera, png):
    """The pipe at both ends of every straight run, and nowhere away from the runs."""
    problems = []
    segments = []  # on the screen: (a, b, half width in pixels)
    for e in scene["elements"]:
        half = max(e["outsideDiameter"] * camera.pixels_per_unit / 2, 1)
        path = [e["start"], e["straightEnd"]] + (arc(e["bend"])[1:] if e["bend"] else [])
        for k in range(1, len(path)):
            segments.append((camera.pixel(path[k - 1]), camera.pixel(path[k]), half))
        a, b = camera.pixel(e["start"]), camera.pixel(e["straightEnd"])
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length < 24:
            continue
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        for end, inward in ((a, 1), (b, -1)):
            # A few pixels in from the end, where the neighbouring tube does not reach.
            at = (end[0] + inward * ux * min(8, length / 3), end[1] + inward * uy * min(8, length / 3))
            near = [png.colour(at[0] + dx, at[1] + dy) for dx in range(-2, 3) for dy in range(-2, 3)]
            if not any(c and is_pipe(c) for c in near):
                problems.append("%s %s: no pipe at %.0f, %.0f, the end of the run %s-%s"
                                % (name, view, at[0], at[1], e["from"], e["to"]))
    stray = []
    for y in range(0, png.height, 3):
        for x in range(0, png.width, 3):
            c = png.colour(x, y)
            in_axes = camera.axes[0] <= x <= camera.axes[2] and camera.axes[1] <= y <= camera.axes[3]
            if c and is_pipe(c) and camera.left <= x < camera.left + camera.width and not in_axes:
                if not any(distance_to_segment((x, y), a, b) <= half + 4 for a, b, half in segments):
                    stray.append((x, y))
    if stray:
        problems.append("%s %s: %d pixels of the pipe's colour away from every run, e.g. %s"
                        % (name, view, len(stray), stray[:3]))
    return problems


def button(page, selector):
    """Clicks a control of the page where a person would: at its middle."""
    rect = page.evaluate("(function () { var r = document.querySelector(%s).getBoundingClientRect();"
                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % json.dumps(selector))
    page.click(rect[0], rect[1])


def panel_label(page):
    """The label the row panel shows, or None."""
    return page.evaluate("(function () { var d = document.querySelector('#row-facts dd');"
                         " return d ? d.textContent : null; })()")


def rendered(page):
    """Waits until the page has drawn the latest change."""
    page.evaluate("new Promise(function (done) { requestAnimationFrame(function () {"
                  " requestAnimationFrame(done); }); })")


def check_page(name, page_file, work, keep):
    problems = check_markup(page_file)
    scene = browser.scene_of_page(page_file)
    with browser.Browser(WIDTH, HEIGHT) as page:
        url = "file://" + page_file
        page.open(url)
        page.wait_for("document.body && document.body.dataset.ready === 'true'")
        problems += ["%s: %s" % (name, e) for e in page.console_errors()]
        problems += ["%s: the page asked for %s" % (name, u) for u in page.requests()
                     if u != url and not u.startswith(("data:", "blob:"))]

        # The labels the page placed overlap nothing.
        boxes = page.evaluate("window.pipedbView.labels().map(function (p) { return p.box; })")
        for i in range(len(boxes)):
            for j in range(i):
                a, b = boxes[i], boxes[j]
                if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                    problems.append("%s: labels overlap: %s and %s" % (name, a, b))
        if keep:
            page.screenshot(os.path.join(keep, "%s-page.png" % name))

        # The pipe alone, in each view chosen with its button.
        button(page, "#show-labels")
        button(page, "#show-items")
        pictures = {}
        for view in VIEWS:
            button(page, "button[data-view=%s]" % view)
            rendered(page)
            png = page.screenshot(os.path.join(work, "%s-%s.png" % (name, view)))
            camera = Camera(page.evaluate(CAMERA_STATE))
            problems += check_view(name, view, scene, camera, png)
            pictures[view] = png.rows
            if keep:
                shutil.copy(os.path.join(work, "%s-%s.png" % (name, view)), keep)
        for i, a in enumerate(VIEWS):
            for b in VIEWS[:i]:
                if pictures[a] == pictures[b]:
                    problems.append("%s: the %s and %s views show the same picture" % (name, a, b))

        # The mouse turns the model (left drag), moves it (right drag) and zooms (wheel).
        button(page, "button[data-view=iso]")
        rendered(page)
        middle = (camera.left + camera.width / 2, camera.top + camera.height / 2)
        state = "(function (c, t) { return c.position.toArray().concat(t.toArray(), [c.zoom]); })" \
                "(window.pipedbView.camera, window.pipedbView.controls.target)"
        for what, act in (("turns", lambda: page.drag(middle, (middle[0] + 120, middle[1] + 40))),
                          ("moves", lambda: page.drag(middle, (middle[0] + 80, middle[1]), button="right")),
                          ("zooms", lambda: page.wheel(middle, -300))):
            before = page.evaluate(state)
            act()
            rendered(page)
            after = page.evaluate(state)
            if max(abs(a - b) for a, b in zip(before, after)) < 1e-9:
                problems.append("%s: the mouse neither %s the view nor changes the camera" % (name, what))
            elif page.screenshot(os.path.join(work, "%s-mouse.png" % name)).rows == pictures["iso"]:
                problems.append("%s: the camera changed, but the picture did not when the mouse %s it" % (name, what))

        # Pointing at a row's point shows its label, and so does a click on each.
        button(page, "#show-items")
        button(page, "button[data-view=iso]")
        rendered(page)
        camera = Camera(page.evaluate(CAMERA_STATE))
        rows = scene["rows"]
        spots = [camera.pixel(scene["points"][row["point"]]["onPipe"]) for row in rows]
        # The first row of each point that no other point's row crowds on the screen.
        alone = [i for i, row in enumerate(rows)
                 if not any(math.hypot(spots[i][0] - p[0], spots[i][1] - p[1]) < 12 and rows[k]["point"] != row["point"]
                            for k, p in enumerate(spots) if k != i)
                 and not any(row["point"] == r["point"] for r in rows[:i])]
        if alone:
            # Before any click keeps a row in the panel: the last such row, pointed at without a button.
            x, y = spots[alone[-1]]
            page.hover(x, y)
            rendered(page)
            shown = panel_label(page)
            if shown != rows[alone[-1]]["label"]:
                problems.append("%s: pointing at row %s at %.0f, %.0f shows %r"
                                % (name, rows[alone[-1]]["label"], x, y, shown))
        for i in alone:
            x, y = spots[i]
            page.click(x, y)
            shown = panel_label(page)
            if shown != rows[i]["label"]:
                problems.append("%s: a click on row %s at %.0f, %.0f shows %r" % (name, rows[i]["label"], x, y, shown))
        if not alone:
            problems.append("%s: no row's point could be pointed at alone" % name)
        if keep:
            page.screenshot(os.path.join(keep, "%s-clicked.png" % name))
        problems += ["%s: %s" % (name, e) for e in page.console_errors()]
    return problems


def check_small_models(args, work):
    """An empty model and a model of one point: pages that open without a word on the console."""
    problems = []
    empty, single = os.path.join(work, "empty.dbs"), os.path.join(work, "single.dbs")
    browser.run([args.pipedb, "new", empty])
    document = os.path.join(work, "single.json")
    json.dump({"formatVersion": 1, "objects": [{"typeName": "PipeRow", "id": 1, "label": "10", "members": {
        "kind": "From", "coord1": "0", "coord2": "0", "coord3": "0"}}]}, open(document, "w"))
    browser.run([args.pipedb, "convert", document, single])
    for model in (empty, single):
        page_file = model[:-4] + ".html"
        browser.run([args.pipedb, "view", model, "-o", page_file])
        with browser.Browser(WIDTH, HEIGHT) as page:
            page.open("file://" + page_file)
            page.wait_for("document.body && document.body.dataset.ready === 'true'")
            button(page, "button[data-view=top]")
            rendered(page)
            problems += ["%s: %s" % (os.path.basename(model), e) for e in page.console_errors()]
    return problems


def check_directionless(args, work):
    """The items drawn to show a direction that have none are drawn as a "?"."""
    document, model = os.path.join(work, "directionless.json"), os.path.join(work, "directionless.dbs")
    page_file = os.path.join(work, "directionless.html")
    directionless.write_document(document)
    browser.run([args.pipedb, "convert", document, model])
    browser.run([args.pipedb, "view", model, "-o", page_file])
    wanted = directionless.directionless_items(browser.scene_of_page(page_file))
    problems = [] if len(wanted) == 8 else ["directionless: the scene has %d items without a direction, "
                                            "not the model's 8: %s" % (len(wanted), wanted)]
    with browser.Browser(WIDTH, HEIGHT) as page:
        page.open("file://" + page_file)
        page.wait_for("document.body && document.body.dataset.ready === 'true'")
        symbols = page.evaluate("window.pipedbView.symbols()")
        marked = sorted((s["kind"], s["point"]) for s in symbols if s.get("noDirection"))
        if marked != wanted:
            problems.append("directionless: drawn as a '?': %s; without a direction: %s" % (marked, wanted))
        problems += ["directionless: %s" % e for e in page.console_errors()]
    return problems


def large_model(path, rows=9999):
    """A model document of runs along a cycle of directions turning 45 degrees
    at every tenth row, a bend there; every 50 rows another section."""
    cycle = [(1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 1, 1), (0, 0, 1), (1, 0, 1)]
    objects = [{"typeName": "PipeCenter", "id": 1, "label": "Long"}]
    for run in range(1, (rows + 49) // 50 + 1):
        objects.append({"typeName": "PipeDef", "id": run, "label": str(run),
                        "members": {"isNamedSize": 0, "nominalSize": run % 24 + 1,
                                    "defValues": [run % 24 + 1.5, 0.25]}})
    for i in range(1, rows + 1):
        d = cycle[(i - 1) // 10 % 6]
        members = {"kind": "From" if i == 1 else "To", "defId": (i - 1) // 50 + 1}
        for k in range(3):
            members["coord%d" % (k + 1)] = "0" if i == 1 else str(10 * d[k])
        if i % 10 == 0 and i < rows:
            members["centerId"] = 1
        objects.append({"typeName": "PipeRow", "id": i, "label": "N%d" % i, "members": members})
    json.dump({"format": "tarvexpipedb model", "formatVersion": 1, "objects": objects}, open(path, "w"))


def measure_large(args, work):
    document = os.path.join(work, "large.json")
    model = os.path.join(work, "large.dbs")
    page_file = os.path.join(work, "large.html")
    large_model(document)
    browser.run([args.pipedb, "convert", document, model])
    browser.run([args.pipedb, "view", model, "-o", page_file])
    with browser.Browser(WIDTH, HEIGHT) as page:
        page.open("file://" + page_file)
        page.wait_for("document.body && document.body.dataset.ready === 'true'", timeout=120)
        errors = page.console_errors()
        frames = page.evaluate("""new Promise(function (done) {
          var start = performance.now(), frames = 0;
          (function frame() {
            window.pipedbView.orbit(0.02);
            frames++;
            if (performance.now() - start < 3000) requestAnimationFrame(frame);
            else done(frames * 1000 / (performance.now() - start));
          })();
        })""")
    if errors:
        fail("the 9,999-row page: " + "; ".join(errors))
    print("view_in_browser: the 9,999-row model's page keeps %.1f frames a second while it turns" % frames)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pipedb", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--keep", help="a folder to keep the pages and screenshots in")
    parser.add_argument("--large", action="store_true", help="also measure the 9,999-row model's page")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="view-")
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    try:
        problems, checked = [], 0
        sources = sorted(glob.glob(os.path.join(args.examples, "*.json")) +
                         glob.glob(os.path.join(args.examples, "*.pcf")))
        for source in sources:
            name = os.path.splitext(os.path.basename(source))[0]
            model = os.path.join(work, name + ".dbs")
            page_file = os.path.join(work, name + ".html")
            browser.run([args.pipedb, "convert", source, model])
            browser.run([args.pipedb, "view", model, "-o", page_file])
            if args.keep:
                shutil.copy(page_file, args.keep)
            problems += check_page(name, page_file, work, args.keep)
            checked += 1
        if checked == 0:
            problems.append("no example model in " + args.examples)
        problems += check_small_models(args, work)
        problems += check_directionless(args, work)
        if problems:
            fail("\n".join(problems))
        print("view_in_browser: the pages of %d example models checked in %d views" % (checked, len(VIEWS)))
        if args.large:
            measure_large(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
