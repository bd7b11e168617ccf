# Generates the special levels' content: python3 tools/cooking-prefabs/special.py assets
# The gelato and hamburger kitchens (Prefabs/Cooking/), their eaten dishes on the live stream and
# the photo card (Prefabs/Live/), the scoops, cups, toppings, spoons, buns and bite masks, the sauce
# skeletons and the localization table special.csv. Run after gen.py (it reuses the kitchen's
# sprites and bottom-bar animations).
import os, shutil, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, output, ref, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "SP.gelato": ("Gelato", "Kem gelato"),
    "SP.hamburger": ("Hamburger", "Bánh hamburger"),
    "SP.pickCup": ("Choose a cup", "Chọn cốc"),
    "SP.pickScoop": ("Choose a scoop", "Chọn viên kem"),
    "SP.pickTopping": ("Choose a topping", "Chọn lớp phủ"),
    "SP.pour": ("Drag to pour the sauce", "Kéo để rưới sốt"),
}


def remove(path):
    f = os.path.join(OUT, path)
    if os.path.isdir(f): shutil.rmtree(f)
    elif os.path.exists(f): os.remove(f)


def sprite(path, size, color, shape=None, label=None, picture=None, pivot=(0.5, 0.5)):
    d = {"size": list(size), "pivot": list(pivot), "color": color}
    if shape: d["shape"] = shape
    if picture: d["picture"] = picture
    if label is not None: d["label"] = label
    write(path + ".json", d)
    return asset(path)


def item(kind, folder, name, price=0, level=0, unlock="Free"):
    write("SO/DecorItem/" + folder + "/" + name + ".json",
          {"ItemType": kind, "Price": price, "LevelRequire": level, "UnlockType": unlock})


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True, rect=None, scale=None):
    n = {"name": name, "rect": rect or {"pos": list(pos), "size": list(size)}, "components": comps or []}
    if scale: n["rect"]["scale"] = [scale, scale]
    if children: n["children"] = children
    if not active: n["active"] = False
    return n


def image(name, pos, size, spr=None, color=None, active=True, extra=None, children=None, raycast=True):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + (extra or []), children, active)


def text(name, pos, size, key, fs=44, color="#4A3426", active=True):
    return node(name, pos, size, [{"$type": "Text", "text": KEYS[key][0] if key in KEYS else key, "fontSize": fs,
                                   "alignment": "Center", "color": color, "raycastTarget": False},
                                  {"$type": "TMProLocalized", "LocalizationKey": key}], None, active)


def button(name, pos, size, spr, key, active=True):
    label = node("Text", (0, 0), (size[0] - 20, size[1] - 10), [
        {"$type": "Text", "text": "Done", "fontSize": 44, "alignment": "Center", "color": "#FFFFFF",
         "raycastTarget": False}, {"$type": "TMProLocalized", "LocalizationKey": key}])
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}], [label], active)


UI = "Sprites/UI/Cooking/"
S = {k: asset(UI + v) for k, v in {"bg": "kitchen-bg", "wait": "step-wait", "process": "step-process",
                                    "done": "step-done", "slot": "slot-frame", "mark": "slot-mark",
                                    "price": "price-tag", "video": "video-badge", "lock": "lock-overlay",
                                    "star": "request-star"}.items()}
S["green"] = asset("Sprites/UI/Dialogs/button-green")
S["spoon"] = asset("Sprites/Items/Tools/spoon")
S["clear"] = sprite("Sprites/UI/Special/touch-area", (10, 10), "#FFFFFF00", label="")

# ---- the gelato's items ----
SCOOPS = {"ice-pink": ("#F48FB1", "Free", 0, 0), "ice-yellow": ("#FFE082", "Free", 0, 0),
          "ice-green": ("#A5D6A7", "Ads", 0, 3)}
remove("SO/DecorItem/Icecream")
remove("Sprites/Icons/DecorItem/Icecream")
remove("Sprites/Items/DecorItem/Icecream")
for name, (color, unlock, price, level) in SCOOPS.items():
    item("Icecream", "Icecream", name, price, level, unlock)
    label = name.split("-")[1] + " scoop"
    sprite("Sprites/Icons/DecorItem/Icecream/" + name, (170, 150), color, "disc", label)
    sprite("Sprites/Items/DecorItem/Icecream/" + name, (170, 150), color, "disc", label)
