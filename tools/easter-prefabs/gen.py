# Generates the egg-catch panel's content: python3 tools/easter-prefabs/gen.py assets
# The panel (Prefabs/Easter/EasterEventPanel) with its start screen, the falling-egg round, the
# basket character and the round's dialogs (time up, bonus egg, heart refill); the character's
# skeleton, the transition and ready-go animators, the round's tuning (SO/EasterMiniGame), the
# sounds and the localization table egg-catch.csv.
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, node, output, ref, sound, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "EC.title": ("Egg catch", "Bắt trứng"),
    "EC.hint": ("Catch eggs to win an Easter egg!", "Bắt trứng để nhận trứng Phục Sinh!"),
    "EC.play": ("Play", "Chơi"),
    "EC.nests": ("Nests", "Tổ trứng"),
    "EC.drag": ("Drag to move", "Kéo để di chuyển"),
    "EC.ready": ("Ready? Go!", "Sẵn sàng? Đi!"),
    "EC.timeUp": ("Time's up!", "Hết giờ!"),
    "EC.moreTime": ("Watch a video for 10 more seconds?", "Xem video để có thêm 10 giây?"),
    "EC.continue": ("Continue", "Tiếp tục"),
    "EC.noThanks": ("No, thanks", "Không, cảm ơn"),
    "EC.bonusTitle": ("Bonus egg", "Trứng thưởng"),
    "EC.bonusText": ("Add one more double egg to this round?", "Thêm một quả trứng nhân đôi cho lượt này?"),
    "EC.useCoupon": ("Use 1", "Dùng 1"),
    "EC.watch": ("Watch", "Xem"),
    "EC.refillTitle": ("Out of hearts", "Hết tim"),
    "EC.refillText": ("Watch a video to get hearts", "Xem video để nhận tim"),
    "EC.refill": ("Get hearts", "Nhận tim"),
}
# Reward steps of the count bar: the rank of the egg reached and the picture tint of its node.
STEPS = [("normal", 0, "#FFFFFF"), ("silver|silver", 15, "#CFD8DC"), ("gold|gold", 30, "#FFD54F"),
         ("diamond|diamond", 50, "#80DEEA")]


def sprite(name, size, color, picture=None, shape=None, label=None):
    d = {"size": size, "pivot": [0.5, 0.5], "color": color}
    if picture: d["picture"] = picture
    if shape: d["shape"] = shape
    if label is not None: d["label"] = label
    write("Sprites/UI/EggCatch/" + name + ".json", d)
    return asset("Sprites/UI/EggCatch/" + name)


def image(name, pos, size, spr, color=None, raycast=False, extra=None, children=None, active=True):
    c = {"$type": "Image", "sprite": spr}
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + (extra or []), children, active)


def label(name, pos, size, key=None, txt=None, fs=48, color="#4E342E", extra=None):
    comps = [{"$type": "Text", "text": KEYS[key][0] if key else txt, "fontSize": fs, "alignment": "Center",
              "color": color, "raycastTarget": False}]
    if key: comps.append({"$type": "TMProLocalized", "LocalizationKey": key})
    return node(name, pos, size, comps + (extra or []))


def button(name, pos, size, spr, key=None, children=None, fs=46, color="#FFFFFF"):
    ch = ([label("Text", (0, 0), (size[0] - 30, size[1] - 10), key, fs=fs, color=color)] if key else []) + (children or [])
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}], ch or None)


def anim_in(intro="SO/UIAnim/DialogIn", outro="SO/UIAnim/DialogOut", unscaled=False):
    s = {"$type": "ScaleFade", "_scaleFadeIntro": asset(intro), "_scaleFadeOuttro": asset(outro)}
    if unscaled: s["_IgnoreTimeScale"] = True
    return [{"$type": "CanvasGroup"}, s, {"$type": "UIAnim"}]


