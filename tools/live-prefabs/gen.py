# Generates the live stream's content: python3 tools/live-prefabs/gen.py assets
# The live-stream screen and the finished screen (Prefabs/Live/), the level-up dialog, the eating
# character's two models (Skeletons/eater-a, eater-b), the screens' sprites, the bot comments and
# names and the localization table live.csv.
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "prefab-kit"))
from prefabkit import asset, node, output, ref, write, write_keys

OUT = output(sys.argv[1])
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
KEYS = {
    "LV.live": ("LIVE", "TRỰC TIẾP"),
    "LV.feed": ("Drag the spoon to my mouth!", "Kéo thìa tới miệng mình nhé!"),
    "LV.chat": ("Say something...", "Nói gì đó..."),
    "LV.finished": ("Stream finished!", "Kết thúc buổi phát sóng!"),
    "LV.claim": ("Claim", "Nhận"),
    "LV.noThanks": ("No, thanks", "Không, cảm ơn"),
    "LV.newUnlock": ("New items unlocked", "Vật phẩm mới đã mở khóa"),
}
BOTS = ["mochi_fan", "jellybean", "sweet.tooth", "kimchi_lover", "bubbletea99", "panda.eats", "sugar_rush",
        "noodle_king", "cupcake.cat", "mango_sticky"]
COMMENTS = {
    "English": ["So yummy (emoji)", "That jelly looks amazing!", "Hi from Hanoi!", "Eat the cherry first!",
                "(emoji)(emoji)", "How do you make it so shiny?", "My favourite streamer (emoji)",
                "Bigger bites please!", "I'm hungry now", "What flavour is it?", "Wow (emoji)",
                "Can you make a bear one next time?"],
    "Vietnamese": ["Ngon quá (emoji)", "Thạch trông tuyệt vời!", "Chào từ Hà Nội!", "Ăn quả anh đào trước đi!",
                   "(emoji)(emoji)", "Làm sao mà bóng thế?", "Streamer mình thích nhất (emoji)",
                   "Cắn miếng to hơn đi!", "Mình đói rồi", "Vị gì thế bạn?", "Wow (emoji)",
                   "Lần sau làm hình con gấu nhé!"],
}


def sprite(name, size, color, **look):
    # look: "picture" (a picture of the set), or "shape" with an optional "label" (docs/pictures.md)
    path = "Sprites/UI/Live/" + name
    write(path + ".json", dict({"size": size, "pivot": [0.5, 0.5], "color": color}, **look))
    return asset(path)


# The comments' inline emoji: "<sprite name=emoji_N>" for N = 0 to 19, drawn from this set.
EMOJI = ["face-yum", "face-heart-eyes", "face-star-eyes", "face-drooling", "face-grinning", "face-smiling",
         "face-tongue", "face-winking", "face-sunglasses", "face-party", "face-hugging", "face-blowing-kiss",
         "heart-red", "heart-sparkling", "hand-thumbs-up", "hand-clap", "hand-heart", "fire", "sparkles",
         "party-popper"]
for i, picture in enumerate(EMOJI):
    write("Sprites/Emoji/emoji_%d.json" % i, {"size": [64, 64], "pivot": [0.5, 0.5], "picture": picture})
write("SpriteSets/Emoji.json", {"sprites": ["Sprites/Emoji/emoji_%d" % i for i in range(len(EMOJI))]})
EMOJI_SET = asset("SpriteSets/Emoji")


def image(name, pos, size, spr=None, color=None, raycast=True, **kw):
    c = {"$type": "Image"}
    if spr: c["sprite"] = spr
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return node(name, pos, size, [c] + kw.pop("comps", []), **kw)


def text(name, pos, size, txt, fs=44, color="#4A3426", key=None, align="Center", sprites=None):
    comps = [{"$type": "Text", "text": txt, "fontSize": fs, "alignment": align, "color": color, "raycastTarget": False}]
    if sprites: comps[0]["spriteSet"] = sprites
    if key: comps.append({"$type": "TMProLocalized", "LocalizationKey": key})
    return node(name, pos, size, comps)


