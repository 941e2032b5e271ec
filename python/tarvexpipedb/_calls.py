"""Calls into the native module: what the library said during a call is
issued afterwards as warnings, at the line of the caller's own code."""
import sys
import warnings

from . import _native
from ._errors import LibraryWarning, SaveLossWarning

_CATEGORIES = {"library": LibraryWarning, "save": SaveLossWarning}


def _caller_level():
    """The stack level of the first frame outside this package."""
    frame, level = sys._getframe(1), 1
    while frame is not None and frame.f_globals.get("__name__", "").startswith("tarvexpipedb"):
        frame, level = frame.f_back, level + 1
    return level


def issue_warnings():
    for kind, message in _native.take_warnings():
        warnings.warn(message, _CATEGORIES[kind], stacklevel=_caller_level())


def call(function, *arguments):
    """``function(*arguments)``, and then the warnings it left, also when it failed."""
    try:
        return function(*arguments)
    finally:
        issue_warnings()
