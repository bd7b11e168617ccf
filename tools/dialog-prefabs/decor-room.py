# The decoration room: its screen with three room templates, the purchase and variant dialogs,
# the furniture pieces (data assets, drawn silhouettes with their names), the door skeleton,
# the furniture animator and the room's sounds.
KEYS.update({
    "DR.door": ("Door", "Cửa"),
    "DR.noti-unlock": ("Decorate this room fully to open the door", "Trang trí xong phòng này để mở cửa"),
    "DR.back": ("Home", "Về nhà"),
    "DR.edit": ("Edit", "Sửa"),
    "DR.decorate": ("Decorate", "Trang trí"),
    "DR.confirm": ("Done", "Xong"),
    "DR.next": ("Next piece", "Món tiếp theo"),
    "DR.buy": ("Buy", "Mua"),
    "DR.choose": ("Choose a style", "Chọn kiểu"),
    "DR.bg": ("Wall", "Tường"),
    "DR.rug": ("Rug", "Thảm"),
    "DR.sofa": ("Sofa", "Ghế sofa"),
    "DR.lamp": ("Lamp", "Đèn"),
    "DR.pethouse": ("Pet house", "Nhà thú cưng"),
    "DR.nightstand": ("Nightstand", "Tủ đầu giường"),
    "DR.bed": ("Bed", "Giường"),
    "DR.wardrobe": ("Wardrobe", "Tủ quần áo"),
    "DR.chairs": ("Chairs", "Ghế"),
    "DR.shelf": ("Shelf", "Kệ"),
    "DR.dining-table": ("Dining table", "Bàn ăn"),
    "DR.fridge": ("Fridge", "Tủ lạnh"),
})
DR = "Sprites/DecorRoom/"
SO = "SO/DecorRoom/"
CONTENT_W, CONTENT_H = 2160, 1920
FLOOR_Y = -390  # the y of the floor line in a room's content (centre origin)

def sprite(name, size, color, shape, label):
    add(DR + name, {"size": size, "color": color, "shape": shape, "label": label})
    return DR + name

# Doors share one skeleton; its skins are the door variants' sprite names.
DOOR_SKINS = [("door-plain", "#D7CCC8", "Plain door"), ("door-oak", "#A1887F", "Oak door"),
              ("door-mint", "#80CBC4", "Mint door"), ("door-rose", "#F48FB1", "Rose door"),
              ("door-sky", "#90CAF9", "Sky door")]
for name, color, label in DOOR_SKINS:
    sprite(name, [250, 470], color, "box", label)
