# The decor shop (a panel over home, whose decor view stays in sight above it), its purchase
# dialog and the pet certificate (both siblings in the scene, linked there).
KEYS.update({
    "D.owned": ("Wear", "Mặc"),
    "D.equip": ("Wearing", "Đang mặc"),
    "D.adopted": ("Play", "Chơi"),
    "D.adopting": ("With you", "Đang ở cùng"),
    "D.purchase": ("Would you like<name_item>", "Bạn có muốn mua<name_item>"),
    "C.ask": ("Buy this one?", "Mua món này nhé?"),
    "D.tab.skin": ("Outfits", "Trang phục"),
    "D.tab.pet": ("Pets", "Thú cưng"),
    "D.tab.bg": ("Rooms", "Phòng"),
    "D.tab.table": ("Tables", "Bàn"),
    "D.tab.decor": ("Decor", "Đồ trang trí"),
    "D.buy": ("Buy", "Mua"),
    "CE.title": ("Adoption certificate", "Giấy chứng nhận nhận nuôi"),
    "CE.guardian": ("Guardian", "Người giám hộ"),
    "CE.date": ("Adopted on", "Ngày nhận nuôi"),
    "CE.name": ("Name", "Tên"),
    "CE.confirm": ("Confirm", "Xác nhận"),
})
DS = "Sprites/UI/DecorShop/"
PRG = "Sprites/UI/Progression/"
TABS = ["skin", "pet", "bg", "table", "decor"]
FRAME_H = 1040
def tab(i, t):
    at = "Frame/Tabs/" + t
    return {"name": t, "rect": {"pos": [-420 + 210 * i, 0], "size": [200, 110]}, "components": [
        {"$type": "Image", "sprite": asset(DS + "tab")}, {"$type": "Button"},
        {"$type": "ButtonTypeDecor", "type": t, "controller": ref("Frame/List", "ListItemDecorController"),
         "button": ref(at, "Button"), "active": ref(at + "/Active", "Image")}],
        "children": [image("Active", [0, 0], [200, 110], DS + "tab-active", active=False),
                     ltext("Text", [0, 0], [190, 100], "D.tab." + t, 34, "#FFFFFF")]}
# The streamer skeleton spans about 360 x 605 around a centre 7 below its root; a preview is
# scaled to fit its frame and placed on the frame's centre.
def skin_model(name, pos, scale, at):
    n = node(name, pos, [220, 300], [node("Model", [0, 0], [220, 300], [], comps=[
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/streamer"), "initialSkinName": "skin_1",
         "startingAnimation": "idle", "startingLoop": True}])],
        comps=[{"$type": "ModelSelector", "_models": [{"Model": ref(at + "/Model", "SkeletonGraphic")}]}])
    n["rect"]["scale"] = [scale, scale, 1]
    return n
def pet_model(name, pos, scale):
    n = node(name, pos, [260, 260], [], comps=[
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/pet"), "startingAnimation": "idle-kitty",
         "startingLoop": True}])
    n["rect"]["scale"] = [scale, scale, 1]
    return n
def label_button(name, pos, size, sprite, key=None, txt=None, fs=32):
    b = button(name, pos, size, None, sprite)
    b["children"] = [ltext("Text", [0, 0], [size[0] - 10, size[1] - 6], key, fs, "#FFFFFF") if key else
                     text("Text", [0, 0], [size[0] - 10, size[1] - 6], txt, fs, "#FFFFFF")]
    return b
