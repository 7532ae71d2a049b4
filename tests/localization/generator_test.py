#!/usr/bin/env python3
"""The string generator accepts consistent data and rejects every kind of gap that would
otherwise put a wrong or missing text on screen (and so fails the build).

Usage: generator_test.py <path of generate_strings.py>
"""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None

ENGLISH = (
    "# comment\n"
    "MainPageViewAllGames\tAll games\n"
    "HighlightsMinutesAgo\t%1 minutes ago\n"
    "and\tand\n"
    "Guard\tGuard\n"
    "Center\tCentre\n"
)
TABLE = "G\tGuard\nGC\tGuard\tCenter\n"


class GeneratorTest(unittest.TestCase):
    def run_generator(self, languages, tables=None):
        with tempfile.TemporaryDirectory() as root:
            strings = os.path.join(root, "strings")
            table_dir = os.path.join(root, "tables")
            out = os.path.join(root, "out")
            os.makedirs(strings)
            os.makedirs(table_dir)
            for code, text in languages.items():
                with open(os.path.join(strings, code + ".tsv"), "w", encoding="utf-8") as f:
                    f.write(text)
            for name, text in (tables or {"LocalizedSample": TABLE}).items():
                with open(os.path.join(table_dir, name + ".tsv"), "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run(
                [sys.executable, GENERATOR, "--strings", strings, "--tables", table_dir, "--out", out],
                capture_output=True, text=True)
            files = {}
            if result.returncode == 0:
                folder = os.path.join(out, "localization")
                for name in os.listdir(folder):
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        files[name] = f.read()
            return result, files

    def assert_rejected(self, languages, message, tables=None):
        result, _ = self.run_generator(languages, tables)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(message, result.stderr)

    def test_consistent_data_is_generated(self):
        german = ENGLISH.replace("All games", "Alle Spiele").replace("%1 minutes ago", "vor %1 Minuten")
        result, files = self.run_generator({"en": ENGLISH, "de": german})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("    and_,", files["StringId.h"])
        self.assertIn("static QString and_()", files["Strings.h"])
        self.assertIn("Q_PROPERTY(QString and READ and_ NOTIFY PropertyChanged)", files["BindableStrings.h"])
        self.assertIn('u"and"sv', files["GeneratedStrings.cpp"])
        self.assertIn('u"vor %1 Minuten"sv', files["GeneratedStrings.cpp"])
        self.assertIn('u"qps-ploc"sv', files["GeneratedStrings.cpp"])
        self.assertIn('{u"GC"sv, {StringId::Guard, StringId::Center}, 2}', files["LookupTables.cpp"])
        self.assertIn("class LocalizedSample final : public LocalizationManager", files["LookupTables.h"])

    def test_untranslated_text_is_accepted_and_left_to_english(self):
        german = ENGLISH.replace("All games", "")
        result, files = self.run_generator({"en": ENGLISH, "de": german})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("    {},", files["GeneratedStrings.cpp"])

    def test_missing_key_fails(self):
        german = ENGLISH.replace("and\tand\n", "")
        self.assert_rejected({"en": ENGLISH, "de": german}, "de: key 'and' is missing")

    def test_unknown_key_fails(self):
        self.assert_rejected({"en": ENGLISH, "de": ENGLISH + "MainPageViewAllGame\tAlle\n"},
                             "de: key 'MainPageViewAllGame' is unknown")

    def test_other_placeholders_than_english_fail(self):
        for text in ("vor Minuten", "vor %1 %2 Minuten", "vor %2 Minuten"):
            german = ENGLISH.replace("%1 minutes ago", text)
            self.assert_rejected({"en": ENGLISH, "de": german}, "key 'HighlightsMinutesAgo' has placeholders")

    def test_duplicate_key_fails(self):
        self.assert_rejected({"en": ENGLISH + "and\tund\n"}, "key 'and' appears twice")

    def test_english_without_text_fails(self):
        self.assert_rejected({"en": ENGLISH.replace("Centre", "")}, "en: key 'Center' has no text")

    def test_missing_english_file_fails(self):
        self.assert_rejected({"de": ENGLISH}, "en.tsv is missing")

    def test_invalid_key_fails(self):
        self.assert_rejected({"en": ENGLISH + "Bad Key\tx\n"}, "'Bad Key' is not a valid key")

    def test_table_with_unknown_key_fails(self):
        self.assert_rejected({"en": ENGLISH}, "key 'Forward' is not in the catalogue",
                             {"LocalizedSample": TABLE + "F\tForward\n"})

    def test_table_with_repeated_delivered_text_fails(self):
        self.assert_rejected({"en": ENGLISH}, "delivered text 'G' appears twice",
                             {"LocalizedSample": TABLE + "G\tCenter\n"})

    def test_pseudo_language_marks_lengthens_and_keeps_placeholders(self):
        sys.dont_write_bytecode = True  # leave no cache beside the generator
        sys.path.insert(0, os.path.dirname(GENERATOR))
        import generate_strings
        for text in ("All games", "%1 minutes ago", "Q1", "W"):
            pseudo = generate_strings.pseudo(text)
            self.assertTrue(pseudo.startswith("[") and pseudo.endswith("]"))
            self.assertGreater(len(pseudo), len(text) + 2)
            self.assertNotIn(text, pseudo)
            self.assertEqual(generate_strings.placeholders(pseudo), generate_strings.placeholders(text))
        self.assertIn("%1", generate_strings.pseudo("%1 minutes ago"))


if __name__ == "__main__":
    GENERATOR = os.path.abspath(sys.argv.pop(1))
    unittest.main()