# The spoon loaded with the scoops' colours, one per set of colours in the order pink, yellow, green.
COLOURS = {"pink": "#D81B60", "yellow": "#F9A825", "green": "#2E7D32"}  # deeper than the scoops
names = list(COLOURS)
for mask in range(1, 8):
    chosen = [c for i, c in enumerate(names) if mask & (1 << i)]
    sprite("Sprites/Items/Tools/" + "-".join(chosen), (110, 250), COLOURS[chosen[0]], "pill",
           " ".join(chosen) + " spoon", pivot=(0.5, 0.1))
CUPS = {"cup-glass": "#B3E5FC", "cup-paper": "#D7CCC8", "cup-waffle": "#D9B98C"}
for name, color in CUPS.items():
    label = name.split("-")[1] + " cup"
    sprite("Sprites/Icons/DecorItem/Cup/" + name, (300, 260), color, "cup", label)  # the cup's front
    sprite("Sprites/Items/DecorItem/Cup/" + name, (300, 70), "#8D6E63", "plate", "")  # its rim, behind the scoops
    sprite("Sprites/" + name, (520, 640), "#FFFFFF00", label="")  # the eaten gelato's clip
# Toppings: the picture beside the cup's picker slot, and one numbered picture per topping image.
TOPPINGS = {"caramel": [("#C77800", "pill", None, (220, 40)), ("#C77800", "pill", None, (160, 36))],
            "choco-chips": [(None, None, "chocolate-bar", (110, 110)), (None, None, "chocolate-bar", (90, 90))],
            "crushed-nuts": [(None, None, "peanuts", (100, 100)), (None, None, "peanuts", (80, 80))]}
for name, frames in TOPPINGS.items():
    for i, (color, shape, picture, size) in enumerate(frames):
        sprite("Sprites/Items/DecorItem/GelatoTopping/%s_%d" % (name, i + 1), size, color or "#8D6E63", shape,
               name.replace("-", " ") if shape else None, picture)


# ---- shared pieces of the kitchens ----
def slot_template():
    T = "Bottom/Picker/SlotTemplate/"
    return node("SlotTemplate", (0, 0), (150, 150), [
        {"$type": "Image", "sprite": S["slot"]}, {"$type": "Button"},
        {"$type": "DecorItemSlot", "_icon": ref(T + "Icon", "Image"), "_adsIcon": ref(T + "Video", "Image"),
         "_highlight": ref(T + "Highlight", "Image"), "_priceTxt": ref(T + "PriceTag/Price", "Text"),
         "_levelRequire": ref(T + "Lock/Level", "Text"), "_lockOverlay": ref(T + "Lock", "Image"),
         "_defaultOffset": 0.8}],
        [image("Icon", (0, 0), (120, 120), raycast=False, extra=[{"$type": "ScaleByParent"}]),
         image("Highlight", (55, 55), (48, 48), S["star"], raycast=False, active=False),
         image("PriceTag", (0, -58), (120, 44), S["price"], raycast=False, active=False,
               children=[node("Price", (0, 0), (110, 40), [{"$type": "Text", "text": "0", "fontSize": 32,
                                                            "alignment": "Center", "color": "#4A3426",
                                                            "raycastTarget": False}])]),
         image("Video", (52, -52), (56, 56), S["video"], raycast=False, active=False),
         image("Lock", (0, 0), (150, 150), S["lock"], raycast=False, active=False,
               children=[node("Level", (0, 0), (140, 60), [{"$type": "Text", "text": "Level 1", "fontSize": 32,
                                                            "alignment": "Center", "color": "#FFFFFF",
                                                            "raycastTarget": False}])])], active=False)


