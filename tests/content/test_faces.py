"""Each language whose letters the Latin face lacks is set in a face of its own, cut down to what its strings use."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from kit import typefaces, typesetting
from pipeline.languages import load_strings

# Of a face cut down to a few hundred glyphs; the whole face is over a hundred times larger.
LARGEST_CUT = 300_000


def characters_of(font):
    """As fontconfig lists them: ranges such as "20-7e 3001" in hexadecimal."""
    with tempfile.NamedTemporaryFile(suffix=".otf") as file:
        file.write(font)
        file.flush()
        listed = subprocess.run(["fc-query", "--format=%{charset}", file.name], capture_output=True, text=True,
                                check=True).stdout
    found = set()
    for span in listed.split():
        first, _, last = span.partition("-")
        found.update(map(chr, range(int(first, 16), int(last or first, 16) + 1)))
    return found


class FacesTest(unittest.TestCase):
    def test_a_languages_face_keeps_every_letter_that_its_strings_take_from_it_and_no_more(self):
        for language, face in typefaces.OWN_FACES.items():
            with self.subTest(language):
                cut = typefaces.own_face_subset(language)
                self.assertEqual(cut, typefaces.own_face_subset(language))
                self.assertLess(len(cut), LARGEST_CUT)
                taken = {each for text in load_strings(language).values() for each in text
                         if typesetting.face_of(each, language) == face}
                self.assertGreater(len(taken), 100)
                self.assertLessEqual(taken, characters_of(cut))
                self.assertNotIn("鬱", characters_of(cut))


if __name__ == "__main__":
    unittest.main()
