#!/usr/bin/env python3
"""Opening and saving the 9,999-row model from Python, against the same
through `pipedb convert MODEL.dbs OUT.dbs`: the goal is at most 3 times.

The model is the open-and-save benchmark's (bench/open_save_rows.cpp,
tests/support/bend_run_model.h), built here through the package: runs of
rows along a cycle of directions that turn by 45 degrees at every tenth
row, a "Long" bend; every run of 50 rows shares a definition and a
material. Each round times one open and save from Python (in this process)
and one `pipedb convert` (a process, as a person runs it), in turn, so that
both share whatever the machine does meanwhile; the figure is the median of
the rounds' ratios.

  PYTHONPATH=build/python python3 bench/python_open_save.py --pipedb build/bin/pipedb [--rounds 15]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
import warnings

import tarvexpipedb as tp

ROWS, RUN_LENGTH, BEND_EVERY, STEP = 9999, 50, 10, 10
DIRECTIONS = [(1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 1, 1), (0, 0, 1), (1, 0, 1)]
GOAL = 3.0


def build_model(path):
    m = tp.Model.new(units="english")
    definition = material = None
    for position in range(1, ROWS + 1):
        run = (position - 1) // RUN_LENGTH + 1
        if (position - 1) % RUN_LENGTH == 0:
            size = run % 24 + 1
            definition = m.definitions.add(label=str(run), isNamedSize=0, nominalSize=float(size), schedule="40",
                                           defValues=[size + 0.5] + [0.1 * (run + k) for k in range(1, 6)])
            material = m.materials.add(label="M%d" % (run % 100), density=0.283,
                                       tableA=[70.0 + 100 * k for k in range(8)])
        direction = DIRECTIONS[((position - 1) // BEND_EVERY) % len(DIRECTIONS)]
        coords = ("0", "0", "0") if position == 1 else tuple(str(STEP * d) for d in direction)
        row = tp.Row(label="N%d" % position, kind="From" if position == 1 else "To", coords=coords,
                     definition=definition, material=material)
        if position % BEND_EVERY == 0:
            row.center = tp.Center("Long")
        m.rows.append(row)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tp.SaveLossWarning)  # the materials' labels made unique, as the C++ model's
        m.save(path)
    m.close()


def python_open_and_save(model, out):
    start = time.perf_counter()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tp.SaveLossWarning)
        with tp.Model.open(model) as m:
            m.save(out, replace=True)
    return time.perf_counter() - start


def pipedb_convert(pipedb, model, out):
    start = time.perf_counter()
    subprocess.run([pipedb, "convert", "--force", model, out], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pipedb", required=True)
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tarvex-python-bench-") as folder:
        model = os.path.join(folder, "rows9999.dbs")
        started = time.perf_counter()
        build_model(model)
        built = time.perf_counter() - started
        python_open_and_save(model, os.path.join(folder, "warm.dbs"))
        ours, theirs, ratios = [], [], []
        for _ in range(args.rounds):
            ours.append(python_open_and_save(model, os.path.join(folder, "python.dbs")))
            theirs.append(pipedb_convert(args.pipedb, model, os.path.join(folder, "pipedb.dbs")))
            ratios.append(ours[-1] / theirs[-1])
        ratio = statistics.median(ratios)
        print("model of %d rows built through the package in %.2f s" % (ROWS, built))
        print("open and save from Python:  median %.1f ms" % (1000 * statistics.median(ours)))
        print("pipedb convert MODEL OUT:   median %.1f ms" % (1000 * statistics.median(theirs)))
        print("ratio (median of %d rounds): %.2f (goal: at most %.0f)" % (args.rounds, ratio, GOAL))
        return 0 if ratio <= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
