"""The Python examples do what they say: the pump line built from Python
is the example model of the document, and the scripts run."""
import importlib.util
import json
import os
import subprocess
import sys

import pytest

from conftest import BUILD_BIN, SOURCE, assert_same_objects, dump, pipedb

EXAMPLES = SOURCE / "examples" / "python"


def run_example(name, *arguments):
    environment = dict(os.environ, PYTHONPATH=str(BUILD_BIN.parent / "python"))
    return subprocess.run([sys.executable, str(EXAMPLES / name), *map(str, arguments)], capture_output=True,
                          text=True, env=environment)


def test_the_pump_line_built_from_python_is_the_example_document_converted(tmp_path, pump):
    spec = importlib.util.spec_from_file_location("pump_line", EXAMPLES / "pump_line.py")
    example = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(example)
    with example.pump_line() as m:
        m.save(tmp_path / "built.dbs")
    assert_same_objects(dump(tmp_path / "built.dbs"), dump(pump))


def test_the_pump_line_script_saves_checks_and_draws(tmp_path):
    done = run_example("pump_line.py", tmp_path)
    assert done.returncode == 0, done.stderr
    assert "check: sound" in done.stdout and done.stderr == ""
    assert (tmp_path / "pump-line.svg").read_text().startswith("<?xml")
    assert pipedb("check", tmp_path / "pump-line.dbs").returncode == 0


def test_comparing_two_models_names_what_differs(pump, tmp_path):
    assert run_example("compare_models.py", pump, pump).returncode == 0
    import tarvexpipedb as tp
    with tp.Model.open(pump) as m:
        m.rows[1].coords = ("0", "7", "0")
        m.save(tmp_path / "moved.dbs")
    done = run_example("compare_models.py", pump, tmp_path / "moved.dbs")
    assert done.returncode == 1
    assert "row 20: coords: ('0', '6', '0') -> ('0', '7', '0')" in done.stdout


def test_lengths_by_section_sums_what_pipedb_rows_totals(pump, tmp_path):
    pytest.importorskip("pandas")
    done = run_example("lengths_by_section.py", pump, tmp_path / "chart.png")
    assert done.returncode == 0, done.stderr
    lines = done.stdout.splitlines()
    shown = dict(line.split() for line in lines[lines.index("definition") + 1:][:2])
    totals = json.loads(pipedb("rows", "--json", pump).stdout)["totals"]["weights"]
    assert {section: float(length) for section, length in shown.items()} == \
        pytest.approx({weight["definition"]: weight["length"] for weight in totals}, abs=5e-4)
