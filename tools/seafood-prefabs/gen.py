# Generates the seafood mode's content: python3 tools/seafood-prefabs/gen.py assets
# The seafood screen (Prefabs/Seafood/MakeSeaFoodPanel) with its fishing half and kitchen, the
# skeletons of the creatures, the fisher, the kettle and the stove, the toppings (SO/Topping),
# the dish frames of the creatures, the sounds and the localization table seafood.csv.
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, output, ref, sound, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "SF.tapToFish": ("Tap to drop the hook!", "Chạm để thả lưỡi câu!"),
    "SF.throwBack": ("Throw back", "Thả lại"),
    "SF.cookNow": ("Cook now", "Nấu ngay"),
    "SF.done": ("Done", "Xong"),
    "SF.pickTopping": ("Choose a topping", "Chọn món kèm"),
    "SF.seafood": ("Seafood", "Hải sản"),
    "SF.back": ("Home", "Về nhà"),
}

# Creature name -> (picture, colour family). The name is also the skin of the creature skeleton.
CREATURES = {"kingcrab": ("crab", "#E53935"), "lobster": ("lobster", "#D84315"), "octopus": ("octopus", "#AB47BC"),
             "shrimp": ("shrimp", "#FF8A65"), "squid": ("squid", "#F06292"), "tuna": ("fish", "#1E88E5")}
TOPPINGS = {"lemon": "#FDD835", "herb": "#43A047", "hot-pepper": "#E53935", "garlic": "#EFEBE9"}
SPICES = ["salt", "hot-pepper", "garlic", "herb", "onion"]
DISH_FRAMES = 3  # whole, half eaten, a last bite


def sprite(name, size, color, picture=None, shape=None, label=None):
    d = {"size": size, "pivot": [0.5, 0.5], "color": color}
    if picture: d["picture"] = picture
    if shape: d["shape"] = shape
    if label is not None: d["label"] = label
    write("Sprites/UI/Seafood/" + name + ".json", d)
    return asset("Sprites/UI/Seafood/" + name)


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True, rect=None, pivot=None):
    r = rect or {"pos": list(pos), "size": list(size)}
    if pivot: r["pivot"] = list(pivot)
    n = {"name": name, "rect": r, "components": comps or []}
    if children: n["children"] = children
    if not active: n["active"] = False
    return n


def image(name, pos, size, spr=None, color=None, raycast=False, extra=None, children=None, active=True, pivot=None):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + (extra or []), children, active, pivot=pivot)


def text(name, pos, size, key, fs=44, color="#FFFFFF"):
    return node(name, pos, size, [{"$type": "Text", "text": KEYS[key][0], "fontSize": fs, "alignment": "Center",
                                   "color": color, "raycastTarget": False},
                                  {"$type": "TMProLocalized", "LocalizationKey": key}])


def button(name, pos, size, spr, key=None, extra=None, children=None, active=True, fs=44):
    ch = ([text("Text", (0, 0), (size[0] - 20, size[1] - 10), key, fs)] if key else []) + (children or [])
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}] + (extra or []), ch or None,
                active)


def hand(name, pos):
    return image(name, pos, (110, 110), S["hand"], active=False,
                 extra=[{"$type": "TransformTweenAnim", "_type": "LocalMove", "_ease": "InOutSine", "_loopType": "Pingpong",
                         "_loopCount": -1, "_duration": 0.5, "_fromValue": [pos[0], pos[1], 0],
                         "_toValue": [pos[0], pos[1] + 30, 0]}])


