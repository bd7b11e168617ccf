# The home announcement and the confirmation and money dialogs. The last three carry the
# medium-rectangle ad at the top of the screen while they are open: their animated part moves
# down below it (ContentByMREC on "Popup").
KEYS.update({
    "SP.spmk.title": ("The supermarket is open!", "Siêu thị đã mở cửa!"),
    "SP.spmk.desc": ("Pick snacks from the shelves and try them live for your viewers.",
                     "Chọn đồ ăn vặt trên kệ và ăn thử trên sóng cho khán giả xem."),
    "SP.job.title": ("Part-time job unlocked!", "Đã mở khóa việc làm thêm!"),
    "SP.job.desc": ("Serve tea to customers and earn extra coins.", "Pha trà cho khách và kiếm thêm xu."),
    "SP.go": ("Let's go", "Đi thôi"),
    "SP.later": ("Later", "Để sau"),
    "AP.yes": ("Yes", "Có"),
    "AR.title": ("Remove these items from your basket?", "Bỏ những món này khỏi giỏ hàng?"),
    "AR.confirm": ("Remove", "Bỏ đi"),
    "NM.title": ("Not enough coins!", "Không đủ xu!"),
    "NM.desc": ("Cook and stream some more to earn coins.", "Hãy nấu ăn và livestream thêm để kiếm xu."),
})

def beside_ad(y):
    """The animated part's place while the ad is on screen; its scale stays the intro's."""
    return {"$type": "ContentByMREC", "_changeLocal": True, "_userSize": False,
            "_mrec_Pos": [0, y], "_mrecScale": [1, 1], "_mrecSize": [0, 0]}
def with_ad(prefab, y):
    prefab["children"][1]["components"].append(beside_ad(y))
    prefab["components"][0]["_contentByMrecs"] = [ref("Popup", "ContentByMREC")]
    return prefab

# One title (with its description), icon, accept and skip button per announced mode.
announced = [("UnlockSpermarket", "Spmk", "SP.spmk", "Sprites/UI/Shell/mode-supermarket"),
             ("UnlockPartimeJob", "Job", "SP.job", "Sprites/UI/Dialogs/icon-frame")]
special = []
for t, n, k, icon in announced:
    special.append(node("Title" + n, [0, 290], [760, 260], [
        ltext("Text", [0, 50], [760, 130], k + ".title", 54),
        ltext("Desc", [0, -75], [760, 110], k + ".desc", 38)], active=False))
    special.append(image("Icon" + n, [0, -20], [260, 260], icon, active=False))
    special.append(dict(lbutton("Accept" + n, [0, -250], [440, 130], "SP.go"), active=False))
    special.append(dict(lbutton("Skip" + n, [0, -400], [300, 100], "SP.later", "Sprites/UI/Dialogs/button-grey"),
                        active=False))
add("Prefabs/UI/SpecialPopup", dialog("SpecialPopup", "SpecialPopup", {
    "_titles": [{"key": t, "value": ref("Popup/Title" + n)} for t, n, k, i in announced],
    "_icons": [{"key": t, "value": ref("Popup/Icon" + n)} for t, n, k, i in announced],
    "_acceptBtns": [{"key": t, "value": ref("Popup/Accept" + n, "Button")} for t, n, k, i in announced],
    "_skipBtns": [{"key": t, "value": ref("Popup/Skip" + n, "Button")} for t, n, k, i in announced]},
    special, size=(860, 1040)))

# The question is the caller's text (already in the player's language), so it is not localized here.
add("Prefabs/UI/AskPopup", with_ad(dialog("AskPopup", "AskPopup", {
    "_title": ref("Popup/Title", "Text"), "_okBtn": ref("Popup/OkBtn", "Button")}, [
    text("Title", [0, 70], [660, 300], "Are you sure?", 52),
    lbutton("OkBtn", [0, -190], [400, 130], "AP.yes"),
], size=(860, 600)), -420))

def item_slot(i):
    n = image("Slot%d" % i, [-285 + 190 * i, 0], [170, 170], "Sprites/UI/Dialogs/icon-frame", extra={
        "children": [image("Icon", [0, 0], [140, 140], "Sprites/UI/Shell/product-chips", active=False)]})
    n["components"].append({"$type": "ItemSpmkIconCtrl", "_IconImg": ref("Popup/Items/Slot%d/Icon" % i, "Image")})
    return n
add("Prefabs/UI/AskRemoveItemPopup", with_ad(dialog("AskRemoveItemPopup", "AskRemoveItemPopup", {
    "_icons": [ref("Popup/Items/Slot%d" % i, "ItemSpmkIconCtrl") for i in range(4)],
    "_confirmBtn": ref("Popup/ConfirmBtn", "Button")}, [
    ltext("Title", [0, 220], [660, 150], "AR.title", 52),
    node("Items", [0, 10], [760, 180], [item_slot(i) for i in range(4)]),
    lbutton("ConfirmBtn", [0, -220], [400, 130], "AR.confirm", "Sprites/UI/Dialogs/button-orange"),
], size=(860, 680)), -400))

add("Prefabs/UI/NotEnoughMoneyPopup", with_ad(dialog("NotEnoughMoneyPopup", "NotEnoughMoneyPopup", {
    "_bunny": ref("Popup/Bunny", "SkeletonGraphic")}, [
    ltext("Title", [0, 300], [740, 100], "NM.title", 60),
    node("Bunny", [0, 20], [300, 360], [], comps=[
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/rabbit")}]),
    ltext("Desc", [0, -260], [760, 130], "NM.desc", 42),
], size=(860, 800)), -380))
