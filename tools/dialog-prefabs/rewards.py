# Reward dialogs: claimed reward, live gift, viewer request, combo offer and follower titles.
KEYS.update({
    "CR.title": ("You got a reward!", "Bạn nhận được phần thưởng!"),
    "CR.claim": ("Claim", "Nhận"),
    "GP.title": ("A viewer sent you a gift!", "Một người xem đã tặng quà cho bạn!"),
    "GP.claim": ("Watch a video to claim", "Xem video để nhận"),
    "VR.title": ("Viewer request", "Yêu cầu của người xem"),
    "VR.reward": ("Reward", "Phần thưởng"),
    "CB.title": ("Combo offer", "Ưu đãi combo"),
    "CB.HappyLunch": ("Happy lunch! Treat yourself to{0}", "Bữa trưa vui vẻ! Thưởng thức{0}"),
    "CB.ad": ("Watch a video", "Xem video"),
    "AP.title": ("Follower titles", "Danh hiệu người theo dõi"),
})

def amount(name, pos, size, txt="0", fs=64, color="#E08A00"):
    return text(name, pos, size, txt, fs, color)
def coin_amount(name, pos):
    # A coin picture with its number beside it; the number is the display's only text.
    return node(name, pos, [360, 140], [image("Icon", [-110, 0], [120, 120], "Sprites/UI/Dialogs/coin"),
                                       amount("Amount", [60, 0], [220, 120])])

# One reward at a time: every display starts hidden and ShowPanel shows the one it needs.
SHOW = [0, 60]
character = node("Character", [0, 40], [420, 620], [], active=False, comps=[
    {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/streamer"), "initialSkinName": "skin_1",
     "startingAnimation": "idle", "startingLoop": True},
    {"$type": "ModelSelector", "_models": [{"Model": ref("Popup/Character", "SkeletonGraphic")}]}])
character["rect"]["scale"] = [0.7, 0.7, 1]
pet = node("Pet", SHOW, [320, 320], [], active=False, comps=[{"$type": "SkeletonGraphic"}])
add("Prefabs/UI/ClaimRewardPopup", dialog("ClaimRewardPopup", "ClaimRewardPopup", {
    "_petSkel": ref("Popup/Pet", "SkeletonGraphic"), "_modelSelector": ref("Popup/Character", "ModelSelector"),
    "_coinReward": ref("Popup/CoinReward"), "_couponReward": ref("Popup/CouponReward"),
    "_heartReward": ref("Popup/HeartReward"), "_claimBtn": ref("Popup/ClaimBtn", "Button"),
    "_decor": ref("Popup/Decor", "Image"), "_table": ref("Popup/Table", "Image"), "_bg": ref("Popup/Bg", "Image"),
    "_frame": ref("Popup/Frame")}, [
    ltext("Title", [0, 390], [760, 120], "CR.title", 48),
    image("Frame", SHOW, [560, 460], "Sprites/UI/Dialogs/icon-frame", active=False),
    image("Bg", SHOW, [500, 400], "Sprites/UI/Shell/room", active=False),
    image("Table", SHOW, [420, 320], "Sprites/UI/Dialogs/icon-frame", active=False),
    image("Decor", SHOW, [320, 320], "Sprites/UI/Dialogs/icon-frame", active=False),
    character, pet,
    dict(coin_amount("CoinReward", SHOW), active=False),
    image("CouponReward", SHOW, [280, 280], "Sprites/UI/Dialogs/coupon", active=False),
    image("HeartReward", SHOW, [280, 280], "Sprites/UI/Dialogs/heart", active=False),
    lbutton("ClaimBtn", [0, -370], [420, 130], "CR.claim"),
], size=(860, 960)))