def step_bar(count, spacing=150, size=110):
    icons = [node("Icon%d" % i, (-(count - 1) * spacing / 2 + spacing * i, 0), (size, size),
                  [{"$type": "Image", "sprite": S["wait"], "raycastTarget": False},
                   {"$type": "StepIconCtrl", "_icon": ref("StepBar/Icon%d" % i, "Image"),
                    "_stateSprites": [S["wait"], S["process"], S["done"]]}]) for i in range(count)]
    return node("StepBar", (0, 830), (960, 130), [{"$type": "StepBarCtrl"}, {"$type": "CanvasGroup"},
                                                 {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/FadeIn"),
                                                  "_moveFadeOuttro": asset("SO/UIAnim/FadeOut")},
                                                 {"$type": "UIAnim"}], icons)


def bottom_bar():
    return node("Bottom", (0, -590), (1080, 420), [  # where KitchenBottomIn puts it, above the banner
        {"$type": "CanvasGroup"},
        {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/KitchenBottomIn"),
         "_moveFadeOuttro": asset("SO/UIAnim/KitchenBottomOut")}, {"$type": "UIAnim"}], [
        node("Picker", (0, 70), (1060, 190), [
            {"$type": "Image", "color": "#FFFFFF66"},
            {"$type": "ScrollRect", "content": ref("Bottom/Picker/Content", "RectTransform"),
             "horizontal": True, "vertical": False},
            {"$type": "DecorItemSelectionLayout",
             "_decorItemPrefab": ref("Bottom/Picker/SlotTemplate", "DecorItemSlot"),
             "_holder": ref("Bottom/Picker/Content", "RectTransform"),
             "_markObj": ref("Bottom/Picker/Content/Mark", "MarkObject"),
             "_scrollRect": ref("Bottom/Picker", "ScrollRect"), "_coinBar": ref("CoinBar", "CoinBarCtrl")}], [
            node("Content", (0, 0), (1040, 170), [{"$type": "HorizontalLayoutGroup", "spacing": 20,
                                                   "childAlignment": "MiddleCenter",
                                                   "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False,
                                                   "childForceExpandHeight": False}],
                 [image("Mark", (0, 0), (170, 170), S["mark"], raycast=False, active=False,
                        extra=[{"$type": "MarkObject", "_displayType": "Lowest"},
                               {"$type": "LayoutElement", "ignoreLayout": True}])]),
            slot_template()]),
        button("DoneBtn", (0, -130), (320, 110), S["green"], "CK.done", active=False)])


# ---- the gelato view: the cup's rim, three scoops, two topping pictures, the cup's front ----
SCOOP_POS = [(-62, 110), (62, 110), (0, 205)]
TOPPING_POS = [(0, 270), (-70, 180)]


def sub(path, child):  # a child's path from the prefab's root ("" is the root)
    return path + "/" + child if path else child


def gelato_view(name, path, scoops=3, toppings=2, enable_all=True, raycast=False, pos=(0, 0), active=True):
    p = path + "/"
    ch = [image("CupBack", (0, 95), (300, 70), raycast=raycast, active=False)]
    ch += [image("Scoop%d" % i, SCOOP_POS[i], (170, 150), raycast=raycast, active=i < scoops) for i in range(3)]
    ch += [image("Topping%d" % i, TOPPING_POS[i], (120, 120), raycast=raycast, active=i < toppings) for i in range(2)]
    ch.append(image("CupFront", (0, -50), (300, 260), raycast=raycast, active=False))
    slots = [{"key": "Cup", "value": [ref(p + "CupBack", "Image"), ref(p + "CupFront", "Image")]},
             {"key": "Icecream", "value": [ref(p + "Scoop%d" % i, "Image") for i in range(3)]},
             {"key": "GelatoTopping", "value": [ref(p + "Topping%d" % i, "Image") for i in range(2)]}]
    return node(name, pos, (520, 640), [{"$type": "GelatoDecorItem", "_decorSlots": slots, "_enableAll": enable_all}],
                ch, active)


GELATO_STEPS = [("ChooseCupStep", {})] + [("ChooseIceScreamStep", {"_index": i}) for i in range(3)] + [
    ("ChooseToppingStep", {})]
