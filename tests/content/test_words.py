"""The words are set as the game sets them, and the build refuses what a reader of the language would."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import build
from art.ui import titles
from kit import typesetting
from kit.typefaces import LATIN, OWN_FACES
from pipeline import proofreading
from pipeline.catalog import Catalog
from pipeline.languages import LANGUAGES

NO_BREAK = "\u00a0"
# Narrower boxes than a label's own bring the ends of its lines close to the edge.
NARROWER = (0, 2, 5, 10)
# In units: the engine prints its widths to six figures.
WIDTH_TOLERANCE = 0.01


def typography_faults(language, text):
    tables = {each: {} for each in LANGUAGES} | {language: {"play.pitch": text}}
    return list(proofreading.typography(tables))


class WordsTest(unittest.TestCase):
    def test_lines_end_where_the_engine_lets_them(self):
        cases = (
            ("a French space stays before its mark", "Bien ! Super !", ["Bien !", "Super !"]),
            ("a no-break space holds a number to its word", f"Encore 5{NO_BREAK}coups", ["Encore", f"5{NO_BREAK}coups"]),
            ("a hyphen may end a line", "Aligne-le", ["Aligne-", "le"]),
            ("Chinese breaks between characters, not before a mark", "糖果。糖果", ["糖", "果。", "糖", "果"]),
            ("a line feed ends a line", "a\nb c", ["a", "b", "c"]),
        )
        for case, text, lines in cases:
            with self.subTest(case):
                self.assertEqual([line.text for line in typesetting.lines(text, "zh", room=0.1)], lines)

    def test_articles_and_words_of_one_letter_stay_with_the_next_word(self):
        cases = (
            ("fr", "juste à côté le fait", ["juste", "à côté", "le fait"]),
            ("es", "¡Un dulce y, luego la\ncompra", ["¡Un dulce", "y,", "luego", "la", "compra"]),
            ("es", f"más y{NO_BREAK}un dulce", ["más", f"y{NO_BREAK}un dulce"]),
            ("pt", "Combine-os para a jaula", ["Combine-", "os", "para", "a jaula"]),
            ("en", "a way", ["a", "way"]),
        )
        for language, text, lines in cases:
            with self.subTest(language=language, text=text):
                self.assertEqual([line.text for line in typesetting.lines(text, language, room=0.1)], lines)
        # Where the two do not fit the box together, the label is refused as any that overflows.
        one_word = typesetting.width("côté", "fr") * 30 + 1
        self.assertTrue(typesetting.fits("de côté", "fr", 30, (one_word, 200)))
        self.assertFalse(typesetting.fits("à côté", "fr", 30, (one_word, 200)))

    def test_japanese_and_chinese_take_their_marks_from_their_own_face(self):
        for language, mark, face in (("ja", "…", OWN_FACES["ja"]), ("zh", "…", OWN_FACES["zh"]), ("ko", "…", LATIN),
                                     ("ja", "!", LATIN), ("ja", "。", OWN_FACES["ja"])):
            with self.subTest(language=language, mark=mark):
                self.assertEqual(typesetting.face_of(mark, language), face)

    def test_a_box_holds_what_fits_at_the_labels_own_size(self):
        one_line = typesetting.width("Spin", "en") * 40
        self.assertTrue(typesetting.fits("Spin", "en", 40, (one_line + 1, 50)))
        self.assertFalse(typesetting.fits("Spin", "en", 40, (one_line - 1, 50)))
        self.assertFalse(typesetting.fits("Spin", "en", 40, (one_line + 1, 50), outline=1))
        two_lines = typesetting.line_height() * 40 * 2
        self.assertTrue(typesetting.fits("Spin\nSpin", "en", 40, (one_line + 1, two_lines + 1)))
        self.assertFalse(typesetting.fits("Spin\nSpin", "en", 40, (one_line + 1, two_lines - 1)))

    def test_typography_of_each_language(self):
        cases = (
            ("ru", "Добавляет 5 ходов.", True),
            ("ru", f"Добавляет 5{NO_BREAK}ходов.", False),
            ("de", "0,99 $", True),
            ("pt", "+ 2 horas", True),
            ("en", "Gives you 5 more moves.", False),
            ("fr", "Bien !", True),
            ("fr", f"Bien{NO_BREAK}!", False),
            ("zh", "不错!", True),
            ("zh", "不错！", False),
            ("ja", "いいね?", True),
            ("ko", "좋아요!", False),
            ("fr", "-33%", True),
            ("es", "-{percent}%", True),
            ("fr", f"-{{percent}}{NO_BREAK}%", False),
            # What the game writes in place of a field is a number too.
            ("fr", "-{percent} %", True),
            ("ru", "{units},{cents} $", True),
            ("pt", "-33%", False),
        )
        for language, text, faulty in cases:
            with self.subTest(language=language, text=text):
                faults = typography_faults(language, text)
                self.assertEqual(bool(faults), faulty, faults)
                if faulty:
                    self.assertIn(f"strings/{language}.toml: play.pitch", faults[0])

    def test_the_termbase_holds_every_table_to_the_english_terms_and_keeps_out_what_it_avoids(self):
        strings = {each: {} for each in LANGUAGES} | {
            "de": {"tutorial.conveyors": "Das Förderband trägt sie weiter.", "tutorial.generator": "Dieser topf kocht."},
            "ja": {"tutorial.virus": "スライムが広がる"},
            "ko": {"play.map": "지도를 펼쳐요", "shop.gems": "보석"},
        }
        termbase = {
            "en": {"sweet": "sweet", "goo": "goo", "avoid": []},
            "de": {"sweet": "Bonbon", "goo": "Schleim", "avoid": ["Band", "Topf"]},
            "ja": {"goo": "ねばねば", "sweet": "キャンディ", "avoid": ["スライム"]},
            "ko": {"sweet": "사탕", "goo": "슬라임", "avoid": ["지도", "석"]},
            "xx": {"sweet": "x", "goo": "y", "avoid": []},
        }
        self.assertEqual(list(proofreading.terms(strings, termbase)), [
            "strings/de.toml: tutorial.generator uses 'Topf', which strings/terms.toml avoids",
            "strings/terms.toml: [ja] does not list the terms of [en] in their order",
            "strings/ja.toml: tutorial.virus uses 'スライム', which strings/terms.toml avoids",
            "strings/ko.toml: play.map uses '지도', which strings/terms.toml avoids",
            "strings/terms.toml: [xx] is not a language of the game",
        ])

    def test_a_letter_is_refused_where_no_face_of_its_language_has_it(self):
        cases = (("ru", "Ёж", False), ("ja", "直す", False), ("ko", "별", False), ("zh", "糖果", False),
                 ("en", "糖", True), ("de", "Zug \u0e01", True), ("ja", "\U0001f600", True))
        for language, text, faulty in cases:
            with self.subTest(language=language, text=text):
                tables = {each: {} for each in LANGUAGES} | {language: {"play.pitch": text}}
                faults = list(proofreading.glyphs(tables))
                self.assertEqual(bool(faults), faulty, faults)
                if faulty:
                    self.assertIn(f"strings/{language}.toml: play.pitch has", faults[0])

    def test_labels_are_checked_in_every_language_through_their_nested_files(self):
        node_files = {
            "ui/parts/caption.csb": {"root": {"type": "text", "name": "caption", "box": [400, 40], "fontSize": 30}},
            "ui/popup.csb": {"root": {"children": [
                {"file": "ui/parts/caption.csb", "set": {"caption": {"text": "@play.pitch", "box": [120, 80]}}},
                {"file": "ui/parts/caption.csb", "text": "@play.title"},
            ]}},
        }
        words = {
            ("@play.pitch", "en"): "Spin",
            ("@play.pitch", "ru"): "Прокрутить колесо",
            ("@play.pitch", "pt"): "Toque-me",
            ("@play.title", "de"): "Zeitbomben zählen mit jedem Zug herunter",
        }
        faults = list(proofreading.layout(node_files, lambda text, language: words.get((text, language), "Ok")))
        self.assertEqual(faults, [
            "strings/ru.toml: play.pitch does not fit its 120 x 80 label at size 30 in ui/popup.csb",
            "strings/pt.toml: play.pitch breaks 'Toque-me' over two lines in ui/popup.csb",
            "strings/de.toml: play.title does not fit its 400 x 40 label at size 30 in ui/popup.csb",
        ])

    def test_no_label_ends_on_one_word_alone(self):
        size = 30
        cases = (
            ("a wrapped last word", "Match them to set them free", "Match them to set them", True),
            ("bound to the word before", f"Match them to set them{NO_BREAK}free", "Match them to set them", False),
            ("a French mark is no word", f"Trouve un autre chemin pour faire le tour{NO_BREAK}!", "Trouve un autre chemin "
             "pour faire le", True),
            ("a paragraph's own last word", "Find another way to go around\nPlan ahead!", "Find another way to go", True),
            ("a word alone after a line feed", "Spiel mit 5 Extrazügen\nweiter", "Spiel mit 5 Extrazügen", True),
            ("a label of one line", "Super", "Super", False),
            ("a Chinese character alone", "消除上面的糖果就能打碎它", "消除上面的糖果就能打碎", True),
            ("two Chinese characters", "消除上面的糖果就能打碎它。", "消除上面的糖果就能打", False),
            ("a wrapped first word", f"Dauerhaft 3{NO_BREAK}Leben{NO_BREAK}mehr", f"3{NO_BREAK}Leben{NO_BREAK}mehr",
             True),
            ("a first line set by hand", f"Presque{NO_BREAK}!\nContinue avec 5{NO_BREAK}coups", "Continue avec 5", False),
        )
        for case, text, first_line, faulty in cases:
            with self.subTest(case):
                language = "zh" if typesetting.written_without_spaces(text[0]) else "en"
                width = typesetting.width(first_line, language) * size + 1
                node_files = {"ui/tip.csb": {"root": {"type": "text", "text": "@play.pitch", "box": [width, 200],
                                                      "fontSize": size, "children": []}}}
                faults = list(proofreading.layout(node_files, lambda _, shown: text if shown == language else "Ok"))
                self.assertEqual(bool(faults), faulty, faults)
                if faulty:
                    self.assertIn("alone on a line in ui/tip.csb", faults[0])

    def test_no_line_is_left_short_between_longer_ones(self):
        lesson = proofreading.Style(29, (404, 130), 2)
        cases = (
            ("a paragraph's end", "ru", "Через перегородку конфеты не\u00a0поменять.\nИщи обходной путь!", True),
            ("a line in the middle of a paragraph", "pt",
             "Troque dois doces especiais entre si para uma explosão\u00a0maior!", True),
            ("lines as long as each other", "de",
             "Über eine Stange hinweg kannst du nicht tauschen. Such einen anderen Weg!", False),
            ("a short line set by hand", "ko", "5개를 맞추면 컬러 폭탄!\n사탕과 바꾸면\n그 색 사탕이 모두 사라져요.", False),
        )
        node_files = {"ui/tip.csb": {"root": {"type": "text", "text": "@play.pitch", "box": list(lesson.box),
                                              "fontSize": lesson.font_size, "outline": {"width": lesson.outline},
                                              "children": []}}}
        for case, language, text, faulty in cases:
            with self.subTest(case):
                faults = list(proofreading.layout(node_files, lambda _, shown: text if shown == language else "Ok"))
                self.assertEqual(bool(faults), faulty, faults)
                if faulty:
                    self.assertIn("short between longer lines in ui/tip.csb", faults[0])

    def test_a_ribbon_title_keeps_clear_of_the_ribbons_edge(self):
        cases = (("ko", "이동을 다 썼어요!", True), ("ja", "ジェムショップ", True), ("ko", "이동 끝!", False),
                 ("ja", "ジェム購入", False), ("ru", "Ходы кончились", False), ("en", "Unlimited Lives", False))
        for language, title, faulty in cases:
            with self.subTest(language=language, title=title):
                fault = titles.crowds_its_ribbon(title, language)
                self.assertEqual(bool(fault), faulty, fault)
        catalog = Catalog()
        catalog.word_picture("ui_title", "play.out_of_moves", lambda *_: "<svg/>",
                             refuse=lambda _, language: "is wrong" if language == "ko" else None)
        self.assertEqual(catalog.faults, ["strings/ko.toml: play.out_of_moves is wrong"])

    def test_the_model_sets_every_label_as_the_engine_does(self):
        catalog = Catalog()
        for module in build.declaring_modules():
            module.declare(catalog)
        cases = {language: [] for language in LANGUAGES}
        for words, language, style, _, _ in catalog.boxed_texts():
            cases[language] += [(words, style._replace(box=(style.box[0] - narrower, style.box[1])))
                                for narrower in NARROWER]
        disagreements = []
        for language, labels in cases.items():
            for (words, style), (size, lines) in zip(labels, _engine_lines(language, labels), strict=True):
                fits = typesetting.fits(words, language, *style)
                modelled = [(line.text, line.width * style.font_size)
                            for line in typesetting.lines_in_box(words, language, *_label(style))]
                if fits != (size == style.font_size) or fits and not _same_lines(modelled, lines):
                    disagreements.append(f"{language} {words!r} in {style}: the model sets {modelled}, the engine "
                                         f"{lines} at {size}")
        self.assertGreater(sum(map(len, cases.values())), 2000)
        self.assertEqual(disagreements, [])

    def test_prices_and_savings_are_written_as_each_language_writes_them(self):
        catalog = Catalog()
        self.assertEqual(catalog.shown("$19.99", "en"), "$19.99")
        self.assertEqual(catalog.shown("$19.99", "de"), f"19,99{NO_BREAK}$")
        self.assertEqual(catalog.shown("$19.99", "pt"), f"US${NO_BREAK}19,99")
        self.assertEqual(catalog.shown("-33%", "fr"), f"-33{NO_BREAK}%")
        self.assertEqual(catalog.shown("-33%", "en"), "-33%")
        self.assertEqual(catalog.shown("-33%", "ja"), "-33%")
        self.assertEqual(catalog.shown("19.99", "de"), "19.99")
        self.assertEqual(catalog.shown("@play.ok", "de"), "OK")


def _label(style):
    return style.font_size, style.box[0], style.outline


def _engine_lines(language, labels):
    """The font size of each label, and the text and width of each of its lines, as the engine sets them in the
    language."""
    requests = "".join(f"{style.font_size:g}\t{style.box[0]:g}\t{style.box[1]:g}\t{style.outline:g}\t"
                       + words.replace("\n", "\\n") + "\n" for words, style in labels)
    engine = Path(os.environ["TARVEL_BIN"]) / "engine_lines"
    answers = subprocess.run([engine, language], input=requests, capture_output=True, text=True, check=True).stdout
    for answer in answers.splitlines():
        size, *fields = answer.split("\t")
        yield float(size), [(text, float(width)) for width, text in zip(fields[::2], fields[1::2])]


def _same_lines(modelled, drawn):
    """The engine sets the words of a line and the spaces between them apart; widths tell the faces apart."""
    return len(modelled) == len(drawn) and all(
        text.replace(" ", "") == other.replace(" ", "") and abs(width - other_width) < WIDTH_TOLERANCE
        for (text, width), (other, other_width) in zip(modelled, drawn))


if __name__ == "__main__":
    unittest.main()
