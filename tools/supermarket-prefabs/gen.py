# Generates the supermarket floor: python3 tools/supermarket-prefabs/gen.py assets
# The shopping screen (Prefabs/Supermarket/SupermarketPanel) with its shelves, fridge, sale
# shelf, combo stands and machines, the basket, the screen's sprites, the closed blind box and
# machine skeletons, and the localization table supermarket.csv.
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, output, ref, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "Su.title": ("Supermarket", "Siêu thị"),
    "Su.cartfull": ("Your basket is full!", "Giỏ hàng đã đầy!"),
    "Su.done": ("Pay", "Thanh toán"),
    "Su.sale": ("Sale", "Giảm giá"),
    "Su.combo": ("Combo", "Combo"),
    "Su.buy": ("Buy", "Mua"),
    "Su.play": ("Play", "Chơi"),
    "Su.fridge": ("Tap to open", "Chạm để mở"),
    "Su.lucky": ("Lucky dessert", "Tráng miệng may mắn"),
    "Su.blindbox": ("Blind box", "Hộp bí ẩn"),
    "Su.live": ("LIVE: Supermarket haul", "LIVE: Đi siêu thị"),
}
SHELF_PRODUCTS = [("Snack", ["chips", "onigiri", "ramen-cup"]), ("Drink", ["cola", "juice", "milk-tea"]),
                  ("Bakery", ["donut", "lemon-candy"])]
FRIDGE_PRODUCTS = ["pudding"]
BASKET_PLACES = 12
BLINDBOX_SHELF = "Blindbox"
BLINDBOX_SKINS = {"box-pink": "#F48FB1", "box-blue": "#64B5F6", "box-mint": "#81C784"}


def sprite(name, size, color, **extra):
    d = {"size": size, "pivot": [0.5, 0.5], "color": color}
    d.update(extra)
    write("Sprites/UI/Supermarket/" + name + ".json", d)
    return asset("Sprites/UI/Supermarket/" + name)


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True, rect=None, tag=None):
    n = {"name": name, "rect": rect or {"pos": list(pos), "size": list(size)}, "components": comps or []}
    if tag: n["tag"] = tag
    if children: n["children"] = children
    if not active: n["active"] = False
    return n


def img(spr=None, color=None, raycast=True):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return c


def text(name, pos, size, txt, fs=44, color="#4A3426", key=None, active=True):
    comps = [{"$type": "Text", "text": txt, "fontSize": fs, "alignment": "Center", "color": color,
              "raycastTarget": False}]
    if key: comps.append({"$type": "TMProLocalized", "LocalizationKey": key})
    return node(name, pos, size, comps, None, active)


def ltext(name, pos, size, key, fs=44, color="#4A3426"):
    return text(name, pos, size, KEYS[key][0], fs, color, key)


S = {
    "bg": sprite("floor-bg", [1080, 1920], "#FFF3E0", shape="room", label=""),
    "shelf": sprite("shelf", [1000, 330], "#A1887F", shape="shelf", label=""),
    "stand": sprite("combo-stand", [480, 330], "#FFB74D", shape="shelf", label=""),
    "tag": sprite("price-tag", [150, 56], "#FFFFFF", shape="pill", label=""),
    "saletag": sprite("sale-tag", [120, 48], "#E53935", shape="pill", label=""),
    "basket": asset("Sprites/UI/Supermarket/basket"),
    "place": sprite("basket-place", [140, 140], "#FFFFFF55"),
    "arrow": sprite("page-arrow", [90, 160], "#FF7043", shape="pill", label=""),
    "hit": sprite("tap-area", [240, 300], "#FFFFFF00"),
    "fridge": sprite("fridge", [700, 900], "#B3E5FC", shape="machine", label="Fridge"),
    "door": sprite("fridge-door", [330, 820], "#E1F5FE"),
    "light": sprite("fridge-light", [60, 820], "#FFFFFF99"),
    "lucky": sprite("lucky-machine", [420, 620], "#F06292", shape="machine", label="Lucky dessert"),
    "arm": sprite("lucky-arm", [40, 100], "#6D4C41"),
    "green": asset("Sprites/UI/Dialogs/button-green"),
    "orange": asset("Sprites/UI/Dialogs/button-orange"),
    "close": asset("Sprites/UI/Dialogs/close-button"),
    "coin": asset("Sprites/UI/Dialogs/coin"),
}
write("Sprites/UI/Supermarket/basket.json", {"size": [1000, 420], "pivot": [0.5, 0.5], "color": "#FFCC80",
                                              "picture": "basket"})

