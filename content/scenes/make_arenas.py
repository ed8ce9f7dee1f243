#!/usr/bin/env python3
"""Writes the three boss arenas, scenes 7, 13 and 19 (content/scenes/Level7.scene.json ...).

Run from anywhere: python3 content/scenes/make_arenas.py
The parts every level shares (frame-rate canvas, camera, update registry, backgrounds, the hero's
death response, save bridges, audio, game manager, screens, HUD, spawn points and relays) are
copied from Level2.scene.json, so run this again after changing them there. Each arena adds its
floor and walls, the boss, the pools of its shots and effects, the boss HUD (title card, defeat
card and health bar) and the chain that ends the level once the defeat card has gone.
"""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED_IDS = ["fpsCanvas", "fpsText", "camera", "gameLogic", "backgrounds", "hero_deathListener", "saves", "audio",
              "gameManager", "levelobj_spawnPoints", "levelobj_relays"]


def shared(level, world, track):
    with open(os.path.join(HERE, "Level2.scene.json")) as f:
        objects = json.load(f)["objects"]
    by_id = {o.get("id"): o for o in objects}
    out = [{"id": "world", "name": "World"}] + [copy.deepcopy(by_id[i]) for i in SHARED_IDS]
    for o in out:
        if o["id"] == "gameManager":
            fields = o["components"][0]["fields"]
            fields.update({"currentGameWorld": world, "currentGameLevel": level, "audioTrack": track})
    # A boss fight keeps its camera: the settings hub's camera button is locked.
    out.append({"prefab": "prefabs/interface/Screens.prefab.json", "overrides": [
        {"path": "SettingsScreen", "components": [{"type": "SettingsScreen", "fields": {"isBossFight": True}}]}]})
    out.append({"id": "hud", "prefab": "prefabs/interface/HUD.prefab.json"})
    return out


def box(oid, name, layer, at, size, color, parent="world", extra=None, tag=None):
    o = {"id": oid, "name": name, "parent": parent, "layer": layer, "position": at,
         "components": [{"type": "SpriteRenderer", "fields": {"size": size, "color": color}},
                        {"type": "BoxCollider2D", "fields": {"size": size}}] + (extra or [])}
    if tag:
        o["tag"] = tag
    return o


def arena(floor_color, wall_color):
    return [
        box("floor", "Floor", "Ground", [0, -16], [400, 32], floor_color, tag="Ground"),
        box("wallLeft", "WallLeft", "Solid", [-176, 96], [16, 256], wall_color),
        box("wallRight", "WallRight", "Solid", [176, 96], [16, 256], wall_color),
    ]


def ledge(oid, name, at, width, color):
    o = box(oid, name, "OneWayPlatforms", at, [width, 6], color, tag="One_Way_Platforms")
    o["components"][1]["fields"]["usedByEffector"] = True
    o["components"].append({"type": "PlatformEffector2D"})
    return o


def point(oid, name, at):
    return {"id": oid, "name": name, "parent": "world", "position": at}


