# Generates the dialog prefabs and their localization tables: python3 tools/dialog-prefabs/gen.py assets
# Every other .py file here describes one family of dialogs; "<family>.py" fills KEYS, which is
# written to assets/Localization/<family>.csv.
import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, output, ref, write_keys
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
def text(name, pos, size, txt, fs=48, color="#4A3426", extra=None):
    c = {"$type": "Text", "text": txt, "fontSize": fs, "alignment": "Center", "color": color}
    if extra: c.update(extra)
    return {"name": name, "rect": {"pos": pos, "size": size}, "components": [c]}
def button(name, pos, size, label=None, sprite="Sprites/UI/Dialogs/button-green", extra_children=None, fs=44):
    ch = []
    if label is not None:
        ch.append(text("Text", [0, 0], [size[0] - 20, size[1] - 10], label, fs, "#FFFFFF"))
    if extra_children: ch += extra_children
    n = {"name": name, "rect": {"pos": pos, "size": size},
         "components": [{"$type": "Image", "sprite": asset(sprite)}, {"$type": "Button"}]}
    if ch: n["children"] = ch
    return n
def image(name, pos, size, sprite, active=True, extra=None):
    n = {"name": name, "rect": {"pos": pos, "size": size},
         "components": [{"$type": "Image", "sprite": asset(sprite)}]}
    if not active: n["active"] = False
    if extra: n.update(extra)
    return n
def node(name, pos, size, children, active=True, comps=None):
    n = {"name": name, "rect": {"pos": pos, "size": size}, "components": comps or []}
    if children: n["children"] = children
    if not active: n["active"] = False
    return n
def dialog(name, type_, fields, content, size=(860, 700), hide=True, overlay_btn=True, active=False):
    comp = {"$type": type_, "_popup": ref("Popup", "UIAnim"), "_overlay": ref("Overlay", "CanvasGroup")}
    if overlay_btn: comp["_overlayBtn"] = ref("Overlay", "Button")
    if hide: comp["_hideBtn"] = ref("Popup/HideBtn", "Button")
    comp.update(fields)
    overlay = [{"$type": "Image", "color": "#00000099"}, {"$type": "CanvasGroup", "alpha": 0}]
    if overlay_btn: overlay.append({"$type": "Button"})
    children = list(content)
    if hide: children.append(button("HideBtn", [size[0] / 2 - 50, size[1] / 2 - 50], [100, 100], "X", "Sprites/UI/Dialogs/close-button", fs=52))
    return {"name": name, "active": active, "rect": FULL, "components": [comp], "children": [
        {"name": "Overlay", "rect": FULL, "components": overlay},
        {"name": "Popup", "rect": {"size": list(size)}, "components": [
            {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/dialog-frame")},
            {"$type": "CanvasGroup"},
            {"$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"), "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")},
            {"$type": "UIAnim"}], "children": children}]}
# A text (or a button's label) shown in the player's language: KEYS is the family's table.
def ltext(name, pos, size, key, fs=48, color="#4A3426"):
    n = text(name, pos, size, KEYS[key][0], fs, color)
    n["components"].append({"$type": "TMProLocalized", "LocalizationKey": key})
    return n
def lbutton(name, pos, size, key, sprite="Sprites/UI/Dialogs/button-green"):
    b = button(name, pos, size, None, sprite)
    b["children"] = [ltext("Text", [0, 0], [size[0] - 20, size[1] - 10], key, 44, "#FFFFFF")]
    return b
P = {}
def add(path, prefab):
    if path in P: raise SystemExit("prefab described twice: " + path)
    P[path] = prefab
out = output(sys.argv[1])
here = os.path.dirname(os.path.abspath(__file__))
for family_file in sorted(f for f in os.listdir(here) if f.endswith(".py") and f != "gen.py"):
    family = family_file[:-3]
    KEYS = {}
    scope = dict(globals())
    exec(open(os.path.join(here, family_file)).read(), scope)
    write_keys(family, KEYS)
for path, prefab in P.items():
    f = os.path.join(out, path + ".json")
    os.makedirs(os.path.dirname(f), exist_ok=True)
    with open(f, "w") as fh:
        fh.write(json.dumps(prefab, indent=1, ensure_ascii=False) + "\n")
print(len(P), "prefabs")