# The closed blind box: one skin per look, "idle" and "animation" (the opening).
write("Skeletons/blindbox.json", {
    "bones": [{"name": "root"}],
    "slots": [{"name": "box-" + s, "bone": "root", "attachment": s} for s in BLINDBOX_SKINS],
    "skins": dict([("default", {})] + [(s, {"box-" + s: {s: {"size": [200, 200], "color": c, "shape": "disc",
                                                              "label": "?"}}}) for s, c in BLINDBOX_SKINS.items()]),
    "animations": {"idle": {"duration": 1.0}, "animation": {"duration": 0.8}},
})


SOUNDS = {"drag": (0.6, 392), "gacha_machine": (1.2, 294), "ball_out": (0.4, 587), "ball_out_2": (0.4, 659)}
for name, (length, tone) in SOUNDS.items():
    write("Audio/Sounds/" + name + ".json", {"length": length, "tone": tone})
table_path = os.path.join(OUT, "SO/GameSound/GameSound.json")
table = json.load(open(table_path))
for name in SOUNDS:
    entry = asset("Audio/Sounds/" + name)
    if entry not in table["Sounds"]: table["Sounds"].append(entry)
write("SO/GameSound/GameSound.json", table)


def slot(path, name, product, pos, run_time=False, pickable=True, scale=None):
    """A shelf slot at path/name: a tap area, two pictures under "Views", the price and sale tags."""
    me = path + "/" + name
    comp = {"$type": "SlotShelfCtrl", "_priceTxt": ref(me + "/PriceTag/Price", "Text"),
            "_saleTxt": ref(me + "/SaleTag/Old", "Text")}
    if product and not run_time: comp["_itemSO"] = asset("SO/SupermarketItem/" + product)
    views = node("Views", (0, 40), (220, 240), [], rect={"pos": [0, 45], "size": [220, 240], "scale": [0.8, 0.8, 1]},
                 children=[
        node("Back", (18, 14), (200, 200), [img(raycast=False)]),
        node("Front", (0, 0), (200, 200), [img(raycast=False)]),
    ])
    label = [text("Name", (0, -88), (260, 40), product.replace("-", " "), 30, "#3E2723")] if product and not run_time \
        else []
    own = [img(S["hit"]), {"$type": "Button"}] if pickable else []
    rect = {"pos": list(pos), "size": [240, 300]}
    if scale: rect["scale"] = [scale, scale, 1]
    return node(name, pos, (240, 300), own + [comp], rect=rect, children=[
        views] + label + [
        node("PriceTag", (0, -125), (150, 56), [img(S["tag"], raycast=False)],
             [text("Price", (0, 0), (140, 50), "0", 38, "#4A3426")]),
        node("SaleTag", (80, 120), (120, 48), [img(S["saletag"], raycast=False)],
             [text("Old", (0, 0), (110, 44), "0", 30, "#FFFFFF")], active=False),
    ])


PAGE = 1080
CONTENT = "Shelves/Viewport/Content"
pages = []

# Page 0: the ordinary shelves, one row each, tagged with their shelf names.
rows = []
for r, (shelf, products) in enumerate(SHELF_PRODUCTS):
    y = 360 - r * 360
    me = CONTENT + "/Page0/" + shelf
    slots = [slot(me, p, p, (-320 + i * 320, 20)) for i, p in enumerate(products)]
    rows.append(node(shelf, (0, y), (1000, 330), [img(S["shelf"], raycast=False)], slots, tag="shelf"))
pages.append(rows)

# Page 1: the sale shelf (products drawn every few days) and the combo stands.
SALE_SLOTS, STANDS, STAND_SLOTS = 3, 2, 3
spath = CONTENT + "/Page1/Sale"
sale_row = node("Items", (0, 360), (1000, 330), [img(S["shelf"], raycast=False)],
                [slot(spath + "/Items", "Slot%d" % i, None, (-320 + i * 320, 20), run_time=True)
                 for i in range(SALE_SLOTS)] + [
                    node("Badge", (-400, 140), (200, 64), [img(S["saletag"], raycast=False)],
                         [ltext("T", (0, 0), (190, 60), "Su.sale", 30, "#FFFFFF")])], tag="shelf")