# ---- sprites, sounds, localization ----
S = {
    "sky": sprite("sky", [1080, 1920], "#B3E5FC"),
    "sea": sprite("sea", [1080, 1920], "#0277BD"),
    "horizon": sprite("horizon", [1080, 60], "#4FC3F7"),
    "wave": sprite("wave", [180, 120], "#81D4FA", picture="water-wave"),
    "cloud": sprite("cloud", [260, 110], "#FFFFFF", shape="pill", label=""),
    "rope": sprite("rope", [8, 300], "#5D4037"),
    "hook": sprite("hook", [56, 56], "#90A4AE", shape="disc", label=""),
    "badge": sprite("ad-badge", [70, 70], "#7E57C2", shape="disc", label="AD"),
    "dim": sprite("dim", [1080, 1920], "#00000099"),
    "frame": sprite("popup-frame", [880, 980], "#FFF8E1"),
    "green": asset("Sprites/UI/Dialogs/button-green"),
    "orange": asset("Sprites/UI/Dialogs/button-orange"),
    "back": sprite("back-button", [170, 100], "#FF7043"),
    "kitchen": sprite("kitchen-bg", [1080, 1920], "#FFF3E0"),
    "counter": sprite("counter", [1080, 700], "#BCAAA4"),
    "pot": sprite("pot", [440, 300], "#78909C", shape="cup", label="pot"),
    "water": sprite("pot-water", [330, 90], "#4FC3F7"),
    "stream": sprite("kettle-stream", [26, 260], "#4FC3F7"),
    "fishplate": sprite("fish-plate", [300, 120], "#ECEFF1", shape="plate", label=""),
    "hand": sprite("hand", [110, 110], "#FFCC80", picture="hand-point-down"),
    "steam": sprite("steam", [150, 150], "#FFFFFFCC", picture="bubbles"),
    "bowl": sprite("spice-bowl", [240, 170], "#8D6E63", picture="bowl-spoon"),
    "present": sprite("presentation-bg", [1080, 1920], "#FFF8E1"),
    "plate": sprite("dish-plate", [560, 220], "#FFFFFF", shape="plate", label=""),
    "slot": sprite("topping-slot", [200, 200], "#FFFFFF", shape="disc", label=""),
    "mark": sprite("topping-mark", [220, 220], "#FFB300", shape="disc", label=""),
    "wait": asset("Sprites/UI/Cooking/step-wait"),
    "process": asset("Sprites/UI/Cooking/step-process"),
    "done": asset("Sprites/UI/Cooking/step-done"),
    "transparent": asset("Sprites/UI/Cooking/tap-area"),
    "mode": sprite("mode-seafood", [100, 100], "#29B6F6", picture="fishing-pole"),
}
SPICE_SPRITES = {s: sprite("spice-" + s, [54, 54], "#FFFFFF", picture=s) for s in SPICES}

SOUNDS = {n: sound("Audio/Sounds/" + n, l, t) for n, l, t in
          [("shoot", 0.3, 520), ("gotcha", 0.5, 880), ("add_seafood", 0.4, 240), ("turn_on_stove", 0.4, 330),
           ("boil", 1.0, 150)]}
with open(os.path.join(OUT, "SO/GameSound/GameSound.json")) as fh:
    table = json.load(fh)
names = [s["$asset"] for s in table["Sounds"]]
for a in SOUNDS.values():
    if a["$asset"] not in names: table["Sounds"].append(a)
write("SO/GameSound/GameSound.json", table)

write_keys("seafood", KEYS)

# ---- dish frames: the cooked creature, smaller and paler bite by bite ----
for name, (picture, color) in CREATURES.items():
    for i in range(DISH_FRAMES):
        f = 1.0 - 0.28 * i
        write("Sprites/Items/Fish/%s_%d.json" % (name, i + 1),
              {"size": [int(360 * f), int(260 * f)], "pivot": [0.5, 0.5], "color": color, "picture": picture})
