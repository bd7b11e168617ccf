# The part-time job screen: the customer and the order, the player's cup over the counter, the
# time bar, three topping buttons, and its two dialogs (instructions and pay-out) as children.
KEYS.update({
    "PT.title": ("Part-time Job", "Việc làm thêm"),
    "PT.how": ("Make each drink the way the customer shows it: tap the three toppings in that order before the time runs out. Serve 8 right drinks!",
               "Làm mỗi ly đúng như khách yêu cầu: chạm ba loại topping theo thứ tự trước khi hết giờ. Phục vụ đúng 8 ly nhé!"),
    "PT.start": ("Start", "Bắt đầu"),
    "PT.done": ("Shift complete!", "Hoàn thành ca làm!"),
    "PT.claim": ("No, thanks", "Không, cảm ơn"),
    "PT.pearls": ("Pearls", "Trân châu"),
    "PT.strawberry": ("Strawberry", "Dâu tây"),
    "PT.mango": ("Mango", "Xoài"),
})
PT = "Sprites/UI/PartTime/"
PRG = "Sprites/UI/Progression/"
TOPPINGS = [("pearls", "PT.pearls"), ("strawberry", "PT.strawberry"), ("mango", "PT.mango")]
CUSTOMERS = 4
def cup(name, pos, scale, at=None):
    at = at or name  # the cup's path from the panel
    layers = [image("Layer%d" % (i + 1), [0, -110 + 95 * i], [140, 140], PT + "topping-pearls") for i in range(3)]
    for l in layers: l["components"][0]["$enabled"] = False
    c = {"$type": "CupOfBobaTea", "topping": [ref(at + "/Layer%d" % (i + 1), "Image") for i in range(3)],
         "canvas": ref(at, "CanvasGroup"), "timeJump": 0.6,
         "animationScaleCup": {"keys": [[0, 0, 0, 0], [0.3, 0.18, 0, 0], [0.6, -0.08, 0, 0], [1, 0, 0, 0]]},
         "animationScaleMoveUp": {"keys": [[0, 0, 0, 0], [0.5, 0, 0, 0], [1, 14, 0, 0]]},
         "animationFade": {"keys": [[0, 0, 0, 0], [0.6, 0, 0, 0], [1, 1, 0, 0]]}}
    n = node(name, pos, [300, 380], layers, comps=[{"$type": "Image", "sprite": asset(PT + "cup")}, {"$type": "CanvasGroup"}, c])
    n["rect"]["scale"] = [scale, scale, 1]
    return n
def topping_button(i):
    pic, key = TOPPINGS[i]
    b = button("Topping%d" % (i + 1), [-320 + 320 * i, -640], [260, 260], None, PT + "topping-button")  # above the banner
    b["children"] = [image("Icon", [0, 20], [150, 150], PT + "topping-" + pic), ltext("Name", [0, -95], [260, 60], key, 38)]
    return b
