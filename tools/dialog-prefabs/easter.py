# The Easter event's hatching screen, its nests, the won-egg overlay and the egg dialogs.
KEYS.update({
    "EE.homeBtn": ("Easter", "Phục sinh"),
    "EE.hatchingTitle": ("Egg nests", "Tổ trứng"),
    "EE.catchEggs": ("Catch eggs", "Hứng trứng"),
    "EE.eggInfo": ("Egg info", "Xem trứng"),
    "EE.toHatching": ("To the nests", "Đến tổ trứng"),
    "SK.earnedGoldenEgg": ("You won a <eggName> egg!", "Bạn nhận được một quả trứng <eggName>!"),
    "EE.outOfSlotTitle": ("Every nest is full", "Các tổ đều đã đầy"),
    "EE.outOfSlotDesc": ("Open or throw away an egg to make room.", "Hãy mở hoặc bỏ bớt một quả trứng để có chỗ."),
    "EE.goToNests": ("Go to the nests", "Đến tổ trứng"),
    "EE.optionTitle": ("This egg is still hatching", "Trứng này vẫn đang ấp"),
    "EE.skipCoupon": ("Hatch now: 1", "Nở ngay: 1"),
    "EE.skipVideo": ("Hatch now", "Nở ngay"),
    "EE.throwAway": ("Throw away", "Bỏ trứng"),
    "EE.readyToOpen": ("Open!", "Mở!"),
})
EGG_SKELETON = "Skeletons/easter-egg"
def egg_skeleton(name, pos, size=(170, 210), active=True, scale=1.0):
    """The egg's skeleton, drawn at 170x210 times scale whatever the rectangle."""
    rect = {"pos": pos, "size": list(size)}
    if scale != 1.0: rect["scale"] = [scale, scale, 1]
    n = {"name": name, "rect": rect, "components": [
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset(EGG_SKELETON), "initialSkinName": "egg1",
         "startingAnimation": "almost-crack", "startingLoop": True}]}
    if not active: n["active"] = False
    return n
