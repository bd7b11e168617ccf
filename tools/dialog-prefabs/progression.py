# The login calendar and the completed-mission notices.
KEYS.update({
    "DL.title": ("Daily rewards", "Quà mỗi ngày"),
    "DL.day": ("Day", "Ngày"),
    "DL.claim": ("Claim", "Nhận"),
    "DL.skin": ("New look!", "Trang phục mới!"),
    "MN.done": ("Mission complete!", "Hoàn thành nhiệm vụ!"),
    # Mission descriptions; "{0}" is the amount (or the "minCount" parameter).
    "M.jellyLive": ("Finish {0} jelly live streams", "Hoàn thành {0} buổi phát trực tiếp thạch"),
    "M.jellyRequest": ("Make {0} jelly a viewer asked for", "Làm {0} món thạch theo yêu cầu người xem"),
    "M.buyDrink": ("Buy {0} drinks at the supermarket", "Mua {0} đồ uống ở siêu thị"),
    "M.eatSweet": ("Eat {0} sweets and nothing else on a stream", "Chỉ ăn {0} món ngọt trong một buổi phát"),
    "M.eatDifferent": ("Eat {0} different sweets on stream", "Ăn {0} món ngọt khác nhau khi phát trực tiếp"),
    "M.eatAny": ("Drink {0} drinks on stream", "Uống {0} đồ uống khi phát trực tiếp"),
    "M.spmkLive": ("Finish {0} supermarket live stream", "Hoàn thành {0} buổi phát trực tiếp ở siêu thị"),
    "M.playBox": ("Open {0} blind box", "Mở {0} hộp bí ẩn"),
    "M.changeSkin": ("Change your outfit {0} time", "Đổi trang phục {0} lần"),
    "M.changePet": ("Choose a pet {0} time", "Chọn thú cưng {0} lần"),
    "M.gacha": ("Spin the lucky wheel {0} time", "Quay vòng may mắn {0} lần"),
    "M.collectCoin": ("Collect {0} coins", "Thu thập {0} xu"),
    "M.gelatoLive": ("Finish {0} gelato live stream", "Hoàn thành {0} buổi phát trực tiếp kem"),
    "M.selling": ("Serve {0} drinks at your part-time job", "Phục vụ {0} ly nước ở chỗ làm thêm"),
    "M.satisfyOne": ("Make one customer happy {0} times", "Làm một vị khách vui {0} lần"),
    "M.satisfyAll": ("Make {0} customers happy", "Làm {0} vị khách vui lòng"),
})
PRG = "Sprites/UI/Progression/"
# Seven slots: two rows of three coin days and the wide seventh day with the login skin.
SLOT_POS = [[-290, 305], [0, 305], [290, 305], [-290, -25], [0, -25], [290, -25], [0, -355]]
DAY_COINS = [100, 150, 200, 250, 300, 400, 0]
def login_slot(i):
    last = i == 6
    at = "Popup/Slot%d/" % (i + 1)  # references are paths from the prefab's root
    size = [840, 300] if last else [260, 300]
    kids = [text("DayTxt", [0, 110], [240, 60], "Day %d" % (i + 1), 40)]
    if last:
        skin = node("Skin", [-220, -20], [220, 260], [], comps=[
            {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/streamer"),
             "initialSkinName": "skin_1", "startingAnimation": "idle", "startingLoop": True}])
        skin["rect"]["scale"] = [0.42, 0.42, 1]
        kids.append(skin)
        kids.append(ltext("SkinTxt", [160, -10], [440, 120], "DL.skin", 50))
    else:
        kids.append(image("Icon", [0, 0], [120, 120], PRG + "coin"))
        kids.append(text("CoinTxt", [0, -100], [240, 60], str(DAY_COINS[i]), 44))
    kids.append(image("Seal", [0, 0], [150, 150], PRG + "seal", active=False))
    n = node("Slot%d" % (i + 1), SLOT_POS[i], size, kids, comps=[
        {"$type": "Image", "sprite": asset(PRG + ("slot-frame-last" if last else "slot-frame"))},
        dict({"$type": "DailyRewardSlot", "_seal": ref(at + "Seal"), "_dayTxt": ref(at + "DayTxt", "Text")},
             **({} if last else {"_icon": ref(at + "Icon"), "_coinTxt": ref(at + "CoinTxt", "Text")}))])
    return n
