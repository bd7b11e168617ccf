# Generates the Christmas supermarket run and the pine-tree gacha: python3 tools/xmas-prefabs/gen.py assets
# The Christmas shop, pay, live and end screens (Prefabs/Events/) are the supermarket's screens in
# Christmas dress, derived from the generated supermarket prefabs (run tools/supermarket-prefabs
# and tools/checkout-prefabs first): their own component types, colours and titles; the shop keeps
# the shelves and the fridge and puts the pine-tree machine where the lucky and blind-box machines
# stand. Also the gacha screen, its prize table (SO/Noel/Gacha), the screens' sprites
# (Sprites/UI/XMas/), the home screen's Christmas buttons and the table xmas-screens.csv.
import copy, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, node, output, read, ref, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "XM.shopTitle": ("Christmas market", "Chợ Giáng sinh"),
    "XM.pinetree": ("Pine-tree gift", "Quà cây thông"),
    "XM.pinetreeHint": ("Watch a video for a Christmas treat", "Xem video để nhận quà Giáng sinh"),
    "XM.play": ("Play", "Chơi"),
    "XM.live": ("LIVE: Christmas haul", "LIVE: Đi chợ Giáng sinh"),
    "XM.gachaTitle": ("Pine-tree gacha", "Cây thông may mắn"),
    "XM.spin": ("Spin", "Quay"),
    "XM.noThanks": ("No, thanks", "Không, cảm ơn"),
    "XM.home": ("Home", "Về nhà"),
    "XM.calendarBtn": ("Advent", "Lịch Noel"),
    "XM.shopBtn": ("X-mas", "Noel"),
}
PINETREE = ["xmas-candy1", "xmas-candy2", "xmas-candy3", "xmas-icecream1", "xmas-icecream2"]
GIFT_BOXES = 8
# Tiers in table order, the last the top tier; every drawable tier holds coins.
GACHA = [([50, 80, 100], 60), ([150, 200], 30), ([300, "bg5"], 9), (["skin11", "pet5"], 1)]
SPR = "Sprites/UI/XMas/"


def sprite(name, size, color, **kw):
    d = {"size": size, "pivot": [0.5, 0.5], "color": color}
    d.update(kw)
    write(SPR + name + ".json", d)
    return asset(SPR + name)


def image(name, pos, size, spr, raycast=False, **kw):
    c = {"$type": "Image", "sprite": spr}
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + kw.pop("comps", []), **kw)


def text(name, pos, size, key, fs=44, color="#FFFFFF"):
    return node(name, pos, size, [{"$type": "Text", "text": KEYS[key][0], "fontSize": fs, "alignment": "Center",
                                   "color": color, "raycastTarget": False},
                                  {"$type": "TMProLocalized", "LocalizationKey": key}])


def button(name, pos, size, spr, key, fs=46, children=None, active=True):
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}, {"$type": "SoundClick"}],
                [text("Text", (0, 0), (size[0] - 30, size[1] - 20), key, fs)] + (children or []), active=active)


def walk(n, fn):
    fn(n)
    for ch in n.get("children", []):
        walk(ch, fn)


def retype(prefab, base, derived, name):
    """The prefab under its Christmas name, its screen component of the derived type."""
    prefab = copy.deepcopy(prefab)
    prefab["name"] = name
    for c in prefab["components"]:
        if c["$type"] == base: c["$type"] = derived
    return prefab


def child(n, name):
    return next(c for c in n["children"] if c["name"] == name)


def set_sprite(n, spr):
    for c in n["components"]:
        if c["$type"] == "Image": c["sprite"] = spr


def relabel(n, old_key, new_key):
    def fn(m):
        comps = m.get("components", [])
        if not any(c.get("LocalizationKey") == old_key for c in comps): return
        for c in comps:
            if c.get("LocalizationKey") == old_key: c["LocalizationKey"] = new_key
            if c["$type"] == "Text": c.update(text=KEYS[new_key][0], fontSize=min(c.get("fontSize", 44), 46))
    walk(n, fn)


def rename_refs(n, old, new):
    def fix(v):
        if isinstance(v, dict):
            for k, x in v.items():
                if k == "$ref" and isinstance(x, str): v[k] = x.replace(old, new)
                else: fix(x)
        elif isinstance(v, list):
            for x in v: fix(x)
    fix(n)


