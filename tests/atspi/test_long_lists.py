"""A list of a million rows as a screen reader reads it: at once, and row by row."""

import os
import shutil
import tempfile
import time
import unittest

from morvane_atspi import Atspi, EventLog, ProgramTestCase, find, press, pump, role, states, wait_for

ROWS = 1_000_000
# The answers come within a second on an idle machine; the margin keeps the check about
# behaviour (an answer, not a hang) on a loaded one.
ANSWER_SECONDS = 5.0


def write_weapon_list(folder, rows):
    """A weapons.dat of one section and `rows` weapons; the picker shows one row each."""
    with open(os.path.join(folder, "weapons.dat"), "w", encoding="ascii") as out:
        out.write("* 1-Handed Blunt Weapons\n")
        out.writelines(f"Mace {i}, {i % 50 + 1}, {i % 40 + 20}, 1\n" for i in range(rows))


def row_text(row):
    """The picker's row `row` as a reader reads it: the section header first, then each
    weapon's damage, delay and hands before its name."""
    if row == 0:
        return "* 1-Handed Blunt Weapons"
    i = row - 1
    return f"{i % 50 + 1}, {i % 40 + 20}, 1, Mace {i}"


class LongWeaponListTest(ProgramTestCase):
    """The weapon picker on a weapons.dat in the program's working folder, the first place
    it looks."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="morvane-long-list-")
        write_weapon_list(self.folder, ROWS)
        self.previous_folder = os.getcwd()
        os.chdir(self.folder)
        try:
            super().setUp()
        finally:
            os.chdir(self.previous_folder)
        self.focus = EventLog("object:state-changed:focused")

    def tearDown(self):
        self.focus.close()
        super().tearDown()
        shutil.rmtree(self.folder, ignore_errors=True)

    def open_picker(self):
        pick = find(self.main, "push button", "Pick the first weapon to compare")
        pick.grab_focus()
        wait_for(lambda: "focused" in states(pick), message="the Pick button took no focus")
        self.focus.clear()
        press("space")
        return self.window("Weapons", timeout=60.0)

    def focused(self):
        """The (role, name) of the objects that took the focus, in order."""
        return [(e[1], e[2]) for e in self.focus.events if e[3] == 1]

    def wait_for_focus(self, expected, after):
        wait_for(
            lambda: expected in self.focused(),
            30.0,
            f"no focus on {expected} after {after}; the focus went to {self.focused()}",
        )

    def test_the_list_answers_at_once(self):
        picker = self.open_picker()
        # Timed from the list found (the picker has read its file): what a reader asks then.
        weapons = find(picker, "table", "Weapon list")
        start = time.monotonic()
        self.assertEqual(weapons.get_child_count(), ROWS + 1)
        self.assertEqual(weapons.get_child_at_index(ROWS).get_name(), row_text(ROWS))
        current = weapons.get_child_at_index(1)
        self.assertEqual((role(current), current.get_name()), ("table cell", row_text(1)))
        self.assertIn("focused", states(current))
        seconds = time.monotonic() - start
        self.assertLess(seconds, ANSWER_SECONDS)

    def test_the_list_is_sized_as_a_table_of_one_column(self):
        # A reader sizes a table with one call; a list's items it would count one by one.
        picker = self.open_picker()
        # Timed from the list found (the picker has read its file): what a reader asks then.
        weapons = find(picker, "table", "Weapon list")
        start = time.monotonic()
        self.assertIn("Table", weapons.get_interfaces())
        self.assertEqual(Atspi.Table.get_n_rows(weapons), ROWS + 1)
        self.assertEqual(Atspi.Table.get_n_columns(weapons), 1)
        seconds = time.monotonic() - start
        self.assertLess(seconds, ANSWER_SECONDS)

        for row in (0, 1, ROWS):
            cell = Atspi.Table.get_accessible_at(weapons, row, 0)
            self.assertEqual((role(cell), cell.get_name()), ("table cell", row_text(row)))
            self.assertEqual(Atspi.Table.get_row_at_index(weapons, cell.get_index_in_parent()), row)
        self.assertIsNone(Atspi.Table.get_accessible_at(weapons, 1, 1))
        self.assertIsNone(Atspi.Table.get_accessible_at(weapons, ROWS + 1, 0))

        # The current row is the selected one, and the only one.
        self.assertEqual(Atspi.Table.get_selected_rows(weapons), [1])
        self.assertTrue(Atspi.Table.is_row_selected(weapons, 1))
        self.assertFalse(Atspi.Table.is_row_selected(weapons, ROWS))
        press("End")
        wait_for(
            lambda: Atspi.Table.get_selected_rows(weapons) == [ROWS],
            30.0,
            "End did not select the last row",
        )
        self.assertIn("selected", states(Atspi.Table.get_accessible_at(weapons, ROWS, 0)))
        self.assertNotIn("selected", states(Atspi.Table.get_accessible_at(weapons, 1, 0)))

    def test_the_current_row_takes_the_focus_not_the_list(self):
        # A reader told of the list itself counts its rows one by one; told of the row, it
        # reads the row.
        self.open_picker()
        self.wait_for_focus(("table cell", row_text(1)), "the picker opened")
        pump(0.5)
        self.assertNotIn(("table", "Weapon list"), self.focused())

    def test_each_move_focuses_the_row_it_reaches(self):
        self.open_picker()
        self.wait_for_focus(("table cell", row_text(1)), "the picker opened")
        for key, row in (("End", ROWS), ("Up", ROWS - 1), ("Home", 0), ("Down", 1), ("Page_Down", None)):
            self.focus.clear()
            press(key)
            if row is None:
                wait_for(lambda: self.focused(), 30.0, f"no focus event after {key}")
                role_name, name = self.focused()[-1]
                self.assertEqual(role_name, "table cell")
                self.assertRegex(name, r"^\d+, \d+, 1, Mace \d+$")
            else:
                self.wait_for_focus(("table cell", row_text(row)), key)


if __name__ == "__main__":
    unittest.main()
