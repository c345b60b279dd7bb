"""The main window as a screen reader reads it."""

import unittest

from gi.repository import Atspi

from morvane_atspi import (
    EventLog,
    ProgramTestCase,
    do_action,
    find,
    focus,
    focused_objects,
    press,
    pump,
    relations,
    role,
    set_text,
    states,
    text_of,
    wait_for,
)


def read_only_text(test, obj):
    """What a figure shows, checked to be read as a read-only text field and only there."""
    test.assertEqual(role(obj), "text", obj.get_name())
    test.assertIn("read-only", states(obj), obj.get_name())
    test.assertNotIn("editable", states(obj), obj.get_name())
    test.assertEqual(obj.get_description(), "", obj.get_name())
    return text_of(obj)


class MainWindowTest(ProgramTestCase):
    def test_the_window_and_its_controls_are_named(self):
        self.assertEqual(self.main.get_name(), "Morvane 2.1")
        self.assertEqual(role(self.main), "frame")
        find(self.main, "combo box", "Your class")
        find(self.main, "spin button", "Character level")
        self.assertEqual(text_of(find(self.main, "text", "First weapon damage")), "0")
        self.assertEqual(
            relations(find(self.main, "combo box", "Your class"))["labelled-by"], ["Your Class:"]
        )

    def test_the_fight_length_fields_are_labelled_by_their_full_names(self):
        for name, unit in (("Fight length, minutes", "min"), ("Fight length, seconds", "sec")):
            field = find(self.main, "text", name)
            self.assertNotIn("labelled-by", relations(field), name)
            self.assertNotIn("label-for", relations(find(self.main, "label", unit)), unit)

    def test_figures_are_read_only_text_named_by_their_labels(self):
        self.assertEqual(read_only_text(self, find(self.main, "text", "Current level")), "25")
        for name in ("General skill cap at 5 per level", "Mana at this level", "Better weapon"):
            read_only_text(self, find(self.main, "text", name))
        # A caption stays a label: the figures' names are the texts read before them.
        self.assertEqual(role(find(self.main, None, "Your Class:")), "label")

    def test_the_class_drop_down_tells_its_entry_chosen_with_the_keyboard(self):
        combo = find(self.main, "combo box", "Your class")
        focus(combo)
        self.assertEqual(text_of(combo), "")
        log = EventLog("object:text-changed:insert")
        press("Down")
        wait_for(lambda: text_of(combo) == "Bard", message=f"the box says {text_of(combo)!r}")
        # The closed box's entry is one chosen item: its text reads as selected, and the
        # change of it is spoken as the new entry replacing the old.
        self.assertEqual(Atspi.Text.get_n_selections(combo), 1)
        self.assertEqual(Atspi.Text.get_selection(combo, 0).end_offset, len("Bard"))
        wait_for(
            lambda: [e[4] for e in log.of("object:text-changed:insert", "Your class")] == ["Bard"],
            message=f"told {log.of('object:text-changed:insert', 'Your class')}",
        )
        press("End")
        wait_for(lambda: text_of(combo) == "Wizard", message=f"the box says {text_of(combo)!r}")
        log.close()

    def test_only_the_real_focus_is_focused_once_the_list_has_closed(self):
        combo = find(self.main, "combo box", "Your class")
        focus(combo)
        do_action(combo, "Press")
        wait_for(lambda: "expanded" in states(combo), message="the list did not open")
        press("Down")
        press("Return")
        wait_for(lambda: "expanded" not in states(combo), message="the list did not close")
        pump(0.3)
        self.assertEqual(
            [(role(o), o.get_name()) for o in focused_objects(self.main)],
            [("combo box", "Your class")],
        )

    def test_text_set_through_accessibility_is_computed_with_and_the_result_announced(self):
        for name, value in (
            ("First weapon damage", "30"),
            ("First weapon delay", "20"),
            ("Second weapon damage", "10"),
            ("Second weapon delay", "20"),
        ):
            set_text(find(self.main, "text", name), value)
        self.assertEqual(text_of(find(self.main, "text", "First weapon damage")), "30")
        calculate = find(self.main, "push button", "Calculate damage ratios")
        focus(calculate)
        log = EventLog("object:state-changed:showing")
        do_action(calculate, "Press")
        ratio = find(self.main, "text", "First weapon damage ratio")
        wait_for(lambda: text_of(ratio), message="no ratio")
        self.assertEqual(read_only_text(self, ratio), "1.5000")
        self.assertEqual(text_of(find(self.main, "text", "Second weapon damage ratio")), "0.5000")
        verdict = text_of(find(self.main, "text", "Better weapon"))
        self.assertIn("first", verdict)
        # Said once, as a notification that appears, and the focus stays where it was.
        shown = wait_for(
            lambda: [e for e in log.of("object:state-changed:showing") if e[1] == "notification"],
            message="nothing announced",
        )
        pump(0.5)
        shown = [e for e in log.of("object:state-changed:showing") if e[1] == "notification"]
        self.assertEqual(
            [(e[2], e[3]) for e in shown],
            [(f"First weapon damage ratio: 1.5000; Second weapon damage ratio: 0.5000. {verdict}", 1)],
        )
        notification = find(self.main, "notification")
        self.assertFalse({"focused", "focusable"} & states(notification))
        self.assertEqual(
            [o.get_name() for o in focused_objects(self.main)], ["Calculate damage ratios"]
        )
        log.close()

    def test_a_tick_toggled_through_accessibility_is_a_click(self):
        combo = find(self.main, "combo box", "Your class")
        focus(combo)
        press("End")
        press("Up")  # Warrior, who learns double attack
        box = find(self.main, "check box", "Double attack")
        skill = find(self.main, "text", "Double attack skill")
        wait_for(lambda: "sensitive" in states(box), message="the box stays greyed")
        self.assertNotIn("sensitive", states(skill))
        do_action(box, "Toggle")
        wait_for(lambda: "checked" in states(box), message="no tick")
        wait_for(lambda: "sensitive" in states(skill), message="the skill field stays greyed")
        do_action(box, "Toggle")
        wait_for(lambda: "sensitive" not in states(skill), message="the skill field stays open")
        self.assertNotIn("checked", states(box))


if __name__ == "__main__":
    unittest.main()