# ---- toppings: a data asset and frames per topping (as many as the dishes have) ----
for name, color in TOPPINGS.items():
    frames = []
    for i in range(DISH_FRAMES):
        f = 1.0 - 0.3 * i
        write("Sprites/Items/Topping/%s_%d.json" % (name, i + 1),
              {"size": [int(120 * f), int(120 * f)], "pivot": [0.5, 0.5], "color": color, "picture": name})
        frames.append(asset("Sprites/Items/Topping/%s_%d" % (name, i + 1)))
    write("SO/Topping/%s.json" % name, {"Steps": frames})
    write("Sprites/Items/Topping/%s-icon.json" % name,
          {"size": [150, 150], "pivot": [0.5, 0.5], "color": color, "picture": name})


# ---- skeletons ----
def skeleton(path, slots, skins, animations, bones=None):
    write("Skeletons/%s.json" % path, {"bones": bones or [{"name": "root"}], "slots": slots, "skins": skins,
                                       "animations": animations})


skeleton("fish", [{"name": "body", "bone": "body", "attachment": "body"}],
         {"default": {}, **{name: {"body": {"body": {"size": [280, 200], "picture": pic, "color": col},
                                            "cooked": {"size": [280, 200], "picture": pic, "color": "#FF7043"}}}
                            for name, (pic, col) in CREATURES.items()}},
         {"idle": {"duration": 2, "bones": {"body": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 12},
                                                     {"time": 2, "x": 0, "y": 0}]}},
          "gotCaught": {"duration": 0.6, "bones": {"body": [{"time": 0, "x": -10, "y": 0}, {"time": 0.3, "x": 10, "y": 0},
                                                            {"time": 0.6, "x": -10, "y": 0}]}},
          "boiled": {"duration": 1, "attachments": {"body": [{"time": 0, "name": "body"}, {"time": 0.5, "name": "cooked"}]}}},
         bones=[{"name": "root"}, {"name": "body", "parent": "root"}])

FACES = {"idle": "face-smiling", "move": "face-sunglasses", "happy": "face-party", "unHappy": "face-pensive",
         "catchFish": "face-star-eyes"}
skeleton("fisher", [{"name": "boat", "bone": "root", "attachment": "boat"},
                    {"name": "body", "bone": "body", "attachment": "body"},
                    {"name": "face", "bone": "head", "attachment": "face-smiling"},
                    {"name": "rod", "bone": "body", "attachment": "rod"}],
         {"default": {"boat": {"boat": {"size": [420, 130], "shape": "plate", "color": "#8D6E63", "label": "boat"}},
                      "body": {"body": {"size": [120, 150], "color": "#FFB74D", "label": ""}},
                      "rod": {"rod": {"size": [200, 200], "picture": "fishing-pole"}},
                      "face": {f: {"size": [120, 120], "picture": f} for f in sorted(set(FACES.values()))}}},
         {a: {"duration": 1.2 if a != "move" else 0.8, "attachments": {"face": [{"time": 0, "name": f}]},
              "bones": {"body": [{"time": 0, "x": 0, "y": 90}, {"time": 0.6, "x": 0, "y": 96 if a != "unHappy" else 84},
                                 {"time": 1.2 if a != "move" else 0.8, "x": 0, "y": 90}]}}
          for a, f in FACES.items()},
         bones=[{"name": "root"}, {"name": "body", "parent": "root", "y": 90}, {"name": "head", "parent": "body", "y": 120}])

skeleton("kettle", [{"name": "body", "bone": "body", "attachment": "kettle"}],
         {"default": {"body": {"kettle": {"size": [240, 220], "shape": "bottle", "color": "#B0BEC5", "label": "kettle"}}}},
         {"animation": {"duration": 2.4, "bones": {"body": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": -20, "y": 20},
                                                            {"time": 2.0, "x": -20, "y": 20}, {"time": 2.4, "x": 0, "y": 0}]}},
          "idle": {"duration": 1}},
         bones=[{"name": "root"}, {"name": "body", "parent": "root"}])