def pools(shots):
    return [
        {"id": "shotPools", "name": "ShotPools", "components": [{"type": "PoolManager", "fields": {"poolArray": [
            {"name": name, "poolSize": size, "prefab": "prefabs/projectiles/bosses/%s.prefab.json" % name,
             "ComponentType": "Bullet"} for name, size in shots]}}]},
        {"id": "effectsPooled", "name": "EffectsPooled"},
        {"id": "effectsPool", "name": "EffectsPool", "components": [{"type": "Pool", "fields": {
            "poolContainer": "#effectsPooled", "items": [
                {"name": "enemy pops", "prefab": "prefabs/effects/LevelEnemyPop.prefab.json", "amount": 3,
                 "expandable": True},
                {"name": "impacts", "prefab": "prefabs/effects/ImpactBurst.prefab.json", "amount": 4,
                 "expandable": True}]}}]},
    ]


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def boss_hud(title, starts, after_defeat=None):
    """The boss's title card, defeat card and health bar, and what each step of them starts. The
    level ends when the defeat card has gone, then goes on to the next level unless `after_defeat`
    says otherwise."""
    rect = lambda anchor, at, size, pivot=None: {"type": "RectTransform", "fields": dict(
        {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": at, "sizeDelta": size},
        **({"pivot": pivot} if pivot else {}))}
    image = lambda color: {"type": "Image", "fields": {"color": color, "raycastTarget": False}}
    text = lambda words, size, color: {"type": "Text", "enabled": False, "fields": {
        "text": words, "fontSize": size, "color": color, "alignment": 4, "wrap": False}}
    mid = [0.5, 0.5]
    fill = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                                "sizeDelta": [0, 0]}}
    level_end = [call("#levelobj_spawnPoints:SpawnPointController", "ClearSpawnPointOnLevelEnd"),
                 call("#gameManager:GameManager", "TriggerEndLevelCheck"),
                 call("#gameManager:GameManager", "PlayLevelClearedTrack"),
                 call("#gameManager:GameManager", "TrackHardDifficultyLevelsCleared"),
                 call("#gameManager:GameManager", "SaveGameData", starts["level"])]
    cards = [call("#bossTitleText:Text", "SetEnabled", True), call("#bossDefeatText:Text", "SetEnabled", True)]
    hide_cards = [call("#bossTitleText:Text", "SetEnabled", False), call("#bossDefeatText:Text", "SetEnabled", False)]
    return [
        {"id": "bossHud", "name": "BossHUD", "components": [
            {"type": "RectTransform", "fields": {}},
            {"type": "Canvas", "fields": {"referenceResolution": [640, 360], "matchWidthOrHeight": 1, "sortingOrder": 20}},
            {"type": "BossUIController", "fields": {
                "gameManagerData": "data/GameManagerData.json", "uiSpeedIn": 0.8, "uiSpeedOut": 0.8,
                "bossTitle": "#bossTitle:Image", "bossTitleLeftBar": "#bossTitleLeft:Image",
                "bossTitleRightBar": "#bossTitleRight:Image", "defeated": "#bossDefeated:Image",
                "bossTitleTransform": "#bossTitle:RectTransform", "bossTitleLeftBarTransform": "#bossTitleLeft:RectTransform",
                "bossTitleRightBarTransform": "#bossTitleRight:RectTransform",
                "defeatedTransform": "#bossDefeated:RectTransform",
                "OnBossTitleDelayEvent": [call("#bossTitleText:Text", "SetEnabled", False)],
                "OnBossTitleEndEvent": starts["fight"] + [call("#bossHud:PlayerUIManager", "ShowPlayerUI", True)],
                "OnBossTitleDefeatStartEvent": cards,
                "OnBossTitleDefeatDelayEvent": hide_cards,
                "OnBossTitleDefeatEndEvent": level_end + (after_defeat or [call("#gameManager:GameManager", "NextLevel")]),
                "OnBossTitleBetaEndEvent": level_end + [call("#gameManager:GameManager", "ExitGame")]}},
            {"type": "PlayerUIManager", "fields": {"HealthBarContainer": "#bossBar:RectTransform",
                                                   "HealthBarTitle": "#bossName:Text",
                                                   "easeInSpeed": 0.6, "easeOutSpeed": 0.6}}]},
        {"id": "bossCard", "name": "BossCard", "parent": "bossHud", "components": [rect([0.5, 1], [0, -64], [0, 0])]},
        {"id": "bossTitleLeft", "name": "BossTitleLeftBar", "parent": "bossCard",
         "components": [rect(mid, [68, 0], [64, 8]), image("#f0c43c00")]},
        {"id": "bossTitleRight", "name": "BossTitleRightBar", "parent": "bossCard",
         "components": [rect(mid, [-68, 0], [64, 8]), image("#f0c43c00")]},
        {"id": "bossTitle", "name": "BossTitle", "parent": "bossCard",
         "components": [rect(mid, [0, 60], [236, 40]), image("#5a102800")]},
        {"id": "bossTitleText", "name": "BossTitleText", "parent": "bossTitle",
         "components": [fill, text(title, 20, "#ffe9a0")]},
        {"id": "bossDefeated", "name": "BossDefeated", "parent": "bossCard",
         "components": [rect(mid, [0, -100], [150, 26]), image("#20202800")]},
        {"id": "bossDefeatText", "name": "BossDefeatedText", "parent": "bossDefeated",
         "components": [fill, text("DEFEATED", 16, "#ff6a4a")]},
        {"id": "bossBarFrame", "name": "BossBarFrame", "parent": "bossHud", "components": [rect([0.5, 0], [0, -80], [0, 0])]},
        {"id": "bossBar", "name": "BossHealthBar", "parent": "bossBarFrame", "components": [
            rect(mid, [0, -101], [260, 12]), image("#101018e0"),
            {"type": "Slider", "fields": {"fillRect": "#bossBarFill", "maxValue": 1, "value": 1, "interactable": False}},
            {"type": "HealthBar", "fields": {"slider": "#bossBar:Slider", "fill": "#bossBarFill:Image", "gradient": {
                "colorKeys": [{"color": [0.85, 0.1, 0.1, 1], "time": 0}, {"color": [1, 0.6, 0.1, 1], "time": 0.5},
                              {"color": [0.95, 0.2, 0.3, 1], "time": 1}], "alphaKeys": [{"alpha": 1, "time": 0}]}}}]},
        {"id": "bossBarFill", "name": "BossHealthBarFill", "parent": "bossBar", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                                 "sizeDelta": [-4, -4]}}, image("#e03040ff")]},
        {"id": "bossName", "name": "BossName", "parent": "bossBar", "components": [
            rect(mid, [0, 14], [260, 16]), {"type": "Text", "fields": {"text": title, "fontSize": 12,
                                                                        "color": "#ffe9a0", "alignment": 4, "wrap": False}}]},
        {"id": "bossDeathRelay", "name": "BossDeathRelay", "components": [{"type": "GameEventListener", "fields": {
            "developerNotes": "The boss's death shows the defeat card and takes its bar away.",
            "Event": "events/BossDefeated.json",
            "Response": [call("#bossHud:BossUIController", "InitiateBossTitleDefeat"),
                         call("#bossHud:PlayerUIManager", "HideBossHealthBar")]}}]},
    ]