slots = [login_slot(i) for i in range(7)]
login_content = [
    ltext("Title", [0, 665], [760, 110], "DL.title", 64),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, 560]}},
    image("Point", SLOT_POS[0], [284, 324], PRG + "marker"),
] + slots + [
    lbutton("ClaimBtn", [0, -600], [360, 120], "DL.claim"),
    image("Stamp", [0, 0], [190, 190], PRG + "stamp", active=False),
]
add("Prefabs/Progression/DailyLoginPopup", dialog("DailyLoginPopup", "DailyLoginPopup", {
    "LocalizationKey": "DL.day", "_levelRequire": 2,
    "_dailySlots": [ref("Popup/Slot%d" % (i + 1), "DailyRewardSlot") for i in range(7)],
    "_dayRewards": DAY_COINS,
    "_stamp": ref("Popup/Stamp", "Image"), "_stampOffset": [0, 160, 0], "_timeMove": 0.3, "_timeDelay": 0.4,
    "_introEase": "InQuad", "_outtroEase": "OutQuad",
    "_claimBtn": ref("Popup/ClaimBtn", "Button"), "_point": ref("Popup/Point"),
    "_coinBarCtrl": ref("Popup/CoinBar", "CoinBarCtrl"),
    "_tickSound": asset("Audio/Sounds/tick"),
}, login_content, size=(960, 1520)))

# Two notice views stacked at the top of the screen, each sliding in from the left.
def notice(i):
    at = "Notice%d/Content/" % (i + 1)
    return {"name": "Notice%d" % (i + 1), "active": False, "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pos": [0, -260 - 220 * i], "size": [900, 200]},
            "components": [{"$type": "MissionCompleteNotify", "_descriptionTxt": ref(at + "Description", "Text"),
                            "_process": ref(at + "Bar", "ProcessTxtMarkCtrl"), "_content": ref(at[:-1]),
                            "_fromX": -1000, "_timeMove": 0.35, "_timeShow": 2.0, "_moveEase": "OutBack",
                            "_canvasGroup": ref(at[:-1], "CanvasGroup")}],
            "children": [{"name": "Content", "rect": {"size": [900, 200]},
                          "components": [{"$type": "Image", "sprite": asset(PRG + "notice-frame")}, {"$type": "CanvasGroup"}],
                          "children": [
                              image("Check", [-370, 0], [90, 90], PRG + "notice-check"),
                              ltext("Title", [60, 55], [700, 60], "MN.done", 40, "#2E7D32"),
                              text("Description", [60, 0], [700, 60], "", 36),
                              {"name": "Bar", "rect": {"pos": [60, -55], "size": [700, 40]},
                               "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
                                              {"$type": "ProcessTxtMarkCtrl", "_Fill": ref(at + "Bar/Fill", "Image"),
                                               "_ProcessTxt": ref(at + "Bar/Txt", "Text"), "_MarkRect": ref(at + "Bar/Mark")}],
                               "children": [
                                   {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                    "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-fill"), "type": "Filled", "fillMethod": "Horizontal"}]},
                                   {"name": "Mark", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [20, 50]},
                                    "components": [{"$type": "Image", "color": "#FFFFFF"}]},
                                   text("Txt", [0, 0], [300, 40], "", 30, "#FFFFFF")]}]}]}
add("Prefabs/Progression/MissionNotifyCtrl", {
    "name": "MissionNotifyCtrl", "rect": FULL,
    "components": [{"$type": "MissionNotifyCtrl", "_notifyList": [ref("Notice1", "MissionCompleteNotify"), ref("Notice2", "MissionCompleteNotify")],
                    "_delayShow": 1.0}],
    "children": [notice(0), notice(1)]})