def box(size, color): return {"size": size, "color": color, "shape": "box"}
door_skeleton = {
    "bones": [{"name": "root"}, {"name": "post-l", "parent": "root", "x": -140}, {"name": "post-r", "parent": "root", "x": 140},
              {"name": "lintel", "parent": "root", "y": 250}, {"name": "leaf", "parent": "root"},
              {"name": "knob", "parent": "leaf", "x": 90}],
    "slots": [{"name": "post-l", "bone": "post-l", "attachment": "post"}, {"name": "post-r", "bone": "post-r", "attachment": "post"},
              {"name": "lintel", "bone": "lintel", "attachment": "lintel"}, {"name": "leaf", "bone": "leaf", "attachment": "leaf"},
              {"name": "knob", "bone": "knob", "attachment": "knob"}],
    "skins": {"default": {"post-l": {"post": box([22, 520], "#5D4037")}, "post-r": {"post": box([22, 520], "#5D4037")},
                          "lintel": {"lintel": box([302, 24], "#5D4037")}, "leaf": {"leaf": box([250, 470], "#D7CCC8")},
                          "knob": {"knob": {"size": [26, 26], "color": "#FFD54F", "shape": "disc"}}}},
    "animations": {"animation": {"duration": 0.5, "bones": {"leaf": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": -236, "y": 0}]}}},
}
for name, color, _ in DOOR_SKINS:
    door_skeleton["skins"][name] = {"leaf": {"leaf": box([250, 470], color)}}
add("Skeletons/room-door", door_skeleton)

add("Animators/furniture", {"defaultState": "furniture-idle", "states": [
    {"name": "furniture-idle", "loop": True, "length": 1.0, "curves": [{"property": "scale", "keys": [[0, 1, 0, 0]]}]},
    {"name": "furniture-appear", "length": 0.4,
     "curves": [{"property": "scale", "keys": [[0, 0.2, 0, 0], [0.25, 1.12, 0, 0], [0.4, 1, 0, 0]]}]},
    {"name": "furniture-selecting", "length": 0.3,
     "curves": [{"property": "scale", "keys": [[0, 1, 0, 0], [0.15, 1.08, 0, 0], [0.3, 1, 0, 0]]}]}]})

for name, length, tone in [("Cute Interface Sound 2", 0.25, 880), ("Impact Object Drop On Dirt", 0.3, 147),
                           ("open-door", 0.4, 330), ("close-door", 0.35, 220)]:
    add("Audio/Sounds/" + name, {"length": length, "tone": tone})

# One room: (id, wall colours of its variants, pieces, its own door, the next door, the door it is
# entered by with the room behind it). A piece: (id, price, shape, size, x, variants as (colour, label)).
ROOMS = [
    {"id": "living-room", "title": ("Living room", "Phòng khách"),
     "walls": [("#F3E5D8", "Plain living room"), ("#FFCCBC", "Peach living room"), ("#C5E1A5", "Leafy living room")],
     "pieces": [("rug", 80, "pill", [520, 90], 1080, FLOOR_Y - 40, [("#EF9A9A", "Red rug"), ("#90CAF9", "Blue rug"), ("#A5D6A7", "Green rug")]),
                ("sofa", 120, "furniture", [460, 260], 1080, FLOOR_Y + 120, [("#4DB6AC", "Mint sofa"), ("#F06292", "Pink sofa"), ("#7986CB", "Navy sofa")]),
                ("lamp", 200, "furniture", [150, 380], 760, FLOOR_Y + 180, [("#FFF176", "Sun lamp"), ("#B39DDB", "Lilac lamp")]),
                ("pethouse", 260, "furniture", [260, 220], 1380, FLOOR_Y + 100, [("#BCAAA4", "Wood pet house"), ("#F8BBD0", "Pink pet house")])],
     "room_door": ("door-front", 150, None), "next_door": ("door-1", 300, "bedroom")},
    {"id": "bedroom", "title": ("Bedroom", "Phòng ngủ"),
     "walls": [("#E8EAF6", "Plain bedroom"), ("#D1C4E9", "Lilac bedroom"), ("#B2EBF2", "Ice bedroom")],
     "pieces": [("nightstand", 160, "furniture", [180, 200], 760, FLOOR_Y + 90, [("#A1887F", "Oak nightstand"), ("#FFFFFF", "White nightstand")]),
                ("bed", 220, "furniture", [480, 260], 1080, FLOOR_Y + 120, [("#F48FB1", "Rose bed"), ("#81D4FA", "Sky bed"), ("#FFE082", "Honey bed")]),
                ("wardrobe", 280, "furniture", [260, 460], 1380, FLOOR_Y + 220, [("#8D6E63", "Walnut wardrobe"), ("#CE93D8", "Violet wardrobe")])],
     "room_door": ("door-1", None, "living-room"), "next_door": ("door-2", 350, "kitchen")},
    {"id": "kitchen", "title": ("Kitchen", "Nhà bếp"),
     "walls": [("#FFF8E1", "Plain kitchen"), ("#FFE0B2", "Apricot kitchen"), ("#DCEDC8", "Lime kitchen")],
     "pieces": [("chairs", 180, "furniture", [300, 200], 760, FLOOR_Y + 90, [("#FFAB91", "Coral chairs"), ("#80DEEA", "Aqua chairs")]),
                ("shelf", 200, "furniture", [360, 300], 1080, FLOOR_Y + 340, [("#BCAAA4", "Wood shelf"), ("#B0BEC5", "Steel shelf")]),
                ("dining-table", 240, "furniture", [420, 230], 1080, FLOOR_Y + 100, [("#D7CCC8", "Birch table"), ("#A5D6A7", "Sage table")]),
                ("fridge", 320, "furniture", [240, 480], 1380, FLOOR_Y + 230, [("#E0F7FA", "Frost fridge"), ("#FFCDD2", "Candy fridge")])],
     "room_door": ("door-2", None, "bedroom"), "next_door": ("door-3", 400, None)},
]
ROOM_OF = {r["id"]: r for r in ROOMS}
DOOR_X = {"room": 560, "next": 1600}

def piece_asset(room, pid, price, variants, default=None, shape="furniture", size=None, icon=None):
    items = []
    if default: items.append(default)
    items += variants
    so = {"Price": price, "RoomId": room, "HasDefaultItem": default is not None, "Items": [asset(i) for i in items]}
    so["Icon"] = asset(icon or variants[0])
    add(SO + room + "/" + pid, so)
    return SO + room + "/" + pid

def bg_asset(room):
    r = ROOM_OF[room]
    sprites = [sprite("%s-wall-%d" % (room, i), [CONTENT_W, CONTENT_H], c, "room", label)
               for i, (c, label) in enumerate(r["walls"])]
    icon = sprite("%s-wall-icon" % room, [300, 260], r["walls"][1][0], "room", r["walls"][1][1])
    return piece_asset(room, "bg", 0, sprites[1:], default=sprites[0], icon=icon)

BG = {r["id"]: bg_asset(r["id"]) for r in ROOMS}
DOOR_VARIANTS = [DR + n for n, _, _ in DOOR_SKINS[1:]]
DOORS = {}
for r in ROOMS:
    door, price, _ = r["next_door"]
    DOORS[door] = piece_asset(r["id"], door, price, DOOR_VARIANTS, default=DR + "door-plain")
    if r["room_door"][1] is not None:
        door, price, _ = r["room_door"]
        DOORS[door] = piece_asset(r["id"], door, price, DOOR_VARIANTS, default=DR + "door-plain")

def at(x, y, size):
    return {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pos": [x, y], "size": size}

def location(room, pid, so, x, y, size, first_sprite, shown):
    base = "Templates/%s/Content/%s" % (room, pid)
    return {"name": pid, "rect": at(x, y, size), "components": [
        {"$type": "Image", "color": "#00000000"}, {"$type": "Button"},
        {"$type": "Animator", "runtimeAnimatorController": asset("Animators/furniture")},
        {"$type": "FurnitureCtrl", "_ItemImg": ref(base + "/Item", "Image"), "_FurnitureSo": asset(so),
         "_Btn": ref(base, "Button")}],
        "children": [{"name": "Item", "active": shown, "rect": {"size": size},
                      "components": [{"$type": "Image", "sprite": asset(first_sprite), "raycastTarget": False}]}]}

def door_location(room, door_id, behind, x, lock):
    base = "Templates/%s/Content/%s" % (room, door_id)
    comp = {"$type": "FurnitureDoorCtrl", "_ItemImg": ref(base, "Image"), "_FurnitureSo": asset(DOORS[door_id]),
            "_Btn": ref(base, "Button"), "_skeleton": ref(base + "/Skeleton", "SkeletonGraphic"),
            "_doorBg": ref(base + "/Opening", "DoorBgCtrl")}
    if lock: comp["_lockOverlay"] = ref(base + "/Lock")
    if behind: comp["_overToRoom"] = asset(BG[behind])
    bg = {"$type": "DoorBgCtrl", "_bgImage": ref(base + "/Opening/Behind", "Image")}
    if behind: bg["_bgSo"] = asset(BG[behind])
    kids = [
        {"name": "Opening", "rect": {"size": [258, 478]}, "components": [{"$type": "RectMask2D"}, bg],
         "children": [{"name": "Behind", "rect": {"size": [258, 478]},
                       "components": [{"$type": "Image", "color": "#FFFFFF", "raycastTarget": False}]}]},
        {"name": "Skeleton", "rect": {"size": [300, 520]}, "components": [
            {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/room-door"), "initialSkinName": "door-plain"}]},
        ltext("Label", [0, 300], [300, 56], "DR.door", 36),
    ]
    if lock: kids.append(image("Lock", [0, 40], [130, 130], DR + "lock", active=True))
    return {"name": door_id, "rect": at(x, FLOOR_Y + 260, [300, 520]), "components": [
        {"$type": "Image", "color": "#00000000"}, {"$type": "Button"},
        {"$type": "Animator", "runtimeAnimatorController": asset("Animators/furniture")}, comp], "children": kids}

add(DR + "lock", {"size": [130, 130], "picture": "lock"})

def room_template(r):
    rid = r["id"]
    base = "Templates/%s" % rid
    kids = [location(rid, "bg", BG[rid], CONTENT_W / 2, 0, [CONTENT_W, CONTENT_H], DR + "%s-wall-0" % rid, True)]
    room_door, _, room_behind = r["room_door"]
    next_door, _, next_behind = r["next_door"]
    kids.append(door_location(rid, room_door, room_behind, DOOR_X["room"], False))
    kids.append(door_location(rid, next_door, next_behind, DOOR_X["next"], True))
    locations = ["bg", room_door, next_door]
    for pid, price, shape, size, x, y, variants in r["pieces"]:
        sprites = [sprite("%s-%d" % (pid, i), size, c, shape, label) for i, (c, label) in enumerate(variants)]
        so = piece_asset(rid, pid, price, sprites)
        kids.append(location(rid, pid, so, x, y, size, sprites[0], False))
        locations.append(pid)
    fields = {"$type": "RoomCtrl", "_RoomDoor": ref(base + "/Content/" + room_door, "FurnitureDoorCtrl"),
              "_NextRoomDoor": ref(base + "/Content/" + next_door, "FurnitureDoorCtrl"),
              "_FurnitureLocations": [ref(base + "/Content/" + l, "FurnitureCtrl") for l in locations],
              "_Ease": "OutBack", "_EnterEase": "OutQuad", "_LeaveEase": "InQuad",
              "_FromScale": 0.45, "_ToScale": 0.6}
    if any(p[0] == "pethouse" for p in r["pieces"]):
        kids.append({"name": "Pet", "active": False, "rect": at(1380, FLOOR_Y + 300, [180, 180]), "components": [
            {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/pet"), "startingAnimation": "idle-kitty",
             "startingLoop": True}]})
        fields["_Pet"] = ref(base + "/Content/Pet", "SkeletonGraphic")
    content = {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0],
                                           "size": [CONTENT_W, CONTENT_H]},
               "components": [{"$type": "Image", "color": "#00000000"}, {"$type": "FitToScreen"}], "children": kids}
    return {"name": rid, "rect": FULL, "components": [
        fields,
        {"$type": "ScrollRect", "content": ref(base + "/Content", "RectTransform"), "horizontal": True, "vertical": False},
        {"$type": "Image", "color": "#00000000"}], "children": [content]}

def hud_bar(name, pos, size, children):
    return {"name": name, "rect": {"pos": pos, "size": size}, "components": [
        {"$type": "CanvasGroup"},
        {"$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"), "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")},
        {"$type": "UIAnim", "_playOnEnable": False}], "children": children}

character = {"name": "Character", "rect": {"pos": [260, -300], "size": [420, 620], "scale": [0.6, 0.6, 1]}, "components": [
    {"$type": "Image", "color": "#00000000"}, {"$type": "Button"}, {"$type": "CanvasGroup"}, {"$type": "CanvasSkeletonFade"},
    {"$type": "ModelSelector", "_models": [{"Model": ref("Character/Model", "SkeletonGraphic")}]},
    {"$type": "DecorRoomCharacterCtrl", "_modelSelector": ref("Character", "ModelSelector"),
     "_smoothFollow": ref("Character", "SmoothFollow"), "_walk": "walk", "_idle": "idle", "_surprise": "surprise",
     "_interactAnims": ["happyface", "selfie"], "_appearTime": 0.5, "_btn": ref("Character", "Button")},
    {"$type": "SmoothFollow", "_targets": [ref("LeftPoint"), ref("RightPoint")], "_distanceThreshold": 60,
     "_startMoveThreshold": 6, "_smoothTime": 0.3, "_freezeY": True}],
    "children": [{"name": "Model", "rect": {"size": [420, 620]}, "components": [
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/streamer"), "initialSkinName": "skin_1",
         "startingAnimation": "idle", "startingLoop": True}]}]}

title = text("Title", [-40, 0], [380, 100], "Decor Room", 46, "#4A3426")
title["components"].append({"$type": "TMProLocalized", "LocalizationKey": "DR.dr"})
top = hud_bar("TopBar", [0, 850], [1080, 160], [
    lbutton("BackBtn", [-400, 0], [220, 110], "DR.back", "Sprites/UI/Dialogs/button-orange"),
    title,
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [330, 0]}}])
bottom = hud_bar("BottomBar", [0, -680], [1080, 180], [
    lbutton("EditBtn", [-300, 0], [300, 130], "DR.edit", "Sprites/UI/Dialogs/button-orange"),
    lbutton("DecorateBtn", [200, 0], [420, 140], "DR.decorate")])