def show_title(detector):
    """What the first sight of the hero starts: the title card, once."""
    return [call("#bossHud:BossUIController", "DisplayBossTitle", True), call("#bossTitleText:Text", "SetEnabled", True),
            call(detector, "SetEnabled", False)]


def entry(oid):
    # The arena's sight of the hero: the whole floor.
    return {"id": oid, "name": "ArenaEntry", "parent": "world", "position": [0, 60], "components": [
        {"type": "BoxDetector", "fields": {"layerMask": ["Player"], "boxCastWidth": 340, "boxCastHeight": 140,
                                           "OnCollisionEnterEvent": show_title("#%s:BoxDetector" % oid)}}]}


def boss_body(health_bar=True):
    fields = {"healthBar": "#bossBar:HealthBar"} if health_bar else {}
    return {"type": "Enemy", "fields": fields}


def level7():
    objects = shared(7, 1, 1) + arena("#6a4a3aff", "#5a4a5aff") + [
        ledge("ledgeLeft", "LedgeLeft", [-130, 53], 64, "#c08a3eff"),
        ledge("ledgeRight", "LedgeRight", [130, 53], 64, "#c08a3eff"),
        point("pLeft", "LeftPoint", [-130, 26.7]), point("pRight", "RightPoint", [130, 26.7]),
        point("pTopLeft", "TopLeftPoint", [-130, 82.7]), point("pTopRight", "TopRightPoint", [130, 82.7]),
        {"prefab": "prefabs/hero/Hero.prefab.json", "name": "Hero", "position": [-60, 20, 0]},
        {"id": "boss", "prefab": "prefabs/enemies/bosses/Swordsman.prefab.json", "name": "Swordsman",
         "position": [130, 26.7, 0], "components": [
             boss_body(),
             {"type": "BoxDetector", "fields": {"OnCollisionEnterEvent": show_title("#boss:BoxDetector")}},
             {"type": "Boss1Controller", "fields": {"leftPoint": "#pLeft", "rightPoint": "#pRight",
                                                    "topLeftPoint": "#pTopLeft", "topRightPoint": "#pTopRight"}}]},
    ] + pools([("Blade", 12)]) + boss_hud("THE CRIMSON BLADE", {
        "level": 7, "fight": [call("#boss:Boss1Controller", "StartStateMachine")]})
    return objects


def level13():
    objects = shared(13, 3, 1) + arena("#3a5a4aff", "#3a4a5aff") + [
        point("pLeft", "LeftPoint", [-120, 36]), point("pRight", "RightPoint", [120, 36]),
        point("pLeftTop", "LeftTopPoint", [-120, 100]), point("pRightTop", "RightTopPoint", [120, 100]),
        {"prefab": "prefabs/hero/Hero.prefab.json", "name": "Hero", "position": [-60, 20, 0]},
        {"id": "boss", "prefab": "prefabs/enemies/bosses/Dragon.prefab.json", "name": "Dragon",
         "position": [120, 100, 0], "components": [
             boss_body(),
             {"type": "Boss2Controller", "fields": {"leftPoint": "#pLeft", "rightPoint": "#pRight",
                                                    "leftTopPoint": "#pLeftTop", "rightTopPoint": "#pRightTop"}}]},
        entry("arenaEntry"),
    ] + pools([("Fireball", 16)]) + boss_hud("THE EMERALD WYRM", {
        "level": 13, "fight": [call("#boss:Boss2Controller", "StartStateMachine")]})
    return objects


