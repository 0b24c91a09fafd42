"""The score notation, and the checks that keep a broken sound out of the game."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from pipeline.errors import ContentError
from sounds import instruments, mixing, vorbis, waves
from sounds.notation import Note, Player, Score, Section, hertz, read_line


class SoundsTest(unittest.TestCase):
    def test_a_line_repeats_over_its_chords(self):
        expected = [
            Note(0, 0.5, [440]),
            Note(0.75, 0.25, [hertz("C4"), hertz("E4")]),
            Note(1, 0.5, [440]),
            Note(1.75, 0.25, [hertz("G3"), hertz("Bb3")]),
        ]
        self.assertEqual(read_line("A4 - . 1+3", "C | F Gm", lowest="F3"), expected)

    def test_slips_in_a_score_are_refused(self):
        for line, chords in (("H4", "C"), ("1", "Cx"), ("- C4", "C"), ("C4 D4 | E4", "C | C"), ("1 | 5", "C | F | G")):
            with self.subTest(line), self.assertRaises(ContentError):
                read_line(line, chords, lowest="F3")

    def test_a_loop_keeps_time_and_carries_its_last_note_round(self):
        last_beat = Section("C", {Player(instruments.music_box, 0.5): ". . . C5"})
        decoded = vorbis.decode(vorbis.encode(mixing.loop(Score(60, 4, (last_beat,)))))
        self.assertEqual(decoded.shape[1], waves.samples(4))
        self.assertGreater(abs(decoded[:, :200]).max(), 0.8 * abs(decoded[:, -200:]).max())

    def test_silent_and_clipped_sounds_are_refused(self):
        for fault, level in (("silent", 0.001), ("clipped", 2)):
            with self.subTest(fault), self.assertRaisesRegex(ContentError, fault):
                vorbis.encode(mixing.effect((0, level, instruments.flute(440, 0.3))))
