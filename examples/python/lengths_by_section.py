#!/usr/bin/env python3
"""A model's rows in a pandas DataFrame, and the length of pipe by section
(definition), drawn as a bar chart when matplotlib is installed.

  PYTHONPATH=build/python python3 examples/python/lengths_by_section.py MODEL.dbs [CHART.png]
"""
import math
import sys

import tarvexpipedb as tp

try:
    import pandas
except ImportError:
    sys.exit("lengths_by_section: this example needs pandas (Debian: python3-pandas)")


def rows_frame(m):
    """One line per row: its label, kind, section, point and the length of the element ending at it."""
    lines, previous = [], None
    for r in m.rows:
        if not isinstance(r, tp.Row) or r.point is None:
            continue
        starts = r.kind == "From" or previous is None
        length = 0.0 if starts else math.dist(previous, r.point)
        lines.append({"position": r.id, "label": r.label, "kind": r.kind,
                      "section": r.definition.label if r.definition else None,
                      "x": r.point[0], "y": r.point[1], "z": r.point[2], "length": length})
        previous = r.point
    return pandas.DataFrame(lines)


def main(model, chart=None):
    with tp.Model.open(model) as m:
        frame = rows_frame(m)
        unit = "feet" if m.units.inputUnits == 1 else "cm" if m.units.inputUnits == 2 else "mm"
    print(frame.to_string(index=False))
    by_section = frame.groupby("section")["length"].sum()
    print("\nlength by section (%s):" % unit)
    print(by_section.to_string())
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as pyplot
    except ImportError:
        print("(matplotlib is not installed: no chart)")
        return
    axes = by_section.plot.bar(title="Pipe length by section")
    axes.set_ylabel(unit)
    pyplot.tight_layout()
    pyplot.savefig(chart or "lengths-by-section.png")
    print("chart: " + (chart or "lengths-by-section.png"))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    main(*sys.argv[1:])
