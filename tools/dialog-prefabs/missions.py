# The daily-mission dialog: a row per mission (picture, description, progress, go, skip, done),
# the day's reward and its claim.
KEYS.update({
    "MS.title": ("Daily missions", "Nhiệm vụ hằng ngày"),
    "DL.daily tasks": ("Finish all {0} missions to win", "Hoàn thành cả {0} nhiệm vụ để nhận"),
    "MS.go": ("Go", "Đi"),
    "MS.skip": ("Skip", "Bỏ qua"),
    "MS.claim": ("Claim", "Nhận"),
    "MS.done": ("Done!", "Xong!"),
})
MIS = "Sprites/UI/Missions/"
ROW = "Popup/RowTemplate/"
def plain_icon(name):
    return image(name, [0, 0], [130, 130], MIS + name, extra={"components": [
        {"$type": "Image", "sprite": asset(MIS + name)}, {"$type": "MissionIcon"}]})
def sub_icon(name, subs):
    kids = [image(s, [0, 0], [130, 130], MIS + "sub-" + s) for s in subs]
    n = node(name, [0, 0], [130, 130], kids, comps=[
        {"$type": "SubMissionIcon", "_icons": [ref(ROW + "Icons/" + name + "/" + s) for s in subs]}])
    return n
def customer_icon(name):
    return node(name, [0, 0], [130, 130], [image("Portrait", [0, 0], [130, 130], MIS + name)], comps=[
        {"$type": "CustomerMissionIcon", "_icon": ref(ROW + "Icons/" + name + "/Portrait", "Image")}])
ICONS = ["jelly", "supermarket", "partime", "gacha", "coin", "gelato"]
icon_nodes = [plain_icon(n) for n in ICONS] + [sub_icon("decor", ["skin", "pet", "bg", "table", "decor"]),
                                               customer_icon("customer")]
icon_names = ICONS + ["decor", "customer"]
bar = {"name": "Bar", "rect": {"pos": [10, -45], "size": [380, 40]},
       "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-frame")},
                      {"$type": "ProcessTxtMarkCtrl", "_Fill": ref(ROW + "Bar/Fill", "Image"),
                       "_ProcessTxt": ref(ROW + "Bar/Txt", "Text"), "_MarkRect": ref(ROW + "Bar/Mark")}],
       "children": [
           {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/bar-fill"), "type": "Filled",
                            "fillMethod": "Horizontal"}]},
           {"name": "Mark", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [16, 50]},
            "components": [{"$type": "Image", "color": "#FFFFFF"}]},
           text("Txt", [0, 0], [300, 40], "0/1", 30, "#FFFFFF")]}
skip = lbutton("SkipBtn", [320, -45], [150, 80], "MS.skip", "Sprites/UI/Dialogs/button-orange")
skip["children"][0]["components"][0]["fontSize"] = 34
skip["children"].append(image("AdIcon", [60, 30], [44, 44], "Sprites/UI/Progression/ad-mark"))
go = lbutton("GoBtn", [320, 40], [150, 80], "MS.go")
go["children"][0]["components"][0]["fontSize"] = 34
done = node("Completed", [320, 0], [170, 150], [
    image("Check", [0, 20], [90, 90], MIS + "done"), ltext("Txt", [0, -50], [170, 50], "MS.done", 34, "#2E7D32")],
    active=False)
row = node("RowTemplate", [0, 0], [800, 210], [
    node("Icons", [-320, 0], [130, 130], icon_nodes, comps=[
        {"$type": "MissionIconCtrl", "_missionIcons": [ref(ROW + "Icons/" + n, "MissionIcon") for n in icon_names]}]),
    text("Description", [20, 40], [400, 90], "", 32, extra={"alignment": "Left"}),
    bar,
    go,
    skip, done,
], active=False, comps=[
    {"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/icon-frame")},
    {"$type": "AssignedMissionCtrl", "_MissionIcon": ref(ROW + "Icons", "MissionIconCtrl"),
     "_DescriptionTxt": ref(ROW + "Description", "Text"), "_ProcessCtrl": ref(ROW + "Bar", "ProcessTxtMarkCtrl"),
     "_DirectBtn": ref(ROW + "GoBtn", "Button"), "_SkipBtn": ref(ROW + "SkipBtn", "Button"),
     "_CompletedObj": ref(ROW + "Completed")}])
RW = "Popup/Reward/"
def skel(name, skeleton, skin, anim):
    return node(name, [0, 0], [220, 260], [], active=False, comps=[
        {"$type": "SkeletonGraphic", "skeletonDataAsset": asset(skeleton), "initialSkinName": skin,
         "startingAnimation": anim, "startingLoop": True}])
character = skel("Character", "Skeletons/streamer", "skin_1", "idle")
character["rect"]["scale"] = [0.4, 0.4, 1]
pet = skel("Pet", "Skeletons/pet", "default", "idle-kitty")
reward = node("Reward", [0, -370], [800, 260], [
    image("Frame", [-250, 0], [200, 200], MIS + "reward-frame", active=False),
    image("Coin", [-250, 20], [130, 130], "Sprites/UI/Dialogs/coin", active=False),
    text("CoinTxt", [-250, -70], [200, 60], "0", 44),
    character, pet,
    image("Decor", [-250, 0], [160, 160], MIS + "sub-decor", active=False),
    image("Bg", [-250, 0], [160, 160], MIS + "sub-bg", active=False),
    image("Table", [-250, 0], [160, 160], MIS + "sub-table", active=False),
    text("Description", [120, 0], [500, 160], "", 38),
], comps=[{"$type": "RewardIcon", "_characterSkel": ref(RW + "Character", "SkeletonGraphic"),
           "_petSkel": ref(RW + "Pet", "SkeletonGraphic"),
           "_coinIcon": ref(RW + "Coin", "Image"), "_decorIcon": ref(RW + "Decor", "Image"),
           "_bgIcon": ref(RW + "Bg", "Image"), "_tableIcon": ref(RW + "Table", "Image"),
           "_coinText": ref(RW + "CoinTxt", "Text"), "_frameObj": ref(RW + "Frame")}])
content = [
    ltext("Title", [0, 640], [760, 110], "MS.title", 60),
    node("Rows", [0, 160], [800, 700], [], comps=[
        {"$type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]),
    row, reward,
    lbutton("ClaimBtn", [0, -600], [360, 120], "MS.claim"),
]
add("Prefabs/UI/DailyMissionPopup", dialog("DailyMissionPopup", "DailyMissionPopup", {
    "_ClaimBtn": ref("Popup/ClaimBtn", "Button"),
    "_AssignedMissionPrefab": ref(ROW[:-1], "AssignedMissionCtrl"),
    "_Content": ref("Popup/Rows"),
    "_RewardDescriptionTxt": ref(RW + "Description", "Text"),
    "_RewardIcon": ref("Popup/Reward", "RewardIcon"),
}, content, size=(960, 1500)))