def button(name, pos, size, spr, label_key, fs=46, extra=None):
    ch = [text("Text", (0, 0), (size[0] - 30, size[1] - 20), KEYS[label_key][0], fs, "#FFFFFF", label_key)]
    return node(name, pos, size, [{"$type": "Image", "sprite": spr}, {"$type": "Button"}], ch + (extra or []))


# ---- the eating character: two models, each a body, hair and a face picture per state ----
FACES = {  # face attachment -> picture of the set
    "face-idle": "face-smiling", "face-blink": "face-sleeping", "face-hungry": "face-drooling",
    "face-hungry1": "face-weary", "face-before-eat": "face-open-mouth", "face-chew": "face-yum",
    "face-grin": "face-grinning", "face-happy": "face-heart-eyes", "face-happy2": "face-star-eyes",
    "face-sour": "face-sour", "face-fire": "face-hot", "face-disgust": "face-nauseated", "face-cold": "face-cold",
    "face-wink": "face-winking", "face-kiss": "face-blowing-kiss", "face-surprise": "face-astonished",
}


def face(duration, faces, head_y=None):
    a = {"duration": duration, "attachments": {"face": [{"time": t, "name": n} for t, n in faces]}}
    if head_y: a["bones"] = {"head": [{"time": t, "x": x, "y": y} for t, x, y in head_y]}
    return a


ANIMS = {
    "idle": face(2.0, [(0, "face-idle"), (1.8, "face-blink"), (1.9, "face-idle")]),
    "hungry": face(1.5, [(0, "face-hungry")]),
    "hungry1": face(1.5, [(0, "face-hungry1"), (0.75, "face-hungry")]),
    "before-eat": face(0.6, [(0, "face-before-eat")]),
    # The mouth opens and closes while eating.
    "eating": face(0.8, [(0, "face-before-eat"), (0.2, "face-chew"), (0.4, "face-before-eat"), (0.6, "face-chew")]),
    "happyface": face(1.2, [(0, "face-happy")]),
    "happyface-2": face(1.2, [(0, "face-happy2")], [(0, 0, 0), (0.6, 0, 14), (1.2, 0, 0)]),
    "sourface": face(1.2, [(0, "face-sour")]),
    "spicefire": face(1.2, [(0, "face-fire")]),
    "disgurt": face(1.2, [(0, "face-disgust")]),
    "coldface": face(1.2, [(0, "face-cold")]),
    "selfie-peace": face(1.0, [(0, "face-grin")], [(0, 0, 0), (0.5, -20, 0), (1.0, 0, 0)]),
    "selfie-wink": face(1.0, [(0, "face-idle"), (0.3, "face-wink"), (0.7, "face-idle")], [(0, 0, 0), (0.5, 20, 0), (1.0, 0, 0)]),
    "selfie-pout": face(1.0, [(0, "face-kiss")]),
    "surprise": face(1.2, [(0, "face-surprise")]),
}
SELFIES = ["selfie-peace", "selfie-wink", "selfie-pout"]


def eater(path, skins):
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": -170},
             {"name": "head", "parent": "root", "y": 130}, {"name": "hair", "parent": "head", "y": 120}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"}, {"name": "hair", "bone": "hair", "attachment": "hair"},
             {"name": "face", "bone": "head", "attachment": "face-idle"}]
    out = {}
    for skin, (bodyc, hairc) in skins.items():
        out[skin] = {"body": {"body": {"size": [440, 420], "color": bodyc}},
                     "hair": {"hair": {"size": [330, 110], "color": hairc}},
                     "face": {n: {"size": [300, 300], "picture": pic} for n, pic in FACES.items()}}
    out["default"] = out[next(iter(skins))]
    write(path + ".json", {"bones": bones, "slots": slots, "skins": out, "animations": ANIMS})


eater("Skeletons/eater-a", {"skin_0": ("#F48FB1", "#6D4C41"), "skin_1": ("#CE93D8", "#212121"),
                            "skin_2": ("#80CBC4", "#FFB300")})
