"""The tunes and jingles. All are in C or F, so that the effects, which are in C, agree with them."""

from sounds import instruments
from sounds.mixing import loop, once
from sounds.notation import Player, Score, Section

MUSIC_BOX = Player(instruments.music_box, 0.8, pan=-0.1)
MARIMBA = Player(instruments.marimba, 0.95, pan=-0.1)
FLUTE = Player(instruments.flute, 0.55, pan=0.1)
HORN = Player(instruments.horn, 0.55, pan=0.1)
BELLS = Player(instruments.chime, 0.26, pan=-0.5, lowest="F5")
GUITAR = Player(instruments.pluck, 0.36, pan=0.45)
HARP = Player(instruments.pluck, 0.5, pan=-0.4)
PAD = Player(instruments.pad, 0.1, pan=-0.2)
BASS = Player(instruments.bass, 0.48, lowest="E2")
KICK = Player(instruments.kick, 0.5)
SHAKER = Player(instruments.shaker, 0.2, pan=0.5)
WOODBLOCK = Player(instruments.woodblock, 0.36, pan=-0.35)
CYMBAL = Player(instruments.cymbal, 0.14, pan=0.3)


def menu_waltz():
    waltz = {BASS: "1 - .", GUITAR: ". . 3+5+7 . 3+5+7 ."}
    flowing = {BASS: "1 - -", HARP: "1 5 8 3 5 8", PAD: "1+3+5", SHAKER: ". x x"}
    question = Section(
        "F | Am | Bb | F | Gm | Dm | Gm7 | C",
        waltz
        | {
            MUSIC_BOX: """A5 - -   G5 F5 - | E5 - A5 -  C6 - | D6 - -  C6 Bb5 - | A5 - - - F5 - |
                          G5 - Bb5 A5 G5 - | F5 - A5 G5 F5 - | D5 - G5 -  F5  - | E5 - - - C5 -"""
        },
    )
    answer = Section(
        "F | Am | Bb | Bbm | F | C7 | F | F",
        waltz
        | {
            MUSIC_BOX: """A5 - -  G5 F5 - | E5 - A5 -  C6  -  | D6 - - E6 F6 - | Db6 - - - Bb5 - |
                          A5 - C6 -  F5 - | G5 - -  A5 Bb5 E5 | F5 - - -  -  - | .   . C5 D5 F5 G5""",
            PAD: "1+3+5",
            SHAKER: ". x x",
        },
    )
    drifting = Section(
        "Bb | C | Am | Dm | Gm | C7 | F | F7",
        flowing
        | {
            FLUTE: """F5  - D5 | E5 - G5 | C5 -  E5 | F5 E5 D5 |
                      Bb4 - D5 | G5 F5 E5 | F5 - C5 | Eb5 - -"""
        },
    )
    climbing = Section(
        "Bb | C | Am | Dm | G7 | G7 | C | C7",
        flowing
        | {
            FLUTE: """D5 F5 Bb5 | G5 - E5 | A5 - E5 | F5 G5 A5 |
                      B5 -  A5  | G5 - F5 | E5 - G5 | Bb5 - .""",
            BELLS: ". 5 8 | . . .",
        },
    )
    return loop(Score(138, 3, (question, answer, drifting, climbing, answer)))


