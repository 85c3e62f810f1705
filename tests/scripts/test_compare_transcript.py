"""What the screen reader heard, against the transcript heard last: the same words pass whatever
the random suggestion was; a word otherwise fails, with the line that differs."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
COMPARE = ROOT / "scripts" / "compare-transcript.py"
EXPECTED = ROOT / "docs" / "orca" / "demonstration.txt"


def compare(heard_text):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as heard:
        heard.write(heard_text)
        heard.flush()
        run = subprocess.run([sys.executable, COMPARE, EXPECTED, heard.name],
                             capture_output=True, text=True, check=False)
    return run.returncode, run.stdout


class CompareTranscript(unittest.TestCase):
    def setUp(self):
        self.expected = EXPECTED.read_text(encoding="utf-8")

    def test_the_same_words_with_other_suggestions_pass(self):
        heard = self.expected.replace("    255\n", "    731\n", 1)
        self.assertNotEqual(heard, self.expected)
        code, out = compare(heard)
        self.assertEqual(code, 0, out)

    def test_a_word_heard_otherwise_fails_and_is_shown(self):
        heard = self.expected.replace("35 eingefügt: Ebene 4", "35 eingefügt: Ebene 5", 1)
        code, out = compare(heard)
        self.assertEqual(code, 1)
        self.assertIn("-    Benachrichtigung 35 eingefügt: Ebene 4", out)
        self.assertIn("+    Benachrichtigung 35 eingefügt: Ebene 5", out)

    def test_orca_saying_again_what_it_just_said_passes(self):
        # Orca sometimes names the key with the focus again before the program's sentence.
        lines = self.expected.split("\n")
        at = next(i for i, line in enumerate(lines) if line.strip() == "Ebene 4 von 4, linkes Kind von 40, keine Kinder.")
        again = lines[: at + 1] + lines[at - 1 : at + 1] + lines[at + 1 :]
        code, out = compare("\n".join(again))
        self.assertEqual(code, 0, out)

    def test_a_line_missing_fails(self):
        code, _ = compare(self.expected.replace("focus on the key found after the search: 20 of 20\n", ""))
        self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