eater("Skeletons/eater-b", {"skin_100": ("#90CAF9", "#3E2723"), "skin_101": ("#FFAB91", "#5D4037")})
MOUTH = (0, 55)  # the mouth point, in the model's rectangle (head 130 + mouth -75)


def character(name, pos, size, scale=1.0, states=True, phone=None, path=None):
    path = path or name
    models = [node("ModelA", (0, 0), (600, 800), [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/eater-a"),
                                                 "initialSkinName": "skin_0", "startingAnimation": "idle", "startingLoop": True}],
                   [node("Mouth", MOUTH, (20, 20))]),
              node("ModelB", (0, 0), (600, 800), [{"$type": "SkeletonGraphic", "skeletonDataAsset": asset("Skeletons/eater-b"),
                                                 "initialSkinName": "skin_100", "startingAnimation": "idle", "startingLoop": True}],
                   [node("Mouth", MOUTH, (20, 20))], active=False)]
    comps = [{"$type": "ModelSelector", "_models": [
        {"Model": ref(path + "/" + m, "SkeletonGraphic"), "MPoint": ref(path + "/" + m + "/Mouth", "RectTransform")}
        for m in ("ModelA", "ModelB")]}]
    if states:
        comps += [{"$type": "CharacterCtrl", "_modelSelector": ref(path, "ModelSelector")},
                  {"$type": "StateMachine", "_distanceBeforeEat": 320, "_distanceEating": 110},
                  {"$type": "IdleState", "_timeHungry": 15}, {"$type": "BeforeEatState", "_waitTime": 0.4},
                  {"$type": "EatingState"}, {"$type": "AfterEatState"},
                  {"$type": "SelfieState", "_phoneEvent": ref(phone, "PhoneLiveEvent"), "_animList": SELFIES},
                  {"$type": "StunState"}, {"$type": "SurpriseState"}]
    n = node(name, pos, size, comps, models)
    if scale != 1.0: n["rect"]["scale"] = [scale, scale]
    return n


def jelly_item(name, template, raycast=True, spoon=True, active=True):
    # Layers bottom to top: plate, jelly body (the icon), first topping, sprinkles, spoon.
    ch = [image("Plate", (0, -120), (460, 150), raycast=raycast), image("Icon", (0, 0), (420, 420), raycast=raycast),
          image("Topping1", (0, 110), (160, 160), raycast=raycast), image("Topping2", (0, 40), (360, 260), raycast=raycast)]
    fields = {"$type": "JellyMukbang", "_icon": ref(template + "/Icon", "Image"),
              "_slots": [{"key": k, "value": ref(template + "/" + k, "Image")} for k in ("Plate", "Topping1", "Topping2")]}
    if spoon:
        ch.append(image("Spoon", (60, 40), (90, 230), sprite("spoon", [90, 230], "#ECEFF1", picture="spoon"), raycast=False))
        fields["_tool"] = ref(template + "/Spoon", "Image")
    return node(name, (0, 0), (420, 420), [fields], ch, active=active)


def seafood_item(name):
    # Layers bottom to top: plate, the dish (the icon), its topping, the eating tool.
    ch = [image("Plate", (0, -100), (460, 150), sprite("seafood-plate", [460, 150], "#ECEFF1")),
          image("Icon", (0, 0), (360, 260)), image("Topping", (0, 40), (120, 120), raycast=False),
          image("Tool", (60, 40), (90, 230), raycast=False, active=False)]
    fields = {"$type": "SeafoodMukbang", "_icon": ref(name + "/Icon", "Image"), "_tool": ref(name + "/Tool", "Image"),
              "toppingImg": ref(name + "/Topping", "Image")}
    return node(name, (0, 0), (420, 420), [fields], ch, active=False)