snow = sprite("snow-bg", [1080, 1920], "#E3F2FD", shape="room", label="")
garland = sprite("garland", [1080, 90], "#2E7D32", shape="pill", label="")
flake = sprite("snowflake", [90, 90], "#FFFFFF", picture="snowflake")
bell = sprite("bell", [110, 110], "#FFD54F", picture="bell")


def dress(panel, bg_color):
    """Snow-white background, a garland with bells along the top, snowflakes."""
    set_sprite(panel, sprite(panel["name"] + "-bg", [1080, 1920], bg_color, shape="room", label=""))
    deco = node("XMasDecor", rect=FULL, children=[
        image("Garland", (0, 745), (1080, 90), garland),
        image("BellLeft", (-380, 700), (110, 110), bell),
        image("BellRight", (380, 700), (110, 110), bell),
    ] + [image("Flake%d" % i, p, (70, 70), flake) for i, p in enumerate([(-470, 560), (470, 600), (-430, -300),
                                                                         (460, -260)])])
    # Drawn first: behind everything but the background.
    panel["children"].insert(0, deco)


# ---- the Christmas shop ----
shop = retype(read("Prefabs/Supermarket/SupermarketPanel.json"), "SupermarketPanel", "XMasSupermarketPanel",
              "XMasSupermarketPanel")
dress(shop, "#FCE4EC")
relabel(shop, "Su.title", "XM.shopTitle")
CONTENT = "Shelves/Viewport/Content"
content = child(child(child(shop, "Shelves"), "Viewport"), "Content")
pages = content["children"]
# The sale page and the lucky and blind-box machines stay in the ordinary shop.
shelves_page, fridge_page = pages[0], pages[2]
fridge_page["name"] = "Page1"
fridge_page["rect"]["pos"] = [1080, 0]
rename_refs(fridge_page, CONTENT + "/Page2/", CONTENT + "/Page1/")
xmas_shelf = sprite("xmas-shelf", [1000, 330], "#C62828", shape="shelf", label="")


def red_shelf(m):
    for c in m.get("components", []):
        if c.get("sprite") == asset("Sprites/UI/Supermarket/shelf"): c["sprite"] = xmas_shelf


walk(shelves_page, red_shelf)


def shelf_slot(path, name, product, pos, pickable, scale):
    """A shelf slot as the supermarket's generator lays it out (tap area, views, tags)."""
    me = path + "/" + name
    comp = {"$type": "SlotShelfCtrl", "_priceTxt": ref(me + "/PriceTag/Price", "Text"),
            "_saleTxt": ref(me + "/SaleTag/Old", "Text")}
    if product: comp["_itemSO"] = asset("SO/SupermarketItem/" + product)
    own = [{"$type": "Image", "sprite": asset("Sprites/UI/Supermarket/tap-area")}, {"$type": "Button"}] if pickable \
        else []
    plain = lambda t, p, s, txt, fs, col: node(t, p, s, [{"$type": "Text", "text": txt, "fontSize": fs,
                                                           "alignment": "Center", "color": col,
                                                           "raycastTarget": False}])
    return node(name, pos, (240, 300), own + [comp], rect={"pos": list(pos), "size": [240, 300],
                                                          "scale": [scale, scale, 1]}, children=[
        node("Views", rect={"pos": [0, 45], "size": [220, 240], "scale": [0.8, 0.8, 1]}, children=[
            node("Back", (18, 14), (200, 200), [{"$type": "Image", "raycastTarget": False}]),
            node("Front", (0, 0), (200, 200), [{"$type": "Image", "raycastTarget": False}])]),
        node("PriceTag", (0, -125), (150, 56), [{"$type": "Image", "sprite": asset("Sprites/UI/Supermarket/price-tag"),
                                                "raycastTarget": False}],
             [plain("Price", (0, 0), (140, 50), "0", 38, "#4A3426")]),
        node("SaleTag", (80, 120), (120, 48), [{"$type": "Image", "sprite": asset("Sprites/UI/Supermarket/sale-tag"),
                                               "raycastTarget": False}],
             [plain("Old", (0, 0), (110, 44), "0", 30, "#FFFFFF")], active=False),
    ])


