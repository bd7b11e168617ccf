# The Christmas login calendar: seven wrapped gifts, coins on days one to six and a skin on the
# seventh, with the "today" mark and the mark of the last day; the skin's own picture skeleton.
KEYS.update({
    "NL.title": ("Christmas calendar", "Lịch Giáng sinh"),
    "NL.day": ("Day", "Ngày"),
    "NL.claim": ("Open", "Mở quà"),
    "NL.skin": ("Snowy outfit", "Trang phục tuyết"),
})
XM = "Sprites/UI/XMas/"
NOEL_REWARDS = ["100", "150", "200", "250", "300", "400", "snowy-11"]
NOEL_SLOT_POS = [[-290, 305], [0, 305], [290, 305], [-290, -25], [0, -25], [290, -25], [0, -355]]
def write_json(path, data):
    f = os.path.join(out, path)
    os.makedirs(os.path.dirname(f), exist_ok=True)
    with open(f, "w") as fh:
        fh.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
for name, d in {"noel-slot": {"size": [260, 300], "color": "#C62828", "shape": "pill"},
                "noel-slot-last": {"size": [840, 300], "color": "#1B5E20", "shape": "pill"},
                "noel-gift": {"size": [150, 150], "color": "#FFFFFF", "picture": "gift"},
                "noel-mark": {"size": [284, 324], "color": "#FFD54F88", "shape": "pill"},
                "noel-mark-last": {"size": [864, 324], "color": "#FFD54F88", "shape": "pill"},
                "noel-frame": {"size": [960, 1520], "color": "#FFF8E1", "shape": "pill"}}.items():
    write_json(XM + name + ".json", dict({"pivot": [0.5, 0.5]}, **d))
# One skin per skin reward, named by the whole reward text.
write_json("Skeletons/noel-reward.json", {
    "bones": [{"name": "root"}],
    "slots": [{"name": "look", "bone": "root", "attachment": "look"}],
    "skins": {"default": {}, "snowy-11": {"look": {"look": {"size": [220, 220], "color": "#FFFFFF",
                                                             "picture": "snowman"}}}},
    "animations": {"idle": {"duration": 2.0}}})
def noel_slot(i):
    last = i == 6
    at = "Popup/Slot%d/" % (i + 1)
    size = [840, 300] if last else [260, 300]
    kids = [text("DayTxt", [0, 110], [240, 60], "Day %d" % (i + 1), 40, "#FFFFFF"),
            image("Gift", [0, -10], [150, 150], XM + "noel-gift"),
            image("Reward", [0, 0], [120, 120], "Sprites/UI/Progression/coin", active=False),
            dict(text("CoinTxt", [0, -100], [240, 60], NOEL_REWARDS[i], 44, "#FFFFFF"), active=False),
            node("Skin", [0, -20], [220, 220], [], active=False, comps=[
                {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/noel-reward"),
                 "startingAnimation": "idle", "startingLoop": True}])]
    if last: kids.append(ltext("SkinTxt", [230, -10], [360, 120], "NL.skin", 44))
    return node("Slot%d" % (i + 1), NOEL_SLOT_POS[i], size, kids, comps=[
        {"$type": "Image", "sprite": asset(XM + ("noel-slot-last" if last else "noel-slot"))},
        {"$type": "NoelRewardSlot", "_hideIcon": ref(at + "Gift"), "_rewardIcon": ref(at + "Reward"),
         "_skeleton": ref(at + "Skin", "SkeletonGraphic"), "_coinTxt": ref(at + "CoinTxt", "Text")}])
noel_content = [
    ltext("Title", [0, 665], [760, 110], "NL.title", 64),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, 560]}},
] + [noel_slot(i) for i in range(7)] + [
    image("Mark", [0, 0], [284, 324], XM + "noel-mark", extra={"components": [
        {"$type": "Image", "sprite": asset(XM + "noel-mark"), "raycastTarget": False},
        {"$type": "MarkObject", "_displayType": "OnBackground"}]}),
    image("SpecialMark", NOEL_SLOT_POS[6], [864, 324], XM + "noel-mark-last", active=False, extra={"components": [
        {"$type": "Image", "sprite": asset(XM + "noel-mark-last"), "raycastTarget": False},
        {"$type": "MarkObject", "_displayType": "Non"}]}),
    lbutton("ClaimBtn", [0, -600], [360, 120], "NL.claim"),
]
add("Prefabs/Events/NoelLoginPopup", dialog("NoelLoginPopup", "NoelLoginPopup", {
    "LocalizationKey": "NL.day",
    "_slots": [ref("Popup/Slot%d" % (i + 1), "NoelRewardSlot") for i in range(7)],
    "_rewards": NOEL_REWARDS,
    "_markObj": ref("Popup/Mark", "MarkObject"), "_specialMarkObj": ref("Popup/SpecialMark", "MarkObject"),
    "_claimBtn": ref("Popup/ClaimBtn", "Button"), "_coinBarCtrl": ref("Popup/CoinBar", "CoinBarCtrl"),
}, noel_content, size=(960, 1520)))