# ---- sprites, sounds, localization ----
D = "Sprites/UI/Dialogs/"
S = {
    "sky": sprite("sky", [1080, 1920], "#B3E5FC"),
    "grass": sprite("grass", [1080, 520], "#9CCC65"),
    "hill": sprite("hill", [700, 260], "#7CB342", shape="disc", label=""),
    "tulip": sprite("tulip", [120, 120], "#E91E63", picture="tulip"),
    "blossom": sprite("blossom", [110, 110], "#FFEB3B", picture="blossom"),
    "bar": sprite("currency-bar", [300, 100], "#FFF8E1"),
    "nest": sprite("nest", [130, 110], "#8D6E63", picture="nest-eggs"),
    "clock": sprite("clock", [100, 100], "#EF5350", picture="alarm-clock"),
    "track": sprite("count-track", [760, 44], "#FFFFFFAA"),
    "fill": sprite("count-fill", [760, 44], "#FFB300"),
    "node": sprite("step-egg", [90, 100], "#FFF3E0", picture="egg"),
    "egg": sprite("egg", [120, 140], "#FFF3E0", picture="egg"),
    "egg-small": sprite("egg-small", [105, 122], "#FFF3E0", picture="egg"),
    "egg-big": sprite("egg-big", [135, 158], "#FFF3E0", picture="egg"),
    "double": sprite("double-egg", [130, 150], "#CE93D8", picture="egg"),
    "bomb": sprite("bomb", [130, 130], "#37474F", picture="bomb"),
    "sparkles": sprite("catch-sparkles", [150, 150], "#FFF59D", picture="sparkles"),
    "warning": sprite("warning", [1080, 1920], "#FF174433"),
    "tap": sprite("character-area", [300, 440], "#FFFFFF00"),
    "hand": sprite("drag-hand", [100, 100], "#FFCC80", picture="hand-point-down"),
    "heart": asset(D + "heart"), "coupon": asset(D + "coupon"), "green": asset(D + "button-green"),
    "orange": asset(D + "button-orange"), "close": asset(D + "close-button"), "frame": asset(D + "dialog-frame"),
    "video": sprite("video-badge", [70, 70], "#7E57C2", shape="disc", label="AD"),
}
SOUNDS = {n: sound("Audio/Sounds/" + n, l, t) for n, l, t in [("buff_double", 0.5, 990), ("buff_bomb", 0.6, 110)]}
with open(os.path.join(OUT, "SO/GameSound/GameSound.json")) as fh:
    table = json.load(fh)
names = [s["$asset"] for s in table["Sounds"]]
for a in SOUNDS.values():
    if a["$asset"] not in names: table["Sounds"].append(a)
write("SO/GameSound/GameSound.json", table)

write_keys("egg-catch", KEYS)

# ---- the round's tuning ----
write("SO/EasterMiniGame/EasterMiniGame.json", {
    "TimeLimit": 30, "TimeBonus": 10, "SpeedMultipliers": [1.0], "SpawnDelay": 0.2,
    "ProcessReward": {"RewardSteps": [{"RewardId": r, "ProgressRequired": p} for r, p, _ in STEPS]}})

# ---- the basket character: a bunny with a basket; the count follows the basket bone ----
def bob(duration, lift):
    return {"body": [{"time": 0, "x": 0, "y": 120}, {"time": duration / 2, "x": 0, "y": 120 + lift},
                     {"time": duration, "x": 0, "y": 120}]}


write("Skeletons/easter-basket.json", {
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 120},
              {"name": "head", "parent": "body", "y": 130}, {"name": "basket", "parent": "body", "y": -30}],
    "slots": [{"name": "body", "bone": "body", "attachment": "body"},
              {"name": "face", "bone": "head", "attachment": "face-rabbit"},
              {"name": "basket", "bone": "basket", "attachment": "basket"}],
    "skins": {"default": {
        "body": {"body": {"size": [170, 200], "shape": "disc", "color": "#F8BBD0"}},
        "face": {"face-rabbit": {"size": [190, 190], "picture": "rabbit-face"},
                 "face-party": {"size": [190, 190], "picture": "face-party"}},
        "basket": {"basket": {"size": [230, 190], "picture": "basket"}}}},
    "animations": {
        "idle": {"duration": 2, "bones": bob(2, 8), "attachments": {"face": [{"time": 0, "name": "face-rabbit"}]}},
        "run": {"duration": 0.4, "bones": bob(0.4, 18), "attachments": {"face": [{"time": 0, "name": "face-rabbit"}]}},
        "transition": {"duration": 0.8, "bones": bob(0.8, 40),
                       "attachments": {"face": [{"time": 0, "name": "face-party"}]}}}})