def ending(objects):
    """The last arena leads into the game's ending: once the defeat card has gone the final score is
    posted, the boss bar put away and the HUD's final overlay faded in, which starts the ending
    prefab; the music player carries the ending and credits tracks as soundtracks 5 and 6."""
    for o in objects:
        if o.get("id") == "audio":
            player = next(c for c in o["components"] if c["type"] == "MusicPlayer")["fields"]
            tracks = player["soundTracks"]
            player["soundTracks"] = (tracks * 3)[:5] + ["audio/music/ending.ogg", "audio/music/credits.ogg"]
        if o.get("id") == "hud":
            o["components"] = [{"type": "UIManager", "fields": {
                "StartGameEndingControllerEvent": "events/ending/StartGameEnding.json"}}]
    objects.append(point("runStart", "RunStartingPoint", [-120, 20]))
    # Posts the final score, which the statistics page shows.
    objects.append({"id": "achievements", "name": "Achievements", "prefab": "prefabs/interface/Achievements.prefab.json"})
    objects.append({"prefab": "prefabs/levels/Ending.prefab.json", "components": [
        {"type": "GameEndingController", "fields": {"RunStartingPoint": "#runStart"}}]})
    return objects


def level19():
    objects = shared(19, 3, 1) + arena("#4a2a3aff", "#3a2a4aff") + [
        # It floats: low enough at the sides and the centre for a jump to reach it, higher at the
        # middle points it shoots from.
        point("pLeft", "LeftPoint", [-120, 66]), point("pRight", "RightPoint", [120, 66]),
        point("pCenter", "CenterPoint", [0, 66]),
        point("pLeftMiddle", "LeftMiddlePoint", [-110, 80]), point("pRightMiddle", "RightMiddlePoint", [110, 80]),
        {"prefab": "prefabs/hero/Hero.prefab.json", "name": "Hero", "position": [-80, 20, 0]},
        {"id": "boss", "prefab": "prefabs/enemies/bosses/Demon.prefab.json", "name": "Demon",
         "position": [0, 110, 0], "components": [
             boss_body(),
             {"type": "Boss3Controller", "fields": {"leftPoint": "#pLeft", "rightPoint": "#pRight",
                                                    "centerPoint": "#pCenter", "leftPointMiddle": "#pLeftMiddle",
                                                    "rightPointMiddle": "#pRightMiddle"}},
             {"type": "DemonBossFireballController", "fields": {"OnGroundAttackEnd": [
                 call("#boss:Boss3Controller", "OnGroundAttackEnded"), call("#groundFire", "SetActive", False)]}}]},
        # Where the forehead fireballs land: each landing lights the ground fire, whose every
        # wave is reported to the fireball controller.
        {"id": "blastDetector", "name": "BlastDetector", "parent": "world", "layer": "Triggers", "position": [0, 4],
         "components": [{"type": "BoxCollider2D", "fields": {"size": [60, 8], "isTrigger": True}},
                        {"type": "GroundBlastDetector", "fields": {"OnFireballCollision": "events/ForeheadFireballLanded.json"}}]},
        {"id": "groundFire", "name": "GroundFire", "parent": "world", "layer": "Hazards", "active": False,
         "position": [0, 16], "scale": [3, 1, 1], "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "sprites/bosses/effects.sheet.json#GroundFire_0",
                                                   "sortingLayerName": "Foreground"}},
             {"type": "Animator", "fields": {"controller": "sprites/bosses/groundfire.controller.json"}},
             {"type": "BoxCollider2D", "fields": {"size": [32, 10], "offset": [0, -11], "isTrigger": True}},
             {"type": "AgentCollision", "fields": {"DeadlyObstacleData": "data/hazards/GroundFire.json"}},
             {"type": "AnimationEvents", "fields": {"OnAnimationEnd": [
                 call("#boss:DemonBossFireballController", "GroundAttackEnded")]}}]},
        {"id": "blastRelay", "name": "BlastRelay", "components": [{"type": "GameEventListener", "fields": {
            "Event": "events/ForeheadFireballLanded.json", "Response": [call("#groundFire", "SetActive", True)]}}]},
        entry("arenaEntry"),
    ] + pools([("Fireball", 20), ("ForeheadFireball", 4), ("Bolt", 8)]) + boss_hud("THE VIOLET FIEND", {
        "level": 19, "fight": [call("#boss:Boss3Controller", "StartStateMachine")]},
        after_defeat=[call("#achievements:AchievementsProcessor", "SubmitScoreToLeaderBoard"),
                      call("#bossBarFrame", "SetActive", False), call("#hud:UIManager", "ShowFinalPauseOverlay")])
    return ending(objects)


if __name__ == "__main__":
    for name, build in (("Level7", level7), ("Level13", level13), ("Level19", level19)):
        with open(os.path.join(HERE, name + ".scene.json"), "w") as f:
            f.write('{\n  "objects": [\n')
            f.write(",\n".join("    " + json.dumps(o) for o in build()))
            f.write("\n  ]\n}\n")
