# Generates the supermarket's paying half: python3 tools/checkout-prefabs/gen.py assets
# The pay screen with its self-checkout machine, the supermarket live stream and its end screen
# (Prefabs/Supermarket/), their sprites (Sprites/UI/Checkout/), the product view's animator, three
# sounds and the localization table checkout.csv. The live and end screens take the character,
# the comment column, the chat box and the photo card from the generated cooking live screens
# (run tools/live-prefabs/gen.py first).
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, node, output, read, ref, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
VIEWS = 12  # scan views, bill lines and table views: a full basket
KEYS = {  # "Su.live" is in the shop's table
    "L.followers": ("followers", "người theo dõi"),
    "CO.title": ("Self-checkout", "Tự thanh toán"),
    "CO.scanHint": ("Drag each product to the scanner", "Kéo từng món tới máy quét"),
    "CO.bill": ("Your bill", "Hóa đơn"),
    "CO.total": ("Total", "Tổng"),
    "CO.thanks": ("Thank you!", "Cảm ơn bạn!"),
    "CO.done": ("Pay", "Thanh toán"),
    "CO.feed": ("Feed me the groceries!", "Cho mình ăn đồ đi chợ nhé!"),
    "CO.end": ("Haul finished!", "Hoàn thành buổi đi chợ!"),
}


def sprite(name, size, color, **kw):
    path = "Sprites/UI/Checkout/" + name
    d = {"size": size, "pivot": [0.5, 0.5], "color": color}
    d.update(kw)
    write(path + ".json", d)
    return asset(path)


def image(name, pos, size, spr=None, color=None, raycast=True, **kw):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + kw.pop("comps", []), **kw)


def text(name, pos, size, txt, fs=44, color="#4A3426", key=None, align="Center", rich=None):
    t = {"$type": "Text", "text": txt, "fontSize": fs, "alignment": align, "color": color, "raycastTarget": False}
    if rich is not None: t["richText"] = rich
    comps = [t]
    if key: comps.append({"$type": "TMProLocalized", "LocalizationKey": key})
    return node(name, pos, size, comps)


def button(name, pos, size, spr, label_key, fs=46, extra=None, active=True):
    ch = [text("Text", (0, 0), (size[0] - 30, size[1] - 20), KEYS[label_key][0] if label_key in KEYS else label_key, fs,
               "#FFFFFF", label_key)]
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}, {"$type": "SoundClick"}],
                ch + (extra or []), active=active)


def fade(duration=0.3):
    return [{"$type": "CanvasGroup"},
            {"$type": "AlphaTweenAnim", "_duration": duration, "_loopCount": 1, "_from": 0, "_to": 1}]


# ---- shared content: the product view's animator, sounds (the blind box is the shop's) ----
write("Animators/spmk-item.json", {"defaultState": "spmk-item-idle", "states": [
    {"name": "spmk-item-idle", "loop": True, "length": 1.0, "curves": [{"property": "scale", "keys": [[0, 1, 0, 0]]}]},
    {"name": "open-blind-box", "length": 0.6,
     "curves": [{"property": "scale", "keys": [[0, 0.6, 0, 0], [0.3, 1.2, 0, 0], [0.6, 1, 0, 0]]}]}]}, compact=True)
for name, length, tone in (("tear", 0.25, 330), ("scan", 0.15, 1175), ("checkout-done", 0.5, 784)):
    write("Audio/Sounds/%s.json" % name, {"length": length, "tone": tone}, compact=True)


def icon_view(path, size):
    """An ItemSpmkIconCtrl view: the product's icon, or the closed blind box in its skin."""
    return ([{"$type": "ItemSpmkIconCtrl", "_IconImg": ref(path + "/Icon", "Image"), "_BlindboxShelf": "Blindbox",
              "_BlindboxSkel": ref(path + "/Box", "SkeletonGraphic")}],
            [image("Icon", (0, 0), size, raycast=False, comps=[{"$type": "ScaleByParent", "_defaultOffset": 1.0, "_byParentW": True}]),
             node("Box", (0, 0), size, [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/blindbox"),
                                         "startingAnimation": "idle", "startingLoop": True}], active=False)])


