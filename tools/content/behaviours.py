"""How fighters fight, when a skill is worth casting, and where rivals drop their miracles.

A free fighter decides about sixteen times a second, so a chance that is tried while walking adds up quickly.
"""

from functools import partial

from enums import Action as A
from enums import Buff, Drop, Test
from graph import Condition, act, drop, try_skill, when

PATTERN_GRADES = 5

IN_REACH = Condition(Test.IN_REACH)
ITEM_ON_FLOOR = Condition(Test.ITEM_ON_FLOOR)
CORNERED = Condition(Test.CORNERED)
HOLDS_ITEM = Condition(Test.HOLDS_ITEM)
HOLDS_THROWN = Condition(Test.HOLDS_THROWN)
HOLDS_RANGED = Condition(Test.HOLDS_RANGED)
HELPLESS = Condition(Test.HELPLESS)
ENEMY_HELPLESS = Condition(Test.ENEMY_HELPLESS)
ENEMY_CASTS_ATTACK = Condition(Test.ENEMY_CASTS_ATTACK)
ENEMY_TARGETS_ME = Condition(Test.ENEMY_TARGETS_ME)
RESCUED = Condition(Test.FLAG)  # The tutorial sets the flag once the player has used a miracle.

chance = partial(Condition, Test.CHANCE)
within = partial(Condition, Test.CLOSER_THAN)
hp = partial(Condition, Test.HP_AT_LEAST)
enemy_hp = partial(Condition, Test.ENEMY_HP_AT_LEAST)
stamina = partial(Condition, Test.STAMINA_AT_LEAST)
has = partial(Condition, Test.HAS_BUFF)
enemy_has = partial(Condition, Test.ENEMY_HAS_BUFF)
enemy_doing = partial(Condition, Test.ENEMY_DOING)
shot_within = partial(Condition, Test.PROJECTILE_WITHIN)
surrounded = partial(Condition, Test.SURROUNDED)
ready = partial(Condition, Test.MIRACLE_READY)

ALIVE = hp(0.0001)


class Wits:
    """What a pattern grade changes: a champion hesitates less, and notices more."""

    def __init__(self, grade):
        sharpness = (grade - 1) / (PATTERN_GRADES - 1)
        self.pause = 0.6 - 0.35 * sharpness
        self.reflex = 0.08 + 0.1 * sharpness
        # Beginners never dodge a shot, which the tutorial's thrown stone relies on.
        self.dodges_shots = grade > 1
        self.is_cunning = grade > 2
        self.meets_tutorial = grade == 1


# Rules that the characters share.


def use_thrown_weapon():
    return when(HOLDS_THROWN, then=[when(IN_REACH, stamina(20), then=act(A.ATTACK)),
                                    when(~IN_REACH, then=act(A.APPROACH))])


def fetch(greed):
    """Everyone goes for a miracle; only the greedy also turn their back on a foe in reach."""
    return when(ITEM_ON_FLOOR, then=[when(~within(1.6), then=act(A.FETCH)),
                                     when(chance(greed), then=act(A.FETCH, 0.2))])


def defend(wits, answers, alertness=1):
    noticed = chance(min(1, wits.reflex * alertness))
    rules = [when(enemy_doing(A.ATTACK), within(2.2), ENEMY_TARGETS_ME, noticed, then=act(answers)),
             when(enemy_doing(A.JUMP_ATTACK), within(2.2), ENEMY_TARGETS_ME, noticed, then=act(answers))]
    if wits.dodges_shots:
        rules.append(when(shot_within(2.5), ~HOLDS_RANGED, noticed, then=act({A.JUMP_NEAR: 2, A.SHIELD: 1})))
    if wits.is_cunning:
        rules.append(when(ENEMY_CASTS_ATTACK, within(2.5), ~IN_REACH, noticed, then=act(A.JUMP_FAR)))
        rules.append(when(surrounded(2), noticed, then=act({A.ROLL: 1, A.JUMP_NEAR: 1})))
    return when(stamina(20), then=rules)


def catch_breath():
    return when(~stamina(20), then=[when(within(3), ~CORNERED, then=act(A.RETREAT, 0.5)), act(A.IDLE, 0.6)])


def cast(in_reach, on_the_way):
    return [when(within(1.7), chance(in_reach), then=try_skill), when(~within(1.7), chance(on_the_way), then=try_skill)]


def wait_for_fallen():
    """A foe on the ground cannot be hit, so nobody wastes a blow on one."""
    return when(enemy_doing(A.KNOCK), within(2.2), then=act({A.IDLE: 2, A.RETREAT: 1}, 0.2))


def shoot():
    return when(HOLDS_RANGED, IN_REACH, then=act(A.ATTACK, 0.4))


