#!/usr/bin/env python3
"""The example pump discharge line built from Python, the same model as
examples/pump-discharge.json: definitions, a material and a load case, the
rows with their bends, anchors, valve, springs and reducer; saved, shown
with the points the save resolves, checked and drawn.

  PYTHONPATH=build/python python3 examples/python/pump_line.py [FOLDER]
"""
import os
import sys
import tempfile

import tarvexpipedb as tp


def pump_line():
    m = tp.Model.new(units="english")
    m.project.text1 = "Cooling water pump P-101 discharge"
    m.project.code1 = "CW-101"
    # ASME B36.10M standard-weight pipe: outside diameter and wall in inch.
    six = tp.Definition(label="6S4", isNamedSize=0, nominalSize=6, schedule="40", defValues=[6.625, 0.28])
    four = tp.Definition(label="4S4", isNamedSize=0, nominalSize=4, schedule="40", defValues=[4.5, 0.237])
    steel = tp.Material(label="CS", materialCode="A106B", density=0.283, poissonRatio=0.3)  # lb/cu.inch
    operating = tp.Load(label="OPE", temperatures=[180.0], pressures=[150.0])  # deg.F, psi
    long_bend = lambda: tp.Center("Long")  # a bend of 1.5 nominal sizes

    def row(label, kind, coords, section=six, **more):
        return tp.Row(label=label, kind=kind, coords=coords, definition=section, material=steel, load=operating,
                      **more)

    # Coordinates in feet, each relative to the previous point.
    m.rows.append(row("10", "From", ("0", "0", "0"), items=[tp.Item("PipeAnchor", label="P-101")]))
    m.rows.append(row("20", "To", ("0", "6", "0"), center=long_bend()))
    m.rows.append(row("30", "To", ("4", "0", "0"), items=[tp.Item("PipeValve", label="GATE")]))
    m.rows.append(row("40", "To", ("8", "0", "0"), center=long_bend(),
                      items=[tp.Item("PipeSupport", label="SPR-1", kind=3, stiffness=1500.0)]))  # a spring, lb/inch
    m.rows.append(tp.Comment("Reducer 6\" x 4\" and the 4\" run to the header"))
    # No weight given (None): the save computes it from the two sections and the material.
    m.rows.append(row("50", "To", ("0", "0", "10"), items=[tp.Item("PipeReducer", label="RED", value=None)]))
    m.rows.append(row("60", "To", ("0", "0", "12"), four, center=long_bend(),
                      items=[tp.Item("PipeSupport", label="SPR-2", kind=3, stiffness=1000.0)]))
    m.rows.append(row("70", "To", ("0", "-6", "0"), four, items=[tp.Item("PipeAnchor", label="HDR")]))
    return m


def main(folder):
    with pump_line() as m:
        path = os.path.join(folder, "pump-line.dbs")
        m.save(path, replace=True)
        print("saved %s: %d rows and comments" % (path, len(m.rows)))
        for r in m.rows:
            if isinstance(r, tp.Comment):
                print("        # " + r.commentText)
                continue
            items = ", ".join(item.subtype[len("Pipe"):] for item in r.items)
            x, y, z = r.point
            print("  %-4s %-4s (%6.2f, %6.2f, %6.2f) ft  %-4s %s" % (r.label, r.kind, x, y, z,
                                                                   r.definition.label, items))
        problems = m.check()
        print("check: " + ("sound" if not problems else "; ".join(p["message"] for p in problems)))
        picture = os.path.join(folder, "pump-line.svg")
        with open(picture, "w", encoding="utf-8") as out:
            out.write(m.plot_svg(labels=True))
        print("picture: " + picture)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        os.makedirs(sys.argv[1], exist_ok=True)
        main(sys.argv[1])
    else:
        with tempfile.TemporaryDirectory() as scratch:
            main(scratch)
