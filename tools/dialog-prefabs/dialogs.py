KEYS.update({
    "SL.title": ("Special level!", "Màn chơi đặc biệt!"),
    "SL.gelato": ("Make a gelato for your viewers today.", "Làm kem gelato cho khán giả hôm nay."),
    "SL.hamburger": ("Make a hamburger for your viewers today.", "Làm bánh hamburger cho khán giả hôm nay."),
    "SL.play": ("Play", "Chơi"),
    "SL.skip": ("Skip", "Bỏ qua"),
    "RI.title": ("No internet connection. Please connect to continue.", "Không có kết nối mạng. Vui lòng kết nối để tiếp tục."),
    "RI.retry": ("Try again", "Thử lại"),
})
# The blocking internet dialog: no close button and no overlay button, so it cannot be dismissed.
internet = dialog("InternetPopup", "Popup", {}, [
    text("Title", [0, 120], [760, 300], "No internet connection. Please connect to continue.", 48),
    button("ConnectBtn", [0, -200], [420, 130], "Try again"),
], hide=False, overlay_btn=False)
# References resolve from the prefab's root, and this dialog sits one level below it.
internet["components"][0]["_popup"] = ref("InternetPopup/Popup", "UIAnim")
internet["components"][0]["_overlay"] = ref("InternetPopup/Overlay", "CanvasGroup")
internet["children"][1]["children"][1]["components"][1]["onClick"] = [
    {"target": ref(".", "RequireInternetPanel"), "method": "RecheckNow"}]
# Its own sorting canvas keeps the block drawn and touched above everything else on the game
# canvas, dialogs opened later and the transitions included.
add("Prefabs/UI/RequireInternetPanel", {
    "name": "RequireInternetPanel", "rect": FULL,
    "components": [{"$type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
                   {"$type": "RequireInternetPanel", "_Popup": ref("InternetPopup", "Popup"),
                    "_connectBtn": ref("InternetPopup/Popup/ConnectBtn", "Button")}],
    "children": [internet]})

modes = [("Gelato", "Sprites/UI/Dialogs/icon-frame", "SL.gelato"), ("Hamburger", "Sprites/UI/Dialogs/icon-frame", "SL.hamburger")]
icons = [image("Icon" + m, [0, 120], [260, 260], s, active=False) for m, s, k in modes]
descs = [dict(ltext("Desc" + m, [0, -60], [760, 120], k, 40), active=False) for m, s, k in modes]
add("Prefabs/UI/SpecialLevelPopup", dialog("SpecialLevelPopup", "SpecialLevelPopup", {
    "_icons": [{"key": m, "value": ref("Popup/Icon" + m)} for m, s, k in modes],
    "_descriptions": [{"key": m, "value": ref("Popup/Desc" + m)} for m, s, k in modes],
    "_acceptBtn": ref("Popup/AcceptBtn", "Button"), "_skipBtn": ref("Popup/SkipBtn", "Button")},
    [ltext("Title", [0, 280], [760, 100], "SL.title", 56)] + icons + descs +
    [lbutton("AcceptBtn", [-200, -240], [360, 120], "SL.play"),
     lbutton("SkipBtn", [200, -240], [360, 120], "SL.skip", "Sprites/UI/Dialogs/button-grey")]))

_ip = internet["children"][1]["children"]
_ip[0]["components"].append({"$type": "TMProLocalized", "LocalizationKey": "RI.title"})
_ip[1]["children"][0]["components"].append({"$type": "TMProLocalized", "LocalizationKey": "RI.retry"})

# The publisher's update prompt: built on its own canvas above the game (it outlives scene loads).
# Its texts are replaced from SO/Sdk/ZelmarPopupForceUpdateLanguage in the system language.
def _update_btn(name, pos, label_name, label, method, sprite="Sprites/UI/Dialogs/button-green"):
    b = button(name, pos, [360, 120], None, sprite)
    b["children"] = [text(label_name, [0, 0], [340, 110], label, 44, "#FFFFFF")]
    b["components"][1]["onClick"] = [{"target": ref(".", "ZelmarPopupForceUpdate"), "method": method}]
    return b
add("Prefabs/Sdk/ZelmarPopupForceUpdate", {
    "name": "ZelmarPopupForceUpdate", "rect": FULL,
    "components": [
        {"$type": "Canvas", "sortingOrder": 200},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "ZelmarPopupForceUpdate",
         "groupOkCancel": ref("Popup/GroupOkCancel"), "groupOk": ref("Popup/GroupOk"),
         "textTitle": ref("Popup/Title", "Text"),
         "textUpdate": ref("Popup/GroupOkCancel/UpdateBtn/Label", "Text"),
         "textUpdate1": ref("Popup/GroupOk/UpdateBtn/Label", "Text"),
         "textCancel": ref("Popup/GroupOkCancel/CancelBtn/Label", "Text")}],
    "children": [
        {"name": "Overlay", "rect": FULL, "components": [{"$type": "Image", "color": "#00000099"}]},
        {"name": "Popup", "rect": {"size": [860, 560]},
         "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/dialog-frame")}], "children": [
            text("Title", [0, 110], [760, 220], "New version available", 52),
            node("GroupOkCancel", [0, -170], [800, 140], [
                _update_btn("UpdateBtn", [-200, 0], "Label", "Update", "ButtonUpdate"),
                _update_btn("CancelBtn", [200, 0], "Label", "Later", "ButtonCancel", "Sprites/UI/Dialogs/button-grey")]),
            node("GroupOk", [0, -170], [800, 140], [
                _update_btn("UpdateBtn", [0, 0], "Label", "Update", "ButtonUpdate")], active=False)]}]})
