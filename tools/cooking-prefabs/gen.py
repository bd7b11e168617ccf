# Generates the jelly kitchen's content: python3 tools/cooking-prefabs/gen.py assets
# The make screen, the pre-cooking screen and the completed screen (Prefabs/Cooking/), the mold
# skeleton, the sprinkle particles, the kitchen's sprites and sounds, the display lists, the
# "no sprinkles" item and the localization table cooking.csv.
import os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, node, output, ref, sound, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "CK.done": ("Done", "Xong"),
    "CK.make": ("Make jelly", "Làm thạch"),
    "CK.request": ("Request", "Yêu cầu"),
    "CK.holdFan": ("Hold the fan to cool the jelly", "Giữ quạt để làm lạnh thạch"),
    "CK.tapMold": ("Tap the mold to turn out the jelly", "Chạm khuôn để đổ thạch ra"),
    "CK.dragJar": ("Drag the jar left and right", "Kéo lọ sang trái và phải"),
    "CK.completed": ("Your jelly is ready!", "Thạch của bạn đã xong!"),
    "CK.preCooking": ("Going live soon", "Sắp lên sóng"),
    "L.welcome": ("Hi everyone! Let's make a jelly together!", "Chào mọi người! Cùng làm thạch nhé!"),
}

MOLDS = {"bear": "#8D6E63", "bunny": "#F8BBD0", "flower": "#FFB74D", "heart": "#E57373", "snowflake": "#81D4FA",
         "star": "#FFD54F"}
WATERS = {"blueberry": "#5C6BC0", "grape": "#8E24AA", "mango": "#FFA000", "matcha": "#7CB342",
          "strawberry": "#E91E63"}
SPRINKLES = {"candy-egg": "#F06292", "mint-leaf": "#66BB6A", "sprinkles": "#FF4081", "whipped-cream": "#FFF8E1"}


def sprite(path, size, color, **look):
    # look: "picture" (a picture of the set), or "shape" with an optional "label" (docs/pictures.md)
    write(path + ".json", dict({"size": size, "pivot": [0.5, 0.5], "color": color}, **look))
    return asset(path)


def image(name, pos, size, spr=None, color=None, active=True, extra=None, children=None, raycast=True):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    comps = [c] + (extra or [])
    return node(name, pos, size, comps, children, active)


def text(name, pos, size, txt, fs=44, color="#4A3426", key=None, active=True):
    comps = [{"$type": "Text", "text": txt, "fontSize": fs, "alignment": "Center", "color": color,
              "raycastTarget": False}]
    if key: comps.append({"$type": "TMProLocalized", "LocalizationKey": key})
    return node(name, pos, size, comps, None, active)


def ltext(name, pos, size, key, fs=44, color="#4A3426", active=True):
    return text(name, pos, size, KEYS[key][0], fs, color, key, active)


def button(name, pos, size, spr, key=None, active=True, extra=None):
    ch = [ltext("Text", (0, 0), (size[0] - 20, size[1] - 10), key, 44, "#FFFFFF")] if key else None
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}] + (extra or []), ch, active)