def time_process(name, pos, at, active=True):
    """A countdown bar: frame, fill (filled horizontally), the time text and the hatched mark."""
    n = {"name": name, "rect": {"pos": pos, "size": [200, 60]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Easter/time-frame")},
        {"$type": "HatchingTimeProcess", "_Fill": ref(at + "/Fill", "Image"),
         "_doneProcess": ref(at + "/Done"), "_timeTxt": ref(at + "/Time", "Text")}],
        "children": [
            {"name": "Fill", "rect": {"size": [200, 24]}, "components": [
                {"$type": "Image", "sprite": asset("Sprites/UI/Easter/time-fill"), "type": "Filled",
                 "fillMethod": "Horizontal", "fillAmount": 1}]},
            text("Time", [0, 0], [200, 50], "", 30, "#3E2723"),
            # Hatched: the bar becomes a badge asking for the tap that opens the egg.
            node("Done", [0, 0], [200, 60], [
                image("Chick", [-62, 4], [64, 64], "Sprites/UI/Easter/hatched"),
                ltext("Text", [30, 0], [130, 52], "EE.readyToOpen", 32, "#FFFFFF")],
                 active=False, comps=[{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/button-green")}])]}
    if not active: n["active"] = False
    return n
def currency_bar(name, pos, currency, sprite):
    return {"name": name, "rect": {"pos": pos, "size": [220, 90]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
        {"$type": "EasterCurrencyBar", "_CurrencyTxt": ref("Top/" + name + "/Amount", "Text"), "_CurrencyName": currency}],
        "children": [image("Icon", [-70, 0], [80, 70], sprite), text("Amount", [40, 0], [130, 70], "0", 44, "#FFFFFF")]}

def nest(i):
    x, y = (i % 3 - 1) * 320, 380 - (i // 3) * 400
    at = "Nests/Nest%d" % i
    return {"name": "Nest%d" % i, "rect": {"pos": [x, y], "size": [280, 360]}, "components": [
        {"$type": "Image", "color": "#00000000"}, {"$type": "Button"},
        {"$type": "NestCtrl", "_eggSkeleton": ref(at + "/Egg", "SkeletonGraphic"),
         "_timeProcess": ref(at + "/Time", "HatchingTimeProcess"), "_eggBtn": ref(at, "Button")}],
        "children": [image("Nest", [0, -80], [230, 110], "Sprites/UI/Easter/nest"),
                     egg_skeleton("Egg", [0, 10], active=False),
                     time_process("Time", [0, -150], at + "/Time", active=False)]}

def round_button(name, pos, icon, key):
    return {"name": name, "rect": {"pos": pos, "size": [200, 200]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Shell/round-button")}, {"$type": "Button"}],
        "children": [image("Icon", [0, 20], [110, 110], icon, extra=None),
                     ltext("Caption", [0, -62], [196, 56], key, 28, "#FFFFFF")]}

add("Prefabs/Events/HatchingPanel", {
    "name": "HatchingPanel", "active": False, "rect": FULL,
    "components": [{"$type": "HatchingPanel", "_nests": [ref("Nests/Nest%d" % i, "NestCtrl") for i in range(9)],
                    "_eggCatchBtn": ref("Bottom/EggCatchBtn", "Button"), "_eggInfoBtn": ref("Bottom/EggInfoBtn", "Button")},
                   {"$type": "Image", "sprite": asset("Sprites/UI/Easter/hatching-bg")}],
    "children": [
        {"name": "Top", "rect": {"pos": [0, 800], "size": [1000, 200]}, "components": [], "children": [
            ltext("Title", [0, 20], [600, 100], "EE.hatchingTitle", 60),
            currency_bar("CouponBar", [-360, -70], "coupon", "Sprites/UI/Dialogs/coupon"),
            # the coins an egg pays fly here
            {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [0, -70]}},
            currency_bar("HeartBar", [360, -70], "heart", "Sprites/UI/Dialogs/heart")]},
        {"name": "Nests", "rect": {"pos": [0, 100], "size": [1000, 1200]}, "components": [
            {"$type": "CanvasGroup"},
            {"$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"), "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")},
            {"$type": "UIAnim"}], "children": [nest(i) for i in range(9)]},
        # Kept above the bottom banner (168 px) and below the last row's countdowns.
        {"name": "Bottom", "rect": {"pos": [0, -640], "size": [1000, 240]}, "components": [], "children": [
            round_button("EggCatchBtn", [-200, 0], "Sprites/UI/Easter/catch-button", "EE.catchEggs"),
            round_button("EggInfoBtn", [200, 0], "Sprites/UI/Easter/info-button", "EE.eggInfo")]},
    ]})

add("Prefabs/Events/EasterRewardLayer", {
    "name": "EasterRewardLayer", "active": False, "rect": FULL,
    "components": [{"$type": "EasterRewardLayer", "_eggSkeleton": ref("Egg", "SkeletonGraphic"),
                    "_toHatchingBtn": ref("ToHatchingBtn", "Button"), "_hatchingTxt": ref("Text", "Text")},
                   {"$type": "Image", "color": "#000000B3"}],
    "children": [
        egg_skeleton("Egg", [0, 200], (340, 420)),
        text("Text", [0, -140], [900, 160], KEYS["SK.earnedGoldenEgg"][0], 56, "#FFFFFF"),
        lbutton("ToHatchingBtn", [0, -380], [480, 140], "EE.toHatching")]})

add("Prefabs/Events/EasterOutOfSlotPopup", dialog("EasterOutOfSlotPopup", "EasterOutOfSlotPopup", {
    "_removeBtn": ref("Popup/GoBtn", "Button")}, [
    ltext("Title", [0, 200], [760, 100], "EE.outOfSlotTitle", 56),
    image("Nest", [0, 40], [230, 110], "Sprites/UI/Easter/nest"),
    ltext("Desc", [0, -90], [760, 120], "EE.outOfSlotDesc", 40),
    lbutton("GoBtn", [0, -230], [460, 120], "EE.goToNests")], size=(860, 640)))

add("Prefabs/Events/EasterEggOptionAdPopup", dialog("EasterEggOptionAdPopup", "EasterEggOptionAdPopup", {
    "_removeBtn": ref("Popup/RemoveBtn", "Button"), "_watchAdBtn": ref("Popup/Ads/WatchAdBtn", "Button"),
    "_couponBtn": ref("Popup/Coupon/CouponBtn", "Button"), "_adsObj": ref("Popup/Ads"), "_couponObj": ref("Popup/Coupon"),
    "_eggSkeleton": ref("Popup/Egg", "SkeletonGraphic"), "_timeProcess": ref("Popup/Time", "HatchingTimeProcess")}, [
    ltext("Title", [0, 290], [760, 100], "EE.optionTitle", 52),
    egg_skeleton("Egg", [0, 110]),
    time_process("Time", [0, -40], "Popup/Time"),
    node("Ads", [0, -160], [460, 120], [button("WatchAdBtn", [0, 0], [460, 120], None, extra_children=[
        image("Icon", [-160, 0], [80, 80], "Sprites/UI/Easter/video"),
        ltext("Text", [40, 0], [330, 100], "EE.skipVideo", 42, "#FFFFFF")])]),
    node("Coupon", [0, -160], [460, 120], [button("CouponBtn", [0, 0], [460, 120], None, "Sprites/UI/Dialogs/button-orange", extra_children=[
        ltext("Text", [-30, 0], [330, 100], "EE.skipCoupon", 42, "#FFFFFF"),
        image("Icon", [170, 0], [90, 70], "Sprites/UI/Dialogs/coupon")])], active=False),
    lbutton("RemoveBtn", [0, -300], [400, 100], "EE.throwAway", "Sprites/UI/Dialogs/button-grey")], size=(860, 760)))

# The event announcement with its pages, and the egg information dialog with its line and icon templates.
KEYS.update({
    "EE.eventTitle": ("Easter is here!", "Lễ Phục sinh đã đến!"),
    "EE.pageNests": ("Eggs hatch in their nests. Open them for coins, hearts, coupons and Easter items.",
                     "Trứng nở trong tổ. Mở trứng để nhận xu, tim, phiếu và vật phẩm Phục sinh."),
    "EE.pagePlay": ("Catch falling eggs with the basket to win a new egg.", "Hứng trứng rơi bằng giỏ để nhận trứng mới."),
    "EE.play": ("Play", "Chơi"),
    "EE.infoTitle": ("What eggs give", "Phần thưởng từ trứng"),
})
def page(name, children, comps=None):
    n = node(name, [0, -10], [760, 380], children, comps=[{"$type": "CanvasGroup"}] + (comps or []))
    return n
event_pages = [
    page("NestsPage", [image("Nest", [0, 90], [230, 110], "Sprites/UI/Easter/nest"),
                       egg_skeleton("Egg", [0, 150], (110, 140), scale=0.6),
                       ltext("Text", [0, -90], [720, 160], "EE.pageNests", 36)]),
    page("MiniGamePage", [image("Basket", [0, 110], [140, 140], "Sprites/UI/Easter/catch-button"),
                          ltext("Text", [0, -30], [720, 120], "EE.pagePlay", 36),
                          lbutton("PlayBtn", [0, -140], [320, 100], "EE.play")],
         comps=[{"$type": "MiniGamePage", "_playBtn": ref("Popup/Slider/MiniGamePage/PlayBtn", "Button")}]),
]
add("Prefabs/UI/EasterEventPopup", dialog("EasterEventPopup", "EasterEventPopup", {
    "_timeLeftTxt": ref("Popup/TimeLeft", "Text"), "_slider": ref("Popup/Slider", "PageSlider")}, [
    ltext("Title", [0, 300], [760, 100], "EE.eventTitle", 56),
    text("TimeLeft", [0, 210], [600, 60], "", 36, "#8D6E63"),
    {"name": "Slider", "rect": {"pos": [0, -60], "size": [760, 400]}, "components": [
        {"$type": "PageSlider", "_pages": [ref("Popup/Slider/NestsPage", "CanvasGroup"), ref("Popup/Slider/MiniGamePage", "CanvasGroup")],
         "_leftButton": ref("Popup/Slider/LeftBtn", "Button"), "_rightButton": ref("Popup/Slider/RightBtn", "Button"),
         "_autoSlide": True, "_autoSlideDelay": 4.0}],
     "children": event_pages + [button("LeftBtn", [-400, 0], [80, 80], "<", "Sprites/UI/Dialogs/button-orange", fs=44),
                                button("RightBtn", [400, 0], [80, 80], ">", "Sprites/UI/Dialogs/button-orange", fs=44)]},
], size=(900, 760)))

def icon_template():
    T = "Popup/Lines/Viewport/Content/LineTemplate/Rewards/Viewport/Content/Template/"
    at = "Template"
    return {"name": "Template", "active": False, "rect": {"size": [150, 150]}, "components": [
        {"$type": "EasterIconCtrl", "_characterSkel": ref(T + "Character", "SkeletonGraphic"), "_petSkel": ref(T + "Pet", "SkeletonGraphic"),
         "_decorIcon": ref(T + "Decor", "Image"), "_bgIcon": ref(T + "Bg", "Image"), "_tableIcon": ref(T + "Table", "Image"),
         "_frameObj": ref(T + "Frame"), "_coin": ref(T + "Coin"), "_heart": ref(T + "Heart"), "_coupon": ref(T + "Coupon"), "_lock": ref(T + "Lock")}],
        "children": [
            image("Frame", [0, 0], [140, 140], "Sprites/UI/Dialogs/icon-frame", active=False),
            {"name": "Character", "active": False, "rect": {"pos": [0, -60], "size": [120, 150]}, "components": [
                {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/eater-a"), "initialSkinName": "skin_0",
                 "startingAnimation": "idle", "startingLoop": True}]},
            {"name": "Pet", "active": False, "rect": {"pos": [0, -50], "size": [120, 120]}, "components": [
                {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/pet")}]},
            image("Decor", [0, 0], [110, 110], "Sprites/UI/Dialogs/icon-frame", active=False),
            image("Bg", [0, 0], [110, 110], "Sprites/UI/Dialogs/icon-frame", active=False),
            image("Table", [0, 0], [110, 110], "Sprites/UI/Dialogs/icon-frame", active=False),
            image("Coin", [0, 0], [100, 100], "Sprites/UI/Dialogs/coin", active=False),
            image("Heart", [0, 0], [100, 100], "Sprites/UI/Dialogs/heart", active=False),
            image("Coupon", [0, 0], [120, 90], "Sprites/UI/Dialogs/coupon", active=False),
            image("Lock", [0, 0], [100, 100], "Sprites/UI/Easter/lock", active=False)]}

def line_template():
    L = "Popup/Lines/Viewport/Content/LineTemplate/"
    return {"name": "LineTemplate", "active": False, "rect": {"size": [800, 190]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
        {"$type": "EasterLineInfoCtrl", "_eggSkeletonIcon": ref(L + "Egg", "SkeletonGraphic"), "_normalEggIcon": ref(L + "NormalEgg"),
         "_easterIconPrefab": ref(L + "Rewards/Viewport/Content/Template", "EasterIconCtrl"), "_eggNameTxt": ref(L + "Name", "Text"),
         "_rewardHolder": ref(L + "Rewards", "ScrollRect")}],
        "children": [
            egg_skeleton("Egg", [-320, 20], (100, 124)),
            image("NormalEgg", [-320, 20], [100, 100], "Sprites/UI/Easter/info-button", active=False),
            text("Name", [-320, -70], [150, 44], "", 30, "#FFFFFF"),
            {"name": "Rewards", "rect": {"pos": [90, 0], "size": [620, 170]}, "components": [
                {"$type": "ScrollRect", "horizontal": True, "vertical": False,
                 "content": ref(L + "Rewards/Viewport/Content", "RectTransform"), "viewport": ref(L + "Rewards/Viewport", "RectTransform")}],
             "children": [{"name": "Viewport", "rect": FULL, "components": [{"$type": "RectMask2D"}], "children": [
                 {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [620, 160]},
                  "components": [{"$type": "HorizontalLayoutGroup", "spacing": 10, "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
                  "children": [icon_template()]}]}]}]}

add("Prefabs/Events/EasterInfoPopup", dialog("EasterInfoPopup", "EasterInfoPopup", {
    "_lineInfoPrefab": ref("Popup/Lines/Viewport/Content/LineTemplate", "EasterLineInfoCtrl"),
    "_lineHolder": ref("Popup/Lines", "ScrollRect")}, [
    ltext("Title", [0, 430], [760, 100], "EE.infoTitle", 56),
    {"name": "Lines", "rect": {"pos": [0, -40], "size": [840, 820]}, "components": [
        {"$type": "ScrollRect", "horizontal": False, "vertical": True,
         "content": ref("Popup/Lines/Viewport/Content", "RectTransform"), "viewport": ref("Popup/Lines/Viewport", "RectTransform")}],
     "children": [{"name": "Viewport", "rect": FULL, "components": [{"$type": "RectMask2D"}], "children": [
         {"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [820, 820]},
          "components": [{"$type": "VerticalLayoutGroup", "spacing": 10, "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
          "children": [line_template()]}]}]},
], size=(900, 1020)))
