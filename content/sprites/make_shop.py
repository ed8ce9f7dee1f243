#!/usr/bin/env python3
"""Writes the shop: a 32x32 thumbnail per item (shop/shop.png, shop/shop.sheet.json), the item
assets (content/data/shop/) and the flags and counters the upgrades are read through
(content/values/shop/).

Run from anywhere: python3 content/sprites/make_shop.py
"""
import json
import math
import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SIZE = 32
CLEAR = (0, 0, 0, 0)

GOLD, GREEN, BLUE, PURPLE = 0, 1, 2, 3
CURRENCY_ICON = {GOLD: "coin", GREEN: "gem_green", BLUE: "gem_blue", PURPLE: "gem_purple"}


def tile(colour):
    dark = tuple(int(c * 0.55) for c in colour[:3]) + (255,)

    def draw(x, y, symbol):
        if x < 1 or y < 1 or x > 30 or y > 30:
            return CLEAR
        corner = min(x - 1, 30 - x) + min(y - 1, 30 - y)
        if corner < 3:
            return CLEAR
        mark = symbol(x, y)
        if mark:
            return mark
        return dark if x < 3 or y < 3 or x > 28 or y > 28 else colour

    return draw


WHITE = (250, 250, 245, 255)
RED = (220, 50, 60, 255)
YELLOW = (250, 210, 60, 255)


def heart_plus(x, y):
    cx, cy = 14, 15
    lobes = (x - (cx - 4)) ** 2 + (y - (cy - 3)) ** 2 <= 22 or (x - (cx + 4)) ** 2 + (y - (cy - 3)) ** 2 <= 22
    point = y >= cy - 3 and abs(x - cx) <= (cy + 8 - y) and y <= cy + 8
    if (6 <= y <= 12 and x in (23, 24)) or (y in (9, 10) and 21 <= x <= 26):
        return YELLOW
    return RED if lobes or point else None


def shield(x, y):
    if 8 <= y <= 24 and abs(x - 16) <= (9 if y < 16 else 9 - (y - 16)):
        return YELLOW if abs(x - 16) <= 2 or abs(y - 14) <= 1 else WHITE
    return None


def knives(x, y):
    for dx in (-6, 0, 6):
        if abs(x - (16 + dx)) <= 1 and 6 <= y <= 20:
            return WHITE
        if abs(x - (16 + dx)) <= 2 and 21 <= y <= 25:
            return (120, 70, 30, 255)
    return None


def flame(x, y):
    d = ((x - 16) / 7.0) ** 2 + ((y - 19) / 8.0) ** 2
    if d <= 1 and y >= 8 - (16 - abs(x - 16)) * 0.2:
        return YELLOW if d < 0.35 else (240, 120, 30, 255)
    if abs(x - 16) <= 3 - (y - 4) * 0.3 and 4 <= y <= 12:
        return (240, 120, 30, 255)
    return None


def coins2(x, y):
    for cx, cy in ((12, 18), (19, 13)):
        if (x - cx) ** 2 + (y - cy) ** 2 <= 36:
            return (255, 236, 130, 255) if (x - cx) ** 2 + (y - cy) ** 2 <= 12 else (220, 160, 20, 255)
    return None


def gems2(x, y):
    for cx, cy in ((11, 13), (20, 19)):
        if abs(x - cx) + abs(y - cy) <= 6:
            return (200, 250, 255, 255) if abs(x - cx) + abs(y - cy) <= 2 else (60, 200, 230, 255)
    return None


def streak(x, y):
    for row, length in ((10, 12), (16, 18), (22, 12)):
        if abs(y - row) <= 1 and 26 - length <= x <= 26:
            return WHITE
    return None


def boot(x, y):
    if 8 <= x <= 16 and 6 <= y <= 20:
        return (120, 70, 30, 255)
    if 8 <= x <= 24 and 20 <= y <= 25:
        return (90, 50, 20, 255)
    if abs(y - 27) <= 0 and 6 <= x <= 26:
        return YELLOW
    return None


def spread(x, y):
    for angle in (-30, 0, 30):
        a = math.radians(angle)
        px, py = x - 8, y - 16
        along = px * math.cos(a) + py * math.sin(a)
        across = -px * math.sin(a) + py * math.cos(a)
        if 0 <= along <= 18 and abs(across) <= 1.2:
            return WHITE if along < 14 else YELLOW
    return None


def clock(x, y):
    d = (x - 16) ** 2 + (y - 16) ** 2
    if 64 <= d <= 100:
        return WHITE
    if (x == 16 and 9 <= y <= 16) or (y == 16 and 16 <= x <= 21):
        return WHITE
    if d <= 63:
        return (40, 40, 60, 255)
    return None


def sword(x, y):
    if abs(x - y) <= 1 and 6 <= x <= 20:
        return WHITE
    if abs((x + y) - 42) <= 1 and 18 <= x <= 24:
        return YELLOW
    if abs(x - y) <= 1 and 22 <= x <= 26:
        return (120, 70, 30, 255)
    return None


def knife(x, y):
    if abs(x - y) <= 1 and 8 <= x <= 19:
        return WHITE
    if abs(x - y) <= 2 and 20 <= x <= 25:
        return (120, 70, 30, 255)
    return None