T = "Frame/CellTemplate/"
buy = button("BuyBtn", [0, -95], [200, 60], None, "Sprites/UI/Dialogs/button-orange")
buy["children"] = [image("PriceTag", [-55, 0], [50, 50], PRG + "coin"), text("Price", [25, 0], [110, 56], "300", 32, "#FFFFFF"),
]
cell = node("CellTemplate", [0, 0], [230, 260], [
    button("FrameBtn", [0, 15], [220, 200], None, DS + "cell-frame"),
    image("EquipFrame", [0, 15], [230, 210], DS + "cell-equipped", active=False),
    node("Mask", [0, 15], [200, 180], [image("BG", [0, 0], [200, 180], "Sprites/Items/ItemDecor/bg-1"),
                                        image("Table", [0, 0], [180, 120], "Sprites/Items/ItemDecor/table-1")]),
    image("Decor", [0, 15], [150, 150], "Sprites/Items/ItemDecor/decor-1"),
    skin_model("Character", [0, 17], 0.29, T + "Character"),  # 104 x 175 in the 200 x 180 frame
    pet_model("Pet", [0, 20], 0.6),
    node("NameHolder", [0, 100], [200, 40], [text("Name", [0, 0], [200, 40], "Kitty", 26)], active=False),
    button("ChangeNameBtn", [85, 95], [50, 50], None, DS + "pencil"),
    image("AdIcon", [0, -95], [70, 70], PRG + "ad-mark", active=False),  # a video item: the frame plays the video
    buy,  # under the equip button: a free item not owned shows both, and a tap equips it
    label_button("OwnerBtn", [0, -95], [200, 60], "Sprites/UI/Dialogs/button-green", "D.owned"),
    label_button("EquipMark", [0, -95], [200, 60], "Sprites/UI/Dialogs/button-grey", "D.equip"),
], active=False, comps=[{"$type": "ItemDecor",
    "skeletonCharacter": ref(T + "Character", "ModelSelector"), "skeletonPet": ref(T + "Pet", "SkeletonGraphic"),
    "maskImage": ref(T + "Mask"), "equipFrame": ref(T + "EquipFrame", "Image"),
    "imageBG": ref(T + "Mask/BG", "Image"), "imageTable": ref(T + "Mask/Table", "Image"), "imageDecor": ref(T + "Decor", "Image"),
    "buttonFrame": ref(T + "FrameBtn", "Button"), "buttonOwner": ref(T + "OwnerBtn", "Button"),
    "buttonBuy": ref(T + "BuyBtn", "Button"), "buttonEquip": ref(T + "EquipMark", "Button"),
    "buttonChangeName": ref(T + "ChangeNameBtn", "Button"), "iconAds": ref(T + "AdIcon", "Image"),
    "priceTag": ref(T + "BuyBtn/PriceTag", "Image"), "textPrice": ref(T + "BuyBtn/Price", "Text"),
    "textOwner": ref(T + "OwnerBtn/Text", "Text"), "textEquip": ref(T + "EquipMark/Text", "Text"),
    "textNamePet": ref(T + "NameHolder/Name", "Text")}])
frame = {"name": "Frame", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 0], "size": [1080, FRAME_H]},
         "components": [{"$type": "Image", "sprite": asset(DS + "shop-frame")}, {"$type": "CanvasGroup"},
                        {"$type": "MoveFade", "_moveFadeIntro": asset("SO/UIAnim/PanelIn"), "_moveFadeOuttro": asset("SO/UIAnim/PanelOut")},
                        {"$type": "UIAnim"}],
         "children": [
             node("Tabs", [0, FRAME_H / 2 - 80], [1060, 110], [tab(i, t) for i, t in enumerate(TABS)]),
             {"name": "List", "rect": {"pos": [0, -60], "size": [1020, 840]}, "components": [
                 {"$type": "GridLayoutGroup", "cellSize": [230, 260], "spacing": [20, 20], "childAlignment": "UpperCenter",
                  "constraint": "FixedColumnCount", "constraintCount": 4},
                 {"$type": "ListItemDecorController", "itemDecorPrefab": ref("Frame/CellTemplate", "ItemDecor")}]},
             cell,
             button("CloseBtn", [470, FRAME_H / 2 + 20], [100, 100], "X", "Sprites/UI/Dialogs/close-button", fs=52),
         ]}
for n in frame["children"]:
    if n["name"] == "CellTemplate":
        n["rect"] = {"pos": [0, 0], "size": [230, 260]}
add("Prefabs/Progression/DecorPanel", {
    "name": "DecorPanel", "active": False, "rect": FULL,
    "components": [{"$type": "DecorPanel", "buttonX": ref("Frame/CloseBtn", "Button"), "_moveY": 260,
                    "_animPanel": ref("Frame", "UIAnim")}],
    "children": [frame]})