write("Animators/easter-event.json", {"defaultState": "easter-event-idle", "states": [
    {"name": "easter-event-idle", "loop": True, "length": 1.0, "curves": [{"property": "scale", "keys": [[0, 1, 0, 0]]}]},
    {"name": "easter-event-transition", "length": 0.8,
     "curves": [{"property": "scale", "keys": [[0, 1.25, 0, 0], [0.5, 0.96, 0, 0], [0.8, 1, 0, 0]]}]}]})
write("Animators/ready-go.json", {"defaultState": "ready-hidden", "states": [
    {"name": "ready-hidden", "loop": True, "length": 1.0, "curves": [{"property": "alpha", "keys": [[0, 0, 0, 0]]}]},
    {"name": "ready-go", "length": 1.4,
     "curves": [{"property": "alpha", "keys": [[0, 1, 0, 0], [1.1, 1, 0, 0], [1.4, 0, 0, 0]]},
                {"property": "scale", "keys": [[0, 0.3, 0, 0], [0.3, 1.15, 0, 0], [0.5, 1, 0, 0], [1.4, 1, 0, 0]]}]}]})

PANEL = "EasterEventPanel"  # prefab root; paths below are relative to it
START = "StartScreen"
ROUND = "RoundScreen"
CHAR = "Character"
T = ROUND + "/Templates"

# ---- the start screen ----
def currency(name, pos, icon, txt):
    return image(name, pos, (300, 100), S["bar"], children=[
        image("Icon", (-95, 0), (110, 90), icon),
        label(txt, (45, 0), (170, 80), txt="0", fs=54)])


start = node(START, rect=FULL, active=False, comps=[
    {"$type": "ScreenStartGame", "_characterBasketCtrl": ref(CHAR, "CharacterBasketCtrl"),
     "_startBtn": ref(START + "/Content/StartBtn", "Button"), "_hatchingBtn": ref(START + "/Content/HatchingBtn", "Button"),
     "_xBtn": ref(START + "/Content/XBtn", "Button"), "_couponTxt": ref(START + "/Content/CouponBar/CouponTxt", "Text"),
     "_heartTxt": ref(START + "/Content/HeartBar/HeartTxt", "Text"), "_buff": ref(T + "/DoubleEgg", "FallEggCtrl")}],
    children=[node("Content", rect=FULL, comps=anim_in("SO/UIAnim/PopupIn", "SO/UIAnim/DialogOut"), children=[
        label("Title", (0, 700), (900, 130), "EC.title", fs=84, color="#6A1B9A"),
        currency("CouponBar", (-200, 560), S["coupon"], "CouponTxt"),
        currency("HeartBar", (200, 560), S["heart"], "HeartTxt"),
        label("Hint", (0, 420), (940, 90), "EC.hint", fs=46),
        button("StartBtn", (0, 160), (420, 150), S["green"], "EC.play", fs=60, children=[
            image("Heart", (170, 55), (80, 70), S["heart"]), label("Cost", (170, 55), (80, 60), txt="-1", fs=30)]),
        # Above the bottom banner (168 px).
        button("HatchingBtn", (-350, -690), (260, 130), S["orange"], children=[
            image("Icon", (-70, 0), (100, 85), S["nest"]), label("Text", (45, 0), (150, 110), "EC.nests", fs=38,
                                                               color="#FFFFFF")]),
        button("XBtn", (440, 860), (110, 110), S["close"], children=[label("Text", (0, 0), (100, 100), txt="X", fs=52,
                                                                          color="#FFFFFF")])])])