COMMENT_ROW = node("Row", (0, -230), (440, 84), [
    {"$type": "CommentCtrl", "_commentTxt": ref("Comments/Row/Text", "Text"), "_avatar": ref("Comments/Row/Avatar", "Image"),
     "_cmtFrame": ref("Comments/Row", "Image"), "_modelSelector": ref("Comments/Row/Head", "ModelSelector"), "_maxChar": 30},
    {"$type": "Image", "sprite": sprite("comment-bubble", [440, 84], "#FFFFFFCC"), "raycastTarget": False},
    {"$type": "CanvasGroup"}], [
    image("Avatar", (-185, 0), (64, 64), raycast=False),
    image("Head", (-185, 0), (64, 64), sprite("player-head", [64, 64], "#FFCCBC", shape="disc", label=""), raycast=False, comps=[{"$type": "ModelSelector"}]),
    text("Text", (35, 0), (360, 76), "", 30, "#37474F", align="Left", sprites=EMOJI_SET)], active=False)

AVATARS = [sprite("avatar-%d" % i, [64, 64], c, picture=p) for i, (c, p) in
           enumerate([("#FFB74D", "cat"), ("#4DB6AC", "fox"), ("#9575CD", "panda"), ("#F06292", "bear"),
                      ("#AED581", "dog"), ("#4FC3F7", "rabbit-face")])]


def text_array(path, texts):
    write(path + ".json", {"Texts": texts})
    return asset(path)


BOT_NAMES = text_array("SO/TextArray/BotNames", BOTS)
BOT_COMMENTS = {lang: text_array("SO/TextArray/BotComments-" + lang, texts) for lang, texts in COMMENTS.items()}

ANCHORS = [(-250, -470), (250, -470)]


def request_card():
    # The kitchen's request card (Prefabs/Cooking/PreCookingPanel), as the live screen's result card.
    with open(os.path.join(OUT, "Prefabs/Cooking/PreCookingPanel.json")) as fh:
        pre = json.load(fh)
    card = next(c for c in pre["children"] if c["name"] == "RequestCard")
    card = json.loads(json.dumps(card))
    card["rect"]["pos"] = [0, 600]
    for c in card["components"]:
        if c["$type"] == "ViewerRequestNotify": c["_coinBarCtrl"] = ref("CoinBar", "CoinBarCtrl")
    return card