CB = "Popup/"
confirm_content = [
    text("Question", [0, 250], [760, 160], "", 46),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, 420]}},
    node("ItemFrame", [0, 20], [320, 280], [], comps=[{"$type": "Image", "sprite": asset(DS + "cell-frame")}]),
    node("Mask", [0, 20], [300, 260], [image("BG", [0, 0], [300, 260], "Sprites/Items/ItemDecor/bg-1"),
                                        image("Table", [0, 0], [260, 170], "Sprites/Items/ItemDecor/table-1")]),
    image("Decor", [0, 20], [220, 220], "Sprites/Items/ItemDecor/decor-1"),
    skin_model("Character", [0, 23], 0.41, CB + "Character"),  # 148 x 248 in the 300 x 260 frame
    pet_model("Pet", [0, 20], 0.9),
]
buy_btn = button("BuyBtn", [0, -250], [360, 120], None)
buy_btn["children"] = [image("Coin", [-90, 0], [70, 70], PRG + "coin"), text("Price", [40, 0], [200, 110], "300", 52, "#FFFFFF")]
confirm_content.append(buy_btn)
add("Prefabs/Progression/ConfirmBuyPopup", dialog("ConfirmBuyPopup", "ConfirmBuyPopup", {
    "buttonX": ref("Popup/HideBtn", "Button"), "textQuestion": ref(CB + "Question", "Text"),
    "buttonBuy": ref(CB + "BuyBtn", "Button"), "coinBar": ref(CB + "CoinBar", "CoinBarCtrl"),
    "textPrice": ref(CB + "BuyBtn/Price", "Text"), "skeletonCharacter": ref(CB + "Character", "ModelSelector"),
    "skeletonPet": ref(CB + "Pet", "SkeletonGraphic"), "imageBG": ref(CB + "Mask/BG", "Image"),
    "imageTable": ref(CB + "Mask/Table", "Image"), "imageDecor": ref(CB + "Decor", "Image"),
    "mask": ref(CB + "Mask"), "itemFrame": ref(CB + "ItemFrame"), "_contentByMrecs": []},
    confirm_content, size=(860, 800), hide=True, overlay_btn=False))

def row(name, y, key, value):
    l = ltext(name + "Label", [-200, y], [300, 60], key, 36)
    l["components"][0]["alignment"] = "Left"
    return [l, text(name, [140, y], [380, 60], value, 40)]
name_input = {"name": "NameInput", "rect": {"pos": [140, -170], "size": [380, 90]}, "components": [
    {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/input-frame")},
    {"$type": "InputField", "characterLimit": 16, "textComponent": ref("Popup/NameInput/Text", "Text")}],
    "children": [text("Text", [0, 0], [350, 80], "", 40, extra={"richText": False})]}
name_label = ltext("NameLabel", [-200, -170], [300, 60], "CE.name", 36)
name_label["components"][0]["alignment"] = "Left"
cert_content = [
    ltext("Title", [0, 420], [760, 100], "CE.title", 54),
    pet_model("Pet", [0, 180], 1.0),
    image("Seal", [280, 230], [160, 160], PRG + "seal"),
] + row("Guardian", -30, "CE.guardian", "Player") + row("Date", -100, "CE.date", "1.1.2026") + [
    name_label, name_input,
    lbutton("ConfirmBtn", [0, -360], [360, 120], "CE.confirm"),
    image("Stamp", [280, 400], [190, 190], PRG + "stamp", active=False),
]
add("Prefabs/Progression/CertPopup", dialog("CertPopup", "CertPopup", {
    "skeletonPet": ref("Popup/Pet", "SkeletonGraphic"), "textNamePet": ref("Popup/NameInput", "InputField"),
    "textDate": ref("Popup/Date", "Text"), "textGuardian": ref("Popup/Guardian", "Text"),
    "buttonConfirm": ref("Popup/ConfirmBtn", "Button"), "_stamp": ref("Popup/Stamp", "Image"),
    "seal": ref("Popup/Seal", "Image"), "_stampOffset": [0, 170, 0], "_timeMove": 0.3, "_timeDelay": 0.3,
    "_introEase": "InQuad", "_outtroEase": "OutQuad", "_tickSound": asset("Audio/Sounds/tick")},
    cert_content, size=(860, 1040), hide=False, overlay_btn=False))
