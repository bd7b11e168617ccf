# The daily gacha wheel and its claim dialog (a sibling in the scene, which links the two).
KEYS.update({
    "GA.title": ("Lucky wheel", "Vòng quay may mắn"),
    "GA.spin": ("Spin", "Quay"),
    "GA.out": ("No spins left today", "Hôm nay đã hết lượt quay"),
    "GA.won": ("You won!", "Bạn đã trúng!"),
    "GA.claim": ("Claim", "Nhận"),
    "GA.skin": ("New look!", "Trang phục mới!"),
})
PRG = "Sprites/UI/Progression/"
WHEEL_Y = 120
SLOT_R = 250  # distance of a slot's view from the wheel's centre
def skin_view(name, pos, scale):
    n = node(name, pos, [220, 260], [], comps=[
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/streamer"),
         "initialSkinName": "skin_1", "startingAnimation": "idle", "startingLoop": True}])
    n["rect"]["scale"] = [scale, scale, 1]
    return n
# A slot spans the wheel; its views sit towards the rim, so turning the slot places them.
slot_template = node("Template", [0, 0], [720, 720], [
    node("Coin", [0, SLOT_R], [160, 160], [
        image("Icon", [0, 10], [90, 90], PRG + "coin"),
        text("Amount", [0, -60], [160, 50], "100", 36, "#4A3426")]),
    skin_view("Skin", [0, SLOT_R - 10], 0.3),
], active=False, comps=[{"$type": "RewardSpinGacha",
                         "textAmountReward": ref("Popup/Wheel/Template/Coin/Amount", "Text"),
                         "skeletonSkin": ref("Popup/Wheel/Template/Skin", "SkeletonGraphic")}])
wheel = node("Wheel", [0, WHEEL_Y], [720, 720], [node("Slots", [0, 0], [720, 720], []), slot_template], comps=[
    {"$type": "Image", "sprite": asset(PRG + "wheel")},
    {"$type": "SpinController", "dataSpinGacha": asset("SO/Gacha/DataSpinGacha"),
     "rewardPrefab": ref("Popup/Wheel/Template", "RewardSpinGacha"), "parrentListReward": ref("Popup/Wheel/Slots"),
     "audioSpin": asset("Audio/Sounds/tick"),
     "curveSpin": {"keys": [[0, 0, 0, 2.2], [1, 1, 0, 0]]},
     "numberSpinRotateBeforeEnd": 5, "timeRotate": 4}])
spin_btn = lbutton("SpinBtn", [0, -420], [360, 120], "GA.spin")
spin_btn["children"].append(image("AdIcon", [150, 40], [70, 70], PRG + "ad-mark"))
spin_off = node("SpinOff", [0, -420], [520, 120], [ltext("OutTxt", [0, 0], [500, 110], "GA.out", 38, "#FFFFFF")],
                active=False, comps=[{"$type": "Image", "sprite": asset(PRG + "spin-off")}])
gacha_content = [
    ltext("Title", [0, 620], [760, 110], "GA.title", 64),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, 520]}},
    wheel,
    image("Hub", [0, WHEEL_Y], [140, 140], PRG + "wheel-hub"),
    image("Pointer", [0, WHEEL_Y + 400], [110, 130], PRG + "wheel-pointer"),
    spin_btn, spin_off,
    text("CountTxt", [0, -560], [300, 60], "0/4", 44),
]
gacha = dialog("GachaPopup", "GachaPopup", {
    "dataSpinGacha": asset("SO/Gacha/DataSpinGacha"),
    "spinController": ref("Popup/Wheel", "SpinController"),
    "buttonSpin": ref("Popup/SpinBtn", "Button"),
    "unActiveButtonSpin": ref("Popup/SpinOff"),
    "textCountGachaInDay": ref("Popup/CountTxt", "Text"),
    "textOutOfSpin": ref("Popup/SpinOff/OutTxt", "Text"),
    "iconAd": ref("Popup/SpinBtn/AdIcon", "Image"),
    "blockPanel": ref("Popup/Block", "Image"),
    "buttonX": ref("Popup/HideBtn", "Button"),
}, gacha_content, size=(960, 1400))
# The block lies over everything of the dialog, the close button included; off between spins.
gacha["children"][1]["children"].append({"name": "Block", "rect": FULL, "components": [
    {"$type": "Image", "color": "#00000000", "$enabled": False}]})
add("Prefabs/UI/GachaPopup", gacha)

claim_content = [
    ltext("Title", [0, 290], [700, 100], "GA.won", 60),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, 420]}},
    node("Coin", [0, 40], [300, 300], [image("Icon", [0, 30], [180, 180], PRG + "coin"),
                                       text("Amount", [0, -110], [300, 70], "100", 56)]),
    node("Skin", [0, 40], [400, 300], [skin_view("Model", [0, 0], 0.45),
                                       ltext("SkinTxt", [0, -130], [400, 60], "GA.skin", 44)], active=False),
    lbutton("ClaimBtn", [0, -260], [360, 120], "GA.claim"),
]
add("Prefabs/Progression/PopupClaimRewardGacha", dialog("PopupClaimRewardGacha", "PopupClaimRewardGacha", {
    "buttonClaim": ref("Popup/ClaimBtn", "Button"),
    "coinReward": ref("Popup/Coin"), "skinReward": ref("Popup/Skin"),
    "textAmountCoinReward": ref("Popup/Coin/Amount", "Text"),
    "skeletonSkin": ref("Popup/Skin/Model", "SkeletonGraphic"),
    "audiOpenPopup": asset("Audio/Sounds/happy"),
    "_coinBarCtrl": ref("Popup/CoinBar", "CoinBarCtrl"),
}, claim_content, size=(800, 760), hide=False, overlay_btn=False))
