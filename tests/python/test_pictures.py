"""The picture of a model: the SVG of `pipedb plot`, and what a notebook
shows of a Model (its _repr_svg_) as a browser renders it."""
import shutil
import sys
import xml.etree.ElementTree as ElementTree

import pytest

import tarvexpipedb as tp
from conftest import SOURCE, pipedb, plain_environment

sys.path.insert(0, str(SOURCE / "tests" / "plot"))
import browser  # noqa: E402  (headless Chromium, as the picture tests start it)
import plot_in_browser  # noqa: E402  (the pixel checks of pipedb plot's own browser test)

SVG = "{http://www.w3.org/2000/svg}"


@pytest.mark.parametrize("view", tp._model.VIEWS)
@pytest.mark.parametrize("labels", [False, True])
def test_the_picture_is_pipedb_plots(pump, tmp_path, view, labels):
    out = tmp_path / "plot.svg"
    pipedb("plot", pump, "-o", out, "--view", view, *(["--labels"] if labels else []))
    with tp.Model.open(pump) as m:
        assert m.plot_svg(view=view, labels=labels) == out.read_text(encoding="utf-8")


def test_the_picture_follows_edits_without_saving(pump):
    with tp.Model.open(pump) as m:
        before = m.plot_svg()
        m.rows[1].coords = ("0", "20", "0")
        assert m.plot_svg() != before
    assert tp.Model.open(pump).plot_svg() == before


def test_a_notebook_shows_a_valid_svg_document():
    m = tp.Model.from_document(SOURCE / "examples" / "steam-line.json")
    svg = m._repr_svg_()
    root = ElementTree.fromstring(svg)
    assert root.tag == SVG + "svg"
    assert len(root.attrib["viewBox"].split()) == 4 and float(root.attrib["width"]) > 0
    assert root.find(SVG + "path") is not None
    with pytest.raises(ValueError):
        m.plot_svg(view="perspective")
    m.close()
    assert m._repr_svg_() is None


def test_a_notebook_output_renders_the_pipe_in_a_browser(pump, tmp_path):
    if not (shutil.which("chromium") or shutil.which("chromium-browser")):
        pytest.skip("Chromium is not installed (scripts/install-deps.sh installs it)")
    with tp.Model.open(pump) as m:
        svg = m._repr_svg_()
        rows = [{"label": r.label, "kind": r.kind, "at": r.point} for r in m.rows if isinstance(r, tp.Row)]
    (tmp_path / "picture.svg").write_text(svg, encoding="utf-8")
    # As a notebook's output cell holds it: the SVG's markup inside an HTML page.
    (tmp_path / "notebook.html").write_text(
        "<!DOCTYPE html><html><head><style>body{margin:0}</style></head><body><div class=\"output_svg\">"
        + svg + "</div></body></html>", encoding="utf-8")
    picture = plot_in_browser.Picture(str(tmp_path / "picture.svg"))
    png = browser.screenshot_file("file://" + str(tmp_path / "notebook.html"), tmp_path / "notebook.png",
                                  int(picture.width), int(picture.height), tmp_path, env=plain_environment())
    # Where the scene puts the pipe and the items, from the 3-D page of the same model.
    pipedb("view", pump, "-o", tmp_path / "pump.html")
    scene = browser.scene_of_page(tmp_path / "pump.html")
    assert plot_in_browser.check_pipe(picture, png, "iso", rows, scene) == []
    assert plot_in_browser.check_symbols(picture, png, "iso", scene) == []