confirm = lbutton("ConfirmEditBtn", [0, -680], [360, 130], "DR.confirm")
confirm["active"] = False
panel = {"name": "DecorRoomModePanel", "active": False, "rect": FULL, "components": [
    {"$type": "DecorRoomModePanel", "_rooms": [ref("Templates/" + r["id"], "RoomCtrl") for r in ROOMS],
     "_decorateBtn": ref("BottomBar/DecorateBtn", "Button"), "_backBtn": ref("TopBar/BackBtn", "Button"),
     "_editBtn": ref("BottomBar/EditBtn", "Button"), "_confirmEditBtn": ref("ConfirmEditBtn", "Button"),
     "_uiAnims": [ref("TopBar", "UIAnim"), ref("BottomBar", "UIAnim")], "_character": ref("Character", "DecorRoomCharacterCtrl"),
     "_leftPoint": ref("LeftPoint"), "_rightPoint": ref("RightPoint")},
    {"$type": "Image", "color": "#3E2723"}], "children": [
    {"name": "Templates", "active": False, "rect": FULL, "children": [room_template(r) for r in ROOMS]},
    node("LeftPoint", [-260, -300], [10, 10], []), node("RightPoint", [260, -300], [10, 10], []),
    character, top, bottom, confirm]}
add("Prefabs/Progression/DecorRoomModePanel", panel)

