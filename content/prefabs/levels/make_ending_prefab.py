#!/usr/bin/env python3
"""Writes Ending.prefab.json: the game's ending and credits, placed once in the last boss arena.

Run from anywhere: python3 content/prefabs/levels/make_ending_prefab.py
The chain, all through the channels in content/events/ending/: the HUD's final overlay raises
StartGameEnding -> the dawn, the ending track and the captions; the track's end -> the final
caption; its end (ExitEnding) -> the statistics page with its skip button; the skip
(EndingSkipped) -> the starry night and the credits roll, which go home by themselves.
The hero and the music player are found in the level; the level may bind the
GameEndingController's RunStartingPoint to where the hero stands for the final run. Drawn above
the HUD (and its final overlay), below the screens, so a pause still shows its panel.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MID = [0.5, 0.5]
FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}

CAPTIONS = [
    "The Violet Fiend is gone, and the long night over the valley breaks.",
    "In every village the rescued children run home along the old roads.",
    "The castle lights are lit again, one window at a time.",
]
FINAL_TEXT = "And the hero walks on into the morning."
CREDITS = """<color=#ffd866>CREDITS</color>


<color=#ffd866>Game design and programming</color>
The founding team


<color=#ffd866>Engine</color>
Our own small engine over SDL2, Box2D and OpenAL Soft


<color=#ffd866>Pictures</color>
Drawn in code by the content scripts


<color=#ffd866>Music and sound</color>
Synthesised in code from sine and square waves


<color=#ffd866>Levels</color>
Built in the map editor and the arena scripts


<color=#ffd866>Testing</color>
Every level played headless, frame by frame