# id, asset name, title, description, currency, price, repurchases, thumbnail colour, symbol,
# the flag it sets (values/...; None: a flag of its own), weapon asset or None, owned from the start
ITEMS = [
    ("extra_life", "ExtraLife", "Extra Life Bar", "One more bar of health in every level. Up to three.",
     GOLD, 150, 3, (170, 40, 50, 255), heart_plus, None, None, False),
    ("extra_invincibility", "ExtraInvincibility", "Longer Recovery",
     "One more second of safety after each hit. Up to three.", GREEN, 30, 3, (60, 130, 80, 255), shield,
     None, None, False),
    ("extra_knife_ammo", "ExtraKnifeAmmo", "Knife Bundle", "Five more throwing knives to carry. Up to three.",
     GOLD, 100, 3, (90, 90, 110, 255), knives, None, None, False),
    ("extra_fire_power", "ExtraFirePower", "Fire Power", "Thrown weapons strike one harder. Up to three.",
     BLUE, 20, 3, (150, 60, 30, 255), flame, None, None, False),
    ("2x_coin_booster", "CoinBooster", "Coin Booster", "Every coin picked up counts one more.",
     PURPLE, 15, 0, (150, 110, 20, 255), coins2, None, None, False),
    ("2x_gem_booster", "GemBooster", "Gem Booster", "Every gem picked up counts one more.",
     GOLD, 400, 0, (40, 100, 130, 255), gems2, None, None, False),
    ("dash", "Dash", "Dash", "Dash forward at speed, across gaps and past danger.",
     GOLD, 200, 0, (50, 80, 170, 255), streak, "values/controls/DashAbility.json", None, False),
    ("stomp", "Stomp", "Stomp", "Land on an enemy to hurt it and bounce off.",
     GOLD, 150, 0, (110, 80, 50, 255), boot, "values/abilities/StompAbility.json", None, False),
    ("spread_shot", "SpreadShot", "Spread Shot", "Thrown weapons fly out three at a time.",
     PURPLE, 25, 0, (120, 60, 150, 255), spread, None, None, False),
    ("extra_challenge_time", "ExtraChallengeTime", "Extra Time", "Ten more seconds on every challenge limit.",
     BLUE, 40, 0, (70, 70, 100, 255), clock, None, None, False),
    ("sword", "SwordWeapon", "Sword", "The hero's own blade, strong up close.",
     GOLD, 0, 0, (80, 90, 120, 255), sword, None, "data/weapons/Sword.json", True),
    ("throwing_knife", "ThrowingKnifeWeapon", "Throwing Knife", "Knives thrown from a distance.",
     GOLD, 120, 0, (60, 100, 110, 255), knife, None, "data/weapons/ThrowingKnife.json", False),
]


def sheet(x, y):
    item = ITEMS[x // SIZE]
    return tile(item[7])(x % SIZE, y, item[8])


def write_json(path, data):
    with open(os.path.join(CONTENT, path), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def value(path, kind, description):
    write_json(path, {"type": kind, "fields": {"DeveloperDescription": description}})


def item_asset(item):
    shop_id, name, title, text, currency, price, repurchases, _, _, flag, weapon, owned = item
    if flag is None:
        flag = "values/shop/%sPurchased.json" % name
        value(flag, "BoolVariable", "the %s is bought" % title.lower())
    fields = {
        "ShopID": shop_id,
        "ItemTitle": title,
        "ItemDescription": text,
        "CurrencyType": currency,
        "GameItemPrice": price,
        "ActivateMoreInfo": True,
        "ProductThumbnail": "sprites/shop/shop.sheet.json#" + shop_id,
        "ProductSprite": "sprites/shop/shop.sheet.json#" + shop_id,
        "CurrencySprite": "sprites/hud.sheet.json#" + CURRENCY_ICON[currency],
        "InGamePurchased": flag,
    }
    if repurchases:
        counter = "values/shop/%sRepurchases.json" % name
        value(counter, "StringVariable", "purchases of the %s, \"%s_<n>\"" % (title.lower(), shop_id))
        fields.update({"IsMultiPurchaseable": True, "MaxRepurchases": repurchases, "Repurchases": counter})
    if weapon:
        fields["WeaponData"] = weapon
    if owned:
        fields.update({"IsPurchased": True, "IsPurchasable": False})
    write_json("data/shop/%s.json" % name, {"type": "ShopItemDataSO", "fields": fields})


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "shop"), exist_ok=True)
    os.makedirs(os.path.join(CONTENT, "data", "shop"), exist_ok=True)
    write_png(os.path.join(HERE, "shop", "shop.png"), SIZE * len(ITEMS), SIZE, sheet)
    frames = {item[0]: {"frame": {"x": i * SIZE, "y": 0, "w": SIZE, "h": SIZE}} for i, item in enumerate(ITEMS)}
    meta = {"image": "shop.png", "size": {"w": SIZE * len(ITEMS), "h": SIZE}, "pixelsPerUnit": SIZE}
    with open(os.path.join(HERE, "shop", "shop.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": meta}, f, indent=1)
        f.write("\n")
    for item in ITEMS:
        item_asset(item)
