#!/usr/bin/env python3
"""A model's rows table in a pandas DataFrame, and the length of pipe by
section (definition), drawn as a bar chart when matplotlib is installed.

  PYTHONPATH=build/python python3 examples/python/lengths_by_section.py MODEL.dbs [CHART.png]
"""
import sys

import tarvexpipedb as tp

try:
    import pandas
except ImportError:
    sys.exit("lengths_by_section: this example needs pandas (Debian: python3-pandas)")

UNITS = {1: "feet", 2: "cm", 3: "mm"}


def main(model, chart=None):
    with tp.Model.open(model) as m:
        # One line per row and comment, each point as the save resolves it and
        # the length of pipe of the element that ends there (along its bend).
        frame = pandas.DataFrame(m.table())
        unit = UNITS.get(m.units.inputUnits, "model units")
    rows = frame[frame["kind"] != "Comment"]
    print(rows[["position", "label", "kind", "definition", "length"]].to_string(index=False))
    by_section = rows.groupby("definition")["length"].sum()
    print("\nlength by section (%s):" % unit)
    print(by_section.round(3).to_string())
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
