"""How often the bot should win each level."""

LEVEL_COUNT = 204

# The opening levels teach, and hardly anyone should fail them.
OPENING = 20
FIRST_LESSONS, FIRST_LESSON_RATE = range(1, 5), 0.99
LATER_LESSONS, LATER_LESSON_RATE = (5, 6, 7, 8, 9, 15), 0.86
OPENING_RATE = 0.82

# After them the trend falls in teeth. Each begins with an easy level, which is where a new element arrives.
FIRST_TREND, LAST_TREND = 0.76, 0.37
TOOTH_LENGTH = 7
TOOTH_HEIGHT = 0.28
LOWEST_RATE = 0.30


def wanted_rate(number):
    if number in FIRST_LESSONS:
        return FIRST_LESSON_RATE
    if number <= OPENING:
        return LATER_LESSON_RATE if number in LATER_LESSONS else OPENING_RATE
    trend = FIRST_TREND + (LAST_TREND - FIRST_TREND) * (number - OPENING) / (LEVEL_COUNT - OPENING)
    tooth = TOOTH_HEIGHT * (0.5 - number % TOOTH_LENGTH / (TOOTH_LENGTH - 1))
    return max(LOWEST_RATE, trend + tooth)