panel_children = [
    image("Background", [0, 0], [1080, 1920], PT + "bg", extra={"rect": FULL}),
    image("Counter", [0, -330], [1080, 220], PT + "counter"),
    ltext("Title", [0, 840], [700, 100], "PT.title", 64),
    node("Count", [0, 720], [400, 110], [image("Icon", [-120, 0], [100, 100], PT + "drink-icon"),
                                         text("CountTxt", [60, 0], [240, 100], "0/8", 64)],
         comps=[{"$type": "AnimText", "timeAnim": 0.35, "curve": {"keys": [[0, 0, 0, 0], [0.5, 0.25, 0, 0], [1, 0, 0, 0]]}}]),
    button("CloseBtn", [-460, 850], [110, 110], "X", "Sprites/UI/Dialogs/close-button", fs=52),
    button("HomeBtn", [460, 850], [130, 130], None, PT + "home-button"),
    node("Customer", [-120, 300], [360, 360], [], comps=[
        {"$type": "Image", "sprite": asset(PT + "customer1-normal")}, {"$type": "CanvasGroup"},
        {"$type": "CustomerJobParttime", "imageCustomer": ref("Customer", "Image"),
         "spriteCustomers": [asset(PT + "customer%d-%s" % (c + 1, m)) for c in range(CUSTOMERS) for m in ("happy", "normal", "sad")],
         "speedMove": 50, "canvasGroup": ref("Customer", "CanvasGroup"), "customerClone": ref("CustomerClone", "Image"),
         "animationCurve": {"keys": [[0, -6, 0, 0], [0.25, 6, 0, 0], [0.5, -6, 0, 0]], "postWrapMode": "Loop"}}]),
    image("CustomerClone", [-120, 300], [360, 360], PT + "customer1-normal", active=False),
    node("Order", [250, 470], [320, 320], [cup("ExampleCup", [0, 10], 0.55, "Order/ExampleCup")],
         comps=[{"$type": "Image", "sprite": asset(PT + "order-bubble")}]),
    node("TimeBar", [0, 40], [720, 56], [
        {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
         "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-fill"), "type": "Filled", "fillMethod": "Horizontal"}]},
        image("Clock", [-390, 0], [80, 80], PT + "timer-icon")],
        comps=[{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
               {"$type": "CountdownTime", "line": ref("TimeBar/Fill", "Image"), "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]),
    cup("CurrentCup", [0, -260], 1.0),
    image("MarkRight", [240, -200], [170, 170], PT + "mark-right", active=False),
    image("MarkWrong", [240, -200], [170, 170], PT + "mark-wrong", active=False),
] + [topping_button(i) for i in range(3)] + [
    node("ReadyGo", [0, 200], [520, 180], [], active=False, comps=[
        {"$type": "Image", "sprite": asset(PT + "ready")},
        {"$type": "ReadyGoText", "imageText": ref("ReadyGo", "Image"), "ready": asset(PT + "ready"), "go": asset(PT + "go")}]),
    {"name": "HowToPlayPopup", "prefab": "Prefabs/Progression/HowToPlayPopup"},
    {"name": "FinishPanel", "prefab": "Prefabs/Progression/FinishPanel"},
]
add("Prefabs/Progression/PartTimeJobPanel", {
    "name": "PartTimeJobPanel", "active": False, "rect": FULL,
    "components": [{"$type": "PartTimeJobPanel",
                    "audioJobParttime": ref("", "AudioParttimeJob"),
                    "customerJobParttime": ref("Customer", "CustomerJobParttime"),
                    "countdownTime": ref("TimeBar", "CountdownTime"),
                    "animText": ref("Count", "AnimText"),
                    "buttonClose": ref("CloseBtn", "Button"), "_homeBtn": ref("HomeBtn", "Button"),
                    "buttonTopping1": ref("Topping1", "Button"), "buttonTopping2": ref("Topping2", "Button"),
                    "buttonTopping3": ref("Topping3", "Button"),
                    "spritesTopping": [asset(PT + "topping-" + p) for p, _ in TOPPINGS],
                    "buttonStart": ref("HowToPlayPopup/Popup/StartBtn", "Button"),
                    "textCountCustomer": ref("Count/CountTxt", "Text"),
                    "currentCup": ref("CurrentCup", "CupOfBobaTea"), "exampleCup": ref("Order/ExampleCup", "CupOfBobaTea"),
                    "readyGoText": ref("ReadyGo", "ReadyGoText"),
                    "howToPlayPopup": ref("HowToPlayPopup", "HowToPlayPopup"),
                    "finishPanel": ref("FinishPanel", "FinishPanel"),
                    "imageV": ref("MarkRight", "Image"), "imageX": ref("MarkWrong", "Image")},
                   {"$type": "AudioParttimeJob", "audioMusicBGParttime": asset("Audio/Music/partime-job"),
                    "audioTrue": asset("Audio/Sounds/happy"), "audioFail": asset("Audio/Sounds/yuck"),
                    "audioReadyGo": asset("Audio/Sounds/tick")}],
    "children": panel_children})

how_content = [
    ltext("Title", [0, 330], [700, 100], "PT.title", 60),
    ltext("Text", [0, 60], [760, 380], "PT.how", 36),
    node("Toppings", [0, -150], [600, 150], [image("T%d" % (i + 1), [-200 + 200 * i, 0], [120, 120], PT + "topping-" + TOPPINGS[i][0]) for i in range(3)]),
    lbutton("StartBtn", [0, -320], [360, 120], "PT.start"),
]
add("Prefabs/Progression/HowToPlayPopup", dialog("HowToPlayPopup", "HowToPlayPopup", {
    "buttonStart": ref("Popup/StartBtn", "Button")}, how_content, size=(860, 860), hide=False, overlay_btn=False))

x2 = button("X2Btn", [0, -130], [420, 130], None)
x2["children"] = [image("AdIcon", [-150, 0], [70, 70], PRG + "ad-mark"), image("Coin", [-60, 0], [70, 70], PRG + "coin"),
                  text("Amount", [80, 0], [220, 110], "200", 52, "#FFFFFF")]
claim = button("ClaimBtn", [0, -290], [420, 110], None, "Sprites/UI/Dialogs/button-grey")
claim["children"] = [ltext("Text", [-50, 0], [260, 100], "PT.claim", 38, "#FFFFFF"), text("Amount", [140, 0], [120, 100], "100", 40, "#FFFFFF")]
finish_content = [
    ltext("Title", [0, 300], [700, 100], "PT.done", 60),
    image("Cup", [-90, 110], [200, 200], PT + "drink-icon"),
    image("Coin", [90, 110], [150, 150], PRG + "coin"),
    text("Reward", [90, 0], [300, 70], "100", 56),
    x2, claim,
]
add("Prefabs/Progression/FinishPanel", dialog("FinishPanel", "FinishPanel", {
    "buttonX2": ref("Popup/X2Btn", "Button"), "claimCoin": ref("Popup/ClaimBtn", "Button"), "coinFinish": 150,
    "text": ref("Popup/Reward", "Text"), "textX2Coin": ref("Popup/X2Btn/Amount", "Text"),
    "_contentByMrecs": []}, finish_content, size=(860, 800), hide=False, overlay_btn=False))