ppath = CONTENT + "/Page2/Pinetree"
pinetree = node("Pinetree", (0, 40), (760, 900), [
    {"$type": "Image", "sprite": sprite("pinetree-machine", [760, 900], "#1B5E20", shape="machine", label=""),
     "raycastTarget": False},
    {"$type": "PinetreeLucky", "_playBtn": ref(ppath + "/PlayBtn", "Button"),
     "_attachmentPoint": ref(ppath + "/Tree"), "_item": ref(ppath + "/Tree/Item", "SlotShelfCtrl"),
     "_items": [ref(ppath + "/Display/" + p, "SlotShelfCtrl") for p in PINETREE],
     "_basketCtrl": ref("Basket", "BasketCtrl")}], [
    text("Title", (0, 390), (700, 70), "XM.pinetree", 44),
    image("Tree", (0, 130), (420, 420), sprite("pinetree", [420, 420], "#FFFFFF", picture="christmas-tree"),
          children=[shelf_slot(ppath + "/Tree", "Item", None, (0, 0), False, 0.6)]),
    node("Display", (0, -170), (740, 160), [], [shelf_slot(ppath + "/Display", p, p, (-280 + i * 140, 0), False, 0.5)
                                                for i, p in enumerate(PINETREE)]),
    text("Hint", (0, -290), (700, 60), "XM.pinetreeHint", 30),
    button("PlayBtn", (0, -380), (320, 110), asset("Sprites/UI/Dialogs/button-orange"), "XM.play", 40, children=[
        image("Video", (130, 40), (70, 70), asset("Sprites/UI/Progression/ad-mark"))]),
])
pine_page = copy.deepcopy(shelves_page)
pine_page.update({"name": "Page2", "children": [pinetree]})
pine_page["rect"]["pos"] = [2160, 0]
content["children"] = [shelves_page, fridge_page, pine_page]
content["rect"]["size"] = [1080 * 2, 0]
for c in child(shop, "Arrows")["components"]:
    if c["$type"] == "JumpChildScrollView":
        c["_Children"] = [ref(CONTENT + "/Page%d" % i, "RectTransform") for i in range(3)]
for c in shop["components"]:
    if c["$type"] == "XMasSupermarketPanel": c["_bgm"] = asset("Audio/Music/xmas")
write("Audio/Music/xmas.json", {"length": 16.0, "tone": 523})
write("Prefabs/Events/XMasSupermarketPanel.json", shop)

# ---- the Christmas pay, live and end screens ----
pay = retype(read("Prefabs/Supermarket/PayPanel.json"), "PayPanel", "XMasPayPanel", "XMasPayPanel")
dress(pay, "#E8F5E9")
write("Prefabs/Events/XMasPayPanel.json", pay)

live = retype(read("Prefabs/Supermarket/SupermarketLivePanel.json"), "SupermarketLivePanel", "XMasLive", "XMasLive")
dress(live, "#FFEBEE")
write("Prefabs/Events/XMasLive.json", live)

end = retype(read("Prefabs/Supermarket/EndLivePanel.json"), "EndLivePanel", "XMasEndLivePanel", "XMasEndLivePanel")
dress(end, "#E3F2FD")
write("Prefabs/Events/XMasEndLivePanel.json", end)

# ---- the pine-tree gacha ----
write("SO/Noel/Gacha.json", {"Rewards": [{"Rewards": [str(r) for r in rewards], "Rate": rate}
                                         for rewards, rate in GACHA]})
write("Audio/Sounds/gift-hop.json", {"length": 0.12, "tone": 988})
write("Audio/Music/xmas-gacha.json", {"length": 12.0, "tone": 587})
box_lock = sprite("gift-box", [150, 150], "#FFFFFF", picture="gift")
box_lit = sprite("gift-box-lit", [150, 150], "#FFFFFF", picture="sparkles")
star_lock = sprite("gift-star", [190, 190], "#FFFFFF", picture="star")
star_lit = sprite("gift-star-lit", [190, 190], "#FFFFFF", picture="star-glowing")
# In scene order; the gacha reverses the list, so the first box (the star at the top) is the
# reserved box of the top tier.
BOX_POS = [(0, 540), (-150, 380), (150, 330), (-230, 120), (230, 80), (-300, -140), (0, -60), (300, -180)]
boxes = []
for i, pos in enumerate(BOX_POS[:GIFT_BOXES]):
    star = i == 0
    lock, lit = (star_lock, star_lit) if star else (box_lock, box_lit)
    size = (190, 190) if star else (150, 150)
    boxes.append(node("Box%d" % i, pos, size, [{"$type": "Image", "sprite": lock, "raycastTarget": False},
                                               {"$type": "ImageUnlockable", "_lockType": "SwapSprite",
                                                "_lockSprite": lock, "_unlockSprite": lit, "_resetNativeSize": False}]))