# ---- sprites and sounds ----
UI = "Sprites/UI/Cooking/"
S = {
    "bg": sprite(UI + "kitchen-bg", [1080, 1920], "#FFF3E0"),
    "wait": sprite(UI + "step-wait", [110, 110], "#BDBDBD", shape="disc", label=""),
    "process": sprite(UI + "step-process", [110, 110], "#FFCA28", picture="hourglass"),
    "done": sprite(UI + "step-done", [110, 110], "#66BB6A", picture="check"),
    "fan": sprite(UI + "fan", [240, 240], "#4FC3F7", shape="machine", label="fan"),
    "wing": sprite(UI + "fan-wing", [200, 40], "#0288D1", shape="pill", label=""),
    "bar": sprite(UI + "timer-frame", [700, 50], "#D7CCC8", shape="pill", label=""),
    "fill": sprite(UI + "timer-fill", [700, 50], "#29B6F6"),
    "jar": sprite(UI + "sprinkle-jar", [140, 180], "#F48FB1", picture="jar"),
    "arrow": sprite(UI + "drag-arrow", [360, 80], "#FF7043", shape="pill", label=""),
    "slot": sprite(UI + "slot-frame", [150, 150], "#FFFFFF"),
    "mark": sprite(UI + "slot-mark", [170, 170], "#FFB300"),
    "price": sprite(UI + "price-tag", [120, 44], "#FFD54F", shape="pill", label=""),
    "video": sprite(UI + "video-badge", [56, 56], "#7E57C2", picture="clapper"),
    "lock": sprite(UI + "lock-overlay", [150, 150], "#00000088"),
    "star": sprite(UI + "request-star", [48, 48], "#FF5252", picture="star"),
    "phone": sprite(UI + "phone", [120, 180], "#37474F", picture="phone"),
    "noti": sprite(UI + "phone-badge", [48, 48], "#F44336", shape="disc", label=""),
    "vibrant": sprite(UI + "phone-waves", [180, 200], "#90CAF9", shape="disc", label=""),
    "card": sprite(UI + "request-card", [760, 300], "#FFFFFF"),
    "avatar0": sprite(UI + "avatar-cat", [120, 120], "#FFCC80", picture="cat"),
    "avatar1": sprite(UI + "avatar-fox", [120, 120], "#FF8A65", picture="fox"),
    "avatar2": sprite(UI + "avatar-panda", [120, 120], "#E0E0E0", picture="panda"),
    "chat": sprite(UI + "chat-main", [600, 90], "#E1F5FE"),
    "green": asset("Sprites/UI/Dialogs/button-green"),
    "orange": asset("Sprites/UI/Dialogs/button-orange"),
    "coin": asset("Sprites/UI/Dialogs/coin"),
    "transparent": sprite(UI + "tap-area", [360, 320], "#FFFFFF00"),
}


A = {
    "pour": sound("Audio/Sounds/jelly-pour", 0.8, 330),
    "land": sound("Audio/Sounds/jelly-land", 0.3, 196),
    "fan": sound("Audio/Sounds/fan-loop", 1.0, 110),
    "sprinkle": sound("Audio/Sounds/sprinkle-loop", 0.6, 880),
    "message": sound("Audio/Sounds/phone-message", 0.4, 660),
    "complete": sound("Audio/Sounds/jelly-complete", 0.9, 784),
    "precooking": sound("Audio/Music/pre-cooking", 8.0, 262),
}

# The bottom bar slides up into its place and back down (anchored y, not offsets). In its place,
# its lowest control (the Done button) stays above the bottom banner's 168 rows.
BOTTOM_Y = -590
write("SO/UIAnim/KitchenBottomIn.json", {"Duration": 0.35, "FromFade": 0, "ToFade": 1, "UseY": True, "FromY": -960,
                                        "ToY": BOTTOM_Y})
write("SO/UIAnim/KitchenBottomOut.json", {"Duration": 0.3, "FromFade": 1, "ToFade": 0, "UseY": True,
                                         "FromY": BOTTOM_Y, "ToY": -960})

# ---- the mold skeleton: one slot per mold and per jelly water, so each skin shows its own ----
slots, skins = [], {}
for m in MOLDS: slots.append({"name": "mold-" + m, "bone": "root", "attachment": m + " mold"})
for c in WATERS:
    slots.append({"name": "jelly-" + c, "bone": "root", "attachment": c + " jelly"})
    slots.append({"name": "pour-" + c, "bone": "pour", "attachment": c + " pouring"})
    slots.append({"name": "juice-" + c, "bone": "juice", "attachment": c + " water"})
for m, mc in MOLDS.items():
    skins[m + "/" + m] = {"mold-" + m: {m + " mold": {"size": [340, 260], "color": mc, "shape": "mold", "label": m + " mold"}}}
    for c, cc in WATERS.items():
        skins[m + "/" + m + "-" + c] = {"jelly-" + c: {c + " jelly": {"size": [260, 190], "color": cc, "shape": "jelly"}}}
for c, cc in WATERS.items():
    skins["juice/juice-" + c] = {"juice-" + c: {c + " water": {"size": [150, 150], "color": cc, "shape": "cup", "label": c + " water"}}}
    skins["color/" + c] = {"pour-" + c: {c + " pouring": {"size": [40, 200], "color": cc}}}
anims = {"close": {"duration": 0.3}, "transform": {"duration": 1.0}}
for m in MOLDS: anims[m] = {"duration": 1.2}
write("Skeletons/jelly-mold.json", {"bones": [{"name": "root"}, {"name": "pour", "parent": "root", "y": 200},
                                             {"name": "juice", "parent": "root", "y": 330}],
                                   "slots": slots, "skins": skins, "animations": anims})