gelato = node("MakeGelatoPanel", rect=FULL, active=False, comps=[
    {"$type": "MakeGelatoPanel", "_selection": ref("Bottom/Picker", "DecorItemSelectionLayout"),
     "_stepBar": ref("StepBar", "StepBarCtrl"), "_gelatoDecor": ref("Gelato", "GelatoDecorItem"),
     "_bottom": ref("Bottom", "UIAnim"), "_doneBtn": ref("Bottom/DoneBtn", "Button"), "_startStep": 0},
    {"$type": "Image", "sprite": sprite("Sprites/UI/Special/gelato-bg", (1080, 1920), "#E3F2FD", label="")}] +
    [dict({"$type": t}, **f) for t, f in GELATO_STEPS], children=[
    step_bar(len(GELATO_STEPS)),
    dict(node("CoinBar", (330, 690), (360, 96)), prefab="Prefabs/UI/CoinBar"),
    text("Title", (-230, 690), (520, 100), "SP.gelato", 60, "#0277BD"),
    image("Counter", (0, -110), (760, 120), sprite("Sprites/UI/Special/gelato-counter", (760, 120), "#90A4AE",
                                                    label=""), raycast=False),
    gelato_view("Gelato", "Gelato", pos=(0, 60)),
    bottom_bar()])
write("Prefabs/Cooking/MakeGelatoPanel.json", gelato)

# ---- the gelato on the live stream: four stage views, one a spoonful, under the cup's clip ----
STAGES = [(3, 2), (2, 1), (1, 0), (0, 0)]  # scoops and topping pictures left at each stage


def gelato_item(name, path, raycast=True, active=False):
    stages = [gelato_view("Stage%d" % i, sub(path, "Mask/Stage%d" % i), s, t, enable_all=i == 0, active=i == 0)
              for i, (s, t) in enumerate(STAGES)]
    mask = image("Mask", (0, 0), (520, 640), raycast=False, extra=[{"$type": "Mask", "showMaskGraphic": False}],
                 children=stages)
    ch = [image("Touch", (0, 0), (420, 560), S["clear"], raycast=raycast), mask,
          image("Spoon", (80, 60), (60, 220), S["spoon"], raycast=False, active=False)]
    fields = {"$type": "GelatoMukbang", "_icon": ref(sub(path, "Touch"), "Image"),
              "_tool": ref(sub(path, "Spoon"), "Image"),
              "_steps": [ref(sub(path, "Mask/Stage%d" % i), "GelatoDecorItem") for i in range(len(STAGES))],
              "_mask": ref(sub(path, "Mask"), "Image"), "_delayHideTool": 1.0}
    n = node(name, (0, 0), (420, 420), [fields], ch, active)
    n["rect"]["scale"] = [0.75, 0.75]
    return n


write("Prefabs/Live/GelatoMukbang.json", gelato_item("GelatoMukbang", ""))

# ---- the burger's items: bitten bun frames, the sauce drizzle, the bite masks ----
BUNS = {"CrustUp": {"bun-sesame-up": "#E2B67B", "bun-brioche-up": "#D09349"},
        "CrustDown": {"bun-sesame-down": "#DCAD70", "bun-brioche-down": "#D28C37"}}
for kind, buns in BUNS.items():
    for name, color in buns.items():
        for frame, height in ((3, 140), (4, 80)):
            sprite("Sprites/Items/DecorItem/Hamburger/%s/%s_%d" % (kind, name, frame), (320, height), color,
                   "bun" if kind == "CrustUp" else "bun-base", name.split("-")[1] + " bun")
SAUCES = {"ketchup": "#D32F2F", "mustard": "#FBC02D", "mayo": "#FFF3D6"}
for name, color in SAUCES.items():  # the drizzle on the eaten burger
    sprite("Sprites/Items/DecorItem/Hamburger/Sauce/" + name, (240, 44), color, "pill", name)
BITES = [520, 400, 290, 180]  # the burger left after each bite, measured from its bottom
for i, h in enumerate(BITES):
    sprite("Sprites/UI/Special/bite-%d" % (i + 1), (440, h), "#FFFFFF", label="")

