"""The What If chart's cursor as a screen reader hears it: each move on the chart that has the
keyboard puts the focus on the point it reached, named by what the readout says of it."""

import unittest

from morvane_atspi import EventLog, ProgramTestCase, find, press, pump, states, text_of, wait_for


def press_button(button):
    button.grab_focus()
    wait_for(lambda: "focused" in states(button), message=f"{button.get_name()} took no focus")
    press("space")


def type_into(edit, text):
    edit.grab_focus()
    wait_for(lambda: "focused" in states(edit), message=f"{edit.get_name()} took no focus")
    for letter in text:
        press(letter)


class WhatIfChartTest(ProgramTestCase):
    def open_what_if(self):
        """A warrior's short fight, its statistics, and the What If window with a level curve
        drawn."""
        classes = find(self.main, "combo box", "Your class")
        classes.grab_focus()
        wait_for(lambda: "focused" in states(classes), message="the class list took no focus")
        press("w")
        type_into(find(self.main, "text", "Right hand weapon damage"), "20")
        type_into(find(self.main, "text", "Right hand weapon delay"), "30")
        press_button(find(self.main, "push button", "Simulate"))
        simulation = self.window("Simulation", timeout=60.0)
        press_button(find(simulation, "push button", "Statistics of many fights"))
        statistics = self.window("Fight Statistics")
        press_button(
            find(statistics, "push button", "What If: damage per second as the level or a skill varies")
        )
        what_if = self.window("What If")
        press_button(find(what_if, "push button", "Draw the curve"))
        readout = find(what_if, "text", "Point under the cursor")
        wait_for(lambda: text_of(readout), 120.0, "no curve was drawn")
        return what_if, readout

    def test_each_cursor_move_is_said_on_the_focused_chart(self):
        what_if, readout = self.open_what_if()
        chart = find(what_if, "chart", "Damage per second curve")
        focus = EventLog("object:state-changed:focused")
        try:
            # The chart hands the focus to the point under its cursor, named by the readout.
            chart.grab_focus()
            said = [self.focused_point(focus, "the chart took the focus")]
            self.assertEqual(said[0], text_of(readout))
            for key in ("Home", "Right", "Right", "End", "Left"):
                focus.clear()
                press(key)
                said.append(self.focused_point(focus, key))
                # What the chart says is what the readout under it shows.
                self.assertEqual(said[-1], text_of(readout), key)
            self.assertRegex(said[1], r"^Level 1: .* damage per second")
            self.assertRegex(said[2], r"^Level 2: ")
            self.assertRegex(said[3], r"^Level 3: ")
            self.assertRegex(said[4], r"^Level \d+: ")
            self.assertRegex(said[5], r"^Level \d+: ")
            self.assertNotEqual(said[4], said[5])
            self.assertEqual(chart.get_child_count(), int(said[4].split(":")[0].split()[-1]))
        finally:
            focus.close()
            pump()

    def focused_point(self, focus, after):
        """The name of the chart's point that took the focus last."""

        def points():
            return [e[2] for e in focus.events if e[1] == "list item" and e[3] == 1]

        wait_for(points, 30.0, f"no point of the chart took the focus after {after}")
        return points()[-1]


if __name__ == "__main__":
    unittest.main()