# ---- the "no sprinkles" item, the display lists, the sprinkle particles ----
write("SO/DecorItem/Topping2/blink0.json", {"ItemType": "Topping2", "Price": 0, "LevelRequire": 0,
                                            "UnlockType": "Free"})
sprite("Sprites/Icons/DecorItem/Topping2/blink0", [120, 120], "#ECEFF1", picture="no-entry")
sprite("Sprites/Items/DecorItem/Topping2/blink0", [10, 10], "#FFFFFF00")
write("SO/Sort/Topping2.json", {"Items": [asset("SO/DecorItem/Topping2/" + n) for n in
                                          ["blink0", "sprinkles", "whipped-cream", "mint-leaf", "candy-egg"]]})
write("SO/Sort/Plate.json", {"Items": [asset("SO/DecorItem/Plate/" + n) for n in
                                       ["plate-white", "plate-blue", "plate-gold"]]})
for name in SPRINKLES:
    write("Prefabs/Blinks/" + name + ".json", node(name, (0, 0), (200, 200), [
        {"$type": "ParticleSystem", "duration": 1.0, "startLifetime": 0.8, "looping": True, "playOnAwake": False,
         "rateOverTime": 30}]))

# ---- the make screen ----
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
         image("PriceTag", (0, -68), (120, 44), S["price"], raycast=False, active=False,
               children=[text("Price", (0, 0), (110, 40), "0", 32)]),
         image("Video", (52, -52), (56, 56), S["video"], raycast=False, active=False),
         image("Lock", (0, 0), (150, 150), S["lock"], raycast=False, active=False,
               children=[text("Level", (0, 32), (140, 50), "Level 1", 30, "#FFFFFF")])], active=False)  # above the icon's label


icons = [node("Icon%d" % i, (-375 + 150 * i, 0), (110, 110),
              [{"$type": "Image", "sprite": S["wait"], "raycastTarget": False},
               {"$type": "StepIconCtrl", "_icon": ref("StepBar/Icon%d" % i, "Image"),
                "_stateSprites": [S["wait"], S["process"], S["done"]]}]) for i in range(6)]
for ic in icons:  # prefab paths are relative to the prefab root
    ic["components"][1]["_icon"] = ref("StepBar/" + ic["name"], "Image")

dish = node("Dish", (0, -150), (420, 420), [
    {"$type": "DecorCtrl", "_mukbangItemIcon": ref("Dish/Jelly", "Image"),
     "_slots": [{"key": "Plate", "value": ref("Dish/Plate", "Image")},
                {"key": "Topping1", "value": ref("Dish/Topping1", "Image")},
                {"key": "Topping2", "value": ref("Dish/Topping2", "Image")}]}],
    [image("Plate", (0, -110), (400, 120), raycast=False),
     image("Jelly", (0, 0), (280, 240), raycast=False,
           extra=[{"$type": "CanvasGroup"}, {"$type": "SpringCtrl"}]),
     image("Topping2", (0, 40), (260, 180), raycast=False),
     image("Topping1", (0, 130), (120, 120), raycast=False)])

