"""The little fanfares that reward the player: praise for a cascade, stars, and bonus time."""

from sounds.instruments import bass, chime, cymbal, horn, kick, marimba
from sounds.mixing import effect
from sounds.notation import hertz
from sounds.waves import fade, wind

# From the shortest cascade to the longest: each run ends higher than the one before.
PRAISE_RUNS = {
    "good": "G4 C5",
    "great": "G4 B4 D5",
    "lumbry": "G4 C5 D5 E5",
    "delicious": "G4 B4 D5 E5 G5",
    "perfect": "F4 A4 C5 F5 G5 A5",
    "excellent": "E4 G4 C5 E5 G5 A5 C6",
    "amazing": "G4 B4 D5 G5 A5 B5 C6 D6",
    "unbelievable": "C4 G4 C5 E5 G5 A5 C6 D6 E6",
}
PRAISE_STEP = 0.062
STAR_CHORDS = {1: "G5 C6", 2: "G5 C6 E6", 3: "G5 C6 E6 G6"}


def run(instrument, notes, step, held, level=1, start=0):
    """The layers of notes played one after another."""
    return [(start + step * index, level, instrument(hertz(note), held)) for index, note in enumerate(notes.split())]


def praise(word):
    """A run up to a held note, under which more of the band joins in as the praise grows."""
    notes = PRAISE_RUNS[word].split()
    grandeur = list(PRAISE_RUNS).index(word) / (len(PRAISE_RUNS) - 1)
    arrival, held = PRAISE_STEP * (len(notes) - 1), 0.2 + 0.45 * grandeur
    return effect(
        *run(marimba, PRAISE_RUNS[word], PRAISE_STEP, 0.03, 0.75),
        (arrival, 0.5, horn(hertz(notes[-1]), held)),
        (arrival, 0.45 * grandeur, horn(hertz(notes[-1], -12), held)),
        (arrival, 0.35, chime(hertz(notes[-1], 12), held)),
        (arrival, 0.5 * grandeur, kick(0, 0)),
        (arrival, 0.18 * grandeur, cymbal(0, 0)),
    )


def star(count):
    top = STAR_CHORDS[count].split()[-1]
    return effect(
        *run(marimba, STAR_CHORDS[count], 0.03, 0.05, 0.5),
        (0.03 * count, 1, chime(hertz(top), 0.15 * count)),
        (0.03 * count + 0.13, 0.25, chime(hertz(top, 12), 0.1 * count)),
        (0, 0.06 * count, fade(wind(4000, 9000, 0.5), 0.03, 0.45)),
    )


def bonus_time():
    arrival = 0.55
    return effect(
        *run(horn, "G4 C5 E5 G5 E5", arrival / 5, 0.07, 0.8),
        *run(horn, "E5 G5 C6", 0.005, 0.6, 0.45, start=arrival),
        *run(chime, "C6 E6 G6 C7 G6 C7 E7", 0.07, 0.05, 0.25, start=arrival),
        (arrival, 0.5, bass(hertz("C3"), 0.6)),
        (arrival, 0.2, cymbal(0, 0)),
    )
