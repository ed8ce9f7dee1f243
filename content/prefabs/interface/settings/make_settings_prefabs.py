#!/usr/bin/env python3
"""Writes the settings screen prefabs of this folder: the hub and the screens it leads to, each a
prefab whose root is the screen, laid out on the 640x360 menu canvas with the home menu's art.

Run from anywhere: python3 content/prefabs/interface/settings/make_settings_prefabs.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MENU = "sprites/home/menu.sheet.json#"
PANEL_POSITIONS = [420, 16]  # hidden y, shown y
BACK_POSITIONS = [-300, -128]


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                  "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def text(value, size=14, align=4, color="#ffffff"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align}}


def image(sprite, raycast=True):
    fields = {"sprite": MENU + sprite}
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


class Prefab:
    def __init__(self, root_id, name, screen_type, screen_fields, extra=()):
        self.objects = [{"id": root_id, "name": name, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
            {"type": screen_type, "fields": screen_fields}, *extra]}]

    def add(self, oid, name, parent, components):
        self.objects.append({"id": oid, "name": name, "parent": parent, "components": components})

    def panel(self, oid, parent, title, size=(320, 230)):
        self.add(oid, "Panel", parent, [rect((0, PANEL_POSITIONS[0]), size), image("panel")])
        self.add(oid + "Title", "Title", oid, [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, -12],
                                                 "sizeDelta": [0, 30], "pivot": [0.5, 1]}},
            text("<color=#ffd866>" + title + "</color>", 22)])

    def button(self, oid, parent, label, pos, on_click, size=(140, 32), interactable=True, mark=False):
        fields = {"onClick": on_click, "targetGraphic": "#" + oid + ":Image"}
        if not interactable:
            fields["interactable"] = False
        self.add(oid, label.replace(" ", ""), parent, [rect(pos, size), image("button_wide"), {"type": "Button", "fields": fields}])
        self.add(oid + "Label", "Label", oid, [rect((8 if mark else 0, 0), (size[0] - (24 if mark else 0), size[1])), text(label, 14)])
        if mark:
            self.add(oid + "Mark", "Mark", oid, [rect((-size[0] / 2 + 16, 0), (18, 18)), {"type": "Image", "fields": {"sprite": "sprites/touch.sheet.json#status_off", "raycastTarget": False}}])

    def back(self, oid, parent, launch):
        self.add(oid, "BackButton", parent, [rect((0, BACK_POSITIONS[0]), (40, 40)), image("button_round"), {"type": "Button", "fields": {
            "onClick": [raise_event(launch)], "targetGraphic": "#" + oid + ":Image", "interactable": False}}])
        self.add(oid + "Icon", "Icon", oid, [rect((0, 0), (24, 24)), image("icon_back", False)])

    def write(self, name):
        with open(os.path.join(HERE, name + ".prefab.json"), "w") as out:
            out.write("{\n  \"objects\": [\n")
            out.write(",\n".join("    " + json.dumps(o) for o in self.objects))
            out.write("\n  ]\n}\n")


def raise_event(launch):
    return {"target": "events/screens/" + launch + ".json", "method": "Raise"}


def call(target, method, arg=None):
    entry = {"target": target, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def standard(panel, back):
    return {"menuData": "data/MenuData.json", panel: "#" + panel, panel + "Positions": PANEL_POSITIONS,
            "backButton": "#" + back + ":RectTransform", "backButtonPositions": BACK_POSITIONS,
            "backButtonElement": "#" + back + ":Button"}


SAVE_OPTIONS = "events/options/SaveGameOptions.json"


def hub():
    fields = standard("settingsPanel", "settingsBack")
    fields.update({"difficultyButton": "#toDifficulty", "cameraButton": "#toCamera"})
    p = Prefab("settings", "SettingsScreen", "SettingsScreen", fields, [
        {"type": "GameOptionsController", "fields": {
            "gameDifficultyRef": {"Variable": "values/options/GameDifficulty.json"},
            "cameraSizeRef": {"Variable": "values/options/CameraSize.json"},
            "framesPerSecond": {"UseConstant": False, "Variable": "values/options/FramesPerSecond.json"},
            "battleQuotesStateRef": {"Variable": "values/options/BattleQuotesState.json"},
            "weaponAutoPickupRef": {"Variable": "values/options/WeaponAutoPickup.json"}}},
        {"type": "GameEventListener", "fields": {"Event": SAVE_OPTIONS, "Response": [call("#settings:GameOptionsController", "SaveData")]}}])
    p.panel("settingsPanel", "settings", "Settings", (340, 250))
    entries = [("toDifficulty", "Difficulty", "LaunchDifficultySettingScreen"), ("toCamera", "Camera", "LaunchCameraSettingsScreen"),
               ("toFps", "Frame rate", "LaunchFPSSettingsScreen"), ("toOptions", "Game options", "LaunchOptionsScreen"),
               ("toSound", "Sound", "LaunchAudioScreen"), ("toControls", "Controls", "LaunchControlsScreen"),
               ("toKeyboard", "Keyboard keys", "LaunchEditKeyboardControlsScreen"), ("toReset", "Reset", "LaunchResetScreen")]
    for i, (oid, label, launch) in enumerate(entries):
        x = -78 if i % 2 == 0 else 78
        y = 56 - (i // 2) * 40
        p.button(oid, "settingsPanel", label, (x, y), [raise_event(launch)])
    p.back("settingsBack", "settings", "LaunchHomeScreen")
    p.write("SettingsScreen")


def choice_screen(file, root, screen_type, title, panel, extra_fields, options, method, status_field_of, message=None,
                  apply=None):
    fields = standard(panel, root + "Back")
    fields["SaveGameOptionsEvent"] = SAVE_OPTIONS
    fields.update(extra_fields)
    p = Prefab(root, screen_type, screen_type, fields)
    p.panel(panel, root, title)
    for i, (arg, label) in enumerate(options):
        oid = root + "Choice" + str(i)
        y = 40 - i * 40 if len(options) > 2 else 30 - i * 44
        p.button(oid, panel, label, (0, y), [call("#" + root + ":" + screen_type, method, arg)], (180, 32), mark=True)
        fields[status_field_of(i)] = "#" + oid + "Mark:Image"
    if message:
        p.add(root + "Message", "Message", panel, [rect((0, -80), (290, 40)), text("", 12, 4, "#ffffff00")])
        fields["messageField"] = "#" + root + "Message:Text"
        fields.update(message)
    if apply:
        # Shown only in a level, while the choice differs from the one the level started on.
        p.button(root + "Apply", panel, "Apply", (0, -46), [call("#" + root + ":" + screen_type, apply)], (90, 24))
        p.objects[-2]["active"] = False
        fields["applyButton"] = "#" + root + "Apply"
    p.back(root + "Back", root, "LaunchSettingsScreen")
    p.write(file)
    return p


def option_screens():
    icons = ["hardButtonStateIcon", "easyButtonStateIcon"]
    choice_screen("DifficultySettingScreen", "difficulty", "DifficultySettingScreen", "Difficulty", "difficultySelectPanel",
                  {"difficultySettingOption": "values/options/GameDifficulty.json", "isMainMenu": True,
                   "ClearSpawnPointEvent": "events/options/ClearSpawnPoint.json"},
                  [("hard", "Hard"), ("easy", "Easy")], "ToggleDifficultySetting", lambda i: icons[i],
                  {"hardMessage": "Enemies hit harder. Cleared levels earn a skull.",
                   "easyMessage": "The story at a gentle pace."}, apply="ResetLevel")
    levels = ["levelOneStateStatus", "levelTwoStateStatus", "levelThreeStateStatus"]
    choice_screen("CameraScreen", "camera", "CameraScreen", "Camera", "cameraPanel",
                  {"gameData": "data/GameManagerData.json", "cameraSize": "values/options/CameraZoomSize.json",
                   "cameraSizeValue": "values/options/CameraSize.json",
                   "OnCameraSizeChangedEvent": "events/options/CameraSizeChanged.json"},
                  [("level_1", "Close"), ("level_2", "Middle"), ("level_3", "Wide")], "ToggleCameraSize", lambda i: levels[i])
    rates = ["fpsSixtyStateIcon", "fpsNinetyStateIcon", "fpsOneTwentyStateIcon"]
    choice_screen("FPSSettingScreen", "fps", "FPSSettingScreen", "Frame rate", "fpsSelectPanel",
                  {"fpsSettingOption": "values/options/FramesPerSecond.json"},
                  [(60, "60 frames"), (90, "90 frames"), (120, "120 frames")], "ToggleFramesPerSecond", lambda i: rates[i],
                  {"message": "Higher rates use more battery."})
    # Two rows of on/off pairs.
    fields = standard("optionsPanel", "optionsBack")
    fields.update({"gameData": "data/GameManagerData.json", "battleQuotesStateValue": "values/options/BattleQuotesState.json",
                   "weaponAutoPickup": "values/options/WeaponAutoPickup.json", "SaveGameOptionsEvent": SAVE_OPTIONS})
    p = Prefab("options", "OptionsScreen", "OptionsScreen", fields)
    p.panel("optionsPanel", "options", "Game options")
    rows = [("quotes", "Battle quotes", "ToggleGameQuotes", "quotesButton"),
            ("pickup", "Weapon auto-pickup", "ToggleWeaponAutoPickup", "weaponAutoPickupButton")]
    for r, (key, label, method, field) in enumerate(rows):
        y = 40 - r * 70
        p.add("options" + key + "Label", label.replace(" ", ""), "optionsPanel", [rect((0, y), (280, 20)), text(label, 14)])
        for c, state in enumerate(["on", "off"]):
            oid = "options" + key + state
            p.button(oid, "optionsPanel", state.upper(), (-60 + 120 * c, y - 28), [call("#options:OptionsScreen", method, state)], (100, 30), mark=True)
            fields[field + state.capitalize() + "Status"] = "#" + oid + "Mark:Image"
    p.back("optionsBack", "options", "LaunchSettingsScreen")
    p.write("OptionsScreen")


def audio_screen():
    fields = standard("audioPanel", "audioBack")
    p = Prefab("audio", "AudioScreen", "AudioScreen", fields, [
        {"type": "SoundOptionsController", "fields": {
            "musicEnabledRef": {"Variable": "values/sound/MusicEnabled.json"},
            "soundEffectsEnabledRef": {"Variable": "values/sound/SoundEffectsEnabled.json"},
            "audioVolumeLevelRef": {"useConstant": False, "variable": "values/sound/AudioVolumeLevel.json"},
            "sfxVolumeLevelRef": {"useConstant": False, "variable": "values/sound/SfxVolumeLevel.json"}}},
        {"type": "SoundOptionsManager", "fields": {
            "soundOptionsController": "#audio:SoundOptionsController", "menuData": "data/MenuData.json",
            "musicEnabled": "values/sound/MusicEnabled.json", "soundEffectsEnabled": "values/sound/SoundEffectsEnabled.json",
            "audioVolumeLevel": "values/sound/AudioVolumeLevel.json", "effectsVolumeLevel": "values/sound/SfxVolumeLevel.json",
            "audioStateStatus": "#audioMusicToggleMark:Image", "effectsStateStatus": "#audioEffectsToggleMark:Image",
            "audioVolumeSlider": "#audioMusicSlider:Slider", "effectsVolumeSlider": "#audioEffectsSlider:Slider"}}])
    p.panel("audioPanel", "audio", "Sound")
    for r, (key, label, toggle, level) in enumerate([("Music", "Music", "ToggleAudioOption", "SetAudioLevel"),
                                                      ("Effects", "Effects", "ToggleEffectsOption", "SetEffectsLevel")]):
        y = 36 - r * 70
        p.button("audio" + key + "Toggle", "audioPanel", label, (-80, y), [call("#audio:SoundOptionsManager", toggle)], (120, 32), mark=True)
        sid = "audio" + key + "Slider"
        p.add(sid, "Slider", "audioPanel", [rect((70, y), (150, 14)), {"type": "Image", "fields": {"color": "#2a2440"}},
                                            {"type": "Slider", "fields": {"minValue": -40, "maxValue": 10, "fillRect": "#" + sid + "Fill",
                                                                          "handleRect": "#" + sid + "Handle",
                                                                          "onValueChanged": [call("#audio:SoundOptionsManager", level)]}}])
        p.add(sid + "Fill", "Fill", sid, [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                          {"type": "Image", "fields": {"color": "#ffd866", "raycastTarget": False}}])
        p.add(sid + "Handle", "Handle", sid, [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [12, 8]}},
                                              {"type": "Image", "fields": {"color": "#ffffff", "raycastTarget": False}}])
    p.back("audioBack", "audio", "LaunchSettingsScreen")
    p.write("AudioScreen")


def keyboard_screen():
    fields = {"menuData": "data/MenuData.json", "backButton": "#keysBack:RectTransform", "backButtonPositions": [-380, -280],
              "backButtonElement": "#keysBack:Button", "editTitleField": "#keysTitle:RectTransform", "editTitleFieldPositions": [420, 150],
              "keyboardPanelTransform": "#keysPanel:RectTransform", "keyboardPanelPositions": PANEL_POSITIONS, "keyboardPanel": "#keysPanel"}
    p = Prefab("keys", "EditKeyboardControlsScreen", "EditKeyboardControlsScreen", fields)
    p.add("keysTitle", "Title", "keys", [rect((0, 420), (300, 30)), text("<color=#ffd866>Keyboard and gamepad</color>", 20)])
    p.add("keysPanel", "KeyboardPanel", "keys", [rect((0, PANEL_POSITIONS[0]), (340, 230)), image("panel")])
    p.add("keysBody", "Keys", "keysPanel", [rect((0, 0), (300, 200)), text(
        "Move: arrows or A / D, left stick\nJump: Space, button A\nAttack: J, button X\nThrow: K, button Y\n"
        "Dash: L, right shoulder\nSwap weapon: Q, left shoulder\nPause: Escape, Start", 14, 3)])
    p.add("keysBack", "BackButton", "keys", [rect((-380, -150), (40, 40)), image("button_round"), {"type": "Button", "fields": {
        "onClick": [raise_event("LaunchSettingsScreen")], "targetGraphic": "#keysBack:Image", "interactable": False}}])
    p.add("keysBackIcon", "Icon", "keysBack", [rect((0, 0), (24, 24)), image("icon_back", False)])
    p.write("EditKeyboardControlsScreen")


def control_options_bridge():
    """The control options save bridge as the touch sample wires it: every layout value by name."""
    sample = os.path.join(HERE, "..", "..", "..", "scenes", "samples", "ControlOptions.scene.json")
    with open(sample) as f:
        for line in f:
            if '"id": "options"' in line:
                entry = json.loads(line.strip().rstrip(","))
                return next(c for c in entry["components"] if c["type"] == "ControlOptionsController")
    raise SystemExit("the touch sample has no control options bridge")


def controls_screen():
    fields = standard("controlsPanel", "controlsBack")
    manager = {"type": "ControlOptionsManager", "fields": {
        "controlsData": "data/ControlsData.json", "mobileControlsData": "data/MobileControlsData.json",
        "controlOptionsController": "#controls:ControlOptionsController", "menuData": "data/MenuData.json",
        "controlsType": "values/controls/ControlsType.json", "joystickType": "values/controls/JoystickType.json",
        "joystickOptionsPanel": "#controlsJoystick", "gamePadImage": "#controlsPadNote",
        "mobileStateStatus": "#controlsTouchMark:Image", "gamepadStateStatus": "#controlsPadMark:Image",
        "fixedJoystickStateStatus": "#controlsFixedMark:Image", "dynamicJoystickStateStatus": "#controlsDynamicMark:Image",
        "dPadStateStatus": "#controlsDpadMark:Image", "multipleWeaponsEquipped": "values/controls/MultipleWeaponsEquipped.json"}}
    p = Prefab("controls", "ControlsScreen", "ControlsScreen", fields, [control_options_bridge(), manager])
    p.panel("controlsPanel", "controls", "Controls", (360, 230))
    target = "#controls:ControlOptionsManager"
    p.button("controlsTouch", "controlsPanel", "Touch", (-80, 44), [call(target, "ControllerSelection", "mobile")], (140, 32), mark=True)
    p.button("controlsPad", "controlsPanel", "Gamepad", (80, 44), [call(target, "ControllerSelection", "gamepad")], (140, 32), mark=True)
    p.add("controlsJoystick", "JoystickOptionsPanel", "controlsPanel", [rect((0, -20), (340, 40))])
    for i, (arg, label) in enumerate([("fixed", "Fixed"), ("dynamic", "Dynamic"), ("dpad", "D-pad")]):
        oid = "controls" + label.replace("-", "").capitalize()
        p.button(oid, "controlsJoystick", label, (-110 + 110 * i, 0), [call(target, "JoystickSelection", arg)], (104, 30), mark=True)
    p.add("controlsPadNote", "GamePadImage", "controlsPanel", [rect((0, -20), (320, 40)), text("Keyboard and gamepad: see Keyboard keys", 12)])
    # Shown while touch is chosen.
    p.button("controlsEdit", "controlsPanel", "Edit layout", (0, -66), [raise_event("LaunchEditMobileControlsScreen")], (140, 28))
    manager["fields"]["mobileEditButton"] = "#controlsEdit"
    p.back("controlsBack", "controls", "LaunchSettingsScreen")
    p.write("ControlsScreen")


TOUCH = "sprites/touch.sheet.json#"
HUD = "sprites/hud.sheet.json#"
LAYOUT_SAVED = "events/controls/TouchLayoutSaved.json"


def mobile_layout_screen():
    """The touch layout editor: edit copies of the HUD's touch controls, placed as the HUD places
    its live ones, that drag and resize while the screen is up. Leaving saves the layout and raises
    LAYOUT_SAVED, which a level's HUD answers by putting it on its live controls."""
    layout = "#mobile:TouchScreenControlsManager"
    draggable_ids = []
    resizer_ids = []
    fields = {"menuData": "data/MenuData.json", "backButton": "#mobileBack:RectTransform", "backButtonPositions": [-380, -280],
              "backButtonElement": "#mobileBack:Button", "resetButtonPanel": "#mobileTools:RectTransform",
              "resetButtonPanelPositions": [260, 146],
              "MobileEditEnterEvent": "events/controls/MobileEditEnter.json",
              "MobileEditExitEvent": "events/controls/MobileEditExit.json"}
    manager = {"type": "TouchScreenControlsManager", "fields": {
        "mobileControlsData": "data/MobileControlsData.json", "controlOptionsController": "#mobile:ControlOptionsController",
        "directionalPadObject": "#mobilePadArea", "fixedJoystickObject": "#mobileStickArea", "actionButtonsObject": "#mobileActionArea",
        "resizeButtonImage": "#mobileResize:Image", "resizeBtnActiveSprite": TOUCH + "resize_on",
        "resizeBtnInactiveSprite": TOUCH + "resize_off",
        "fixedJoystick": "#mobileStick", "jumpButton": "#mobileJump", "attackButton": "#mobileAttack", "dashButton": "#mobileDash",
        "switchButton": "#mobileSwitch", "swapWeaponButton": "#mobileSwap", "skipTextButton": "#mobileSkip",
        "dPadLeftButton": "#mobilePadLeft", "dPadRightButton": "#mobilePadRight",
        "resetButtons": "events/ResetTouchLayout.json", "toggleResizeButtons": "events/ToggleResizeButtons.json"}}
    p = Prefab("mobile", "EditMobileControlsScreen", "EditMobileControlsScreen", fields, [
        control_options_bridge(), manager,
        {"type": "GameEventListener", "fields": {"Event": "events/controls/MobileEditEnter.json",
                                                 "Response": [call(layout, "ToggleEditMode", True)]}},
        {"type": "GameEventListener", "fields": {"Event": "events/controls/MobileEditExit.json",
                                                 "Response": [call(layout, "HideResizeButtons"), call(layout, "ToggleEditMode", False)]}}])

    def area(oid, name, anchor, pos, size, active=False):
        p.add(oid, name, "mobile", [{"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                                          "anchoredPosition": list(pos), "sizeDelta": list(size)}}])
        if not active:
            p.objects[-1]["active"] = False

    def draggable(oid, name, parent, anchor, pos, size, sprite, position_value, scale_value=None, scale=None, color=None):
        image_fields = {"sprite": sprite} if sprite else {"color": color}
        components = [rect(pos, size, anchor), {"type": "Image", "fields": image_fields}, {"type": "Button", "fields": {}},
                      {"type": "EventTrigger", "fields": {}},
                      {"type": "DragHandler", "fields": {"positionData": "values/controls/" + position_value + ".json"}}]
        if scale_value:
            components.append({"type": "ButtonResizer", "fields": {
                "scaleData": "values/controls/" + scale_value + ".json", "button": "#" + oid, "buttonSize": scale,
                "resizeButtons": ["#" + oid + "Plus", "#" + oid + "Minus"]}})
            resizer_ids.append(oid)
        p.add(oid, name, parent, components)
        if scale:
            p.objects[-1]["scale"] = [scale, scale, 1]
        draggable_ids.append(oid)
        if scale_value:
            for sign, x, method in (("Plus", 24, "IncreaseButtonSize"), ("Minus", -24, "DecreaseButtonSize")):
                p.add(oid + sign, sign, oid, [rect((x, 12), (22, 22), (0.5, 1)), {"type": "Image", "fields": {"sprite": TOUCH + sign.lower()}},
                                              {"type": "Button", "fields": {"onClick": [call("#" + oid + ":ButtonResizer", method)]}}])
                p.objects[-1]["active"] = False

    # As content/prefabs/interface/HUD.prefab.json lays out the live controls.
    area("mobileStickArea", "FixedJoystickEdit", (0, 0), (132, 70), (264, 140))
    draggable("mobileStick", "StickEdit", "mobileStickArea", (1, 0), (-131, 52), (80, 80), HUD + "stick_base", "FixedJoystickPosition")
    p.add("mobileStickHandle", "StickHandle", "mobileStick", [rect((0, 0), (36, 36)), {"type": "Image", "fields": {
        "sprite": HUD + "stick_handle", "raycastTarget": False}}])
    area("mobilePadArea", "DPadEdit", (0, 0), (156, 70), (200, 130))
    draggable("mobilePadLeft", "PadLeftEdit", "mobilePadArea", (0.5, 0.5), (-42, 0), (56, 56), TOUCH + "pad_left", "DPadLeftPosition",
              "DPadLeftScale", 0.7)
    draggable("mobilePadRight", "PadRightEdit", "mobilePadArea", (0.5, 0.5), (42, 0), (56, 56), TOUCH + "pad_right", "DPadRightPosition",
              "DPadRightScale", 0.7)
    area("mobileActionArea", "ActionButtonsEdit", (1, 0), (-150, 70), (300, 140))
    draggable("mobileJump", "JumpEdit", "mobileActionArea", (1, 0), (-131, 52), (64, 64), HUD + "button_jump", "JumpButtonPosition",
              "JumpButtonScale", 0.9)
    draggable("mobileAttack", "AttackEdit", "mobileActionArea", (1, 0), (-184, 70), (60, 60), HUD + "button_attack",
              "AttackButtonPosition", "AttackButtonScale", 0.8)
    draggable("mobileDash", "DashEdit", "mobileActionArea", (1, 0), (-157, 149), (60, 60), HUD + "button_dash", "DashButtonPosition",
              "DashButtonScale", 0.7)
    draggable("mobileSwap", "SwapEdit", "mobileActionArea", (1, 0), (-75, 125), (60, 60), HUD + "button_swap",
              "SwapWeaponButtonPosition", "SwapWeaponButtonScale", 0.7)
    area("mobileContextArea", "ContextButtonsEdit", (0.5, 0.5), (0, 0), (0, 0), active=True)
    p.objects[-1]["components"][0]["fields"].update({"anchorMin": [0, 0], "anchorMax": [1, 1]})
    for oid, name, value, label, color in (("mobileSwitch", "SwitchEdit", "Switch", "USE", "#3d7be0cc"),
                                           ("mobileSkip", "SkipEdit", "SkipText", "SKIP", "#e0a03dcc")):
        draggable(oid, name, "mobileContextArea", (1, 0), (-283, 42), (60, 60), None, value + "ButtonPosition", value + "ButtonScale",
                  0.7, color)
        next(o for o in p.objects if o["id"] == oid)["active"] = False
        p.add(oid + "Label", "Label", oid, [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                             {"type": "Text", "fields": {"text": label, "fontSize": 12, "color": "#ffffff", "alignment": 4}}])
    for o in p.objects:
        if o["id"] in ("mobileDash", "mobileSwap"):
            o["active"] = False  # as on the HUD: the edit mode shows them

    # The tools above the controls: what to do, reset, resize.
    p.add("mobileTools", "ResetButtonPanel", "mobile", [rect((0, 260), (300, 56)), image("panel")])
    p.add("mobileToolsTitle", "Title", "mobileTools", [rect((0, 14), (280, 20)), text("<color=#ffd866>Drag the controls</color>", 14)])
    p.button("mobileReset", "mobileTools", "Reset", (-40, -10), [call(layout, "ResetControls")], (90, 24))
    p.add("mobileResize", "ResizeToggle", "mobileTools", [rect((40, -10), (24, 24)), {"type": "Image", "fields": {"sprite": TOUCH + "resize_off"}},
                                                         {"type": "Button", "fields": {"onClick": [call(layout, "ToggleResizeButtons")],
                                                                                       "targetGraphic": "#mobileResize:Image"}}])
    p.add("mobileBack", "BackButton", "mobile", [rect((-380, 140), (40, 40)), image("button_round"), {"type": "Button", "fields": {
        "onClick": [raise_event("LaunchControlsScreen")], "targetGraphic": "#mobileBack:Image", "interactable": False}}])
    p.add("mobileBackIcon", "Icon", "mobileBack", [rect((0, 0), (24, 24)), image("icon_back", False)])

    fields["OnScreenEnterEvent"] = [call("#" + d + ":DragHandler", "EnableDrag") for d in draggable_ids]
    fields["OnScreenExitEvent"] = [call("#" + d + ":DragHandler", "DisableDrag") for d in draggable_ids] + [
        {"target": LAYOUT_SAVED, "method": "Raise"}]
    p.add("mobileOnResize", "OnResize", "mobile", [{"type": "RectTransform", "fields": {}}, {"type": "GameBoolEventListener", "fields": {
        "Event": "events/ToggleResizeButtons.json",
        "TriggerBool": [call("#" + d + ":ButtonResizer", "ToggleResizeButtons") for d in resizer_ids]}}])
    p.add("mobileOnReset", "OnReset", "mobile", [{"type": "RectTransform", "fields": {}}, {"type": "GameEventListener", "fields": {
        "Event": "events/ResetTouchLayout.json",
        "Response": [call("#" + d + ":ButtonResizer", "ResetScale") for d in resizer_ids]}}])
    p.write("EditMobileControlsScreen")


def reset_screen():
    fields = standard("resetPanel", "resetBack")
    fields.update({"gameManagerData": "data/GameManagerData.json", "shopNotice": "#resetNotice:Text",
                   "gameDataMessage": "progress, options, controls and sound settings are erased.",
                   "shopDataMessage": "purchases, coins and gems are erased.",
                   "resetGameStateStatus": "#resetGameMark:Image", "resetShopStateStatus": "#resetShopMark:Image",
                   "confirmButton": "#resetConfirm:Button", "controlsType": "values/controls/ControlsType.json",
                   "joystickType": "values/controls/JoystickType.json", "fullscreenOverlay": "#resetBlack:Image"})
    p = Prefab("reset", "ResetScreen", "ResetScreen", fields)
    p.panel("resetPanel", "reset", "Reset", (340, 240))
    p.button("resetGame", "resetPanel", "Progress", (-78, 44), [call("#reset:ResetScreen", "ResetDataSelection", "game_data")], (140, 32), mark=True)
    p.button("resetShop", "resetPanel", "Shop", (78, 44), [call("#reset:ResetScreen", "ResetDataSelection", "shop_data")], (140, 32), mark=True)
    p.add("resetNotice", "Notice", "resetPanel", [rect((0, -10), (300, 50)), text("", 12, 4, "#ff9a7a00")])
    p.button("resetConfirm", "resetPanel", "Erase", (0, -70), [call("#reset:ResetScreen", "ResetGame")], (140, 32), interactable=False)
    p.back("resetBack", "reset", "LaunchSettingsScreen")
    p.add("resetBlack", "FullscreenOverlay", "reset", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                                      {"type": "Image", "fields": {"color": "#00000000", "raycastTarget": False}}])
    p.write("ResetScreen")


if __name__ == "__main__":
    hub()
    option_screens()
    audio_screen()
    keyboard_screen()
    controls_screen()
    mobile_layout_screen()
    reset_screen()