bar = {"name": "Process", "rect": {"pos": [0, -170], "size": [600, 50]}, "components": [
    {"$type": "Image", "color": "#D7CCC8"},
    {"$type": "ProcessTxtMarkCtrl", "_Fill": ref("Popup/Process/Fill", "Image"), "_ProcessTxt": ref("Popup/Process/Txt", "Text"),
     "_MarkRect": ref("Popup/Process/Fill/Mark", "RectTransform")}], "children": [
    {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [
        {"$type": "Image", "color": "#81C784", "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}],
     "children": [{"name": "Mark", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [40, 70]},
                   "components": [{"$type": "Image", "color": "#FFB300", "raycastTarget": False}]}]},
    text("Txt", [0, 0], [300, 50], "0/0", 36, "#4A3426")]}
process_content = [
    ltext("Title", [0, 380], [700, 90], "DR.next", 60),
    node("Icon", [0, 120], [420, 300], [], comps=[{"$type": "Image", "raycastTarget": False}]),
    text("NameTxt", [0, -80], [760, 70], "", 48),
    bar,
    node("Price", [0, -270], [300, 80], [image("CoinIcon", [-80, 0], [70, 70], "Sprites/UI/Dialogs/coin"),
                                          text("PriceTxt", [40, 0], [180, 70], "0", 48)]),
    lbutton("BuyBtn", [0, -380], [340, 120], "DR.buy"),
]
add("Prefabs/Progression/DecorRoomProcessPopup", dialog("DecorRoomProcessPopup", "DecorRoomProcessPopup", {
    "_itemNameTxt": ref("Popup/NameTxt", "Text"), "_priceTxt": ref("Popup/Price/PriceTxt", "Text"),
    "_itemIcon": ref("Popup/Icon", "Image"), "_buyBtn": ref("Popup/BuyBtn", "Button"),
    "_processCtrl": ref("Popup/Process", "ProcessTxtMarkCtrl")}, process_content, size=(860, 960)))

SLOTS = 4
def slot(i):
    x = -330 + i * 220
    path = "Popup/Slots/Slot%d" % (i + 1)
    return {"name": "Slot%d" % (i + 1), "rect": {"pos": [x, 0], "size": [200, 200]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Progression/slot-frame")}, {"$type": "Button"},
        {"$type": "SelectionSlot", "_iconImage": ref(path + "/Icon", "Image"), "_btn": ref(path, "Button")}],
        "children": [{"name": "Icon", "rect": {"size": [170, 170]}, "components": [
            {"$type": "Image", "raycastTarget": False}, {"$type": "ScaleByParent", "_defaultOffset": 0.85}]}]}
select_content = [
    ltext("Title", [0, 150], [700, 80], "DR.choose", 52),
    node("Slots", [0, -40], [900, 220], [slot(i) for i in range(SLOTS)]),
    node("Mark", [0, 0], [210, 210], [], comps=[{"$type": "Image", "sprite": asset("Sprites/UI/Progression/marker"),
                                                 "raycastTarget": False}, {"$type": "MarkObject", "_displayType": "OnBackground"}]),
]
picker = dialog("SelectDecorItemPopup", "SelectDecorItemPopup", {
    "_slots": [ref("Popup/Slots/Slot%d" % (i + 1), "SelectionSlot") for i in range(SLOTS)],
    "_markObject": ref("Popup/Mark", "MarkObject")}, select_content, size=(980, 420))
picker["children"][0]["components"][0]["color"] = "#00000033"  # the piece stays visible behind it
# The picker sits low, so that the piece it styles stays in view above it.
picker["children"][1]["rect"]["pos"] = [0, -560]
add("Prefabs/Progression/SelectDecorItemPopup", picker)