def punish(wits):
    """The cunning strike at once when a foe cannot answer, and roll behind a raised shield."""
    if not wits.is_cunning:
        return []
    return when(IN_REACH, ~HOLDS_RANGED, then=[when(enemy_doing(A.SHIELD), chance(3 * wits.reflex), then=act(A.ROLL)),
                                               when(ENEMY_HELPLESS, then=act(A.ATTACK))])


def await_stone(wits):
    """Once the tutorial's stone has dropped, both go for it, and nobody jumps or rolls out of its way."""
    if not wits.meets_tutorial:
        return []
    return when(RESCUED, then=[when(ITEM_ON_FLOOR, then=act(A.FETCH)), when(IN_REACH, then=act(A.ATTACK, wits.pause)),
                               act(A.APPROACH)])


def basics(wits, answers, alertness=1, greed=0.3):
    return [use_thrown_weapon(), await_stone(wits), fetch(greed), defend(wits, answers, alertness), catch_breath(),
            wait_for_fallen(), punish(wits)]


# The six characters.


def brawler(wits):
    """Walks straight in and keeps swinging."""
    return [
        basics(wits, {A.ROLL: 1, A.SHIELD: 1}, alertness=0.7),
        cast(0.3, 0.06),
        shoot(),
        when(IN_REACH, then=act(A.ATTACK, 0.7 * wits.pause)),
        when(within(3), chance(0.06), then=act(A.JUMP_ATTACK, wits.pause)),
        act(A.APPROACH),
    ]


def guard(wits):
    """Stands its ground behind a shield, and strikes whoever bounces off it."""
    return [
        basics(wits, A.SHIELD, alertness=1.5),
        when(IN_REACH, enemy_doing(A.CRASH), then=act(A.ATTACK)),
        cast(0.3, 0.06),
        shoot(),
        when(IN_REACH, then=act({A.ATTACK: 9, A.SHIELD: 1}, 0.5)),
        when(within(4), enemy_doing(A.APPROACH), chance(0.2), then=act({A.IDLE: 3, A.SHIELD: 1}, 0.4)),
        act(A.APPROACH),
    ]


def archer(wits):
    """Keeps its distance and shoots; slips past a foe who corners it."""
    escape = [when(CORNERED, then=act({A.ROLL: 2, A.JUMP_NEAR: 1})), act({A.JUMP_FAR: 1, A.RETREAT: 2}, 0.4)]
    return [
        basics(wits, {A.JUMP_FAR: 2, A.ROLL: 1}),
        when(HOLDS_RANGED, within(2.2), chance(0.3 + wits.reflex), then=escape),
        cast(0.1, 0.25),
        shoot(),
        when(IN_REACH, then=act(A.ATTACK, wits.pause)),
        act(A.APPROACH),
    ]


def jumper(wits):
    """Is hardly ever on the ground: leaps in, stomps, and bounces away."""
    return [
        basics(wits, {A.JUMP_FAR: 1, A.JUMP_NEAR: 1}),
        cast(0.25, 0.08),
        shoot(),
        when(IN_REACH, then=act({A.ATTACK: 7, A.JUMP_ATTACK: 1, A.JUMP_FAR: 2}, 0.7 * wits.pause)),
        when(within(3.6), stamina(40), chance(0.3), then=act({A.JUMP_ATTACK: 3, A.JUMP_NEAR: 1}, 0.7 * wits.pause)),
        when(~within(6), stamina(70), chance(0.15), then=act(A.JUMP_NEAR)),
        act(A.APPROACH),
    ]


def caster(wits):
    """Hangs back to gather stamina, and spends it on skills."""
    return [
        basics(wits, {A.JUMP_FAR: 2, A.SHIELD: 1}),
        cast(0.4, 0.4),
        shoot(),
        when(IN_REACH, ~CORNERED, chance(0.3), then=act({A.JUMP_FAR: 1, A.RETREAT: 1}, 0.4)),
        when(IN_REACH, then=act(A.ATTACK, wits.pause)),
        when(~stamina(60), then=[when(within(3.5), ~CORNERED, then=act(A.RETREAT, 0.3)), act(A.IDLE, 0.3)]),
        act(A.APPROACH),
    ]


def scavenger(wits):
    """Drops everything for an item, rolls behind its foe, and hurls what it has picked up."""
    return [
        basics(wits, A.ROLL, greed=1),
        when(HOLDS_ITEM, ~HOLDS_RANGED, ~within(4), ~enemy_hp(0.25), chance(0.2), then=act(A.THROW)),
        cast(0.3, 0.08),
        shoot(),
        when(IN_REACH, then=act({A.ATTACK: 5, A.ROLL: 1}, 0.7 * wits.pause)),
        when(~ENEMY_TARGETS_ME, enemy_hp(0.5), within(4), chance(0.15), then=act(A.IDLE, 0.6)),
        act(A.APPROACH),
    ]


