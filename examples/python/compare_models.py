#!/usr/bin/env python3
"""What differs between two models: rows matched by label, with each
changed member's two values; rows only in one of them.

  PYTHONPATH=build/python python3 examples/python/compare_models.py A.dbs B.dbs
"""
import sys

import tarvexpipedb as tp

def described(row):
    """What a row shows of itself and of what it names, member by member:
    "coords", "definition.schedule", "items[0].stiffness", ..."""
    facts = {name: getattr(row, name) for name in ("kind", "coords", "point")}
    for name in ("definition", "material", "load", "center"):
        named = getattr(row, name)
        facts[name] = named.label if named is not None else None
        if named is not None:
            facts.update({"%s.%s" % (name, member): getattr(named, member) for member in named.members()})
    for slot, item in enumerate(row.items):
        facts["items[%d]" % slot] = item.subtype
        facts.update({"items[%d].%s" % (slot, member): getattr(item, member)
                      for member in item.members() if member not in ("subtype", "rows")})
    return facts


def rows_by_label(m):
    return {r.label: described(r) for r in m.rows if isinstance(r, tp.Row)}


def compare(a, b):
    """[(label, what)] of the differences, in the order of a's rows, then b's."""
    ours, theirs = rows_by_label(a), rows_by_label(b)
    differences = []
    for label, facts in ours.items():
        if label not in theirs:
            differences.append((label, "only in the first"))
            continue
        for name in list(facts) + [name for name in theirs[label] if name not in facts]:
            value, other = facts.get(name), theirs[label].get(name)
            if value != other:
                differences.append((label, "%s: %r -> %r" % (name, value, other)))
    differences += [(label, "only in the second") for label in theirs if label not in ours]
    return differences


def main(first, second):
    with tp.Model.open(first) as a, tp.Model.open(second) as b:
        differences = compare(a, b)
    for label, what in differences:
        print("row %s: %s" % (label, what))
    print("the models' rows are the same" if not differences else "%d differences" % len(differences))
    return 1 if differences else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    sys.exit(main(*sys.argv[1:]))