# The burger's layers from the bottom, with their heights on the eaten burger (half of the kitchen's).
LAYERS = [("Hamburger_CrustDown", 60), ("Hamburger_Vegetable1", 105), ("Hamburger_Meat", 150),
          ("Hamburger_Cheese", 190), ("Hamburger_Vegetable2", 225), ("Hamburger_Sauce", 262),
          ("Hamburger_Topping", 295), ("Hamburger_CrustUp", 350)]
BOTTOM = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}


def layer(kind, y, size=(160, 160)):
    n = image(kind.split("_")[1], (0, y), size, raycast=False, active=False)
    n["rect"].update(BOTTOM)
    return n


def hamburger_item(name, path, raycast=True, active=False):
    mask = image("Mask", (0, -260), (440, BITES[0]), raycast=False,
                 extra=[{"$type": "Mask", "showMaskGraphic": False}], children=[layer(k, y) for k, y in LAYERS])
    mask["rect"]["pivot"] = [0.5, 0]
    burger = image("Burger", (0, 0), (440, 520), S["clear"], raycast=False, children=[mask])
    fields = {"$type": "HamburgerMukbangItemCtrl", "_icon": ref(sub(path, "Touch"), "Image"),
              "_tool": ref(sub(path, "Burger"), "Image"),
              "_decorIcons": [{"key": k, "value": ref(sub(path, "Burger/Mask/" + k.split("_")[1]), "Image")}
                              for k, _ in LAYERS],
              "_stepMasks": [asset("Sprites/UI/Special/bite-%d" % (i + 1)) for i in range(len(BITES))],
              "_mask": ref(sub(path, "Burger/Mask"), "Image")}
    n = node(name, (0, 0), (420, 420), [fields], [image("Touch", (0, 0), (420, 520), S["clear"], raycast=raycast),
                                                  burger], active)
    n["rect"]["scale"] = [0.75, 0.75]
    return n


write("Prefabs/Live/HamburgerMukbang.json", hamburger_item("HamburgerMukbang", ""))

# ---- the sauce skeletons: the bottle that comes in, shows and pours, and the sauce on the burger ----
def drizzles(color):
    return {"drizzle-%d" % (i + 1): {"size": [w, h], "color": color, "shape": "pill", "label": ""}
            for i, (w, h) in enumerate([(110, 28), (200, 36), (280, 44)])}


BOTTLE_IN, POUR_END = 0.8, 3.0  # "showup" when the bottle is in place; the pour runs to the end
bottle_skins = {name: {"bottle": {"bottle": {"size": [170, 280], "color": color, "shape": "bottle", "label": name}},
                       "stream": {"stream": {"size": [34, 250], "color": color, "shape": "pill", "label": ""}},
                       "drizzle": drizzles(color)} for name, color in SAUCES.items()}
write("Skeletons/sauce-bottle.json", {
    "bones": [{"name": "root"}, {"name": "bottle", "parent": "root"}, {"name": "stream", "parent": "root", "y": 210},
              {"name": "drizzle", "parent": "root"}],
    "slots": [{"name": "drizzle", "bone": "drizzle"}, {"name": "stream", "bone": "stream"},
              {"name": "bottle", "bone": "bottle", "attachment": "bottle"}],
    "skins": dict({"default": {}}, **bottle_skins),
    "animations": {"animation": {
        "duration": POUR_END,
        "events": [{"time": BOTTLE_IN, "name": "showup"}],
        "bones": {"bottle": [{"time": 0, "x": 0, "y": 1100}, {"time": BOTTLE_IN, "x": 0, "y": 420},
                             {"time": POUR_END, "x": 0, "y": 420}]},
        "attachments": {"stream": [{"time": 0, "name": ""}, {"time": 0.9, "name": "stream"},
                                   {"time": POUR_END - 0.1, "name": ""}],
                        "drizzle": [{"time": 0, "name": ""}, {"time": 1.4, "name": "drizzle-1"},
                                    {"time": 2.0, "name": "drizzle-2"}, {"time": 2.6, "name": "drizzle-3"}]}}}})