skeleton("stove", [{"name": "base", "bone": "root", "attachment": "stove"},
                   {"name": "knob", "bone": "root", "attachment": ""},
                   {"name": "fire", "bone": "fire", "attachment": ""}],
         {"default": {"base": {"stove": {"size": [520, 200], "shape": "machine", "color": "#546E7A", "label": "stove"}},
                      "knob": {"knob": {"size": [60, 60], "shape": "disc", "color": "#FFCA28", "label": ""}},
                      "fire": {"fire": {"size": [200, 140], "picture": "fire"}}}},
         {"idle_0": {"duration": 1, "attachments": {"knob": [{"time": 0, "name": ""}], "fire": [{"time": 0, "name": ""}]}},
          "idle_1": {"duration": 1, "attachments": {"knob": [{"time": 0, "name": "knob"}, {"time": 0.5, "name": ""}],
                                                    "fire": [{"time": 0, "name": ""}]}},
          "open": {"duration": 0.6, "attachments": {"knob": [{"time": 0, "name": "knob"}], "fire": [{"time": 0.4, "name": "fire"}]}},
          "fire": {"duration": 0.8, "attachments": {"knob": [{"time": 0, "name": "knob"}], "fire": [{"time": 0, "name": "fire"}]},
                   "bones": {"fire": [{"time": 0, "x": 0, "y": 110}, {"time": 0.4, "x": 0, "y": 120}, {"time": 0.8, "x": 0, "y": 110}]}}},
         bones=[{"name": "root"}, {"name": "fire", "parent": "root", "y": 110}])


def skel(name, path, anim=None, loop=True):
    c = {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/" + path)}
    if anim: c.update({"startingAnimation": anim, "startingLoop": loop})
    return c


# ---- the fishing half ----
FISH_T = "FishingPanel/FishContain/FishTemplate"
fish_template = node("FishTemplate", (0, 0), (280, 200), [
    {"$type": "Fish", "rectTransform": ref(FISH_T, "RectTransform"), "fishCtrl": ref(FISH_T, "FishCtrl"),
     "kingCrabAds": ref(FISH_T + "/KingCrabAds"), "octopusAds": ref(FISH_T + "/OctopusAds"),
     "lobsterAds": ref(FISH_T + "/LobsterAds")},
    {"$type": "FishCtrl", "fish": ref(FISH_T, "Fish"), "skeletonGraphicAnim": ref(FISH_T, "SkeletonGraphicAnim")},
    {"$type": "SkeletonGraphicAnim", "skeletonGraphic": ref(FISH_T, "SkeletonGraphic")},
    skel("FishTemplate", "fish")],
    [image(n, (110, 80), (70, 70), S["badge"], active=False) for n in ("KingCrabAds", "OctopusAds", "LobsterAds")],
    active=False)

BOAT = "FishingPanel/Boat"
ROPE = BOAT + "/RopeCanvas/Rope"
boat = node("Boat", (-800, 560), (420, 300), [
    {"$type": "Fisher", "canvasRectTransform": ref("FishingPanel", "RectTransform"),
     "rectTransform": ref(BOAT, "RectTransform"), "startPosition": [-800, 560],
     "ropeCanvas": ref(BOAT + "/RopeCanvas", "Canvas"), "rope": ref(ROPE, "Image"), "ropeSize": [8, 10],
     "hook": ref(ROPE + "/Hook", "Hook"), "skeletonGraphicAnim": ref(BOAT, "SkeletonGraphicAnim")},
    {"$type": "SkeletonGraphicAnim", "skeletonGraphic": ref(BOAT, "SkeletonGraphic")},
    skel("Boat", "fisher", "idle")], [
    node("RopeCanvas", (150, 40), (10, 10), [{"$type": "Canvas", "sortingOrder": 5}], [
        image("Rope", (0, 0), (8, 10), S["rope"], pivot=(0.5, 1.0), children=[
            node("Hook", (0, 0), (56, 56), [{"$type": "Image", "sprite": S["hook"], "raycastTarget": False},
                                             {"$type": "Hook", "fisher": ref(BOAT, "Fisher"),
                                              "rectTransform": ref(ROPE + "/Hook", "RectTransform"),
                                              "rope": ref(ROPE, "Image")}])])])])
# The hook hangs at the rope's bottom end.
boat["children"][0]["children"][0]["children"][0]["rect"].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})


