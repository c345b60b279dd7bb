"""The main window as a screen reader reads it."""

import unittest

from morvane_atspi import ProgramTestCase, find, role, text_of


class MainWindowTest(ProgramTestCase):
    def test_the_window_and_its_controls_are_named(self):
        self.assertEqual(self.main.get_name(), "Morvane 2.1")
        find(self.main, "combo box", "Your class")
        find(self.main, "spin button", "Character level")
        self.assertEqual(text_of(find(self.main, "text", "First weapon damage")), "0")


if __name__ == "__main__":
    unittest.main()