stands = []
for k in range(STANDS):
    me = spath + "/Combos/Combo%d" % k
    stands.append(node("Combo%d" % k, (0, 20 - k * 370), (1000, 340), [img(S["stand"]), {"$type": "Button"}, {
        "$type": "SaleComboCtrl", "_pickBtn": ref(me, "Button"), "_comboNameTxt": ref(me + "/Name", "Text"),
        "_shelfSlots": [ref(me + "/Slot%d" % i, "SlotShelfCtrl") for i in range(STAND_SLOTS)],
        "_leftSale": 0.1, "_rightSale": 0.5}], [
        text("Name", (-330, 135), (320, 56), "Combo", 40, "#4A3426"),
        node("Badge", (330, 135), (180, 56), [img(S["saletag"], raycast=False)],
             [ltext("T", (0, 0), (170, 50), "Su.combo", 34, "#FFFFFF")]),
    ] + [slot(me, "Slot%d" % i, None, (-340 + i * 230, -20), run_time=True, pickable=False, scale=0.8)
         for i in range(STAND_SLOTS)] + [
        node("Buy", (390, -30), (170, 110), [img(S["orange"], raycast=False)],
             [ltext("T", (0, 0), (160, 100), "Su.buy", 40, "#FFFFFF")])]))
sale = node("Sale", (0, 0), (1080, 1100), [{
    "$type": "ShelfSaleCtrl", "_timeSale": 2, "_saleItemCount": SALE_SLOTS, "_saleValue": 0.2,
    "_saleCombos": [ref(spath + "/Combos/Combo%d" % k, "SaleComboCtrl") for k in range(STANDS)],
    "_slots": [ref(spath + "/Items/Slot%d" % i, "SlotShelfCtrl") for i in range(SALE_SLOTS)]}],
    [sale_row, node("Combos", (0, 0), (1080, 1100), [], stands, tag="shelf")])
pages.append([sale])

# Page 2: the fridge, whose doors hide its products until tapped.
fpath = CONTENT + "/Page2/Fridge"
fridge_slots = [slot(fpath + "/Inside", p, p, (-150 + i * 300, 0)) for i, p in enumerate(FRIDGE_PRODUCTS)]
fridge = node("Fridge", (0, 60), (700, 900), [img(S["fridge"], raycast=False), {
    "$type": "FridgeCtrl", "_lightLeft": ref(fpath + "/LightLeft", "Image"),
    "_lightRight": ref(fpath + "/LightRight", "Image"), "_interactBtn": ref(fpath + "/TapArea", "Button"),
    "_leftDoor": ref(fpath + "/LeftDoor", "Image"), "_rightDoor": ref(fpath + "/RightDoor", "Image"),
    "_moveDistance": 300, "_timeDoor": 0.75, "_delayShinny": 5, "_timeMove": 1.2, "_fromX": 500, "_toX": -500,
    "_moveEase": "OutCubic"}], [
    node("Inside", (0, 0), (640, 820), [], fridge_slots, tag="shelf"),
    node("LeftDoor", (-165, 0), (330, 820), [img(S["door"], raycast=False)]),
    node("RightDoor", (165, 0), (330, 820), [img(S["door"], raycast=False)]),
    node("LightLeft", (-200, 0), (60, 820), [img(S["light"], raycast=False)]),
    node("LightRight", (200, 0), (60, 820), [img(S["light"], raycast=False)]),
    node("TapArea", (0, 0), (700, 900), [img(S["hit"]), {"$type": "Button"}],
         [ltext("Hint", (0, -380), (600, 70), "Su.fridge", 40, "#01579B")]),
])
pages.append([fridge])

# Page 3: the lucky dessert machine (and the blind-box machine beside it).
LUCKY = ["mochi", "macaron", "dorayaki"]
lpath = CONTENT + "/Page3/Lucky"
lucky = node("Lucky", (-260, 40), (460, 760), [img(S["lucky"], raycast=False), {
    "$type": "LuckyDessertCtrl", "_control": ref(lpath + "/Machine", "Animator"),
    "_playBtn": ref(lpath + "/PlayBtn", "Button"), "_item": ref(lpath + "/Machine/Item", "SlotShelfCtrl"),
    "_items": [ref(lpath + "/Display/" + p, "SlotShelfCtrl") for p in LUCKY], "_from": 80, "_to": 360,
    "_time": 0.6}], [
    ltext("Title", (0, 330), (440, 60), "Su.lucky", 30, "#FFFFFF"),
    node("Machine", (0, 120), (400, 400), [{"$type": "Animator"}], [
        node("control", rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0],
                              "size": [40, 80]}, comps=[img(S["arm"], raycast=False)]),
        slot(lpath + "/Machine", "Item", None, (0, 0), run_time=True, pickable=False, scale=0.6),
    ]),
    node("Display", (0, -130), (440, 160), [], [slot(lpath + "/Display", p, p, (-140 + i * 140, 0), pickable=False,
                                                     scale=0.5) for i, p in enumerate(LUCKY)]),
    node("PlayBtn", (0, -300), (300, 110), [img(S["orange"]), {"$type": "Button"}],
         [ltext("T", (0, 0), (280, 100), "Su.play", 40, "#FFFFFF")]),
])
bpath = CONTENT + "/Page3/Blindbox"
write("Skeletons/blindbox-machine.json", {
    "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
    "skins": {"default": {"body": {"body": {"size": [400, 560], "color": "#9575CD", "shape": "machine",
                                             "label": "Blind box"}}}},
    "animations": {"idle": {"duration": 1.0}, "act": {"duration": 1.2}, "gachagacha": {"duration": 1.0},
                   "gacha": {"duration": 0.6}},
})
STATES = [("BlindboxIdleState", "idle", ["act"], {}), ("BlindboxActState", "act", ["idle"], {"_delayToAct": 6}),
          ("BlindboxGachaState", "gachagacha", ["gacha"], {}),
          ("BlindboxOpenState", "gacha", ["idle"], {"_timveMove": 0.5, "_ease": "OutBounce"})]