def cloud(i, pos):
    p = "FishingPanel/Cloud%d" % i
    return image("Cloud%d" % i, pos, (260, 110), S["cloud"], extra=[
        {"$type": "CanvasGroup"},
        {"$type": "CloudMover", "cloudTransform": ref(p, "RectTransform"), "cloudCanvasGroup": ref(p, "CanvasGroup"),
         "moveDistance": 260, "moveDuration": 9 + 3 * i}])


LAYER = "FishingPanel/CaughtFishLayer"
layer = node("CaughtFishLayer", rect=FULL, active=False, comps=[
    {"$type": "CanvasGroup"},
    {"$type": "CaughtFishLayer", "fisher": ref(BOAT, "Fisher"), "popUpCenter": ref("FishingPanel/PopUpCenter", "RectTransform"),
     "caughtFishContainer": ref("FishingPanel/CaughtFishContainer", "RectTransform"),
     "fishingPanel": ref("FishingPanel", "RectTransform"), "cookFishPanel": ref("CookFishPanel", "RectTransform"),
     "canvasGroup": ref(LAYER, "CanvasGroup"), "notifiTxt": ref(LAYER + "/Frame/Caption", "Text"),
     "reselectBtn": ref(LAYER + "/Frame/ReselectBtn", "Button"), "cookNowBtn": ref(LAYER + "/Frame/CookNowBtn", "Button"),
     "reselectAdsImg": ref(LAYER + "/Frame/ReselectBtn/Ads", "Image"),
     "cookNowAdsImg": ref(LAYER + "/Frame/CookNowBtn/Ads", "Image")}], children=[
    image("Dim", (0, 0), (1080, 1920), S["dim"], raycast=True),
    image("Frame", (0, 0), (880, 980), S["frame"], children=[
        node("Caption", (0, 380), (820, 130), [{"$type": "Text", "text": "", "fontSize": 52, "alignment": "Center",
                                                "color": "#4E342E", "raycastTarget": False}]),
        button("ReselectBtn", (-210, -380), (360, 130), S["orange"], "SF.throwBack",
               children=[image("Ads", (160, 50), (70, 70), S["badge"], active=False)]),
        button("CookNowBtn", (210, -380), (360, 130), S["green"], "SF.cookNow",
               children=[image("Ads", (160, 50), (70, 70), S["badge"], active=False)])])])

fishing = node("FishingPanel", rect=FULL, comps=[
    {"$type": "FishingEvent", "fisher": ref(BOAT, "Fisher"), "canvasRectTransform": ref("FishingPanel", "RectTransform"),
     "fishContain": ref("FishingPanel/FishContain", "RectTransform"), "fishArea": ref("FishingPanel/FishArea", "RectTransform"),
     "pooler": ref("FishingPanel", "Pooler")},
    {"$type": "Pooler", "_SpawnType": "InGroup", "_GroupHolder": ref("FishingPanel/FishContain", "Transform"),
     "_InitialCapacity": 10, "_Capacity": 30, "_Prefab": ref(FISH_T)}], children=[
    image("Sky", (0, 0), (1080, 1920), S["sky"]),
    image("SeaBG", (0, -420), (1080, 1920), S["sea"], extra=[
        {"$type": "SeaBGScaler", "rectTransform": ref("FishingPanel/SeaBG", "RectTransform"),
         "canvas": ref("FishingPanel", "RectTransform"), "extraYScaleFactor": 0.6}]),
    image("Horizon", (0, 420), (1080, 60), S["horizon"]),
    *[image("Wave%d" % i, (-450 + 180 * i, 440), (180, 120), S["wave"]) for i in range(6)],
    cloud(0, (-250, 820)), cloud(1, (300, 740)),
    node("FishArea", (0, -330), (1080, 1000)),
    node("FishContain", rect=FULL, children=[fish_template]),
    boat,
    node("Hint", (0, -880), (900, 80), [{"$type": "Text", "text": KEYS["SF.tapToFish"][0], "fontSize": 46,
                                          "alignment": "Center", "color": "#FFFFFF", "raycastTarget": False},
                                         {"$type": "TMProLocalized", "LocalizationKey": "SF.tapToFish"}]),
    button("BackBtn", (-430, 860), (170, 100), S["back"], "SF.back", extra=[{"$type": "PressRelay"}], fs=36),
    layer,
    node("CaughtFishContainer", rect=FULL),
    node("PopUpCenter", (0, 60), (10, 10))])

