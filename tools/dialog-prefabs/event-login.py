# The Easter login calendar: its data asset, the home button with its badge, and the dialog with
# one slot per day (the reward's picture and number, a stamp played by its animator), the marker
# on today's slot and the claim button.
KEYS.update({
    "Day": ("Day", "Ngày"),
    "EL.title": ("Easter login", "Điểm danh Phục Sinh"),
    "EL.claim": ("Claim", "Nhận"),
    "EL.homeBtn": ("Login", "Điểm danh"),
})
EL = "Sprites/UI/EventLogin/"
# One reward per day: a heart, coins ("coin.<amount>") or a decor item id.
REWARDS = ["heart", "coin.100", "heart", "coin.200", "decor5", "heart", "skin12"]
PICTURES = {"heart": "heart-red", "coin": "coin", "decor5": "nest-eggs", "skin12": "rabbit-face"}
add("SO/LoginEvent/EasterLogin", {"Rewards": REWARDS,
                                  "TimeStartEvent": "22/03/yyyy 00:00:00", "TimeEndEvent": "24/04/yyyy 23:59:59"})

for name, picture in PICTURES.items():
    add(EL + "reward-" + name, {"size": [110, 110], "picture": picture})
add(EL + "slot-frame", {"size": [250, 300], "color": "#FFF8E1", "shape": "box", "label": ""})
add(EL + "marker", {"size": [270, 320], "color": "#FFB30080", "shape": "box", "label": ""})
add(EL + "stamp", {"size": [150, 150], "picture": "check"})
add(EL + "home-icon", {"size": [88, 88], "picture": "calendar"})
add("Animators/login-stamp", {"defaultState": "stamp", "states": [
    {"name": "stamp", "loop": True, "length": 1.0, "curves": [{"property": "alpha", "keys": [[0, 0, 0, 0]]}]},
    {"name": "stamping", "length": 0.45, "curves": [
        {"property": "alpha", "keys": [[0, 0, 0, 0], [0.15, 1, 0, 0]]},
        {"property": "scale", "keys": [[0, 2.2, 0, 0], [0.3, 0.9, 0, 0], [0.45, 1, 0, 0]]}]},
    {"name": "stamped", "loop": True, "length": 1.0, "curves": [
        {"property": "alpha", "keys": [[0, 1, 0, 0]]}, {"property": "scale", "keys": [[0, 1, 0, 0]]}]}]})

# Two rows of three days and the wide seventh day.
SLOT_POS = [[-290, 330], [0, 330], [290, 330], [-290, 0], [0, 0], [290, 0], [0, -330]]
def picture_of(reward):
    return EL + "reward-" + ("coin" if reward.startswith("coin") else reward)
def slot(i):
    at = "Popup/Slots/Day%d/" % (i + 1)
    reward = REWARDS[i]
    size = [830, 300] if i == 6 else [250, 300]
    kids = [text("DayTxt", [0, 110], [230, 60], "Day %d" % (i + 1), 40),
            image("Icon", [0, 0], [110, 110], picture_of(reward)),
            text("RewardTxt", [0, -100], [230, 60], "", 44, "#E08A00"),
            node("Stamp", [0, 0], [150, 150], [], comps=[
                {"$type": "Image", "sprite": asset(EL + "stamp")}, {"$type": "CanvasGroup", "alpha": 0},
                {"$type": "Animator", "runtimeAnimatorController": asset("Animators/login-stamp")}])]
    return node("Day%d" % (i + 1), SLOT_POS[i], size, kids, comps=[
        {"$type": "Image", "sprite": asset(EL + "slot-frame")}, {"$type": "LoginSlotCtrl"},
        {"$type": "EasterLoginSlot", "_rewardTxt": ref(at + "RewardTxt", "Text"), "_dayTxt": ref(at + "DayTxt", "Text"),
         "_stampAnim": ref(at + "Stamp", "Animator"), "_slotDay": i + 1}])
login_content = [
    ltext("Title", [0, 620], [760, 110], "EL.title", 62),
    node("Slots", [0, 0], [900, 1000], [slot(i) for i in range(len(REWARDS))]),
    image("Marker", SLOT_POS[0], [270, 320], EL + "marker", extra={"components": [
        {"$type": "Image", "sprite": asset(EL + "marker"), "raycastTarget": False}]}),
    lbutton("ClaimBtn", [0, -590], [360, 120], "EL.claim"),
]
add("Prefabs/Events/EasterLoginPopup", dialog("EasterLoginPopup", "EasterLoginPopup", {
    "_slots": [ref("Popup/Slots/Day%d" % (i + 1), "EasterLoginSlot") for i in range(len(REWARDS))],
    "_claimBtn": ref("Popup/ClaimBtn", "Button"), "_directIcon": ref("Popup/Marker"),
}, login_content, size=(960, 1440)))

# The home button, below the Easter event's button on the right edge; hidden until the calendar
# says it is due.
add("Prefabs/Events/EasterLoginButton", {
    "name": "EasterLoginBtn", "active": False,
    "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pos": [-105, 160], "size": [150, 150]},
    "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Shell/round-button")}, {"$type": "Button"}],
    "children": [
        image("Icon", [0, 18], [88, 88], EL + "home-icon", extra={"components": [
            {"$type": "Image", "sprite": asset(EL + "home-icon"), "raycastTarget": False}]}),
        dict(ltext("Caption", [0, -46], [144, 48], "EL.homeBtn", 24, "#FFFFFF")),
        image("Badge", [55, 55], [44, 44], "Sprites/UI/Shell/badge", extra={"components": [
            {"$type": "Image", "sprite": asset("Sprites/UI/Shell/badge"), "raycastTarget": False}]}),
    ]})
