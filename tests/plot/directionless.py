"""A model of the items that both pictures draw to show a direction, each
without one: neither its members give one nor its kind (an inclined
restraint, a limit stop, a rotational restraint, a snubber and a
displacement support without their direction, a force without components,
an imposed displacement without a value, and a guide on a point with no
pipe to be across). Both pictures draw each of them as a "?" in its colour.
"""
import json

# The scene's item kinds drawn to show a direction.
SHOWING_A_DIRECTION = {"rigid", "inclined", "oneway", "spring", "undesigned", "constant", "snubber", "guide",
                       "limitstop", "displacementSupport", "displacement", "force", "weight", "rotational"}

_SUPPORT_KINDS = {"inclined": 9, "limitstop": 11, "rotational": 8, "snubber": 2, "displacementSupport": 12}


def write_document(path):
    items = [("PipeSupport", {"kind": number}) for number in _SUPPORT_KINDS.values()]
    items += [("PipeForce", {}), ("PipeDispl", {}), ("PipeSupport", {"kind": 6})]
    objects = [{"typeName": "PipeDef", "id": 1, "label": "6",
                "members": {"isNamedSize": 0, "defValues": [6.625, 0.28]}}]
    steps = [(0, 0, 0), (10, 0, 0), (0, 0, 10), (10, 0, 0), (0, 6, 0), (10, 0, 0), (0, 0, -10)]
    for i, (x, y, z) in enumerate(steps + [(40, 0, 0)]):
        lone = i == len(steps)  # the guide's: a run of one point
        members = {"kind": "From" if i == 0 or lone else "To", "coord1": str(x), "coord2": str(y),
                   "coord3": str(z), "defId": 1, "extraDataId1": i + 1}
        objects.append({"typeName": "PipeRow", "id": i + 1, "label": str(10 * (i + 1)), "members": members})
    for i, (subtype, members) in enumerate(items):
        objects.append({"typeName": "PipeExtraData", "subTypeName": subtype, "id": i + 1, "label": "NODIR%d" % i,
                        "members": members})
    json.dump({"format": "tarvexpipedb model", "formatVersion": 1, "objects": objects}, open(path, "w"))


def directionless_items(scene):
    """The scene's items that show a direction and have none: (kind, point) of each."""
    return sorted((item["kind"], item["point"]) for item in scene["items"]
                  if item["kind"] in SHOWING_A_DIRECTION and item["direction"] is None)