gacha = node("XMasGachaPanel", rect=FULL, active=False, comps=[
    {"$type": "Image", "sprite": sprite("gacha-bg", [1080, 1920], "#0D3B2E")},
    {"$type": "XMasGachaPanel", "_giftBoxs": [ref("Tree/Box%d" % i, "ImageUnlockable") for i in range(len(boxes))],
     "_spinBtn": ref("SpinBtn", "Button"), "_noThanksBtn": ref("NoThanksBtn", "Button"), "_xBtn": ref("XBtn", "Button"),
     "_homeBtn": ref("HomeBtn", "Button"), "_adsIcon": ref("SpinBtn/Video"), "_coinBar": ref("CoinBar", "CoinBarCtrl"),
     "_sound": asset("Audio/Sounds/gift-hop"), "_bgm": asset("Audio/Music/xmas-gacha"), "_delayMiliseconds": 150,
     "_timeEf": 0.35, "_scaleTo": 1.25, "_speedFactor": 3.0, "_timeRand": 2.0, "_so": asset("SO/Noel/Gacha"),
     "_maxPityCount": 50}], children=[
    image("Snow", (0, -860), (1080, 200), sprite("snow-ground", [1080, 200], "#E3F2FD")),
    node("Top", rect={"pos": [0, 0], "size": [0, 0]}, comps=[{"$type": "CanvasGroup"}, {
        "$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"),
        "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")}, {"$type": "UIAnim"}], children=[
        text("Title", (0, 790), (640, 100), "XM.gachaTitle", 60)]),
    node("Tree", (0, 120), (900, 1100), [{"$type": "Image", "sprite": sprite("gacha-tree", [900, 1100], "#FFFFFF",
                                                                           picture="christmas-tree"),
                                          "raycastTarget": False}], boxes),
    image("FlakeA", (-440, 420), (90, 90), flake), image("FlakeB", (430, 520), (90, 90), flake),
    image("FlakeC", (-400, -420), (90, 90), flake), image("Santa", (400, -480), (200, 200),
                                                          sprite("santa", [200, 200], "#FFFFFF", picture="santa")),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [-300, 880]}},
    {"name": "XBtn", "prefab": "Prefabs/UI/CloseButton", "rect": {"pos": [470, 880]}},
    button("SpinBtn", (0, -640), (420, 140), asset("Sprites/UI/Dialogs/button-green"), "XM.spin", 54, children=[
        image("Video", (170, 50), (80, 80), asset("Sprites/UI/Progression/ad-mark"), active=False)]),
    button("NoThanksBtn", (0, -800), (380, 100), asset("Sprites/UI/Dialogs/button-grey"), "XM.noThanks", 40,
           active=False),
    button("HomeBtn", (0, -640), (420, 140), asset("Sprites/UI/Dialogs/button-orange"), "XM.home", 54, active=False),
])
write("Prefabs/Events/XMasGachaPanel.json", gacha)

# ---- the home screen's Christmas buttons, a column on the right ----
home = read("Prefabs/UI/HomePanel.json")
home["children"] = [c for c in home["children"] if c["name"] != "XMasButtons"]


def home_button(name, y, icon, key, badge=False):
    kids = [image("Icon", (0, 18), (88, 88), icon), text("Caption", (0, -46), (144, 48), key, 24)]
    if badge:
        kids.append(node("Badge", (60, 60), (44, 44), [{"$type": "Image", "sprite": asset("Sprites/UI/Shell/badge")},
                                                     {"$type": "NoelLoginNotice"}]))
    return node(name, (-85, y), (150, 150), [{"$type": "Image", "sprite": sprite("home-button", [150, 150], "#C62828",
                                                                                 shape="disc", label="")},
                                             {"$type": "Button"}], kids)


home["children"].append(node("XMasButtons", rect={"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                                  "pos": [-20, 0], "size": [170, 0]}, comps=[
    {"$type": "CanvasGroup"}, {"$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"),
                               "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")}, {"$type": "UIAnim"}], children=[
    home_button("NoelLoginBtn", 660, sprite("home-calendar", [88, 88], "#FFFFFF", picture="gift"), "XM.calendarBtn",
                badge=True),
    home_button("XMasSpmkBtn", 490, sprite("home-tree", [88, 88], "#FFFFFF", picture="christmas-tree"), "XM.shopBtn"),
]))
write("Prefabs/UI/HomePanel.json", home)

write_keys("xmas-screens", KEYS)