def play_stroll():
    """It is heard for hours, so the melody leaves gaps for the effects, and the drums rest in the last section."""
    groove = {
        BASS: "1 - . 1 5 - 1 .",
        GUITAR: ". . 3+5+7 . . 3+5+7 . 3+5+7",
        KICK: "x . x .",
        WOODBLOCK: ". x . x",
        SHAKER: "x x x x x x x x",
    }
    theme = Section(
        "C | Am | F | G | C | Am | Dm G | C",
        groove
        | {
            MARIMBA: """E5 . G5 E5 .  C5 D5 E5 | C5 - . A4 - . .  .  |
                        A4 . C5 A4 .  F5 E5 C5 | D5 - . G4 - . .  .  |
                        E5 . G5 E5 .  C5 D5 E5 | A5 - . E5 - . G5 E5 |
                        F5 . D5 A4 B4 .  D5 G5 | C5 - - -  . . .  ."""
        },
    )
    bridge = Section(
        "F | G | Em | Am | Dm7 | Em7 | F | G7",
        groove
        | {
            FLUTE: """A5 - - G5 F5 - C5 - | D5 - G5 - -  -  .  . |
                      G5 - - F5 E5 - B4 - | C5 - E5 - -  -  .  . |
                      F5 - - E5 D5 - A4 - | B4 - D5 - G5 -  E5 - |
                      A5 - - G5 A5 - C6 - | B5 - G5 - F5 D5 .  .""",
            PAD: "1+3+5",
        },
    )
    reprise = Section(theme.chords, theme.lines | {BELLS: ". . . . . . . . | . . . . . 8 5 3", PAD: "1+3+5"})
    breather = Section(
        "Am | Em | F | C | Dm7 | Am | F | G",
        {
            MUSIC_BOX: "E5 - - A5 | G5 - - . | C5 - F5 A5 | G5 - - . | F5 - - D5 | E5 - C5 . | A4 C5 F5 E5 | D5 - - .",
            HARP: "1 5 8 5 3 5 8 5",
            BASS: "1 - - 5",
            PAD: "1+3+5",
            SHAKER: ". x . x . x . x",
        },
    )
    return loop(Score(106, 4, (theme, bridge, reprise, breather), swing=0.09))


def wheel_polka():
    fairground = {BASS: "1 . 5 .", GUITAR: ". 3+5+7 . 3+5+7 . 3+5+7 . 3+5+7", KICK: "x x x x", WOODBLOCK: ". x . x"}
    whirl = """C5 E5 G5 E5 C6 . G5 . | A5 G5 F#5 G5 E5 - .  . | D5 F5 G5 F5 B5 . G5 .  | A5 G5 F#5 G5 D5 - . . |
               C5 E5 G5 E5 C6 . E6 . | D6 C6 B5  C6 A5 - F5 . | E5 G5 C6 G5 F5 . D5 B4 | C5 .  G4  .  C5 . . ."""
    chords = "C | C | G7 | G7 | C | F | C G7 | C"
    first = Section(chords, fairground | {MARIMBA: whirl})
    second = Section(chords, fairground | {FLUTE: whirl, BELLS: "8 5 3 5", SHAKER: ". x . x . x . x"})
    return loop(Score(144, 4, (first, second)))


def _last_chord(melody):
    return Section("C", {HORN: melody, BASS: "1 - - .", PAD: "1+3+5+8 .", KICK: "x", CYMBAL: "x", BELLS: "1 3 5 8"})


def win_fanfare():
    melody = "G4 C5 E5 G5 - E5 C5 E5 G5 C6 - - | A5 - F5 A5 - C6 B5 - G5 A5 - B5"
    lines = {HORN: melody, MARIMBA: melody, GUITAR: "1+3+5 3+5+8 1+3+5 3+5+8", BASS: "1 5 1 5", KICK: "x x x x"}
    return once(Score(152, 4, (Section("C | F G", lines), _last_chord("E5+G5+C6 - - ."))))


def prize_flourish():
    run_up = Section("F G", {MARIMBA: "F4 A4 C5 F5 A5 C6 G4 B4 D5 G5 B5 D6", HORN: "F5+A5 G5+B5", BASS: "1 1"})
    return once(Score(170, 3, (run_up, _last_chord("G5+C6 - -"))))


def fail_sigh():
    """A shrug rather than a dirge: it droops through the minor, and comes home."""
    lines = {FLUTE: "A5 G5 F5 Ab5 - F5 | E5 - D5 C5 - -", HARP: "1 3 5 1 3 5 | 5 3 . 1+3+5 - -", BASS: "1 1 | 1 -"}
    return once(Score(126, 4, (Section("F Fm | C", lines | {PAD: "1+3+5 1+3+5 | 1+3+5 -"}),)))