# ---- the round ----
def egg_template(name, spr, comps, color=None, gravity=-900, children=None):
    p = T + "/" + name
    return image(name, (0, 0), (130, 150), spr, color=color, active=False, children=children, extra=[
        {"$type": "FallEggCtrl", "_CollectEffect": ref(T + "/CollectEffect"), "_Gravity": gravity,
         "_InitialVelocity": -120}] + [dict(c, **({"_eggImage": ref(p, "Image")} if c["$type"] == "CollectAmountEgg" else {}))
                                       for c in comps])


FLOAT = ref(T + "/FloatText", "FloatingText")
templates = node("Templates", rect=FULL, active=False, children=[
    egg_template("Egg", S["egg"], [{"$type": "CollectAmountEgg", "_skins": [S["egg"], S["egg-small"], S["egg-big"]],
                                    "_amount": 1}]),
    egg_template("GoldenEgg", S["egg-big"], [{"$type": "CollectAmountEgg", "_skins": [S["egg-big"]], "_amount": 3}],
                 color="#FFCA28", gravity=-1100),
    egg_template("DoubleEgg", S["double"], [{"$type": "CollectX2Egg", "_txt": FLOAT}], color="#CE93D8",
                 children=[label("Label", (0, -5), (110, 70), txt="x2", fs=50, color="#4A148C")]),
    egg_template("BombEgg", S["bomb"], [{"$type": "CollectBoomEgg", "_dropAmount": 10, "_collectColor": "#FF5252",
                                         "_originColor": "#FFFFFF", "_impactTime": 0.2, "_txt": FLOAT}], gravity=-1000),
    image("CollectEffect", (0, 0), (150, 150), S["sparkles"], extra=[
        {"$type": "ParticleSystem", "duration": 0.35, "startLifetime": 0.35, "looping": False, "rateOverTime": 0,
         "burstCount": 6},
        {"$type": "AutoDestroyParticle"}]),
    node("FloatText", (0, 0), (260, 110), [{"$type": "Text", "text": "+1", "fontSize": 72, "alignment": "Center",
                                            "color": "#FFFFFF", "raycastTarget": False},
                                           {"$type": "Outline"}, {"$type": "FloatingText", "rise": 160, "duration": 0.9}]),
])
# Egg kinds: ordinary eggs all round, golden eggs worth three from 5 s, one double egg from 10 s
# (the bonus egg adds a second), bombs from 6 s.
KINDS = [("Egg", -1, 0, 0.55), ("GoldenEgg", 4, 5, 5), ("DoubleEgg", 1, 10, 6), ("BombEgg", -1, 6, 2.6)]

nodes = [image("Step%d" % i, (-380 + 760 * p / STEPS[-1][1], 0), (90, 100), S["node"], color=c,
               extra=[{"$type": "RewardStepIconCtrl",
                       "_RequiredValueTxt": ref(ROUND + "/TopBar/Bar/Step%d/Required" % i, "Text")}],
               children=[label("Required", (0, -75), (100, 50), txt=str(p), fs=34)])
         for i, (r, p, c) in enumerate(STEPS)]
bar = node("Bar", (0, -150), (760, 44), [
    {"$type": "ProcessRewardCtrl", "_Fill": ref(ROUND + "/TopBar/Bar/Fill", "Image"),
     "_RewardNodes": [ref(ROUND + "/TopBar/Bar/Step%d" % i, "RewardStepIconCtrl") for i in range(len(STEPS))]}], [
    image("Track", (0, 0), (760, 44), S["track"]),
    node("Fill", (0, 0), (760, 44), [{"$type": "Image", "sprite": S["fill"], "type": "Filled", "fillMethod": "Horizontal",
                                      "fillAmount": 0, "raycastTarget": False}])] + nodes)

