# The Valentine look of the home screen, drawn over the room and under the character: hearts, a
# bouquet in place of the tulip and a countdown to the event's end hung on the wall, shown only
# while the event is on; the home background and the start
# button's icon exchanged (the HomePanel prefab points the exchange at them).
KEYS.update({
    "VA.endsIn": ("Valentine's Day ends in", "Lễ Tình Nhân kết thúc sau"),
})
VA = "Sprites/UI/Valentine/"
add(VA + "BG_Home_Valentine", {"size": [1080, 1920], "color": "#FCE4EC"})
add(VA + "start-icon", {"size": [96, 96], "picture": "heart-growing"})
add(VA + "countdown-frame", {"size": [620, 130], "color": "#F06292", "shape": "box", "label": ""})
# Places on the home room (centre origin; the room spans x -500..500, y -300..600, its table top
# at y -50, the window at the upper right; the menu column covers x < -270, the event buttons
# x > 360 from y 85 up).
HEARTS = [("HeartRibbon", "heart-ribbon", [-180, 370], 100), ("HeartSparkling", "heart-sparkling", [-200, 240], 80),
          ("HeartTwo", "heart-two", [-235, -250], 80), ("LoveLetter", "love-letter", [-225, 0], 80),
          ("Rose", "rose", [300, 0], 100), ("HeartDecoration", "heart-decoration", [430, -150], 70)]
for _, picture, _, size in HEARTS:
    add(VA + picture, {"size": [size, size], "picture": picture})
add(VA + "bouquet", {"size": [170, 170], "picture": "bouquet"})
add(VA + "tulip", {"size": [150, 150], "picture": "tulip"})

def picture(name, pos, sprite, size):
    return {"name": name, "rect": {"pos": pos, "size": [size, size]},
            "components": [{"$type": "Image", "sprite": asset(sprite), "raycastTarget": False}]}
countdown = {"name": "Countdown", "rect": {"pos": [0, 510], "size": [620, 130]},
             "components": [{"$type": "Image", "sprite": asset(VA + "countdown-frame"), "raycastTarget": False}],
             "children": [ltext("Title", [0, 30], [580, 50], "VA.endsIn", 34, "#FFFFFF"),
                          {"name": "Time", "rect": {"pos": [0, -28], "size": [580, 60]},
                           "components": [{"$type": "Text", "text": "", "fontSize": 44, "alignment": "Center", "color": "#FFFFFF"},
                                          {"$type": "CountdownTimer", "_TimerText": ref("Countdown/Time", "Text"),
                                           "_FormatType": "{d}d {h:00}:{m:00}:{s:00}"}]}]}
event_look = [picture(name, pos, VA + pic, size) for name, pic, pos, size in HEARTS] + [
    picture("Bouquet", [320, -330], VA + "bouquet", 170), countdown]
add("Prefabs/Events/ValentineEvent", {
    "name": "ValentineEvent", "rect": FULL,
    "components": [
        {"$type": "ValentineEventCtrl", "_timers": [ref("Countdown/Time", "CountdownTimer")]},
        {"$type": "GameEventActiveObjects", "_objects":
            [{"key": ref(n["name"]), "value": True} for n in event_look] + [{"key": ref("Tulip"), "value": False}]},
        {"$type": "GameEventChangeSprites", "_spriteChangeDataList": []}],
    "children": event_look + [picture("Tulip", [320, -330], VA + "tulip", 150)]})