CHARACTERS = (brawler, guard, archer, jumper, caster, scavenger)

# The first fight: the player's fighter is beaten down until the apple falls, and then turns the tables.


def staged(is_winning):
    pressing = [when(IN_REACH, then=act(A.ATTACK, 0.15)), act(A.APPROACH)]
    yielding = [when(IN_REACH, enemy_hp(0.7), chance(0.4), then=act(A.ATTACK, 0.8)),
                when(within(2), then=act(A.IDLE, 0.5)), act(A.APPROACH)]
    return [when(~stamina(20), then=act(A.IDLE, 0.4)), when(is_winning, then=pressing), yielding]


TUTORIAL = {"tuto_player": staged(RESCUED), "tuto_enemy2": staged(~RESCUED)}

# When a skill is worth casting, by the name in the skill table.

STANDING = ~enemy_doing(A.KNOCK)
SKILL_MOMENTS = {
    "melee": (IN_REACH, ~HOLDS_RANGED),
    "around": (within(2.4), STANDING),
    "close": (within(4), STANDING),
    "lob": (~within(2.2), within(6)),
    "shot": (~within(1.8), within(9), STANDING),
    "distant": (~within(3), STANDING),
    "counter": (within(3), ENEMY_TARGETS_ME, ~ENEMY_HELPLESS),
    "mend": (~hp(0.6), ~within(2.5), ~has(Buff.HEAL)),
    "gloat": (hp(0.6), ~enemy_hp(0.6), ~within(2.5), chance(0.3)),
    "bless_stamina": (~has(Buff.ENDLESS_STAMINA), ~has(Buff.TIRED)),
    "bless_haste": (~has(Buff.ATTACK_RATE),),
    "bless_drain": (~has(Buff.LIFE_STEAL), ~hp(0.9)),
    "bless_static": (~has(Buff.ELECTRIC_ARMOUR), within(4)),
    "bless_vigour": (~has(Buff.STAMINA_STEAL),),
    "bless_attack": (~has(Buff.ATTACK),),
    "bless_armour": (~has(Buff.SUPER_ARMOUR), within(5)),
    "curse_tired": (~enemy_has(Buff.TIRED),),
    "curse_silence": (~enemy_has(Buff.SILENCE), ~within(1.7)),
    "curse_fear": (~ENEMY_HELPLESS, ~stamina(60)),
    "curse_attack": (~enemy_has(Buff.ATTACK),),
    "curse_speed": (~enemy_has(Buff.SPEED),),
}

# When and where a rival uses each miracle, by item id.

ARM = ((~HOLDS_ITEM, ~HELPLESS), Drop.ON_ME)
BOOST = ((within(4), ~HELPLESS), Drop.ON_ME)
TRAP = ((~within(1.5),), Drop.ON_ENEMY)
STRIKE = ((~within(2.6), ~ENEMY_HELPLESS, STANDING), Drop.ON_ENEMY)
REVIVE = 25
MIRACLE_MOMENTS = {
    **dict.fromkeys((1, 2, 3, 4, 5, 6, 15, 16, 18), ARM),
    **dict.fromkeys((9, 10, 12, 20), BOOST),
    **dict.fromkeys((13, 14, 17), TRAP),
    **dict.fromkeys((19, 26, 28), STRIKE),
    **dict.fromkeys((7, 8, 11), ((~hp(0.7),), Drop.ON_ME)),
    21: ((~hp(0.6), ~within(1.8)), Drop.ON_ME),
    22: ((~hp(0.6), ~Condition(Test.TIME_STOPPED)), Drop.MIDDLE),
    24: ((~within(1.3), within(4)), Drop.ON_ME),
    27: ((~within(2.2),), Drop.ON_ENEMY),
    29: ((~hp(0.4), within(2)), {Drop.LEFT: 1, Drop.RIGHT: 1}),
}
# A rival does not pounce on the first chance.
RIVAL_EAGERNESS = 0.5


def graphs():
    """Every graph's rules by its name."""
    named = dict(TUTORIAL)
    for character in CHARACTERS:
        for grade in range(1, PATTERN_GRADES + 1):
            named[f"{character.__name__}_{grade}"] = character(Wits(grade))
    for name, moment in SKILL_MOMENTS.items():
        named[f"skill_{name}"] = when(*moment, then=act(A.USE_SKILL))
    # Running off the end of this graph moves the rival on to its next slot.
    named["ghost_default"] = try_skill
    for item, (moment, place) in MIRACLE_MOMENTS.items():
        named[f"item_{item}"] = when(ready(item), ALIVE, *moment, chance(RIVAL_EAGERNESS), then=drop(place))
    named[f"item_{REVIVE}"] = when(ready(REVIVE), ~ALIVE, then=drop(Drop.ON_ME))
    return named
