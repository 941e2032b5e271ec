"""Fixtures of the Python package's tests: the build's pipedb (to compare
with), the example models, and models made in temporary folders."""
import json
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("TARVEX_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
BUILD_BIN = pathlib.Path(os.environ.get("TARVEX_BUILD_BIN", SOURCE / "build" / "bin"))
# The example models: the documents and the PCF, each made into a model by `pipedb convert`.
EXAMPLES = sorted((SOURCE / "examples").glob("*.json")) + sorted((SOURCE / "examples").glob("*.pcf"))


def plain_environment():
    """The environment for programs other than Python: without the sanitizers'
    runtime that an instrumented build loads into the interpreter."""
    environment = dict(os.environ)
    if environment.get("LD_PRELOAD") == environment.get("TARVEX_SANITIZER_RUNTIME"):
        environment.pop("LD_PRELOAD", None)
    return environment


def pipedb(*arguments, check=True):
    """A real pipedb process: its completed run (text output)."""
    done = subprocess.run([str(BUILD_BIN / "pipedb"), *map(str, arguments)], capture_output=True, text=True,
                          env=plain_environment())
    if check and done.returncode != 0:
        raise AssertionError("pipedb %s failed (%d): %s" % (" ".join(map(str, arguments)), done.returncode, done.stderr))
    return done


def dump(model):
    """pipedb dump --json of a model file, as a dict."""
    return json.loads(pipedb("dump", "--json", model).stdout)


@pytest.fixture
def make_model(tmp_path):
    """make_model(document, name): the model file that `pipedb convert` makes of a document."""
    def make(document, name="model"):
        source = pathlib.Path(document)
        if isinstance(document, dict):
            source = tmp_path / (name + ".json")
            source.write_text(json.dumps(document))
        target = tmp_path / (name + ".dbs")
        pipedb("convert", source, target)
        return target
    return make


@pytest.fixture
def pump(make_model):
    return make_model(SOURCE / "examples" / "pump-discharge.json", "pump")


def assert_same_objects(ours, theirs):
    """Two dumps hold the same objects, member by member."""
    assert len(ours["objects"]) == len(theirs["objects"])
    for mine, other in zip(ours["objects"], theirs["objects"]):
        assert (mine["typeName"], mine["id"], mine["label"]) == (other["typeName"], other["id"], other["label"])
        for name in mine["members"].keys() | other["members"].keys():
            assert mine["members"].get(name) == other["members"].get(name), (mine["typeName"], mine["id"], name)
