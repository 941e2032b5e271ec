"""m.table() and m.lint() are `pipedb rows --json` and `pipedb lint --json`
of the model, and follow its edits without saving."""
import json

import pytest

import tarvexpipedb as tp
from conftest import EXAMPLES, dump, pipedb


@pytest.mark.parametrize("example", EXAMPLES, ids=lambda path: path.stem)
def test_an_opened_model_gives_pipedbs_rows_and_findings(example, make_model):
    model = make_model(example, example.stem)
    rows = json.loads(pipedb("rows", "--json", model).stdout)["rows"]
    findings = json.loads(pipedb("lint", "--json", model, check=False).stdout)["models"][0]["findings"]
    with tp.Model.open(model) as m:
        assert m.table() == rows
        assert m.lint() == findings


def test_the_table_and_the_findings_follow_edits_without_saving(pump):
    before = pump.read_bytes()
    with tp.Model.open(pump) as m:
        m.rows[2].definition = None
        m.rows[3].coords = ("0", "0", "0")
        codes = {(f["position"], f["code"]) for f in m.lint()}
        assert (3, "no-section") in codes and (4, "zero-length") in codes
        table = {row["position"]: row for row in m.table()}
        assert table[3]["definition"] is None and table[4]["length"] == 0
        assert table[2]["point"] == list(m.rows[1].point)
    assert pump.read_bytes() == before


def test_the_table_is_ready_for_pandas(pump):
    pandas = pytest.importorskip("pandas")
    with tp.Model.open(pump) as m:
        frame = pandas.DataFrame(m.table())
    assert list(frame["label"].dropna()) == [o["label"] for o in dump(pump)["objects"] if o["typeName"] == "PipeRow"]
