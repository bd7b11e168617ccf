# Helpers shared by the prefab generators (tools/*-prefabs): references and asset links as the
# scene loader reads them, plain nodes, and the files they write under the assets folder that
# output() names. A generator puts this folder on its path and imports what it uses.
import json, os

OUT = None


def output(folder):
    # The assets folder that write(), read(), sound() and write_keys() work in.
    global OUT
    OUT = folder
    return folder


def ref(path, comp=None):
    r = {"$ref": path}
    if comp: r["$component"] = comp
    return r


def asset(p): return {"$asset": p}


def write(path, data, compact=False):
    f = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(f), exist_ok=True)
    with open(f, "w") as fh:
        fh.write((json.dumps(data) if compact else json.dumps(data, indent=1, ensure_ascii=False)) + "\n")


def read(path):
    with open(os.path.join(OUT, path)) as fh:
        return json.load(fh)


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True, rect=None):
    n = {"name": name, "rect": rect or {"pos": list(pos), "size": list(size)}, "components": comps or []}
    if children: n["children"] = children
    if not active: n["active"] = False
    return n


def sound(path, length, tone):
    write(path + ".json", {"length": length, "tone": tone})
    return asset(path)


def write_keys(family, keys):
    # The localization table Localization/<family>.csv: Key,English,Vietnamese, a field holding a
    # comma or a quote quoted.
    with open(os.path.join(OUT, "Localization", family + ".csv"), "w") as fh:
        fh.write("Key,English,Vietnamese\n")
        q = lambda s: '"' + s.replace('"', '""') + '"' if (',' in s or '"' in s) else s
        for k, (en, vi) in keys.items():
            fh.write(f"{k},{q(en)},{q(vi)}\n")