# ---- the kitchen ----
K = "CookFishPanel/CookPanel"
icons = [node("Icon%d" % i, (-300 + 150 * i, 0), (110, 110),
              [{"$type": "Image", "sprite": S["wait"], "raycastTarget": False},
               {"$type": "StepIconCtrl", "_icon": ref(K + "/StepBar/Icon%d" % i, "Image"),
                "_stateSprites": [S["wait"], S["process"], S["done"]]}]) for i in range(5)]

SPICE_START = [(-70 + 35 * i, 10) for i in range(len(SPICES))]


def spice(i, name):
    p = K + "/Bowl/SpiceContain/Spice%d" % i
    sx, sy = SPICE_START[i]
    return image("Spice%d" % i, (sx, sy), (54, 54), SPICE_SPRITES[name], extra=[
        {"$type": "Spice", "rectTransform": ref(p, "RectTransform"), "spiceCtrl": ref(p, "SpiceCtrl"),
         "spiceStartPos": [sx, sy], "spiceStartRotate": [0, 0, 0], "stoveRect": ref(K + "/StoveRect", "RectTransform"),
         "destination": ref(K + "/StoveRect/Dest%d" % i, "RectTransform")},
        {"$type": "SpiceCtrl", "spice": ref(p, "Spice"), "gravity": 2000, "angleDegrees": 35,
         "rotateDes": [0, 0, 25 * i - 50], "endPoint": [sx + 160, sy + 112]}])


kettle = node("Kettle", (380, 260), (240, 220), [
    {"$type": "Image", "sprite": S["transparent"]}, {"$type": "Button"},
    {"$type": "Kettle", "kettleCtrl": ref(K + "/Kettle", "KettleCtrl"), "rectTransform": ref(K + "/Kettle", "RectTransform"),
     "kettleStartPos": [380, 260], "anim": ref(K + "/Kettle/Body", "SkeletonGraphicAnim"),
     "waterImg": ref(K + "/Kettle/Stream", "Image"), "waterStartPos": [-100, 40], "btn": ref(K + "/Kettle", "Button")},
    {"$type": "KettleCtrl", "kettle": ref(K + "/Kettle", "Kettle")}], [
    image("Stream", (-100, 40), (26, 260), S["stream"], pivot=(0.5, 1.0)),
    node("Body", (0, 0), (240, 220), [skel("Body", "kettle", "idle"),
                                      {"$type": "SkeletonGraphicAnim", "skeletonGraphic": ref(K + "/Kettle/Body", "SkeletonGraphic")}])])

bowl = node("Bowl", (-380, 260), (240, 170), [
    {"$type": "Image", "sprite": S["bowl"]}, {"$type": "Button"},
    {"$type": "Bowl", "bowlCtrl": ref(K + "/Bowl", "BowlCtrl"), "rectTransform": ref(K + "/Bowl", "RectTransform"),
     "spiceContain": ref(K + "/Bowl/SpiceContain", "RectTransform"), "bowlStartPos": [-380, 260],
     "bowlBtn": ref(K + "/Bowl", "Button"),
     "listSpice": [ref(K + "/Bowl/SpiceContain/Spice%d" % i, "Spice") for i in range(len(SPICES))]},
    {"$type": "BowlCtrl", "bowl": ref(K + "/Bowl", "Bowl")}], [
    node("SpiceContain", (0, 40), (220, 90), children=[spice(i, s) for i, s in enumerate(SPICES)])])