# ---- the pay screen ----
SCAN_POS = [(-425 + 170 * (i % 6), -520 - 200 * (i // 6)) for i in range(VIEWS)]
LINE_H = 46
scan_views = []
for i, (x, y) in enumerate(SCAN_POS):
    comps, ch = icon_view("Counter/Scan%d" % i, (140, 140))
    scan_views.append(node("Scan%d" % i, (x, y), (150, 150),
                           [{"$type": "Image", "color": "#FFFFFF00"}, {"$type": "ScanItem", "_offset": [0, 60],
                                                                       "_iconCtrl": ref("Counter/Scan%d" % i, "ItemSpmkIconCtrl")}] + comps,
                           ch, active=False))
    scan_views[-1]["rect"]["rot"] = [0, 0, (-8, 5, -3, 7, -5, 4)[i % 6]]
    scan_views[-1]["rect"]["scale"] = [0.6, 0.6, 1]  # the icons take their native size
bill_lines = [node("Line%d" % i, (0, 250 - LINE_H * i), (560, LINE_H - 4),
                   [{"$type": "BillItemCtrl", "_itemName": ref("Machine/Screens/Bill/Line%d/Name" % i, "Text"),
                     "_itemPrice": ref("Machine/Screens/Bill/Line%d/Price" % i, "Text")}],
                   [text("Name", (-80, 0), (400, LINE_H - 4), "", 30, "#263238", align="Left"),
                    text("Price", (220, 0), (120, LINE_H - 4), "0", 30, "#263238", align="Right")], active=False)
              for i in range(VIEWS)]
machine = image("Machine", (0, 330), (780, 1000), sprite("checkout-machine", [780, 1000], "#90A4AE", shape="machine",
                                                          label="self-checkout"), raycast=False, comps=[
    {"$type": "PayMachineCtrl", "_scan": ref("Machine/Scanner", "ImageState"), "_scanEffect": ref("Machine/Scanner/Beam", "Image"),
     "_doneBtn": ref("DoneBtn", "Button"), "_handObj": ref("Hand"), "_totalTxt": ref("Machine/Screens/Bill/Total", "Text"),
     "_doneSound": asset("Audio/Sounds/checkout-done"), "_direct": ref("Machine/Arrow", "TransformTweenAnim"),
     "_billItems": [ref("Machine/Screens/Bill/Line%d" % i, "BillItemCtrl") for i in range(VIEWS)],
     "_scanItems": [ref("Counter/Scan%d" % i, "ScanItem") for i in range(VIEWS)],
     "_screens": [{"key": k, "value": ref("Machine/Screens/" + k)} for k in ("Scan", "Bill", "Thank")]},
    {"$type": "PayMachineState", "_distanceScan": 100, "_handObj": ref("Hand")},
    {"$type": "PayIdleState"}, {"$type": "WaitScanState"},
    {"$type": "ScanState", "_toPos": ref("Bag", "RectTransform"), "_scanSound": asset("Audio/Sounds/scan"), "_easeMove": "InQuad"},
    {"$type": "PayDoneState"}], children=[
    image("Screen", (0, 180), (640, 720), sprite("checkout-screen", [640, 720], "#E3F2FD"), raycast=False),
    node("Screens", (0, 180), (640, 720), children=[
        node("Scan", (0, 0), (640, 720), children=[
            text("Title", (0, 250), (600, 80), KEYS["CO.title"][0], 48, "#0D47A1", "CO.title"),
            image("Barcode", (0, 40), (300, 220), sprite("barcode", [300, 220], "#37474F", picture="receipt"), raycast=False),
            text("Hint", (0, -200), (600, 120), KEYS["CO.scanHint"][0], 36, "#1565C0", "CO.scanHint")]),
        node("Bill", (0, 0), (640, 720), children=[
            text("Title", (0, 320), (600, 60), KEYS["CO.bill"][0], 40, "#0D47A1", "CO.bill")] + bill_lines + [
            text("TotalLabel", (-130, -300), (300, 60), KEYS["CO.total"][0], 40, "#0D47A1", "CO.total", align="Left"),
            text("Total", (200, -300), (200, 60), "0", 44, "#B71C1C", align="Right")], active=False),
        node("Thank", (0, 0), (640, 720), children=[
            image("Smile", (0, 60), (260, 260), sprite("thanks", [260, 260], "#FFD54F", picture="face-smiling"), raycast=False),
            text("Text", (0, -160), (600, 100), KEYS["CO.thanks"][0], 60, "#2E7D32", "CO.thanks")], active=False)]),
    image("Scanner", (0, -330), (360, 90), sprite("scanner-off", [360, 90], "#455A64", label="scanner"), raycast=False,
          comps=[{"$type": "ImageState", "_image": ref("Machine/Scanner", "Image"), "_on": sprite("scanner-on", [360, 90], "#E53935",
                                                                                                       label="scanner"),
                  "_off": sprite("scanner-off", [360, 90], "#455A64", label="scanner")}],
          children=[image("Beam", (0, 70), (300, 60), sprite("scan-beam", [300, 60], "#FF525288"), raycast=False, active=False)]),
    image("Arrow", (0, -440), (90, 90), sprite("scan-arrow", [90, 90], "#FFFFFF", picture="hand-point-up"), raycast=False,
          comps=[{"$type": "TransformTweenAnim", "_type": "LocalMove", "_loopType": "Pingpong", "_duration": 0.5,
                  "_loopCount": -1, "_playOnActive": True, "_fromValue": [0, -460, 0], "_toValue": [0, -420, 0]}])])
pay = node("PayPanel", rect=FULL, active=False, comps=[
    {"$type": "PayPanel", "_payMachineCtrl": ref("Machine", "PayMachineCtrl"), "_doneBtn": ref("DoneBtn", "Button"),
     "_xBtn": ref("XBtn", "Button"), "_timeToNext": 2.5, "_alphaTweenAnim": ref("", "AlphaTweenAnim"),
     "_coinBarCtrl": ref("CoinBar", "CoinBarCtrl")},
    {"$type": "Image", "sprite": sprite("checkout-bg", [1080, 1920], "#ECEFF1"), "raycastTarget": True}] + fade(), children=[
    image("Floor", (0, -640), (1080, 640), sprite("checkout-counter", [1080, 640], "#BCAAA4", label="counter"), raycast=False),
    machine,
    image("Bag", (420, -120), (200, 220), sprite("shopping-bag", [200, 220], "#A5D6A7", picture="shopping-bags"), raycast=False),
    node("Counter", (0, 0), (1080, 1920), children=scan_views),
    image("Hand", (0, 0), (120, 120), sprite("hand-hint", [120, 120], "#FFFFFF", picture="hand-point-up"), raycast=False,
          active=False),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [-300, 880]}},
    {"name": "XBtn", "prefab": "Prefabs/UI/CloseButton", "rect": {"pos": [470, 880]}},
    button("DoneBtn", (0, -700), (460, 130), asset("Sprites/UI/Dialogs/button-green"), "CO.done", active=False),  # above the banner
])
write("Prefabs/Supermarket/PayPanel.json", pay)

# ---- the live stream ----
cook_live = read("Prefabs/Live/GamePlayLivePanel.json")
taken = {c["name"]: c for c in cook_live["children"]}
TABLE_POS = [(-440 + 176 * (i % 6), -480 - 200 * (i // 6) + (0 if i % 2 else 30)) for i in range(VIEWS)]  # above the banner
table_views = []
for i, (x, y) in enumerate(TABLE_POS):
    p = "Table/Slot%d/Item" % i
    table_views.append(node("Slot%d" % i, (x, y + 560), (170, 170), rect={"pos": [x, y + 560], "size": [170, 170],
                                                                      "scale": [0.7, 0.7, 1]}, children=[node("Item", (0, 0), (170, 170), [
        {"$type": "SupermarketItemMukbang", "_icon": ref(p + "/IconParent/Icon", "Image"), "_tool": ref(p + "/Tool", "Image"),
         "_iconParent": ref(p + "/IconParent", "RectTransform"), "_blindBox": ref(p + "/BlindBox", "BlindBoxItemCtrl"),
         "_blindBoxSkel": ref(p + "/BlindBox/Box", "SkeletonGraphic"), "_blindBoxObj": ref(p + "/BlindBox")},
        {"$type": "Animator", "runtimeAnimatorController": asset("Animators/spmk-item")}], [
        node("IconParent", (0, 0), (170, 170), children=[
            image("Icon", (0, 0), (170, 170), comps=[{"$type": "SpringCtrl"}])]),
        node("BlindBox", (0, 0), (170, 170), [
            {"$type": "BlindBoxItemCtrl", "_blindEffect": ref(p + "/BlindBox/Sparkles", "ParticleSystem"),
             "_lightEffect": ref(p + "/BlindBox/Light"), "_blindBox": ref(p + "/BlindBox/Box", "SkeletonGraphic"),
             "_itemSlot": ref(p, "SupermarketItemMukbang"), "_animOnOpen": "surprise", "_defaultAnim": "idle",
             "_delayTap": 0.6, "_numTapToOpen": 2}], [
            image("Light", (0, 0), (200, 200), sprite("box-light", [200, 200], "#FFF59D88", picture="sparkles"), raycast=False,
                  active=False),
            node("Box", (0, 0), (150, 150), [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/blindbox"),
                                             "startingAnimation": "idle", "startingLoop": True},
                                            {"$type": "SpringCtrl"}]),
            image("Sparkles", (0, 60), (160, 80), sprite("box-sparkles", [160, 80], "#FFFFFF", picture="sparkles"), raycast=False,
                  comps=[{"$type": "ParticleSystem", "looping": True}])], active=False),
        image("Tool", (0, 0), (90, 230), raycast=False, active=False)], active=False)]))
character = taken["Character"]
character["components"] = [c for c in character["components"] if c["$type"] != "SelfieState"]  # no phone here
chat = json.loads(json.dumps(taken["ChatBox"]))
chat["components"] = [c for c in chat["components"] if c["$type"] != "PlayerChatCtrl"]  # the screen binds the chat box
live = node("SupermarketLivePanel", rect=FULL, active=False, comps=[
    {"$type": "SupermarketLivePanel", "_virtualCommentCtrl": ref("Comments", "VirtualCommentCtrl"),
     "_chatFrame": asset("Sprites/UI/Live/chat-bubble-player"), "_inputField": ref("ChatBox", "InputField"),
     "_phoneBtn": ref("Top/PhoneBtn", "Button"), "_delayToNext": 3, "_flash": ref("Flash", "ParticleSystem"),
     "_itemMukbangs": [ref("Table/Slot%d/Item" % i, "SupermarketItemMukbang") for i in range(VIEWS)],
     "_alphaTweenAnim": ref("", "AlphaTweenAnim"), "_top": ref("Top", "UIAnim"), "_viewerTxt": ref("Top/Viewers", "Text"),
     "_virtualViewer": ref("Top/Viewers", "VirtualViewerCtrl"), "_liveTxt": ref("Top/LiveTxt", "Text"),
     "_character": ref("Character", "CharacterCtrl"), "_showCoinPos": ref("CoinFrom", "RectTransform"),
     "_coinBarCtrl": ref("CoinBar", "CoinBarCtrl")},
    {"$type": "Image", "sprite": sprite("spmk-live-bg", [1080, 1920], "#E8F5E9"), "raycastTarget": False}] + fade(), children=[
    image("Wall", (0, 420), (1080, 1100), sprite("spmk-live-wall", [1080, 1100], "#C8E6C9"), raycast=False),
    image("Shelf", (330, 470), (360, 420), sprite("spmk-live-shelf", [360, 420], "#A1887F", shape="shelf", label="pantry"),
          raycast=False),
    character,
    image("Table", (0, -560), (1080, 600), sprite("spmk-live-table", [1080, 600], "#8D6E63"), raycast=False,
          children=table_views),
    taken["Comments"], chat,
    text("Hint", (0, -900), (900, 60), KEYS["CO.feed"][0], 36, "#33691E", "CO.feed"),
    node("CoinFrom", (0, 100), (10, 10)),
    # Outside the top bar, which appears after ShowPanel has set the display to the coins left.
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [200, 860]}},
    node("Top", (0, 860), (1080, 120), [{"$type": "UIAnim"}], [
        image("LiveBadge", (-330, 0), (400, 70), asset("Sprites/UI/Live/live-badge"), raycast=False),
        text("LiveTxt", (-330, 0), (390, 60), "", 26, "#FFFFFF", rich=True),
        node("Viewers", (-40, 0), (140, 60), [{"$type": "Text", "text": "0", "fontSize": 38, "alignment": "Left",
                                                "color": "#263238", "raycastTarget": False},
                                               {"$type": "VirtualViewerCtrl", "_viewerTxt": ref("Top/Viewers", "Text"),
                                                "_timeChange": {"MinVal": 1.0, "MaxVal": 3.0}}]),
        image("PhoneBtn", (450, 0), (110, 110), sprite("photo-button", [110, 110], "#FFFFFF", picture="camera"),
              comps=[{"$type": "Button"}])], active=False),
    node("Flash", rect=FULL, comps=[{"$type": "ParticleSystem", "looping": False, "playOnAwake": False}]),
])
write("Prefabs/Supermarket/SupermarketLivePanel.json", live)

# ---- the end screen ----
finished = read("Prefabs/Live/FinishedPanel.json")
fin = {c["name"]: c for c in finished["children"]}
BONUSES = [2, 3, 5, 3, 2]
bar = json.loads(json.dumps(fin["BonusBar"]))
# The photo card's supermarket group: one fresh product view per basket place.
card = json.loads(json.dumps(fin["Card"]))
spmk = next(g for g in card["children"] if g["name"] == "spmk")
CARD_POS = [(-300 + 120 * (i % 6), 60 - 140 * (i // 6)) for i in range(VIEWS)]
spmk["children"] = [node("Item%d" % i, (x, y), (120, 120), rect={"pos": [x, y], "size": [120, 120], "scale": [0.45, 0.45, 1]},
                         comps=[
    {"$type": "SupermarketItemMukbang", "_icon": ref("Card/spmk/Item%d/IconParent/Icon" % i, "Image"),
     "_iconParent": ref("Card/spmk/Item%d/IconParent" % i, "RectTransform")}], children=[
    node("IconParent", (0, 0), (120, 120), children=[image("Icon", (0, 0), (120, 120), raycast=False)])], active=False)
    for i, (x, y) in enumerate(CARD_POS)]
for c in card["components"]:
    if c["$type"] == "ScreenshotLive":
        c["_supermarketItemMukbangs"] = [ref("Card/spmk/Item%d" % i, "SupermarketItemMukbang") for i in range(VIEWS)]
end = node("EndLivePanel", rect=FULL, active=False, comps=[
    {"$type": "EndLivePanel", "_claimBtn": ref("Bottom/ClaimBtn", "Button"), "_noThankBtn": ref("Bottom/NoThankBtn", "Button"),
     "_coinTxt": ref("Reward/CoinTxt", "Text"), "_coinBonusTxt": ref("Bottom/ClaimBtn/Bonus", "Text"),
     "_viewerTxt": ref("Followers/Text", "Text"), "_randBonus": ref("BonusBar", "RandBonusBar"),
     "_screenshoot": ref("Photo", "Screenshot"), "_coinBarCtrl": ref("CoinBar", "CoinBarCtrl"), "_bottom": ref("Bottom", "UIAnim"),
     "_alphaTweenAnim": ref("", "AlphaTweenAnim"), "_screenshotArea": ref("Card", "RectTransform"),
     "_ScreenshotLive": ref("Card", "ScreenshotLive")},
    {"$type": "Image", "sprite": sprite("spmk-end-bg", [1080, 1920], "#FFF8E1"), "raycastTarget": True}] + fade(0.4), children=[
    text("Title", (0, 800), (900, 110), KEYS["CO.end"][0], 64, "#E65100", "CO.end"),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [300, 680]}},
    card,
    node("Photo", (0, 240), (700, 760), [{"$type": "Screenshot", "_screenshootIMG": ref("Photo/Image", "Image")}],
         [image("Image", (0, 0), (700, 760), raycast=False, color="#FFFFFF00")], active=False),
    node("Followers", (0, -200), (700, 80), children=[
        image("Icon", (-280, 0), (70, 70), sprite("followers", [70, 70], "#42A5F5", picture="viewers"), raycast=False),
        text("Text", (40, 0), (560, 70), "+0", 44, "#1565C0")]),
    fin["Reward"], bar,
    # Side by side, as on the finished screen: above the bottom banner's 168 rows.
    node("Bottom", (0, -690), (1000, 160), [{"$type": "UIAnim"}], [
        button("ClaimBtn", (-200, 0), (520, 150), asset("Sprites/UI/Dialogs/button-green"), "LV.claim", extra=[
            text("Bonus", (0, -42), (400, 50), "0", 36, "#1B5E20")]),
        button("NoThankBtn", (300, 0), (340, 110), asset("Sprites/UI/Dialogs/button-grey"), "LV.noThanks", 38)], active=False),
])
end["children"][-1]["children"][0]["children"][0]["rect"]["pos"] = [0, 22]
for b in end["children"][-1]["children"]:
    t = b["children"][0]
    t["components"][0]["text"] = {"LV.claim": "Claim", "LV.noThanks": "No, thanks"}[t["components"][1]["LocalizationKey"]]
write("Prefabs/Supermarket/EndLivePanel.json", end)

write_keys("checkout", KEYS)