live = node("GamePlayLivePanel", rect=FULL, active=False, comps=[
    {"$type": "GamePlayLivePanel", "_virtualCommentCtrl": ref("Comments", "VirtualCommentCtrl"), "_overlay": ref("Overlay", "Image"),
     "_delayToNext": 1.0, "_attachments": [ref("Table/Anchor%d" % i, "RectTransform") for i in range(len(ANCHORS))],
     "_jellyTemplate": ref("JellyTemplate", "JellyMukbang"), "_viewerRequestNotify": ref("RequestCard", "ViewerRequestNotify"),
     # the special levels' dishes come from tools/cooking-prefabs/special.py
     "_gelatoTemplate": ref("GelatoTemplate", "GelatoMukbang"),
     "_hamburgerTemplate": ref("HamburgerTemplate", "HamburgerMukbangItemCtrl"),
     "_seafoodTemplate": ref("SeafoodTemplate", "SeafoodMukbang")},
    {"$type": "Image", "sprite": sprite("live-bg", [1080, 1920], "#FCE4EC"), "raycastTarget": False}], children=[
    image("Wall", (0, 420), (1080, 1100), sprite("live-wall", [1080, 1100], "#F8BBD0"), raycast=False),
    image("LiveBadge", (-400, 860), (230, 70), sprite("live-badge", [230, 70], "#E53935", shape="pill", label=""), raycast=False),
    text("LiveTxt", (-400, 860), (220, 60), KEYS["LV.live"][0], 30, "#FFFFFF", "LV.live"),
    image("ViewerIcon", (-245, 860), (60, 60), sprite("viewer-eye", [60, 60], "#455A64", picture="viewers"), raycast=False),
    node("Viewers", (-110, 860), (200, 60), [{"$type": "Text", "text": "0", "fontSize": 40, "alignment": "Left",
                                              "color": "#263238", "raycastTarget": False},
                                             {"$type": "VirtualViewerCtrl", "_viewerTxt": ref("Viewers", "Text"),
                                              "_timeChange": {"MinVal": 1.0, "MaxVal": 3.0}}]),
    character("Character", (0, 230), (600, 800), phone="Phone"),
    image("Table", (0, -560), (1080, 520), sprite("live-table", [1080, 520], "#A1887F"), raycast=False,
          children=[node("Anchor%d" % i, (x, y + 560), (420, 420)) for i, (x, y) in enumerate(ANCHORS)]),
    node("Comments", (-300, 90), (460, 560), [
        {"$type": "VirtualCommentCtrl", "_commentTemplate": ref("Comments/Row", "CommentCtrl"), "_delayComment": 1.6,
         "_commentDatas": [{"key": lang, "value": a} for lang, a in BOT_COMMENTS.items()], "_botNameData": BOT_NAMES,
         "_botAvatarts": AVATARS, "_delayEffect": 0.3, "_spacing": 8, "_maxShow": 5, "_easeMove": "OutQuad"}], [COMMENT_ROW]),
    node("ChatBox", (-300, -250), (460, 80), [
        {"$type": "Image", "sprite": sprite("chat-box", [460, 80], "#FFFFFFE6")},
        {"$type": "InputField", "characterLimit": 60, "textComponent": ref("ChatBox/Text", "Text"),
         "placeholder": ref("ChatBox/Placeholder", "Text")},
        {"$type": "PlayerChatCtrl", "_ChatFrame": sprite("chat-bubble-player", [440, 84], "#FFF59DCC"),
         "_InputField": ref("ChatBox", "InputField"), "_VirtualComment": ref("Comments", "VirtualCommentCtrl")}], [
        node("Text", (0, 0), (430, 70), [{"$type": "Text", "text": "", "fontSize": 32, "alignment": "Left",
                                          "color": "#263238", "richText": False, "raycastTarget": False}]),
        text("Placeholder", (0, 0), (430, 70), KEYS["LV.chat"][0], 32, "#90A4AE", "LV.chat", align="Left")]),
    text("Hint", (0, -880), (900, 70), KEYS["LV.feed"][0], 38, "#6D4C41", "LV.feed"),
    image("Phone", (470, -690), (150, 150), sprite("phone", [150, 150], "#37474F", picture="phone"), comps=[
        {"$type": "PhoneLiveEvent"},
        {"$type": "PhoneCtrl", "_phoneIcon": ref("Phone", "Image"), "_notiIcon": ref("Phone/Noti", "Image"),
         "_vibrantIcon": ref("Phone/Vibrant", "Image")}], children=[
        image("Noti", (55, 55), (44, 44), sprite("phone-badge", [44, 44], "#E53935", shape="disc", label=""), raycast=False, active=False),
        image("Vibrant", (0, 0), (190, 170), sprite("phone-shake", [190, 170], "#90A4AE66", shape="disc", label=""), raycast=False, active=False)]),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [330, 860]}},
    jelly_item("JellyTemplate", "JellyTemplate", active=False),
    {"name": "GelatoTemplate", "prefab": "Prefabs/Live/GelatoMukbang"},
    {"name": "HamburgerTemplate", "prefab": "Prefabs/Live/HamburgerMukbang"},
    seafood_item("SeafoodTemplate"),
    request_card(),
    image("Overlay", (0, 0), (0, 0), color="#00000000", rect=FULL),
])
write("Prefabs/Live/GamePlayLivePanel.json", live)

# ---- the finished screen ----
BONUSES = [2, 3, 5, 3, 2]
BAR_W = 800
seg_w = BAR_W / len(BONUSES)
segments = [image("Bonus%d" % i, (-BAR_W / 2 + seg_w * (i + 0.5), 0), (seg_w - 6, 64),
                  sprite("bonus-%d" % b, [int(seg_w) - 6, 64], {2: "#FFE082", 3: "#FFB74D", 5: "#FF7043"}[b]), raycast=False,
                  children=[text("Text", (0, 0), (seg_w - 10, 60), "x%d" % b, 36, "#4E342E")]) for i, b in enumerate(BONUSES)]