# The gift sits above the live stream's lower half; it is shown without the dimming fade, so its
# overlay lets touches through to the stream.
gift = dialog("GiftPopup", "GiftPopup", {
    "_claimBtn": ref("Popup/ClaimBtn", "Button"), "_coinTxt": ref("Popup/Coin/Amount", "Text"),
    "_avt": ref("Popup/Avatar", "Image"), "_processCtrl": ref("Popup/Countdown", "TimeProcessCtrl"),
    "_botIcons": [asset("Sprites/UI/Dialogs/star")], "_delayShowGift": 5.0, "_timeStay": 8.0}, [
    ltext("Title", [0, 230], [640, 110], "GP.title", 38),
    image("Avatar", [0, 100], [150, 150], "Sprites/UI/Dialogs/icon-frame"),
    coin_amount("Coin", [0, -20]),
    node("Countdown", [0, -110], [520, 36], [
        image("Fill", [0, 0], [520, 36], "Sprites/UI/Dialogs/bar-fill",
              extra={"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})],
        comps=[{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
               {"$type": "TimeProcessCtrl", "_Fill": ref("Popup/Countdown/Fill", "Image")}]),
    lbutton("ClaimBtn", [0, -220], [600, 120], "GP.claim", "Sprites/UI/Dialogs/button-orange"),
], size=(720, 560), overlay_btn=False)
gift["children"][0]["components"] = [{"$type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]
gift["children"][1]["rect"]["pos"] = [0, -300]
fill = gift["children"][1]["children"][3]["children"][0]["components"][0]
fill.update({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})
add("Prefabs/UI/GiftPopup", gift)

add("Prefabs/UI/ViewerRequestPopup", dialog("ViewerRequestPopup", "ViewerRequestPopup", {
    "_rewardTxt": ref("Popup/Reward/Amount", "Text"), "_icon": ref("Popup/Dish", "DecorCtrl"),
    "_botAvt": ref("Popup/Avatar", "Image"), "_botName": ref("Popup/BotName", "Text")}, [
    ltext("Title", [0, 390], [760, 100], "VR.title", 56),
    image("Avatar", [-250, 250], [160, 160], "Sprites/UI/Dialogs/icon-frame"),
    text("BotName", [80, 250], [460, 90], "", 48),
    node("Dish", [0, 0], [400, 400], [
        image("Plate", [0, 0], [400, 400], "Sprites/UI/Dialogs/icon-frame"),
        image("Jelly", [0, 20], [300, 300], "Sprites/UI/Shell/jelly-strawberry"),
        image("Topping", [0, 80], [200, 200], "Sprites/UI/Shell/strawberry")],
        comps=[{"$type": "DecorCtrl", "_mukbangItemIcon": ref("Popup/Dish/Jelly", "Image"),
                "_slots": [{"key": "Plate", "value": ref("Popup/Dish/Plate", "Image")},
                           {"key": "Topping1", "value": ref("Popup/Dish/Topping", "Image")}]}]),
    ltext("RewardLabel", [0, -270], [500, 70], "VR.reward", 40),
    coin_amount("Reward", [0, -360]),
], size=(860, 960)))

add("Prefabs/UI/BuyComboPopup", dialog("BuyComboPopup", "BuyComboPopup", {
    "_leftOptionBtn": ref("Popup/LeftOptionBtn", "Button"), "_rightOptionBtn": ref("Popup/RightOptionBtn", "Button"),
    "_itemIcons": [ref("Popup/Items/Item%d" % i, "Image") for i in range(4)],
    "_comboNameTxt": ref("Popup/ComboName", "Text"), "_askTxt": ref("Popup/Ask", "Text")}, [
    ltext("Title", [0, 400], [760, 90], "CB.title", 56),
    text("ComboName", [0, 300], [760, 90], "", 52, "#E08A00"),
    node("Items", [0, 110], [760, 240], [
        image("Item%d" % i, [-285 + 190 * i, 0], [170, 170], "Sprites/UI/Dialogs/icon-frame", active=False)
        for i in range(4)]),
    text("Ask", [0, -80], [760, 160], "", 44),
    button("LeftOptionBtn", [-200, -330], [340, 140], None, extra_children=[
        image("Coin", [-100, 0], [80, 80], "Sprites/UI/Dialogs/coin"), amount("Price", [40, 0], [180, 100], "0", 56, "#FFFFFF")]),
    button("RightOptionBtn", [200, -330], [340, 140], None, "Sprites/UI/Dialogs/button-orange", extra_children=[
        image("Coin", [-100, 25], [60, 60], "Sprites/UI/Dialogs/coin"), amount("Price", [40, 25], [180, 70], "0", 48, "#FFFFFF"),
        ltext("Ad", [0, -35], [320, 50], "CB.ad", 30, "#FFFFFF")]),
], size=(860, 980)))

# Rows are copies of the inactive template, made under Lines at the dialog's creation.
line = node("LineTemplate", [0, 0], [720, 120], [
    image("Icon", [-300, 0], [90, 90], "Sprites/UI/Dialogs/star"),
    text("Content", [40, 22], [520, 60], "", 44),
    text("Require", [40, -30], [520, 46], "", 32, "#7A6A5A")], active=False, comps=[
    {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/button-grey")},
    {"$type": "AchieLine", "_bg": ref("Popup/LineTemplate", "Image"), "_icon": ref("Popup/LineTemplate/Icon", "Image"),
     "_content": ref("Popup/LineTemplate/Content", "Text"), "_requireTxt": ref("Popup/LineTemplate/Require", "Text"),
     "_onBg": asset("Sprites/UI/Dialogs/button-green"), "_offBg": asset("Sprites/UI/Dialogs/button-grey"),
     "_pickBg": asset("Sprites/UI/Dialogs/button-orange"), "_onIcon": asset("Sprites/UI/Dialogs/star"),
     "_offIcon": asset("Sprites/UI/Dialogs/star"), "_pickIcon": asset("Sprites/UI/Dialogs/star")}])
add("Prefabs/UI/AchievementPopup", dialog("AchievementPopup", "AchievementPopup", {
    "_achieLinePrefab": ref("Popup/LineTemplate", "AchieLine"), "_holder": ref("Popup/Lines")}, [
    ltext("Title", [0, 560], [760, 100], "AP.title", 56),
    line,
    node("Lines", [0, -40], [760, 1080], [], comps=[
        {"$type": "VerticalLayoutGroup", "spacing": 28, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]),
], size=(860, 1300)))