write("Skeletons/burger-sauce.json", {
    "bones": [{"name": "root"}], "slots": [{"name": "drizzle", "bone": "root"}],
    "skins": dict({"default": {}}, **{name: {"drizzle": drizzles(color)} for name, color in SAUCES.items()}),
    "animations": {"animation": {"duration": 1.0, "attachments": {"drizzle": [
        {"time": 0, "name": "drizzle-1"}, {"time": 0.5, "name": "drizzle-2"}, {"time": 1.0, "name": "drizzle-3"}]}}}})

# ---- the hamburger kitchen: one step a layer, the burger stacked from the bottom ----
KITCHEN_Y = {"Hamburger_CrustDown": 120, "Hamburger_Vegetable1": 210, "Hamburger_Meat": 300,
             "Hamburger_Cheese": 380, "Hamburger_Vegetable2": 450, "Hamburger_Sauce": 524,
             "Hamburger_Topping": 590, "Hamburger_CrustUp": 700}
BURGER_BOTTOM = -400  # the board clears the bottom bar
STEP_KINDS = ["Hamburger_CrustDown", "Hamburger_Vegetable1", "Hamburger_Meat", "Hamburger_Cheese",
              "Hamburger_Vegetable2", "Hamburger_Sauce", "Hamburger_Topping", "Hamburger_CrustUp"]


def burger_view(name, path):
    layers = [layer(k, KITCHEN_Y[k], (320, 320)) for k in STEP_KINDS if k != "Hamburger_Sauce"]
    sauce = node("Sauce", (0, KITCHEN_Y["Hamburger_Sauce"]), (300, 60), [
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/burger-sauce")}], active=False)
    sauce["rect"].update(BOTTOM)
    children = layers[:5] + [sauce] + layers[5:]
    n = node(name, (0, BURGER_BOTTOM + 430), (600, 860), [
        {"$type": "HamburgerDecor",
         "_decorSlots": [{"key": k, "value": ref(sub(path, k.split("_")[1]), "Image")} for k in STEP_KINDS
                         if k != "Hamburger_Sauce"],
         "_sauceSkeleton": ref(sub(path, "Sauce"), "SkeletonGraphic")}], children)
    return n


steps = [{"$type": "ChooseSauceStep" if k == "Hamburger_Sauce" else "ChooseOptionHamburgerStep", "_DecorType": k}
         for k in STEP_KINDS]
steps[STEP_KINDS.index("Hamburger_Sauce")]["_sauceSkeleton"] = ref("Bottle", "SkeletonGraphic")
hamburger = node("MakeHamburgerPanel", rect=FULL, active=False, comps=[
    {"$type": "MakeHamburgerPanel", "_selection": ref("Bottom/Picker", "DecorItemSelectionLayout"),
     "_stepBar": ref("StepBar", "StepBarCtrl"), "_bottom": ref("Bottom", "UIAnim"), "_top": ref("StepBar", "UIAnim"),
     "_doneBtn": ref("Bottom/DoneBtn", "Button"), "_hamburgerDecor": ref("Burger", "HamburgerDecor"), "_startAt": 0},
    {"$type": "Image", "sprite": sprite("Sprites/UI/Special/hamburger-bg", (1080, 1920), "#FFF3E0", label="")}] + steps,
    children=[
        step_bar(len(STEP_KINDS), 122, 100),
        dict(node("CoinBar", (330, 690), (360, 96)), prefab="Prefabs/UI/CoinBar"),
        text("Title", (-230, 690), (520, 100), "SP.hamburger", 60, "#BF360C"),
        image("Board", (0, BURGER_BOTTOM + 40), (760, 110),
              sprite("Sprites/UI/Special/cutting-board", (760, 110), "#A1887F", label=""), raycast=False),
        burger_view("Burger", "Burger"),
        node("Bottle", (0, 0), (300, 300), [{"$type": "SkeletonGraphic",
                                             "skeletonDataAsset": asset("Skeletons/sauce-bottle")}], active=False),
        bottom_bar()])
write("Prefabs/Cooking/MakeHamburgerPanel.json", hamburger)

write_keys("special", KEYS)
print("special-level content written")