round_screen = node(ROUND, rect=FULL, active=False, comps=[
    {"$type": "ScreenMiniGame", "_readyGoAnimator": ref(ROUND + "/ReadyGo", "Animator"),
     "_characterBasketCtrl": ref(CHAR, "CharacterBasketCtrl"), "_xBtn": ref(ROUND + "/TopBar/XBtn", "Button"),
     "_timeText": ref(ROUND + "/TopBar/Clock/TimeText", "Text"), "_fallPoint": ref(ROUND + "/FallPoint", "Transform"),
     "_clock": ref(ROUND + "/TopBar/Clock", "Transform"), "_processRewardCtrl": ref(ROUND + "/TopBar/Bar", "ProcessRewardCtrl"),
     "_so": asset("SO/EasterMiniGame/EasterMiniGame"), "_collectDistance": 120, "_minRandX": -430, "_maxRandX": 430,
     "_eggPoolCtrl": ref(ROUND, "EggPoolCtrl")},
    {"$type": "EggPoolCtrl", "_eggInfos": [{"Egg": ref(T + "/" + n, "FallEggCtrl"), "LimitAmount": l, "SpawnAt": a,
                                            "SpawnInterval": i} for n, l, a, i in KINDS]}], children=[
    node("FallPoint", (0, 1060), (10, 10)),
    node("TopBar", (0, 760), (1080, 400), anim_in("SO/UIAnim/PopupIn", "SO/UIAnim/DialogOut"), [
        node("Clock", (-360, 100), (280, 110), children=[image("Icon", (-80, 0), (100, 100), S["clock"]),
                                                         label("TimeText", (50, 0), (170, 90), txt="00:30", fs=58)]),
        button("XBtn", (440, 100), (110, 110), S["close"], children=[label("Text", (0, 0), (100, 100), txt="X", fs=52,
                                                                          color="#FFFFFF")]),
        bar]),
    node("ReadyGo", (0, 160), (1000, 200), [{"$type": "CanvasGroup", "alpha": 0},
                                           {"$type": "Animator", "runtimeAnimatorController": asset("Animators/ready-go")}],
         [label("Text", (0, 0), (1000, 200), "EC.ready", fs=96, color="#FFFFFF", extra=[{"$type": "Outline"}])]),
    templates])

# ---- the basket character, shared by both screens ----
character = node(CHAR, (0, -560), (300, 440), [
    {"$type": "Image", "sprite": S["tap"]},
    {"$type": "CharacterBasketCtrl", "_model": ref(CHAR + "/Model", "SkeletonGraphic"),
     "_eggCountTxt": ref(CHAR + "/EggCount", "Text"), "_arrow": ref(CHAR + "/Arrow"), "_basketBone": "basket",
     "_collectPoint": ref(CHAR + "/CollectPoint", "Transform"), "_moveTime": 0.5, "_distanceToFlip": 20}], [
    node("Model", (0, -200), (300, 440), [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/easter-basket"),
                                           "startingAnimation": "idle", "startingLoop": True}]),
    node("CollectPoint", (0, -40), (10, 10)),
    node("Arrow", (0, -250), (420, 70), active=False, children=[
        label("Text", (0, 0), (420, 70), "EC.drag", fs=40, color="#FFFFFF", extra=[{"$type": "Outline"}])]),
    node("EggCount", (0, -60), (160, 90), [{"$type": "Text", "text": "0", "fontSize": 64, "alignment": "Center",
                                            "color": "#FFFFFF", "raycastTarget": False}, {"$type": "Outline"}],
         active=False)])


# ---- dialogs ----
def dialog(name, type_, fields, content, size=(860, 720), hide=True, unscaled=False):
    comp = {"$type": type_, "_popup": ref(name + "/Popup", "UIAnim"), "_overlay": ref(name + "/Overlay", "CanvasGroup")}
    if hide: comp["_hideBtn"] = ref(name + "/Popup/HideBtn", "Button")
    comp.update(fields)
    children = list(content)
    if hide:
        children.append(button("HideBtn", (size[0] / 2 - 50, size[1] / 2 - 50), (100, 100), S["close"],
                               children=[label("Text", (0, 0), (90, 90), txt="X", fs=52, color="#FFFFFF")]))
    return node(name, rect=FULL, active=False, comps=[comp], children=[
        node("Overlay", rect=FULL, comps=[{"$type": "Image", "color": "#00000099"}, {"$type": "CanvasGroup", "alpha": 0}]),
        node("Popup", (0, 0), size, [{"$type": "Image", "sprite": S["frame"]}] + anim_in(unscaled=unscaled), children)])


