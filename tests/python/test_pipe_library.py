"""A model the package saves weighs its reducers of library materials with
the shipped pipe library, or with the one `lib=` names."""
import json
import math

import pytest

import tarvexpipedb as tp
from conftest import pipedb


def reducer_line(**options):
    """A 6" to 4" reducer (standard wall) over 1 ft, of the library material "CS"."""
    m = tp.Model.new(**options)
    steel = tp.Material(label="CS", materialType="CS", materialCode="A106")
    m.rows.append(tp.Row(label="10", kind="From", coords=("0", "0", "0"), material=steel,
                         definition=tp.Definition(label="6S", isNamedSize=0, nominalSize=6, defValues=[6.625, 0.28]),
                         items=[tp.Item("PipeReducer", value=None)]))
    m.rows.append(tp.Row(label="20", kind="To", coords=("1", "0", "0"), material=steel,
                         definition=tp.Definition(label="4S", isNamedSize=0, nominalSize=4, defValues=[4.5, 0.237])))
    return m


def saved_weight(m, path):
    m.save(path)
    with tp.Model.open(path) as again:
        return again.items[0].value


def weight(density):
    """rho (L / in) pi / 8 (D1^2 - d1^2 + D2^2 - d2^2), inner diameters from the walls."""
    return density * 12 * math.pi / 8 * (6.625 ** 2 - 6.065 ** 2 + 4.5 ** 2 - 4.026 ** 2)


def test_the_shipped_library_weighs_a_library_material(tmp_path):
    m = reducer_line()
    assert m.pipe_library.endswith("pipe-library.lib")
    assert saved_weight(m, tmp_path / "shipped.dbs") == pytest.approx(weight(0.2836), abs=0.01)  # as its field keeps it


def test_a_library_named_by_lib_weighs_instead(tmp_path):
    data = tmp_path / "light.json"
    data.write_text(json.dumps({"sources": {"test": "Made-up values for the tests."}, "entries": [
        {"type": "material", "name": "CS", "source": "test", "density": "0.1", "poisson": "0.3"}]}))
    pipedb("lib", "build", data, "-o", tmp_path / "light.lib")
    m = reducer_line(lib=tmp_path / "light.lib")
    assert saved_weight(m, tmp_path / "light.dbs") == pytest.approx(weight(0.1), abs=0.01)
    with pytest.raises(tp.FileError):
        tp.Model.new(lib=tmp_path / "none.lib")