stove = node("Stove", (0, -470), (520, 240), [
    {"$type": "Image", "sprite": S["transparent"]}, {"$type": "Button"},
    skel("Stove", "stove", "idle_0"),
    {"$type": "SkeletonGraphicAnim", "skeletonGraphic": ref(K + "/Stove", "SkeletonGraphic")},
    {"$type": "Stove", "stoveCtrl": ref(K + "/Stove", "StoveCtrl"), "anim": ref(K + "/Stove", "SkeletonGraphicAnim")},
    {"$type": "StoveCtrl", "stove": ref(K + "/Stove", "Stove")}])

steam = node("Steam", (0, 40), (320, 200), [
    {"$type": "CanvasGroup"},
    {"$type": "Steam", "steamA": ref(K + "/Steam/SteamA", "RectTransform"),
     "steamB": ref(K + "/Steam/SteamB", "RectTransform"), "moveDistance": 50, "moveInterval": 1}], [
    image("SteamA", (-70, 0), (150, 150), S["steam"]), image("SteamB", (70, 0), (150, 150), S["steam"])], active=False)

cook = node("CookPanel", rect=FULL, comps=[{"$type": "Image", "sprite": S["kitchen"], "raycastTarget": False}], children=[
    image("Counter", (0, -610), (1080, 700), S["counter"]),
    node("StepBar", (0, 830), (800, 130), [{"$type": "StepBarCtrl"}], icons),
    stove,
    image("Pot", (0, -230), (440, 300), S["pot"]),
    image("Water", (0, -300), (330, 90), S["water"]),
    node("StoveRect", (0, -230), (440, 300), children=[node("Dest%d" % i, (-120 + 60 * i, 40 + 10 * (i % 2)), (10, 10))
                                                       for i in range(len(SPICES))]),
    node("PotCenter", (0, -150), (10, 10)),
    node("PourCenter", (0, 0), (10, 10)),
    steam,
    button("FishBtn", (-300, -20), (300, 130), S["fishplate"]),
    kettle, bowl,
    node("FishContain", (-300, 600), (10, 10)),
    hand("KettleHand", (380, 110)), hand("BowlHand", (-380, 120)), hand("FishHand", (-300, -150)),
    hand("StoveHand", (200, -420))])

# ---- the plated dish and its toppings ----
P = "CookFishPanel/FoodPresentation"
TOP = P + "/Toppings"
dish = node("Dish", (0, 180), (560, 400), [
    {"$type": "TransformTweenAnim", "$enabled": False, "_type": "Scale", "_ease": "InOutSine", "_loopType": "Pingpong",
     "_loopCount": -1, "_duration": 0.6, "_fromValue": [1, 1, 1], "_toValue": [1.06, 1.06, 1]}], [
    image("Plate", (0, -100), (560, 220), S["plate"]),
    node("Fish", (0, 0), (360, 260), [{"$type": "Image", "raycastTarget": False},
                                      {"$type": "FoodInPlate", "foodRect": ref(P + "/Dish/Fish", "RectTransform"),
                                       "foodImage": ref(P + "/Dish/Fish", "Image")}]),
    node("Topping", (0, 40), (120, 120), [{"$type": "Image", "raycastTarget": False},
                                          {"$type": "FoodInPlate", "foodRect": ref(P + "/Dish/Topping", "RectTransform"),
                                           "foodImage": ref(P + "/Dish/Topping", "Image")}], active=False)])


