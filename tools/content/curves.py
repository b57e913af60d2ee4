"""The pace of the game. Everything that grows is a function of the player's level.

Each tier-up asks for one more level, so a league is played at about one level, and an area spans nine.
"""

import math

MAX_LEVEL = 50
AREAS = 5
TIERS_PER_AREA = 9
LEAGUES_PER_AREA = TIERS_PER_AREA + 1
MASTER_GRADE = 4

# The levels at which the lobby's red dots announce a new miracle slot or totem floor.
MIRACLE_SLOT_LEVELS = (1, 1, 5, 14, 23)
TOTEM_FLOOR_LEVELS = (1, 10, 19, 28, 37)

HP_PER_ATTACK = 10
# Weapons and stomps add a fixed amount of damage, which weighs most at the start.
EXTRA_HP = 80
MAX_TOTEM_LEVEL = 40


def tidy(value):
    """Rounds to two significant digits, as a price tag would."""
    whole = max(1, round(value))
    return round(whole, min(0, 2 - len(str(whole))))


def opened(levels, level):
    return sum(level >= needed for needed in levels)


def followers_needed(level):
    """Five at level 1, so that the tutorial's second win, and not its first, brings level 2."""
    return tidy(5 * level**2.4)


def wins_needed(level):
    return min(1.25 + 0.75 * level, 3.5 + 0.7 * level)


def followers_per_win(level):
    return tidy(math.ceil(followers_needed(level) / wins_needed(level)))


def base_attack(level):
    """A fighter's attack before totems; a deck kept up to date adds about half of it."""
    steps = level - 1
    return 16 + 4 * steps + 2.2 * steps**2 + 0.035 * steps**3


def base_hp(level):
    return HP_PER_ATTACK * base_attack(level) + EXTRA_HP


def coins_per_balloon(level):
    return tidy(10 + 4 * level + 0.15 * level**2)


def materials_per_win(level):
    return tidy(8 + 2.5 * level + 0.07 * level**2)


def totem_level_cap(level):
    return min(MAX_TOTEM_LEVEL, 2 + round(0.83 * (level - 1)))


def usual_totem_grade(level):
    """The grade that the smith's boxes and merges have given a player by now, as a fraction."""
    return 1.5 + (level - 1) / 11


class League:
    """One of the fifty leagues: three grades of three tiers in each area, then the master."""

    def __init__(self, league_id):
        area, place = divmod(league_id - 1, LEAGUES_PER_AREA)
        self.id = league_id
        self.area = area + 1
        self.grade = place // 3 + 1
        self.tier = place % 3 + 1
        self.is_master = self.grade == MASTER_GRADE
        # A master is a challenge to come back to, so it stands well into the next area.
        self.level = area * TIERS_PER_AREA + place + (3 if self.is_master else 1)


LEAGUES = [League(league_id) for league_id in range(1, AREAS * LEAGUES_PER_AREA + 1)]