make = node("MakeJellyPanel", rect=FULL, active=False, comps=[
    {"$type": "MakeJellyPanel", "_timeMoveJelly": 0.4, "_fan": ref("Fan", "FanCtrl"),
     "_stepBar": ref("StepBar", "StepBarCtrl"), "_timeProcess": ref("Timer", "ProcessCtrl"),
     "_arrow": ref("Arrow"), "_infinity": ref("FanHint"),
     "_decorSelection": ref("Bottom/Picker", "DecorItemSelectionLayout"), "_doneBtn": ref("Bottom/DoneBtn", "Button"),
     "_phoneBtn": ref("PhoneBtn", "Button"), "_moldSelection": ref("MoldSkeleton", "SkeletonGraphic"),
     "_bottom": ref("Bottom", "UIAnim"), "_top": ref("StepBar", "UIAnim"), "_jellyCtrl": ref("Dish", "DecorCtrl"),
     "_moldTop": ref("MoldTop", "Button"), "_soundBGM": asset("Audio/Music/make-jelly"),
     "_blinkJar": ref("BlinkJar", "Image"), "_delayFirstShowAudioAds": 10, "_startStep": 0,
     "_rect": ref("AdsRect", "RectTransform")},
    {"$type": "Image", "sprite": S["bg"]},
    {"$type": "PickMoldStep"},
    {"$type": "PourJellywaterStep", "_delayPlaySound": 0.1, "_pourSound": A["pour"]},
    {"$type": "CoolingStep", "_timeMakeCool": 1.5},
    {"$type": "PourStep", "_timePour": 0.6, "_delayToNext": 0.5, "_jellyPos": [0, -150], "_pourSound": A["land"],
     "_numTap": 3},
    {"$type": "Topping1Step", "_jellyPos": [0, -80]},
    {"$type": "Topping2Step", "_timeSprinkle": 2.0, "_delayToNext": 0.8,
     "_blinkAttachment": ref("BlinkJar/Attachment", "RectTransform"), "_blinkSound": A["sprinkle"],
     "_rangeMove": 170, "_toJellyPos": [0, -80, 0]}],
    children=[
        node("StepBar", (0, 830), (960, 130), [{"$type": "StepBarCtrl"}, {"$type": "CanvasGroup"},
                                               {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/FadeIn"),
                                                "_moveFadeOuttro": asset("SO/UIAnim/FadeOut")},
                                               {"$type": "UIAnim"}], icons),
        dict(node("CoinBar", (330, 690), (360, 96)), prefab="Prefabs/UI/CoinBar"),
        button("PhoneBtn", (-400, 690), (200, 110), S["orange"], "CK.request"),
        node("AdsRect", (400, 520), (200, 200)),
        image("Timer", (0, 590), (700, 50), S["bar"], raycast=False, active=False, extra=[
            {"$type": "ProcessCtrl", "_Fill": ref("Timer/Fill", "Image"), "_maxValue": 1.5}],
            children=[image("Fill", (0, 0), (700, 50), S["fill"], raycast=False,
                            extra=[])]),
        ltext("FanHint", (0, 500), (900, 80), "CK.holdFan", 44, "#0277BD", active=False),
        node("MoldSkeleton", (0, 150), (360, 360), [{"$type": "SkeletonGraphic",
                                                    "skeletonDataAsset": asset("Skeletons/jelly-mold")}]),
        dish,
        node("MoldTop", (0, 180), (360, 320), [{"$type": "Image", "sprite": S["transparent"]}, {"$type": "Button"},
                                              {"$type": "SkeletonGraphic",
                                               "skeletonDataAsset": asset("Skeletons/jelly-mold")}],
             [ltext("Hint", (0, 230), (900, 80), "CK.tapMold", 44, "#6D4C41")], active=False),
        image("BlinkJar", (0, 420), (140, 180), S["jar"], raycast=False, active=False,
              children=[node("Attachment", (0, -100), (200, 200))]),
        image("Arrow", (0, 250), (360, 80), S["arrow"], raycast=False, active=False,
              children=[ltext("Text", (0, 0), (900, 70), "CK.dragJar", 40, "#FFFFFF")]),
        image("Fan", (300, -420), (240, 240), S["fan"], active=False, extra=[
            {"$type": "FanCtrl", "_fanWing": ref("Fan/Wing", "Image"), "_fanSpeed": 720, "_accelerationTime": 0.5,
             "_freezeEffect": ref("Fan/Freeze", "ParticleSystem"), "_playSound": A["fan"],
             "_tutorialObject": ref("Fan/Hand")}],
            children=[image("Wing", (0, 0), (200, 40), S["wing"], raycast=False),
                      node("Freeze", (-160, 60), (120, 120), [{"$type": "ParticleSystem", "playOnAwake": False,
                                                             "rateOverTime": 20, "startLifetime": 0.6}]),
                      image("Hand", (60, -120), (90, 90), asset("Sprites/UI/Dialogs/hand"), raycast=False)]),
        node("Bottom", (0, BOTTOM_Y), (1080, 420), [{"$type": "CanvasGroup"},
                                               {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/KitchenBottomIn"),
                                                "_moveFadeOuttro": asset("SO/UIAnim/KitchenBottomOut")},
                                               {"$type": "UIAnim"}], [
            node("Picker", (0, 70), (1060, 190), [
                {"$type": "Image", "color": "#FFFFFF66"},
                {"$type": "ScrollRect", "content": ref("Bottom/Picker/Content", "RectTransform"),
                 "horizontal": True, "vertical": False},
                {"$type": "DecorItemSelectionLayout", "_decorItemPrefab": ref("Bottom/Picker/SlotTemplate",
                                                                               "DecorItemSlot"),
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
            button("DoneBtn", (0, -130), (320, 110), S["green"], "CK.done", active=False)])])
write("Prefabs/Cooking/MakeJellyPanel.json", make)

# ---- the pre-cooking screen: the chat, the phone, the viewer's request card ----
write("SO/TextArray/ViewerNames.json", {"Texts": ["Mochi", "Bunbun", "Kiki", "Peanut", "Lulu", "Tofu", "Bao"]})
write("SO/TextArray/PreCookingComments-English.json", {"Texts": [
    "Hello!", "Yay, jelly time!", "Make a bear one please (emoji)", "I love this stream", "So cute!",
    "What colour today?", "Strawberry is the best", "Hi from far away!"]})
write("SO/TextArray/PreCookingComments-Vietnamese.json", {"Texts": [
    "Xin chào!", "Yeah, đến giờ làm thạch!", "Làm con gấu đi (emoji)", "Mình thích buổi live này", "Dễ thương quá!",
    "Hôm nay màu gì?", "Dâu là nhất", "Chào từ xa nha!"]})
AVATARS = [S["avatar0"], S["avatar1"], S["avatar2"]]
row = node("Row", (0, 0), (600, 90), [
    {"$type": "CommentCtrl", "_commentTxt": ref("Chat/Row/Text", "Text"), "_avatar": ref("Chat/Row/Avatar", "Image"),
     "_cmtFrame": ref("Chat/Row/Frame", "Image"), "_maxChar": 30}], [
    image("Frame", (40, 0), (520, 80), S["chat"], raycast=False),
    image("Avatar", (-260, 0), (70, 70), S["avatar0"], raycast=False),
    text("Text", (40, 0), (500, 70), "", 30)], active=False)
row["children"][2]["components"][0]["spriteSet"] = asset("SpriteSets/Emoji")  # the emoji set of tools/live-prefabs
card_dish = node("Dish", (-230, 0), (240, 240), [
    {"$type": "DecorCtrl", "_mukbangItemIcon": ref("RequestCard/Dish/Jelly", "Image"),
     "_slots": [{"key": "Plate", "value": ref("RequestCard/Dish/Plate", "Image")},
                {"key": "Topping1", "value": ref("RequestCard/Dish/Topping1", "Image")}]}],
    [image("Plate", (0, -60), (220, 70), raycast=False), image("Jelly", (0, 0), (160, 140), raycast=False),
     image("Topping1", (0, 70), (70, 70), raycast=False)])
card_dish["rect"]["scale"] = [0.6, 0.6, 1]
pre = node("PreCookingPanel", rect=FULL, active=False, comps=[
    {"$type": "PreCookingPanel", "_botAvatarts": AVATARS, "_botNameData": asset("SO/TextArray/ViewerNames"),
     "_countToPlaySubGameplay": 3, "_viewerRequest": ref("RequestCard", "ViewerRequestNotify"),
     "_virtualComment": ref("Chat", "VirtualCommentCtrl"), "_chatMain": S["chat"],
     "_makeJellyBtn": ref("Bottom/MakeBtn", "Button"), "_phoneCtrl": ref("Phone", "PhoneCtrl"),
     "_soundMessage": A["message"], "_soundBMG": A["precooking"], "_timeToComment": 1.5, "_timeShowMessage": 2.0,
     "_rect": ref("AdsRect", "RectTransform")},
    {"$type": "Image", "sprite": sprite(UI + "pre-cooking-bg", [1080, 1920], "#FCE4EC")}], children=[
    node("Header", (0, 800), (960, 140), [{"$type": "CanvasGroup"},
                                         {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/FadeIn"),
                                          "_moveFadeOuttro": asset("SO/UIAnim/FadeOut")}, {"$type": "UIAnim"}],
         [ltext("Title", (0, 0), (960, 120), "CK.preCooking", 64, "#AD1457")]),
    dict(node("CoinBar", (330, 660), (360, 96)), prefab="Prefabs/UI/CoinBar"),
    node("AdsRect", (400, 480), (200, 200)),
    image("Streamer", (0, 260), (420, 520), sprite(UI + "streamer-desk", [420, 520], "#F8BBD0", shape="furniture", label=""), raycast=False),
    node("Chat", (-160, -250), (620, 520), [
        {"$type": "VirtualCommentCtrl", "_commentTemplate": ref("Chat/Row", "CommentCtrl"), "_delayComment": 1.2,
         "_commentDatas": [{"key": "English", "value": asset("SO/TextArray/PreCookingComments-English")},
                           {"key": "Vietnamese", "value": asset("SO/TextArray/PreCookingComments-Vietnamese")}],
         "_botNameData": asset("SO/TextArray/ViewerNames"), "_botAvatarts": AVATARS, "_maxShow": 5}], [row]),
    node("Phone", (380, -80), (180, 220), [{"$type": "PhoneCtrl", "_phoneIcon": ref("Phone/Icon", "Image"),
                                          "_notiIcon": ref("Phone/Badge", "Image"),
                                          "_vibrantIcon": ref("Phone/Waves", "Image"),
                                          "_timePerVibrant": 0.05, "_amplitude": 8}], [
        image("Waves", (0, 0), (180, 200), S["vibrant"], raycast=False, active=False),
        image("Icon", (0, 0), (120, 180), S["phone"], raycast=False),
        image("Badge", (50, 80), (48, 48), S["noti"], raycast=False, active=False)]),
    node("RequestCard", (0, 330), (760, 300), [
        {"$type": "Image", "sprite": S["card"]},
        {"$type": "ViewerRequestNotify", "_rewardTxt": ref("RequestCard/Reward/Amount", "Text"),
         "_icon": ref("RequestCard/Dish", "DecorCtrl"), "_botAvt": ref("RequestCard/Avatar", "Image"),
         "_botName": ref("RequestCard/Name", "Text"), "_coinBarCtrl": ref("CoinBar", "CoinBarCtrl"),
         "_delayToShow": 0.5}], [
        card_dish,
        image("Avatar", (60, 70), (100, 100), S["avatar0"], raycast=False),
        text("Name", (220, 70), (240, 70), "", 38),
        ltext("Wants", (140, -10), (440, 60), "CK.request", 34),
        image("Reward", (140, -80), (220, 70), S["price"], raycast=False, children=[
            image("Coin", (-80, 0), (60, 60), S["coin"], raycast=False), text("Amount", (20, 0), (140, 60), "0", 40)])],
        active=False),
    node("Bottom", (0, -680), (1080, 240), [{"$type": "CanvasGroup"},  # the button above the banner
                                           {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/FadeIn"),
                                            "_moveFadeOuttro": asset("SO/UIAnim/FadeOut")}, {"$type": "UIAnim"}],
         [button("MakeBtn", (0, 0), (480, 140), S["green"], "CK.make")])])
write("Prefabs/Cooking/PreCookingPanel.json", pre)

# ---- the completed screen ----
completed = node("CompletedPanel", rect=FULL, active=False, comps=[
    {"$type": "CompletedPanel", "_delay": 2.0, "_completeSound": A["complete"],
     "_itemAttachment": ref("ItemAttachment", "RectTransform"), "_anim": ref(".", "AlphaTweenAnim")},
    {"$type": "Image", "sprite": sprite(UI + "completed-bg", [1080, 1920], "#FFF8E1")},
    {"$type": "CanvasGroup"},
    {"$type": "AlphaTweenAnim", "_duration": 0.5, "_loopCount": 1, "_from": 0, "_to": 1}], children=[
    ltext("Title", (0, 520), (960, 140), "CK.completed", 72, "#E65100"),
    image("Glow", (0, 0), (620, 620), sprite(UI + "completed-glow", [620, 620], "#FFE08255", shape="disc", label=""), raycast=False),
    node("ItemAttachment", (0, 0), (420, 420)),
    node("Fireworks", (0, 0), (1000, 1400), [
        {"$type": "FireworkCtrl", "_fireworkPrefabs": [ref("Fireworks/Template", "ParticleSystem")],
         "_randTimeMin": 0.5, "_randTimeMax": 1.0, "_areaLimit": ref("Fireworks", "RectTransform")}],
         [node("Template", (0, 0), (120, 120), [{"$type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                                  "duration": 1.0, "burstCount": 30}], active=False)])])
write("Prefabs/Cooking/CompletedPanel.json", completed)

write_keys("cooking", KEYS)
print("cooking content written")