def topping(i, name):
    p = TOP + "/" + name
    return node(name, (-360 + 240 * i, 0), (200, 200), [
        {"$type": "Image", "sprite": S["slot"]}, {"$type": "Button"},
        {"$type": "Topping", "toppingCtrl": ref(p, "ToppingCtrl"), "toppingSO": asset("SO/Topping/" + name),
         "toppingBtn": ref(p, "Button")},
        {"$type": "ToppingCtrl", "topping": ref(p, "Topping")}], [
        image("Icon", (0, 0), (150, 150), asset("Sprites/Items/Topping/%s-icon" % name))])


presentation = node("FoodPresentation", rect=FULL, active=False,
                    comps=[{"$type": "Image", "sprite": S["present"], "raycastTarget": False}], children=[
    dish,
    node("Title", (0, -280), (900, 90), [{"$type": "Text", "text": KEYS["SF.pickTopping"][0], "fontSize": 50,
                                          "alignment": "Center", "color": "#5D4037", "raycastTarget": False},
                                         {"$type": "TMProLocalized", "LocalizationKey": "SF.pickTopping"}]),
    node("Toppings", (0, -480), (1000, 220), [{"$type": "ToppingSelectionScroll", "markObject": ref(TOP + "/Mark")}],
         [image("Mark", (0, 0), (220, 220), S["mark"], active=False)] + [topping(i, n) for i, n in enumerate(TOPPINGS)]),
    button("DoneToppingBtn", (0, -690), (360, 130), S["green"], "SF.done", active=False)])  # above the banner

cook_fish = node("CookFishPanel", rect=FULL, active=False, children=[
    cook, presentation, node("CompletePanel", (0, 0), (600, 600), active=False)])

panel = node("MakeSeaFoodPanel", rect=FULL, active=False, comps=[
    {"$type": "MakeSeaFoodPanel", "cookFishPanel": ref("CookFishPanel", "RectTransform"),
     "cookPanel": ref(K, "RectTransform"), "waterImg": ref(K + "/Water", "Image"), "kettle": ref(K + "/Kettle", "Kettle"),
     "kettleHand": ref(K + "/KettleHand", "RectTransform"), "bowl": ref(K + "/Bowl", "Bowl"),
     "bowlHand": ref(K + "/BowlHand", "RectTransform"), "fishContain": ref(K + "/FishContain", "RectTransform"),
     "fishBtn": ref(K + "/FishBtn", "Button"), "fishHand": ref(K + "/FishHand", "RectTransform"),
     "potCenter": ref(K + "/PotCenter", "RectTransform"), "pourCenter": ref(K + "/PourCenter", "RectTransform"),
     "stove": ref(K + "/Stove", "Stove"), "stoveBtn": ref(K + "/Stove", "Button"),
     "stoveHand": ref(K + "/StoveHand", "RectTransform"), "steam": ref(K + "/Steam", "Steam"),
     "foodPresentation": ref(P, "RectTransform"), "toppingSelection": ref(TOP, "ToppingSelectionScroll"),
     "doneToppingBtn": ref(P + "/DoneToppingBtn", "Button"), "seafoodMeal": ref(P + "/Dish"),
     "fishInPlate": ref(P + "/Dish/Fish", "FoodInPlate"), "toppingInPlate": ref(P + "/Dish/Topping", "FoodInPlate"),
     "startStep": 0, "_stepBar": ref(K + "/StepBar", "StepBarCtrl"), "completePanel": ref("CookFishPanel/CompletePanel", "RectTransform")},
    {"$type": "PourWaterStep", "stepIndex": 0}, {"$type": "AddFishStep", "stepIndex": 1},
    {"$type": "AddSpicesStep", "stepIndex": 2}, {"$type": "BoilFishStep", "stepIndex": 3},
    {"$type": "AddToppingStep", "stepIndex": 4}], children=[fishing, cook_fish])
write("Prefabs/Seafood/MakeSeaFoodPanel.json", panel)
