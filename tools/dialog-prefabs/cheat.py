# The developer cheat panel: a hidden trigger at the top of the screen and its dialog. The
# object removes itself unless the settings' developer switch is on.
KEYS.update({
    "CH.title": ("Developer", "Nhà phát triển"),
    "CH.coin": ("Coins", "Xu"),
    "CH.level": ("Level", "Cấp"),
    "CH.mode": ("Next special", "Món đặc biệt kế"),
    "CH.hide": ("Hide tagged", "Ẩn phần gắn thẻ"),
    "CH.apply": ("Apply", "Áp dụng"),
})
def label(name, y, key):
    l = ltext(name, [-200, y], [320, 90], key, 40)
    l["components"][0]["alignment"] = "Left"
    return l
def number_input(name, y):
    at = "Popup/" + name
    return {"name": name, "rect": {"pos": [160, y], "size": [360, 100]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/input-frame")},
        {"$type": "InputField", "characterLimit": 9, "textComponent": ref(at + "/Text", "Text")}],
        "children": [text("Text", [0, 0], [330, 90], "", 44, extra={"richText": False})]}
cheat_content = [
    ltext("Title", [0, 330], [700, 100], "CH.title", 56),
    label("CoinLabel", 190, "CH.coin"), number_input("CoinInput", 190),
    label("LevelLabel", 60, "CH.level"), number_input("LevelInput", 60),
    label("ModeLabel", -70, "CH.mode"),
    {"name": "ModeDropdown", "rect": {"pos": [160, -70], "size": [360, 100]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/input-frame")},
        {"$type": "Dropdown", "captionText": ref("Popup/ModeDropdown/Caption", "Text")}],
     "children": [text("Caption", [0, 0], [330, 90], "Jelly", 40)]},
    label("HideLabel", -200, "CH.hide"),
    {"name": "HideToggle", "rect": {"pos": [160, -200], "size": [160, 80]}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
        {"$type": "Toggle", "isOn": True, "graphic": ref("Popup/HideToggle/Check", "Image")}],
     "children": [image("Check", [0, 0], [140, 70], "Sprites/UI/Dialogs/toggle-on")]},
    lbutton("ApplyBtn", [0, -330], [360, 120], "CH.apply"),
]
add("Prefabs/Progression/CheatPopup", dialog("CheatPopup", "CheatPopup", {
    "_applyBtn": ref("Popup/ApplyBtn", "Button"),
    "_coinInput": ref("Popup/CoinInput", "InputField"), "_levelInput": ref("Popup/LevelInput", "InputField"),
    "_modeDropdown": ref("Popup/ModeDropdown", "Dropdown"), "_toggle": ref("Popup/HideToggle", "Toggle"),
}, cheat_content, size=(860, 860)))
add("Prefabs/Progression/CheatGameManager", {
    "name": "CheatGameManager", "rect": FULL,
    "components": [{"$type": "CheatGameManager", "TriggerBtn": ref("TriggerBtn", "Button"),
                    "CheatPopup": ref("CheatPopup", "CheatPopup"), "SpecialTags": [], "_delayTap": 0.2, "_maxTapCount": 2}],
    "children": [
        {"name": "TriggerBtn", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pos": [0, -40], "size": [120, 80]},
         "components": [{"$type": "Image", "color": "#00000000"}, {"$type": "Button"}]},
        {"name": "CheatPopup", "prefab": "Prefabs/Progression/CheatPopup"}]})