SPECIAL_DISHES = {"Gelato": "Prefabs/Live/GelatoMukbang", "Hamburger": "Prefabs/Live/HamburgerMukbang"}
card_dishes = {"Jelly": [jelly_item("Dish", "Card/Jelly/Dish", raycast=False, spoon=False)]}
for k, prefab in SPECIAL_DISHES.items():  # not touchable on the card
    card_dishes[k] = [{"name": "Dish", "prefab": prefab,
                       "overrides": [{"path": "Touch", "$component": "Image", "raycastTarget": False}]}]
card_groups = [node(k, (0, -190), (640, 440), children=card_dishes.get(k), active=k == "Jelly")
               for k in ("Jelly", "Gelato", "Hamburger", "Seafood", "spmk")]
for g in card_groups: g["rect"]["scale"] = [0.6, 0.6]
finished = node("FinishedPanel", rect=FULL, active=False, comps=[
    {"$type": "FinishedPanel", "_background": ref("Background", "AlphaTweenAnim"), "_claimBtn": ref("Bottom/ClaimBtn", "Button"),
     "_noThankBtn": ref("Bottom/NoThankBtn", "Button"), "_coinTxt": ref("Reward/CoinTxt", "Text"),
     "_coinBonusTxt": ref("Bottom/ClaimBtn/Bonus", "Text"), "_heartTxt": ref("Stats/HeartTxt", "Text"),
     "_cmtTxt": ref("Stats/CmtTxt", "Text"), "_randBonus": ref("BonusBar", "RandBonusBar"),
     "_coinFlyTarget": ref("CoinBar/CoinIcon", "RectTransform"), "_coinBarCtrl": ref("CoinBar", "CoinBarCtrl"),
     "_bottom": ref("Bottom", "UIAnim"), "_screenshotLive": ref("Card", "ScreenshotLive")}], children=[
    node("Background", rect=FULL, comps=[{"$type": "Image", "sprite": sprite("finished-bg", [1080, 1920], "#FFF3E0"),
                                         "raycastTarget": True}, {"$type": "CanvasGroup"},
                                        {"$type": "AlphaTweenAnim", "_duration": 0.4, "_loopCount": 1, "_from": 0, "_to": 1}]),
    text("Title", (0, 800), (900, 110), KEYS["LV.finished"][0], 64, "#E65100", "LV.finished"),
    {"name": "CoinBar", "prefab": "Prefabs/UI/CoinBar", "rect": {"pos": [300, 680]}},
    image("Card", (0, 240), (700, 760), sprite("photo-card", [700, 760], "#FFFFFF"), raycast=False, comps=[
        {"$type": "ScreenshotLive", "_modelSelector": ref("Card/Character", "ModelSelector"),
         "_attachments": [{"key": k, "value": ref("Card/" + k)} for k in ("Jelly", "Gelato", "Hamburger", "Seafood", "spmk")],
         "_jellyMukbangs": [ref("Card/Jelly/Dish", "JellyMukbang")],
         "_gelatoMukbangs": [ref("Card/Gelato/Dish", "GelatoMukbang")],
         "_hamburgerMukbangs": [ref("Card/Hamburger/Dish", "HamburgerMukbangItemCtrl")]}],
        children=[character("Character", (0, 130), (600, 800), 0.6, states=False, path="Card/Character")] + card_groups),
    node("Stats", (0, -200), (700, 80), children=[
        image("Heart", (-250, 0), (64, 64), sprite("heart", [64, 64], "#E91E63", picture="heart-red"), raycast=False),
        text("HeartTxt", (-150, 0), (150, 64), "0", 42, "#AD1457"),
        image("Cmt", (100, 0), (64, 64), sprite("comment-icon", [64, 64], "#42A5F5", picture="speech-balloon"), raycast=False),
        text("CmtTxt", (200, 0), (150, 64), "0", 42, "#1565C0")]),
    node("Reward", (0, -320), (500, 100), children=[
        image("Coin", (-90, 0), (90, 90), asset("Sprites/UI/Dialogs/coin"), raycast=False),
        text("CoinTxt", (60, 0), (220, 90), "0", 60, "#F57F17")]),
    image("BonusBar", (0, -450), (BAR_W, 70), sprite("bonus-bar", [BAR_W, 70], "#5D4037"), raycast=False, comps=[
        {"$type": "RandBonusBar", "_sliderBar": ref("BonusBar", "Image"), "_point": ref("BonusBar/Point", "Image"),
         "_bonusRects": [ref("BonusBar/Bonus%d" % i, "RectTransform") for i in range(len(BONUSES))], "_offset": 10,
         "_bonuses": BONUSES, "_moveTime": 1.0}],
        children=segments + [image("Point", (0, 0), (24, 110), sprite("bonus-point", [24, 110], "#212121", shape="pill", label=""), raycast=False)]),
    # Side by side, above the bottom banner's 168 rows and below a viewer's gift that outlasts the stream.
    node("Bottom", (0, -690), (1000, 160), [{"$type": "UIAnim"}], [
        button("ClaimBtn", (-200, 0), (520, 150), asset("Sprites/UI/Dialogs/button-green"), "LV.claim", extra=[
            text("Bonus", (0, -42), (400, 50), "0", 36, "#1B5E20")]),
        button("NoThankBtn", (300, 0), (340, 110), asset("Sprites/UI/Dialogs/button-grey"), "LV.noThanks", 38)]),
])
# The claim label sits above its bonus text inside the button.
finished["children"][-1]["children"][0]["children"][0]["rect"]["pos"] = [0, 22]
write("Prefabs/Live/FinishedPanel.json", finished)

