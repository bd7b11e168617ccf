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
