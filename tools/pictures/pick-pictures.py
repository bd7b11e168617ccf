#!/usr/bin/env python3
"""Copies the game's picture set from the open emoji vector package into assets/Pictures/.

Run by hand, never by the build (the copied pictures are committed):
    tools/pictures/pick-pictures.py                 # fetches the pinned package with `npm pack`
    tools/pictures/pick-pictures.py PACKAGE_FOLDER  # an unpacked package (its folder of .svg files)

pictures.txt beside this script lists "asset-name: CHARACTER NAME" lines; each character name
(Unicode's, " + " between the parts of a sequence) is turned into the package's file name. Every
listed picture must be found; pictures in assets/Pictures/ that the list no longer names are removed,
so the folder is exactly the list.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unicodedata

PACKAGE = "@twemoji/svg@15.0.0"
HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "assets" / "Pictures"
NAME = re.compile(r"^[a-z0-9]+(-[a-z0-9]+)*$")


def read_list(path):
    entries = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, sep, chars = line.partition(":")
        name = name.strip()
        if not sep or not NAME.match(name):
            sys.exit(f"{path.name}:{number}: expected 'asset-name: CHARACTER NAME', got {line!r}")
        if name in entries:
            sys.exit(f"{path.name}:{number}: '{name}' is listed twice")
        try:
            entries[name] = [unicodedata.lookup(part.strip()) for part in chars.split("+")]
        except KeyError as error:
            sys.exit(f"{path.name}:{number}: no character named {error}")
    return entries


def file_names(chars):
    """The package's names for a sequence: code points in hex joined by '-', with and without U+FE0F."""
    points = [f"{ord(c):x}" for c in "".join(chars)]
    yield "-".join(points) + ".svg"
    yield "-".join(p for p in points if p != "fe0f") + ".svg"


def fetch(work):
    subprocess.run(["npm", "pack", PACKAGE, "--silent"], cwd=work, check=True, stdout=subprocess.DEVNULL)
    tgz = next(pathlib.Path(work).glob("*.tgz"))
    with tarfile.open(tgz) as archive:
        archive.extractall(work, filter="data") if hasattr(tarfile, "data_filter") else archive.extractall(work)
    return pathlib.Path(work) / "package"


def pick(package, entries):
    OUT.mkdir(parents=True, exist_ok=True)
    missing = []
    for name, chars in entries.items():
        source = next((package / f for f in file_names(chars) if (package / f).is_file()), None)
        if source is None:
            missing.append(f"{name} ({' + '.join(unicodedata.name(c) for c in chars)})")
            continue
        shutil.copyfile(source, OUT / f"{name}.svg")
    if missing:
        sys.exit("not in the package: " + ", ".join(missing))
    for stale in OUT.glob("*.svg"):
        if stale.stem not in entries:
            stale.unlink()
            print(f"removed {stale.name}")
    print(f"{len(entries)} pictures in {OUT}")


def main():
    entries = read_list(HERE / "pictures.txt")
    if len(sys.argv) > 1:
        pick(pathlib.Path(sys.argv[1]), entries)
        return
    with tempfile.TemporaryDirectory() as work:
        pick(fetch(work), entries)


if __name__ == "__main__":
    main()