states = []
for kind, name, nxt, extra in STATES:
    c = {"$type": kind, "_StateName": name, "_NextStates": nxt}
    c.update(extra)
    states.append(c)
blindbox = node("Blindbox", (260, 40), (440, 760), [{
    "$type": "BlindboxMachineCtrl", "_model": ref(bpath + "/Model", "SkeletonGraphic"),
    "_playBtn": ref(bpath + "/PullBtn", "Button"), "_actInterval": 5}, {
    "$type": "BlindboxStateMachine", "_DefaultState": "idle", "CatcherBtn": ref(bpath + "/PullBtn", "Button"),
    "Model": ref(bpath + "/Model", "SkeletonGraphic"), "Blindbox": ref(bpath + "/Tray/Box", "BlindboxSlotShelf"),
    "StartPosY": 330}] + states, [
    node("Tray", (0, -230), (220, 220), [], [
        node("Box", (0, 330), (200, 200), [{
            "$type": "BlindboxSlotShelf", "_blindboxModel": ref(bpath + "/Tray/Box/BoxModel", "SkeletonGraphic"),
            "_blindboxSkins": list(BLINDBOX_SKINS)}], [
            node("BoxModel", (0, 0), (200, 200), [{"$type": "SkeletonGraphic",
                                                   "skeletonDataAsset": asset("Skeletons/blindbox"),
                                                   "startingAnimation": "idle", "startingLoop": True}])])]),
    node("Model", (0, 100), (400, 560), [{"$type": "SkeletonGraphic",
                                          "skeletonDataAsset": asset("Skeletons/blindbox-machine"),
                                          "startingAnimation": "idle", "startingLoop": True}]),
    ltext("Title", (0, 330), (420, 60), "Su.blindbox", 32, "#FFFFFF"),
    node("PullBtn", (0, -300), (300, 110), [img(S["orange"]), {"$type": "Button"}],
         [ltext("T", (0, 0), (280, 100), "Su.play", 40, "#FFFFFF")]),
])
pages.append([lucky, blindbox])

page_nodes = [node("Page%d" % i, (i * PAGE, 0), (PAGE, 1100), [], kids,
                   rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [i * PAGE, 0],
                         "size": [PAGE, 1100]})
              for i, kids in enumerate(pages)]
content = node("Content", rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [0, 0],
                                "size": [PAGE * (len(pages) - 1), 0]}, children=page_nodes)
viewport = node("Viewport", rect=FULL, comps=[{"$type": "RectMask2D"}], children=[content])
shelves = node("Shelves", (0, 225), (1080, 1100), [img(color="#FFFFFF00"), {
    "$type": "ScrollRect", "content": ref(CONTENT, "RectTransform"), "viewport": ref("Shelves/Viewport",
                                                                                      "RectTransform"),
    "horizontal": True, "vertical": False}], [viewport])
arrows = node("Arrows", rect=FULL, comps=[{
    "$type": "JumpChildScrollView", "_ScrollRect": ref("Shelves", "ScrollRect"),
    "_NextLeftBtn": ref("Arrows/Left", "Button"), "_NextRightBtn": ref("Arrows/Right", "Button"),
    "_Children": [ref(CONTENT + "/Page%d" % i, "RectTransform") for i in range(len(pages))],
    "_Ease": "OutQuad", "_MoveTime": 0.75, "_DistanceToClose": 10}], children=[
    node("Left", (-480, 225), (90, 160), [img(S["arrow"]), {"$type": "Button"}], [text("T", (0, 0), (80, 80), "<",
                                                                                        60, "#FFFFFF")]),
    node("Right", (480, 225), (90, 160), [img(S["arrow"]), {"$type": "Button"}], [text("T", (0, 0), (80, 80), ">",
                                                                                          60, "#FFFFFF")]),
])

