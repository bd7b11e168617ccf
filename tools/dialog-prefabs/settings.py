# The settings and profile dialog and the star-rating prompt.
KEYS.update({
    "ST.title": ("Settings", "Cài đặt"),
    "ST.channel": ("Channel name", "Tên kênh"),
    "ST.namehint": ("Type your channel name", "Nhập tên kênh của bạn"),
    "ST.sound": ("Sound effects", "Hiệu ứng âm thanh"),
    "ST.music": ("Music", "Nhạc nền"),
    "ST.vibration": ("Vibration", "Rung"),
    "ST.language": ("Language", "Ngôn ngữ"),
    "ST.rate": ("Rate us", "Đánh giá"),
    "ST.titles": ("Titles", "Danh hiệu"),
    "RU.title": ("Enjoying the game?", "Bạn thích trò chơi chứ?"),
    "RU.desc": ("Tap the stars to rate us!", "Chạm vào các ngôi sao để đánh giá!"),
    "RU.rate": ("Rate", "Đánh giá"),
    "RU.no": ("Not now", "Để sau"),
    "S.sp": ("Thank you for your feedback!", "Cảm ơn bạn đã góp ý!"),
})

def level_bar(name, pos, size, fs):
    # A Qo::LevelProcessCtrl with its fill and its "Level N" caption.
    at = "Popup/" + name
    return {"name": name, "rect": {"pos": pos, "size": size}, "components": [
        {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
        {"$type": "LevelProcessCtrl", "_fill": ref(at + "/Fill", "Image"), "_levelTxt": ref(at + "/LevelTxt", "Text")}],
        "children": [
            {"name": "Fill", "rect": {"size": [size[0] - 12, size[1] - 12]}, "components": [
                {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-fill"), "type": "Filled",
                 "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]},
            text("LevelTxt", [0, 0], size, "Level 1", fs, "#FFFFFF")]}
def toggle_row(name, y, key):
    at = "Popup/" + name + "/Toggle"
    label = ltext("Label", [-120, 0], [460, 100], key, 44)
    label["components"][0]["alignment"] = "Left"
    return node(name, [0, y], [720, 110], [
        label,
        {"name": "Toggle", "rect": {"pos": [250, 0], "size": [160, 80]}, "components": [
            {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
            {"$type": "Toggle", "isOn": True, "graphic": ref(at + "/Check", "Image")}],
         "children": [image("Check", [0, 0], [140, 70], "Sprites/UI/Dialogs/toggle-on")]}])

rows = [toggle_row("SoundRow", 60, "ST.sound"), toggle_row("MusicRow", -60, "ST.music"),
        toggle_row("VibrationRow", -180, "ST.vibration")]

name_input = {"name": "ChannelName", "rect": {"pos": [0, 400], "size": [680, 110]}, "components": [
    {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/input-frame")},
    {"$type": "InputField", "characterLimit": 20, "textComponent": ref("Popup/ChannelName/Text", "Text"),
     "placeholder": ref("Popup/ChannelName/Placeholder", "Text")},
    {"$type": "LimitUserName", "_minCharacters": 3}],
    "children": [text("Text", [0, 0], [640, 100], "", 48, extra={"richText": False}),
                 ltext("Placeholder", [0, 0], [640, 100], "ST.namehint", 40, "#A1887F")]}

add("Prefabs/UI/SettingProfilePopup", dialog("SettingProfilePopup", "SettingProfilePopup", {
    "_channelName": ref("Popup/ChannelName", "InputField"),
    "_sfxToggle": ref("Popup/SoundRow/Toggle", "Toggle"),
    "_bgToggle": ref("Popup/MusicRow/Toggle", "Toggle"),
    "_vibration": ref("Popup/VibrationRow/Toggle", "Toggle"),
    "_levelTxt": ref("Popup/LevelBadge/Text", "Text"),
    "_levelProcess": ref("Popup/LevelBar", "LevelProcessCtrl"),
    "_rateUsBtn": ref("Popup/RateUsBtn", "Button"),
    "_nextLeftBtn": ref("Popup/Language/LeftBtn", "Button"),
    "_nextRightBtn": ref("Popup/Language/RightBtn", "Button"),
    "_achiBtn": ref("Popup/AchiBtn", "Button"),
    "_curLanguageTxt": ref("Popup/Language/Current", "Text"),
    "_achievTxt": ref("Popup/AchievTxt", "Text")},
    [ltext("Title", [0, 610], [760, 110], "ST.title", 64),
     ltext("ChannelLabel", [0, 500], [680, 70], "ST.channel", 40),
     name_input,
     image("LevelBadge", [-300, 270], [110, 110], "Sprites/UI/Dialogs/icon-frame") |
         {"children": [text("Text", [0, 0], [100, 100], "1", 52)]},
     level_bar("LevelBar", [70, 270], [560, 70], 36),
     text("AchievTxt", [0, 170], [760, 80], "", 44, "#8D6E63"),
     *rows,
     ltext("LanguageLabel", [0, -300], [680, 70], "ST.language", 40),
     node("Language", [0, -390], [720, 110], [
         button("LeftBtn", [-290, 0], [100, 100], "<", "Sprites/UI/Dialogs/arrow"),
         text("Current", [0, 0], [460, 100], "English", 48),
         button("RightBtn", [290, 0], [100, 100], ">", "Sprites/UI/Dialogs/arrow")]),
     lbutton("RateUsBtn", [-200, -580], [340, 120], "ST.rate", "Sprites/UI/Dialogs/button-orange"),
     lbutton("AchiBtn", [200, -580], [340, 120], "ST.titles")],
    size=(900, 1400)))

stars = [{"name": f"Star{i + 1}", "rect": {"pos": [(i - 2) * 140, 0], "size": [120, 120]}, "components": [
    {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/star")}, {"$type": "Button"},
    {"$type": "GrayscaleImage"}]} for i in range(5)]
add("Prefabs/UI/RateUsPopup", dialog("RateUsPopup", "RateUsPopup", {
    "_rateUsBtn": ref("Popup/RateBtn", "Button"),
    "_noBtn": ref("Popup/NoBtn", "Button"),
    "_stars": [ref(f"Popup/Stars/Star{i + 1}", "GrayscaleImage") for i in range(5)],
    "_delayShowStar": 0.1,
    "_hand": ref("Popup/Hand")},
    [ltext("Title", [0, 270], [760, 100], "RU.title", 60),
     ltext("Desc", [0, 160], [760, 110], "RU.desc", 40),
     node("Stars", [0, 20], [720, 140], stars),
     image("Hand", [300, -60], [120, 140], "Sprites/UI/Dialogs/hand", active=False),
     lbutton("RateBtn", [-190, -240], [340, 120], "RU.rate"),
     lbutton("NoBtn", [190, -240], [340, 120], "RU.no", "Sprites/UI/Dialogs/button-grey")],
    size=(860, 700)))