<color=#ffd866>Special thanks</color>
Everyone who played"""


def rect(anchor=MID, at=(0, 0), size=(0, 0), pivot=None):
    fields = {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": list(at), "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = pivot
    return {"type": "RectTransform", "fields": fields}


def image(color="#000000ff", sprite=None, raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(words, size, color="#ffffffff", alignment=4, wrap=True):
    return {"type": "Text", "fields": {"text": words, "fontSize": size, "color": color, "alignment": alignment,
                                       "wrap": wrap}}


def obj(oid, name, parent, components, active=True):
    o = {"id": oid, "name": name, "parent": parent, "components": components}
    if not active:
        o["active"] = False
    return o


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def listener(event, response, notes):
    return {"type": "GameEventListener", "fields": {"developerNotes": notes, "Event": "events/ending/%s.json" % event,
                                                     "Response": response}}


def skip_button(oid, parent, on_click):
    # Hidden below the bottom right corner; the controllers slide it to (-70, 35) and back.
    return [obj(oid, "SkipButton", parent, [
        rect([1, 0], (-70, -47), (96, 30)), image("#2a2040e0", "sprites/home/menu.sheet.json#button_wide", True),
        {"type": "Button", "fields": {"onClick": on_click, "targetGraphic": "#%s:Image" % oid}}]),
        obj(oid + "Label", "Label", oid, [{"type": "RectTransform", "fields": FILL}, text("SKIP", 14)])]


def stats_line(oid, name, y, size=16, color="#ffffff00", words=""):
    return obj(oid, name, "endingGroup", [rect(MID, (0, y), (520, 30)), text(words, size, color)])


def objects():
    root = {"id": "ending", "name": "Ending", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"referenceResolution": [640, 360], "matchWidthOrHeight": 1, "sortingOrder": 15}},
        {"type": "GameEndingController", "fields": {
            "EndingMusicEndedEvent": "events/ending/EndingMusicEnded.json",
            "EndingSkippedEvent": "events/ending/EndingSkipped.json"}},
        {"type": "EndingTextController", "fields": {
            "gameManagerData": "data/GameManagerData.json", "uiOverlay": "#endingOverlay:Image",
            "endText": "#endingText:Text", "endTextBits": CAPTIONS, "finalText": FINAL_TEXT,
            "fadeSpeed": 2, "displayTextAmount": 3, "skipEndingBtnTransform": "#endingSkip:RectTransform",
            "exitEndingEvent": "events/ending/ExitEnding.json", "statsTitleText": "#statsTitle:Text",
            "totalTimeText": "#statsTime:Text", "totalEnemiesKilledText": "#statsEnemies:Text",
            "totalSecretAreasText": "#statsSecrets:Text", "totalChestsFoundText": "#statsChests:Text",
            "totalKidsRescued": "#statsKids:Text", "totalScoreText": "#statsScore:Text"}},
        {"type": "CreditsController", "fields": {}},
        {"type": "CreditsTextController", "fields": {
            "uiOverlay": "#creditsOverlay:Image", "exitOverlay": "#creditsExitOverlay:Image",
            "endText": "#creditsThanks:Text", "creditsPanel": "#creditsPanel",
            "creditsPanelTransform": "#creditsPanel:RectTransform", "creditsPanelEndPoint": 720,
            "skipCreditsBtnTransform": "#creditsSkip:RectTransform", "creditsSpeed": 40}},
        listener("StartGameEnding", [call("#endingGroup", "SetActive", True),
                                     call("#ending:GameEndingController", "StartGameEndingController"),
                                     call("#ending:EndingTextController", "PlayEndingTextSequence")],
                 "The final overlay is in: the dawn, the ending track and the captions."),
        listener("EndingMusicEnded", [call("#ending:EndingTextController", "PlayFinalText")],
                 "The ending track has ended: the final caption."),
        listener("ExitEnding", [call("#statsBacking", "SetActive", True),
                                call("#ending:EndingTextController", "ShowGameEndingStats")],
                 "The final caption has gone: the statistics page."),
        listener("EndingSkipped", [call("#creditsGroup", "SetActive", True),
                                   call("#ending:CreditsController", "StartCreditsController"),
                                   call("#ending:CreditsTextController", "StartCredits")],
                 "The page was left: the credits."),
    ]}
    ending = [
        obj("endingGroup", "EndingGroup", "ending", [{"type": "RectTransform", "fields": FILL}], active=False),
        obj("endingArt", "Dawn", "endingGroup", [{"type": "RectTransform", "fields": FILL},
                                                 image("#ffffffff", "sprites/ending/dawn.png")]),
        # A band behind the captions, so the dawn stays in sight around them.
        obj("endingOverlay", "CaptionOverlay", "endingGroup", [rect(MID, (0, 0), (640, 120)), image("#08061400")]),
        # The night behind the statistics page, put up once the final caption has gone.
        obj("statsBacking", "StatsBacking", "endingGroup", [{"type": "RectTransform", "fields": FILL},
                                                             image("#080614ff")], active=False),
        obj("endingText", "Caption", "endingGroup", [rect(MID, (0, 0), (520, 120)), text("", 20, "#fff4d8ff")]),
        stats_line("statsTitle", "StatsTitle", 110, 26, "#ffd86600", "The Journey's End"),
        stats_line("statsTime", "PlayTime", 60),
        stats_line("statsEnemies", "EnemiesSlain", 30),
        stats_line("statsSecrets", "SecretAreas", 0),
        stats_line("statsChests", "Chests", -30),
        stats_line("statsKids", "KidsRescued", -60),
        stats_line("statsScore", "Score", -100, 20, "#ffd86600"),
    ]
    ending += skip_button("endingSkip", "endingGroup", [call("#ending:EndingTextController", "SkipEnding"),
                                                        call("#ending:GameEndingController", "SkipEnding")])
    credits = [
        obj("creditsGroup", "CreditsGroup", "ending", [{"type": "RectTransform", "fields": FILL}], active=False),
        obj("creditsArt", "Night", "creditsGroup", [{"type": "RectTransform", "fields": FILL},
                                                    image("#ffffffff", "sprites/ending/night.png")]),
        obj("creditsOverlay", "CreditsOverlay", "creditsGroup", [{"type": "RectTransform", "fields": FILL},
                                                                  image("#00000000")]),
        # Starts below the screen and rolls up until its top has passed the upper edge.
        obj("creditsPanel", "CreditsPanel", "creditsGroup", [rect(MID, (0, -540), (520, 700), [0.5, 0.5]),
                                                             text(CREDITS, 16, "#ffffffff", 1)], active=False),
        obj("creditsExitOverlay", "ExitOverlay", "creditsGroup", [{"type": "RectTransform", "fields": FILL},
                                                                   image("#00000000")]),
        obj("creditsThanks", "Thanks", "creditsGroup", [rect(MID, (0, 0), (520, 60)), text("", 28, "#ffd86600")]),
    ]
    credits += skip_button("creditsSkip", "creditsGroup", [call("#ending:CreditsTextController", "SkipCredits")])
    return [root] + ending + credits


if __name__ == "__main__":
    with open(os.path.join(HERE, "Ending.prefab.json"), "w") as f:
        f.write('{\n  "objects": [\n')
        f.write(",\n".join("    " + json.dumps(o) for o in objects()))
        f.write("\n  ]\n}\n")