# ---- the level-up dialog ----
def dialog_frame(name, type_, fields, content, size):
    comp = {"$type": type_, "_popup": ref("Popup", "UIAnim"), "_overlay": ref("Overlay", "CanvasGroup"),
            "_overlayBtn": ref("Overlay", "Button"), "_hideBtn": ref("Popup/HideBtn", "Button")}
    comp.update(fields)
    hide = node("HideBtn", (size[0] / 2 - 50, size[1] / 2 - 50), (100, 100),
                [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/close-button")}, {"$type": "Button"}],
                [text("Text", (0, 0), (80, 80), "X", 52, "#FFFFFF")])
    return node(name, rect=FULL, active=False, comps=[comp], children=[
        node("Overlay", rect=FULL, comps=[{"$type": "Image", "color": "#00000099"}, {"$type": "CanvasGroup", "alpha": 0},
                                          {"$type": "Button"}]),
        node("Popup", (0, 0), size, [{"$type": "Image", "sprite": asset("Sprites/UI/Dialogs/dialog-frame")}, {"$type": "CanvasGroup"},
                                     {"$type": "ScaleFade", "_scaleFadeIntro": asset("SO/UIAnim/DialogIn"),
                                      "_scaleFadeOuttro": asset("SO/UIAnim/DialogOut")}, {"$type": "UIAnim"}],
             content + [hide])])


slot = image("SlotTemplate", (0, 0), (88, 88), asset("Sprites/UI/Dialogs/icon-frame"), raycast=False, active=False, children=[
    image("Icon", (0, 0), (80, 80), raycast=False, comps=[{"$type": "ScaleByParent", "_defaultOffset": 1.0, "_byParentW": True}])])
levelup = dialog_frame("LevelUpPanel", "LevelUpPanel", {
    "_holder": ref("Popup/Holder", "RectTransform"), "_levelTxt": ref("Popup/LevelTxt", "Text"),
    "_newUnlockTxt": ref("Popup/NewUnlockTxt", "Text"), "_slotTemplate": ref("Popup/SlotTemplate")}, [
    text("Title", (0, 260), (760, 110), "Level up!", 64, "#E65100", "MD.levelUp"),
    text("LevelTxt", (0, 140), (760, 100), "Level 1", 56, "#4A3426"),
    text("NewUnlockTxt", (0, 30), (760, 70), KEYS["LV.newUnlock"][0], 40, "#6D4C41", "LV.newUnlock"),
    node("Holder", (0, -140), (940, 190), [{"$type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleCenter",
                                          "childForceExpandWidth": False, "childForceExpandHeight": False}]),
    slot], (1000, 700))
write("Prefabs/UI/LevelUpPanel.json", levelup)

write_keys("live", KEYS)