TP = "EasterTimeoutPopup/Popup/"
timeout = dialog("EasterTimeoutPopup", "EasterTimeoutPopup", {
    "_continueBtn": ref(TP + "ContinueBtn", "Button"), "_noThanksBtn": ref(TP + "NoThanksBtn", "Button")}, [
    label("Title", (0, 250), (760, 110), "EC.timeUp", fs=70),
    image("Clock", (0, 100), (150, 150), S["clock"]),
    label("Text", (0, -50), (760, 130), "EC.moreTime", fs=44),
    button("ContinueBtn", (0, -180), (420, 120), S["green"], "EC.continue",
           children=[image("Video", (180, 45), (70, 70), S["video"])]),
    button("NoThanksBtn", (0, -300), (360, 90), S["orange"], "EC.noThanks", fs=38)], hide=False, unscaled=True)

BP = "EasterBuyBuffPopup/Popup/"
buff = dialog("EasterBuyBuffPopup", "EasterBuyBuffPopup", {
    "_useBtn": ref(BP + "UseBtn", "Button"), "_watchAdsBtn": ref(BP + "WatchAdsBtn", "Button")}, [
    label("Title", (0, 250), (760, 110), "EC.bonusTitle", fs=70),
    image("Egg", (0, 90), (130, 150), S["double"], color="#CE93D8",
          children=[label("Label", (0, -5), (110, 70), txt="x2", fs=50, color="#4A148C")]),
    label("Text", (0, -60), (760, 110), "EC.bonusText", fs=42),
    button("UseBtn", (-190, -230), (330, 130), S["green"], "EC.useCoupon", children=[image("Coupon", (110, 0), (90, 70), S["coupon"])]),
    button("WatchAdsBtn", (190, -230), (330, 130), S["orange"], "EC.watch",
           children=[image("Video", (120, 0), (70, 70), S["video"])])])

RP = "RefillHeartPopup/Popup/"
refill = dialog("RefillHeartPopup", "RefillHeartPopup", {
    "_refillBtn": ref(RP + "RefillBtn", "Button"), "_heartAmountTxt": ref(RP + "HeartAmount", "Text"), "_heartAmount": 3}, [
    label("Title", (0, 250), (760, 110), "EC.refillTitle", fs=70),
    image("Heart", (-60, 80), (150, 130), S["heart"]),
    label("HeartAmount", (90, 80), (160, 110), txt="+3", fs=70),
    label("Text", (0, -70), (760, 100), "EC.refillText", fs=44),
    button("RefillBtn", (0, -230), (420, 130), S["green"], "EC.refill", children=[image("Video", (180, 45), (70, 70), S["video"])])])

panel = node(PANEL, rect=FULL, active=False, comps=[
    {"$type": "EasterEventPanel", "_transitionAnim": ref("Scenery", "Animator"),
     "_characterBasketCtrl": ref(CHAR, "CharacterBasketCtrl"), "_screenStartGame": ref(START, "ScreenStartGame"),
     "_screenMiniGame": ref(ROUND, "ScreenMiniGame")},
    {"$type": "Image", "sprite": S["sky"], "raycastTarget": False}], children=[
    node("Scenery", rect=FULL, comps=[{"$type": "Animator", "runtimeAnimatorController": asset("Animators/easter-event")}],
         children=[image("Hill", (-260, -520), (700, 260), S["hill"]), image("Hill2", (300, -560), (760, 280), S["hill"]),
                   image("Grass", (0, -700), (1080, 520), S["grass"]),
                   *[image("Tulip%d" % i, (-440 + 220 * i, -880 + 40 * (i % 2)), (120, 120), S["tulip"]) for i in range(5)],
                   image("Blossom0", (-430, -490), (110, 110), S["blossom"]), image("Blossom1", (430, -640), (110, 110), S["blossom"])]),
    start, round_screen, character,
    image("WarningOverlay", (0, 0), (1080, 1920), S["warning"], active=False, extra=[{"$type": "WarningOverlay"}]),
    timeout, buff, refill])
panel["rect"] = FULL
write("Prefabs/Easter/EasterEventPanel.json", panel)
print("egg-catch panel written")
