"""Every other window as a screen reader reads it: its role, names, figures and drop-downs,
and the results of a fight, of the statistics and of a ranking read as text."""

import re
import unittest

from morvane_atspi import (
    EventLog,
    ProgramTestCase,
    children,
    do_action,
    find,
    focus,
    press,
    relations,
    role,
    set_text,
    states,
    text_of,
    wait_for,
)

NUMBER = re.compile(r"[±-]? ?\d+(\.\d+)?$")


class WindowsTest(ProgramTestCase):
    def choose_class(self, keys):
        combo = find(self.main, "combo box", "Your class")
        focus(combo)
        for key in keys:
            press(key)
        wait_for(lambda: text_of(combo), message="no class chosen")

    def fight(self):
        """A one-minute fight with a 30/20 weapon in the right hand: the Simulation window."""
        for name, value in (
            ("Right hand weapon damage", "30"),
            ("Right hand weapon delay", "20"),
            ("Fight length, minutes", "1"),
        ):
            set_text(find(self.main, "text", name), value)
        do_action(find(self.main, "push button", "Simulate"), "Press")
        return self.window("Simulation", 20)

    def statistics(self, simulation):
        do_action(find(simulation, "push button", "Statistics of many fights"), "Press")
        window = self.window("Fight Statistics", 20)
        set_text(find(window, "text", "Number of fights"), "200")
        do_action(find(window, "push button", "Run the fights"), "Press")
        mean = find(window, "text", "Mean total damage")
        wait_for(lambda: text_of(mean), 60, "no mean")
        return window

    def assert_figures(self, window, names):
        """Each figure is a read-only text field whose text is a number, named by the
        template and labelled by the caption before it."""
        for name, label in names:
            figure = find(window, "text", name)
            self.assertTrue(NUMBER.match(text_of(figure)), f"{name}: {text_of(figure)!r}")
            self.assertIn("read-only", states(figure), name)
            self.assertNotIn("editable", states(figure), name)
            self.assertEqual(figure.get_description(), "", name)
            self.assertEqual(relations(figure).get("labelled-by"), [label], name)

    def test_a_fight_and_its_statistics_read_as_text(self):
        self.choose_class(["End", "Up"])  # Warrior
        simulation = self.fight()
        self.assertEqual(role(simulation), "dialog")
        self.assert_figures(
            simulation,
            [
                ("Total damage of the fight", "Total Damage:"),
                ("Primary damage total", "Primary Damage:"),
                ("Number of attacks", "Total Number of Attacks:"),
            ],
        )
        statistics = self.statistics(simulation)
        self.assertEqual(role(statistics), "dialog")
        self.assert_figures(
            statistics,
            [
                ("Mean total damage", "Mean:"),
                ("95 per cent interval of the mean", "Interval:"),
                ("Standard deviation of the totals", "Deviation:"),
                ("Smallest total damage", "Smallest:"),
                ("Median total damage", "Median:"),
                ("Largest total damage", "Largest:"),
                ("Mean damage per second", "Damage per second:"),
            ],
        )
        status = find(statistics, "text", "Statistics status")
        self.assertIn("200 fights", text_of(status))
        self.assertIn("read-only", states(status))

    def test_the_ranking_drop_down_tells_its_entry_and_the_ranking_reads_as_text(self):
        self.choose_class(["End", "Up"])
        statistics = self.statistics(self.fight())
        hands = find(statistics, "combo box", "Hands to rank")
        self.assertEqual(relations(hands)["labelled-by"], ["Rank:"])
        self.assertEqual(text_of(hands), "Right hand")
        focus(hands)
        log = EventLog("object:text-changed:insert")
        press("Down")
        wait_for(lambda: text_of(hands) == "Left hand", message=f"the box says {text_of(hands)!r}")
        wait_for(lambda: log.of("object:text-changed:insert", "Hands to rank"), message="not told")
        log.close()
        press("Up")
        wait_for(lambda: text_of(hands) == "Right hand", message=f"the box says {text_of(hands)!r}")
        status = find(statistics, "text", "Statistics status")
        before = text_of(status)
        do_action(find(statistics, "push button", "Rank Weapons"), "Press")
        wait_for(
            lambda: text_of(status) != before and "rank" in text_of(status).lower(),
            120,
            "the status did not tell the ranking",
        )
        ranking = find(statistics, "table", "Weapon ranking")
        wait_for(lambda: ranking.get_child_count() > 0, 60, "no ranking rows")
        self.assertTrue(ranking.get_child_at_index(0).get_name(), "the first row reads as nothing")

    def test_the_what_if_drop_down_tells_its_entry_and_greys_what_the_class_lacks(self):
        self.choose_class(["End"])  # Wizard: neither double attack nor dual wield
        statistics = self.statistics(self.fight())
        what_if_button = "What If: damage per second as the level or a skill varies"
        do_action(find(statistics, "push button", what_if_button), "Press")
        what_if = self.window("What If", 20)
        self.assertEqual(role(what_if), "dialog")
        vary = find(what_if, "combo box", "What varies")
        self.assertEqual(relations(vary)["labelled-by"], ["Vary:"])
        self.assertEqual(text_of(vary), "Level")
        entries = {item.get_name(): states(item) for item in children(vary.get_child_at_index(0))}
        for name, greyed in (
            ("Level", False),
            ("Double attack skill", True),
            ("Dual wield skill", True),
            ("Chance to hit", False),
        ):
            self.assertEqual("sensitive" not in entries[name], greyed, name)
            self.assertEqual("enabled" not in entries[name], greyed, name)
        focus(vary)
        press("Down")  # past the greyed skills
        wait_for(
            lambda: text_of(vary) == "Chance to hit", message=f"the box says {text_of(vary)!r}"
        )

    def test_the_picker_about_and_read_me_are_dialogs(self):
        for button, title, named in (
            ("Pick a weapon for the right hand", "Weapons", ("table", "Weapon list")),
            ("About Morvane", "About Morvane", ("push button", "OK")),
            ("Read Me", "Read Me", ("table", "Read Me text")),
        ):
            with self.subTest(title):
                do_action(find(self.main, "push button", button), "Press")
                window = self.window(title, 20)
                self.assertEqual(role(window), "dialog")
                find(window, *named)
                press("Escape")
                wait_for(lambda: not self.showing(title), message=f"{title} did not close")

    def showing(self, title):
        return any(
            top is not None and top.get_name() == title and "showing" in states(top)
            for top in children(self.app)
        )

if __name__ == "__main__":
    unittest.main()
