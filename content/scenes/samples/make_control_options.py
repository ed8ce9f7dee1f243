#!/usr/bin/env python3
"""Writes ControlOptions.scene.json: the control options panel (touch or keys and pads, the touch
steering) and the touch layout editor, laid out as the level HUD lays out its live controls.

Run from anywhere: python3 content/scenes/samples/make_control_options.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
T = "sprites/touch.sheet.json#"
H = "sprites/hud.sheet.json#"
V = "values/controls/"
MANAGER = "#options:ControlOptionsManager"
LAYOUT = "#options:TouchScreenControlsManager"
objects = []


def rect(anchor, pos, size, pivot=None):
    fields = {"anchorMin": anchor[:2], "anchorMax": anchor[2:] if len(anchor) > 2 else anchor[:2],
              "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        fields["pivot"] = pivot
    return {"type": "RectTransform", "fields": fields}


def add(id, parent, components, name=None, active=None, scale=None):
    o = {"id": id, "name": name or id[0].upper() + id[1:], "components": components}
    if parent:
        o["parent"] = parent
    if active is not None:
        o["active"] = active
    if scale is not None:
        o["scale"] = [scale, scale, 1]
    objects.append(o)
    return o


def label(id, parent, text, size=14, color="#ffffff"):
    add(id, parent, [rect([0, 0, 1, 1], [0, 0], [0, 0]),
                     {"type": "Text", "fields": {"text": text, "fontSize": size, "color": color, "alignment": 4,
                                                 "wrap": False}}])


def button(id, parent, pos, size, text, calls, color="#3d7be0", anchor=(0.5, 0.5)):
    add(id, parent, [rect(list(anchor), pos, size), {"type": "Image", "fields": {"color": color}},
                     {"type": "Button", "fields": {"onClick": calls}}])
    label(id + "Label", id, text)


def status(id, parent, pos):
    add(id, parent, [rect([0.5, 0.5], pos, [20, 20]),
                     {"type": "Image", "fields": {"sprite": T + "status_off", "raycastTarget": False}}])


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


# The canvas and the options panel.
add("canvas", None, [rect([0.5, 0.5], [0, 0], [100, 100]),
                     {"type": "Canvas", "fields": {"referenceResolution": [640, 360], "matchWidthOrHeight": 1}}],
    name="OptionsCanvas")
add("background", "canvas", [rect([0, 0, 1, 1], [0, 0], [0, 0]), {"type": "Image", "fields": {"color": "#1d2433"}}])
add("panel", "canvas", [rect([0.5, 1], [0, -16], [420, 200], pivot=[0.5, 1]),
                        {"type": "Image", "fields": {"color": "#2e3a55"}}], name="ControlsPanel")
add("title", "panel", [rect([0.5, 1], [0, -18], [400, 24]),
                       {"type": "Text", "fields": {"text": "CONTROLS", "fontSize": 18, "color": "#ffc000",
                                                   "alignment": 4}}])
button("touchChoice", "panel", [-80, 50], [140, 32], "TOUCH", [call(MANAGER, "ControllerSelection", "mobile")])
status("mobileStatus", "panel", [-170, 50])
button("padChoice", "panel", [100, 50], [140, 32], "KEYS / PAD", [call(MANAGER, "ControllerSelection", "gamepad")])
status("gamepadStatus", "panel", [10, 50])
add("joystickPanel", "panel", [rect([0.5, 0.5], [0, -10], [400, 40])], name="JoystickOptionsPanel")
for i, (word, text) in enumerate((("fixed", "FIXED STICK"), ("dynamic", "FREE STICK"), ("dpad", "PAD"))):
    x = -130 + i * 130
    button(word + "Choice", "joystickPanel", [x + 12, 0], [100, 28], text, [call(MANAGER, "JoystickSelection", word)])
    status(word + "Status", "joystickPanel", [x - 50, 0])
add("gamePadImage", "panel", [rect([0.5, 0.5], [0, -10], [400, 40])], name="GamePadImage")
label("gamePadText", "gamePadImage", "Keys: A D run, Space jump, Enter attack", 12, "#c8d0e0")
DRAGGABLE = ["stick", "padLeftEdit", "padRightEdit", "jumpEdit", "attackEdit", "dashEdit", "swapEdit", "switchEdit",
             "skipEdit"]
edit_on = [call("#editor", "SetActive", True), call("#panel", "SetActive", False), call(LAYOUT, "ToggleEditMode", True)]
edit_on += [call("#" + d + ":DragHandler", "EnableDrag") for d in DRAGGABLE]
button("mobileEditButton", "panel", [-70, -62], [180, 30], "EDIT LAYOUT", edit_on, color="#3daa5c")
button("keyboardEditButton", "panel", [110, -62], [140, 30], "KEY LAYOUT", [], color="#666d80")
objects[-2]["active"] = False  # shown only where the platform has keyboard controls to show

# The layout editor: the edit copies, placed as the HUD places its live ones.
add("editor", "canvas", [rect([0, 0, 1, 1], [0, 0], [0, 0])], name="LayoutEditor", active=False)
add("editorTint", "editor", [rect([0, 0, 1, 1], [0, 0], [0, 0]),
                             {"type": "Image", "fields": {"color": "#00000060", "raycastTarget": False}}])
done = [call(LAYOUT, "ToggleEditMode", False), call(LAYOUT, "HideResizeButtons"), call("#editor", "SetActive", False),
        call("#panel", "SetActive", True)]
done += [call("#" + d + ":DragHandler", "DisableDrag") for d in DRAGGABLE]
button("doneButton", "editor", [0, -24], [90, 28], "DONE", done, anchor=(0.5, 1))
button("resetButton", "editor", [-100, -24], [90, 28], "RESET", [call(LAYOUT, "ResetControls")], color="#aa3d3d",
       anchor=(0.5, 1))
button("saveButton", "editor", [100, -24], [90, 28], "SAVE", [call(LAYOUT, "SaveControlPositions")], color="#3daa5c",
       anchor=(0.5, 1))
add("resizeToggle", "editor", [rect([0.5, 1], [190, -24], [28, 28]),
                               {"type": "Image", "fields": {"sprite": T + "resize_off"}},
                               {"type": "Button", "fields": {"onClick": [call(LAYOUT, "ToggleResizeButtons")]}}],
    name="ResizeToggle")


def draggable(id, parent, anchor, pos, size, sprite, position_value, scale_value=None, default_scale=None):
    components = [rect(anchor, pos, size), {"type": "Image", "fields": {"sprite": sprite}}, {"type": "Button", "fields": {}},
                  {"type": "EventTrigger", "fields": {}},
                  {"type": "DragHandler", "fields": {"positionData": V + position_value}}]
    if scale_value:
        components.append({"type": "ButtonResizer", "fields": {
            "scaleData": V + scale_value, "button": "#" + id, "buttonSize": default_scale,
            "resizeButtons": ["#" + id + "Plus", "#" + id + "Minus"]}})
    add(id, parent, components, scale=default_scale)
    if scale_value:
        for sign, x, method in (("Plus", 24, "IncreaseButtonSize"), ("Minus", -24, "DecreaseButtonSize")):
            add(id + sign, id, [rect([0.5, 1], [x, 12], [22, 22]),
                                {"type": "Image", "fields": {"sprite": T + sign.lower()}},
                                {"type": "Button", "fields": {"onClick": [call("#" + id + ":ButtonResizer", method)]}}],
                active=False)


add("stickArea", "editor", [rect([0, 0], [132, 70], [264, 140])], name="FixedJoystickEdit", active=False)
draggable("stick", "stickArea", [1, 0], [-131, 52], [80, 80], H + "stick_base", "FixedJoystickPosition.json")
add("stickHandle", "stick", [rect([0.5, 0.5], [0, 0], [36, 36]),
                             {"type": "Image", "fields": {"sprite": H + "stick_handle", "raycastTarget": False}}])
add("padArea", "editor", [rect([0, 0], [156, 70], [200, 130])], name="DPadEdit", active=False)
draggable("padLeftEdit", "padArea", [0.5, 0.5], [-42, 0], [56, 56], T + "pad_left", "DPadLeftPosition.json",
          "DPadLeftScale.json", 0.7)
draggable("padRightEdit", "padArea", [0.5, 0.5], [42, 0], [56, 56], T + "pad_right", "DPadRightPosition.json",
          "DPadRightScale.json", 0.7)
add("actionArea", "editor", [rect([1, 0], [-150, 70], [300, 140])], name="ActionButtonsEdit", active=False)
draggable("jumpEdit", "actionArea", [1, 0], [-131, 52], [64, 64], H + "button_jump", "JumpButtonPosition.json",
          "JumpButtonScale.json", 0.9)
draggable("attackEdit", "actionArea", [1, 0], [-184, 70], [60, 60], H + "button_attack", "AttackButtonPosition.json",
          "AttackButtonScale.json", 0.8)
draggable("dashEdit", "actionArea", [1, 0], [-157, 149], [60, 60], H + "button_dash", "DashButtonPosition.json",
          "DashButtonScale.json", 0.7)
draggable("swapEdit", "actionArea", [1, 0], [-75, 125], [60, 60], H + "button_swap", "SwapWeaponButtonPosition.json",
          "SwapWeaponButtonScale.json", 0.7)
add("contextArea", "editor", [rect([0, 0, 1, 1], [0, 0], [0, 0])], name="ContextButtonsEdit")
draggable("switchEdit", "contextArea", [1, 0], [-283, 42], [60, 60], None, "SwitchButtonPosition.json",
          "SwitchButtonScale.json", 0.7)
label("switchEditLabel", "switchEdit", "USE", 12)
draggable("skipEdit", "contextArea", [1, 0], [-283, 42], [60, 60], None, "SkipTextButtonPosition.json",
          "SkipTextButtonScale.json", 0.7)
label("skipEditLabel", "skipEdit", "SKIP", 12)
for o in objects:
    if o["id"] in ("switchEdit", "skipEdit"):
        o["components"][1]["fields"] = {"color": "#3d7be0cc" if o["id"] == "switchEdit" else "#e0a03dcc"}
        o["active"] = False

RESIZERS = [d for d in DRAGGABLE if d != "stick"]
add("onResize", "canvas", [rect([0.5, 0.5], [0, 0], [0, 0]), {"type": "GameBoolEventListener", "fields": {
    "Event": "events/ToggleResizeButtons.json",
    "TriggerBool": [call("#" + d + ":ButtonResizer", "ToggleResizeButtons") for d in RESIZERS]}}], name="OnResize")
add("onReset", "canvas", [rect([0.5, 0.5], [0, 0], [0, 0]), {"type": "GameEventListener", "fields": {
    "Event": "events/ResetTouchLayout.json",
    "Response": [call("#" + d + ":ButtonResizer", "ResetScale") for d in RESIZERS]}}], name="OnReset")


def ref(name):
    return {"Variable": V + name + ".json"}


def fref(name):
    return {"useConstant": False, "variable": V + name + ".json"}


add("options", None, [
    {"type": "ControlOptionsController", "fields": {
        "controlsTypeRef": ref("ControlsType"), "joystickTypeRef": ref("JoystickType"),
        "fixedJoystickPositionRef": ref("FixedJoystickPosition"), "jumpButtonPositionRef": ref("JumpButtonPosition"),
        "attackButtonPositionRef": ref("AttackButtonPosition"), "dashButtonPositionRef": ref("DashButtonPosition"),
        "swapWeaponPositionRef": ref("SwapWeaponButtonPosition"), "skipTextPositionRef": ref("SkipTextButtonPosition"),
        "switchPositionRef": ref("SwitchButtonPosition"), "dPadUpPositionRef": ref("DPadUpPosition"),
        "dPadDownPositionRef": ref("DPadDownPosition"), "dPadLeftPositionRef": ref("DPadLeftPosition"),
        "dPadRightPositionRef": ref("DPadRightPosition"), "dPadLeftScaleRef": fref("DPadLeftScale"),
        "dPadRightScaleRef": fref("DPadRightScale"), "attackButtonScaleRef": fref("AttackButtonScale"),
        "jumpButtonScaleRef": fref("JumpButtonScale"), "dashButtonScaleRef": fref("DashButtonScale"),
        "swapWeaponButtonScaleRef": fref("SwapWeaponButtonScale"), "skipTextButtonScaleRef": fref("SkipTextButtonScale"),
        "switchButtonScaleRef": fref("SwitchButtonScale")}},
    {"type": "ControlOptionsManager", "fields": {
        "controlsData": "data/ControlsData.json", "mobileControlsData": "data/MobileControlsData.json",
        "controlOptionsController": "#options:ControlOptionsController",
        "menuData": "data/samples/ControlOptionsMenuData.json",
        "controlsType": V + "ControlsType.json", "joystickType": V + "JoystickType.json",
        "mobileEditButton": "#mobileEditButton", "keyboardEditButton": "#keyboardEditButton",
        "joystickOptionsPanel": "#joystickPanel", "gamePadImage": "#gamePadImage", "swapWeaponsButton": "#swapEdit",
        "mobileStateStatus": "#mobileStatus:Image", "gamepadStateStatus": "#gamepadStatus:Image",
        "fixedJoystickStateStatus": "#fixedStatus:Image", "dynamicJoystickStateStatus": "#dynamicStatus:Image",
        "dPadStateStatus": "#dpadStatus:Image", "multipleWeaponsEquipped": V + "MultipleWeaponsEquipped.json"}},
    {"type": "TouchScreenControlsManager", "fields": {
        "mobileControlsData": "data/MobileControlsData.json", "controlOptionsController": "#options:ControlOptionsController",
        "directionalPadObject": "#padArea", "fixedJoystickObject": "#stickArea", "actionButtonsObject": "#actionArea",
        "resizeButtonImage": "#resizeToggle:Image", "resizeBtnActiveSprite": T + "resize_on",
        "resizeBtnInactiveSprite": T + "resize_off",
        "fixedJoystick": "#stick", "jumpButton": "#jumpEdit", "attackButton": "#attackEdit", "dashButton": "#dashEdit",
        "switchButton": "#switchEdit", "swapWeaponButton": "#swapEdit", "skipTextButton": "#skipEdit",
        "dPadLeftButton": "#padLeftEdit", "dPadRightButton": "#padRightEdit",
        "resetButtons": "events/ResetTouchLayout.json", "toggleResizeButtons": "events/ToggleResizeButtons.json"}},
], name="ControlOptions")

with open(os.path.join(HERE, "ControlOptions.scene.json"), "w") as f:
    f.write('{\n  "objects": [\n')
    f.write(",\n".join("    " + json.dumps(o) for o in objects))
    f.write("\n  ]\n}\n")