# The basket: a row of places, two lines of six. The basket and the bottom bar under it stay
# above the bottom banner's 168 rows.
places = []
for i in range(BASKET_PLACES):
    me = "Basket/Place%d" % i
    x, y = -400 + (i % 6) * 160, 70 - (i // 6) * 150
    view = node("View", (0, 0), (140, 140), [{"$type": "CanvasGroup"}, {
        "$type": "ItemSpmkIconCtrl", "_IconImg": ref(me + "/View/Icon", "Image"), "_BlindboxShelf": BLINDBOX_SHELF,
        "_BlindboxSkel": ref(me + "/View/Box", "SkeletonGraphic")}], [
        node("Icon", (0, 0), (140, 140), [img(raycast=False)], rect={"pos": [0, 0], "size": [140, 140]}),
        node("Box", (0, 0), (140, 140), [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/blindbox"),
                                          "startingAnimation": "idle", "startingLoop": True}], active=False),
    ], active=False)
    view["children"][0]["transform_scale"] = 0.55
    places.append(node("Place%d" % i, (x, y), (140, 140), [img(S["place"], raycast=False), {
        "$type": "SlotBasket", "_spmkIconCtrl": ref(me + "/View", "ItemSpmkIconCtrl"), "_timeMove": 0.5,
        "_moveEase": "OutQuad", "_timeFly": 0.4, "_flyHigh": [0, 250, 0], "_fadeEase": "InExpo"}], [view]))
basket = node("Basket", (0, -485), (1000, 320), [img(S["basket"]), {"$type": "Button"}, {"$type": "SpringCtrl"}, {
    "$type": "BasketCtrl", "_scrollRect": ref("Shelves", "ScrollRect"), "_convertPos": 40000, "_minX": -100,
    "_maxX": 100, "_rectTransform": ref("Basket", "RectTransform"), "_button": ref("Basket", "Button"),
    "_basketSlots": [ref("Basket/Place%d" % i, "SlotBasket") for i in range(BASKET_PLACES)]}], places)

panel = node("SupermarketPanel", rect=FULL, comps=[img(S["bg"]), {"$type": "CanvasGroup"}, {
    "$type": "AlphaTweenAnim", "_loopCount": 1, "_duration": 0.3, "_playOnActive": False}, {
    "$type": "SupermarketPanel", "_requireAmount": 3, "_doneBtn": ref("Bottom/DoneBtn", "Button"),
    "_xBtn": ref("XBtn", "Button"), "_scrollRect": ref("Shelves", "ScrollRect"),
    "_totalTxt": ref("Bottom/Total/Txt", "Text"), "_goodsNumTxt": ref("Bottom/Count", "Text"),
    "_basketCtrl": ref("Basket", "BasketCtrl"), "_timeIncrPrice": 0.5,
"_bgm": asset("Audio/Music/supermarket"),
    "_rect": ref("AdsRect", "RectTransform")}], children=[
    ltext("Title", (-70, 830), (480, 110), "Su.title", 56, "#5D4037"),
    node("XBtn", (-450, 830), (110, 110), [img(S["close"]), {"$type": "Button"}],
         [text("X", (0, 0), (100, 100), "X", 60, "#FFFFFF")]),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [330, 830]}},
    shelves,
    arrows,
    basket,
    node("Bottom", (0, -720), (1080, 140), [], [
        text("Count", (-360, 0), (240, 90), "0/%d" % BASKET_PLACES, 52, "#5D4037"),
        node("Total", (-40, 0), (300, 100), [], [
            node("Coin", (-100, 0), (90, 90), [img(S["coin"], raycast=False)]),
            text("Txt", (40, 0), (180, 90), "0", 56, "#5D4037")]),
        node("DoneBtn", (340, 0), (300, 120), [img(S["green"]), {"$type": "Button"}],
             [ltext("Text", (0, 0), (280, 100), "Su.done", 48, "#FFFFFF")]),
    ]),
    node("AdsRect", (430, 560), (160, 160), []),
])


def fix_scale(n):
    for ch in n.get("children", []):
        s = ch.pop("transform_scale", None)
        if s is not None: ch["rect"]["scale"] = [s, s, 1]
        fix_scale(ch)


fix_scale(panel)
write("Prefabs/Supermarket/SupermarketPanel.json", panel)

write_keys("supermarket", KEYS)
