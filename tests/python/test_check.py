"""m.check() and tp.check() find what `pipedb check --json` finds."""
import json

import pytest

import tarvexpipedb as tp
from conftest import pipedb


def pipedb_problems(path):
    return json.loads(pipedb("check", "--json", path, check=False).stdout)["models"][0]["problems"]


@pytest.fixture
def damaged(pump, tmp_path):
    """The model with its last record block cut off, its keyed database beside it."""
    path = tmp_path / "damaged.dbs"
    path.write_bytes(pump.read_bytes()[:-800])
    (tmp_path / "damaged.tdb").write_bytes((tmp_path / "pump.tdb").read_bytes())
    return path


def test_a_file_on_disk_gets_the_problems_pipedb_finds(pump, damaged):
    assert tp.check(pump) == pipedb_problems(pump) == []
    problems = tp.check(damaged)
    assert problems and problems == pipedb_problems(damaged)
    with pytest.warns(tp.SaveLossWarning, match="record blocks"):
        m = tp.Model.open(damaged, open_anyway=True)
    assert m.check() == problems


def test_a_model_without_a_file_is_checked_as_its_save_writes_it(pump):
    with tp.Model.open(pump) as m:
        made = tp.Model.from_document(m.to_document())
    assert made.path is None and made.check() == []
