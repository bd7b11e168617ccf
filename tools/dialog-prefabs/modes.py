# Dialogs of the cooking, progression and event modes that home reaches. Each shows its title and
# says that its content comes with its mode; the achievement announcement shows its text.
KEYS.update({
    "MD.later": ("This part of the game is not built yet.", "Phần này của trò chơi chưa được làm."),
    "MD.levelUp": ("Level up!", "Lên cấp!"),
    "MD.dailyLogin": ("Daily rewards", "Quà mỗi ngày"),
    "MD.dailyMission": ("Daily missions", "Nhiệm vụ hằng ngày"),
    "MD.gacha": ("Lucky wheel", "Vòng quay may mắn"),
    "MD.easter": ("Easter event", "Sự kiện Phục sinh"),
    "MD.achievement": ("New title!", "Danh hiệu mới!"),
})
def mode_dialog(name, title_key, fields=None, body=None):
    content = [ltext("Title", [0, 190], [760, 110], title_key, 60)]
    content.append(body or ltext("Body", [0, -40], [740, 260], "MD.later", 42))
    return dialog(name, name, dict(fields or {}), content, size=(860, 600))

add("Prefabs/UI/AchievementPanel", mode_dialog("AchievementPanel", "MD.achievement",
    {"_contentTxt": ref("Popup/Content", "Text"),  # follower threshold -> title, lowest first
     "_achievements": [{"key": k, "value": v} for k, v in [(0, "A.t0"), (100, "A.t1"), (1000, "A.t2"), (10000, "A.t3")]]},
    text("Content", [0, -40], [740, 260], "You are now a Newbie Streamer!", 46)))
