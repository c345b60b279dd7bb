// What a screen reader finds in the main window, the Fight Statistics window and the What If
// window, read through Qt's accessibility interfaces as the desktop's bridge reads them: each
// control's role, its name, its value, and the label that names it. With
// MORVANE_ACCESSIBILITY_DUMP set, the test also prints the trees as it walked them.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/AboutDlg.h"
#include "forms/MorvaneDlg.h"
#include "forms/ReadMeDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WeaponPickerDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/TempFolder.h"
#include "ui/WinApp.h"

namespace {

std::string RoleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key != nullptr ? key : "Role " + std::to_string(role);
}

std::string Text(const QAccessibleInterface& node, QAccessible::Text which) {
    return node.text(which).toStdString();
}

// The labels a control is labelled by, or the controls a label labels.
std::vector<QAccessibleInterface*> Related(const QAccessibleInterface& node,
                                           QAccessible::Relation relation) {
    std::vector<QAccessibleInterface*> related;
    for (const auto& [other, kind] : node.relations(relation)) {
        if ((kind & relation) != 0 && other != nullptr) {
            related.push_back(other);
        }
    }
    return related;
}

// One line of the dump: the role, the name, and whatever else a screen reader reads out.
std::string Describe(QAccessibleInterface& node) {
    std::ostringstream line;
    line << RoleName(node.role()) << " \"" << Text(node, QAccessible::Name) << "\"";
    if (const std::string value = Text(node, QAccessible::Value); !value.empty()) {
        line << " value \"" << value << "\"";
    }
    if (QAccessibleValueInterface* range = node.valueInterface()) {
        line << " range " << range->minimumValue().toString().toStdString() << ".."
             << range->maximumValue().toString().toStdString() << " at "
             << range->currentValue().toString().toStdString();
    }
    if (const std::string description = Text(node, QAccessible::Description);
        !description.empty()) {
        line << " description \"" << description << "\"";
    }
    for (QAccessibleInterface* label : Related(node, QAccessible::Label)) {
        line << " labelled by \"" << Text(*label, QAccessible::Name) << "\"";
    }
    for (QAccessibleInterface* labelled : Related(node, QAccessible::Labelled)) {
        line << " labels \"" << Text(*labelled, QAccessible::Name) << "\"";
    }
    return line.str();
}

// The tree under `node` as indented lines; a long list shows its first rows and a count.
void Dump(QAccessibleInterface& node, int depth, std::ostream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << Describe(node) << "\n";
    constexpr int kRowsShown = 3;
    const int children = node.childCount();
    const bool isList = node.role() == QAccessible::List || node.role() == QAccessible::Table;
    for (int i = 0; i < children; ++i) {
        if (isList && i == kRowsShown && children > kRowsShown + 1) {
            out << std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') << "... "
                << children - kRowsShown << " more rows\n";
            break;
        }
        if (QAccessibleInterface* child = node.child(i)) {
            Dump(*child, depth + 1, out);
        }
    }
}

void DumpIfAsked(const char* title, QWidget* window) {
    if (std::getenv("MORVANE_ACCESSIBILITY_DUMP") == nullptr) {
        return;
    }
    std::cout << "---- " << title << "\n";
    Dump(*QAccessible::queryAccessibleInterface(window), 0, std::cout);
}

// Every interface in the window's tree, the window's own first.
std::vector<QAccessibleInterface*> Tree(QWidget* window) {
    std::vector<QAccessibleInterface*> nodes{QAccessible::queryAccessibleInterface(window)};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (int c = 0; c < nodes[i]->childCount(); ++c) {
            if (QAccessibleInterface* child = nodes[i]->child(c)) {
                nodes.push_back(child);
            }
        }
    }
    return nodes;
}

// The node of a control's widget, as found by walking the window's tree from its top.
QAccessibleInterface* NodeOf(const CDialog& dialog, int id) {
    QWidget* widget = WidgetOf(dialog, id);
    for (QAccessibleInterface* node : Tree(ViewOf(dialog)->Window())) {
        if (node->object() == widget) {
            return node;
        }
    }
    ADD_FAILURE() << "control " << id << " is not in the window's accessibility tree";
    return nullptr;
}

// The names of what labels the control: the label a screen reader reads with it.
std::vector<std::string> LabelsOf(const QAccessibleInterface& node) {
    std::vector<std::string> names;
    for (QAccessibleInterface* label : Related(node, QAccessible::Label)) {
        names.push_back(Text(*label, QAccessible::Name));
    }
    return names;
}

// A list row as a screen reader reads it: the columns its TABs line up, apart.
std::string ReadAloud(const std::string& row) {
    std::string heard;
    std::istringstream columns(row);
    for (std::string column; std::getline(columns, column, '\t');) {
        const auto first = column.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        heard += (heard.empty() ? "" : ", ") +
                 column.substr(first, column.find_last_not_of(' ') - first + 1);
    }
    return heard;
}

// What a value display shows, read through its Text interface; "" without one.
std::string ShownText(QAccessibleInterface& node) {
    QAccessibleTextInterface* text = node.textInterface();
    return text != nullptr ? text->text(0, text->characterCount()).toStdString() : std::string();
}

struct Expected {
    int id;
    QAccessible::Role role;
    std::string name;
    std::string value;                    // "": none is read
    std::vector<std::string> labelledBy;  // the names of the labels that name the control
};

void ExpectReadAs(const CDialog& dialog, const Expected& expected) {
    SCOPED_TRACE("control " + std::to_string(expected.id));
    QAccessibleInterface* node = NodeOf(dialog, expected.id);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(RoleName(node->role()), RoleName(expected.role));
    EXPECT_EQ(Text(*node, QAccessible::Name), expected.name);
    EXPECT_EQ(Text(*node, QAccessible::Value), expected.value);
    EXPECT_EQ(LabelsOf(*node), expected.labelledBy);
}

// A control of the dialog, by its id and its text, for a failure's message.
std::string Who(const CDialog& dialog, const QObject* widget) {
    for (int i = 0; i < static_cast<int>(dialog.Controls().size()); ++i) {
        if (ViewOf(dialog)->ControlWidget(i) == widget) {
            const Control& c = dialog.ControlAt(i);
            return std::to_string(c.id) + " \"" + c.tmpl->text + "\"";
        }
    }
    return "no control";
}

// What the tree says labels what, against the templates: a label labels the one control its
// template names, or none, and a control is labelled by exactly the labels that name it.
void ExpectLabelsAsTheTemplateSays(const CDialog& dialog) {
    const std::vector<Control>& controls = dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE("control " + Who(dialog, ViewOf(dialog)->ControlWidget(static_cast<int>(i))) +
                     " at " + std::to_string(i));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(
            ViewOf(dialog)->ControlWidget(static_cast<int>(i)));
        ASSERT_NE(node, nullptr);

        std::vector<std::string> labels;
        for (const QAccessibleInterface* label : Related(*node, QAccessible::Label)) {
            labels.push_back(Who(dialog, label->object()));
        }
        std::vector<std::string> namedBy;
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (c.id != IDC_STATIC && controls[j].tmpl->labelFor == c.id) {
                namedBy.push_back(Who(dialog, ViewOf(dialog)->ControlWidget(static_cast<int>(j))));
            }
        }
        EXPECT_EQ(labels, namedBy) << "labelled by";

        std::vector<std::string> labelled;
        for (const QAccessibleInterface* control : Related(*node, QAccessible::Labelled)) {
            labelled.push_back(Who(dialog, control->object()));
        }
        std::vector<std::string> names;
        if (c.tmpl->labelFor != 0) {
            ASSERT_NE(WidgetOf(dialog, c.tmpl->labelFor), nullptr) << "names no control here";
            names.push_back(Who(dialog, WidgetOf(dialog, c.tmpl->labelFor)));
        }
        EXPECT_EQ(labelled, names) << "labels";
    }
}

class AccessibilityTree : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ViewOf(form)->Window()));
    }

    // A fight in the simulation window.
    void OpenSimulation() {
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "20");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.TypeText(IDC_MINUTES, "2");
        form.Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
    }

    // The statistics of many fights like the one simulated.
    void OpenStatistics() {
        OpenSimulation();
        form.m_pSimDlg->Click(IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*form.m_pStatsDlg)->Window()));
    }

    CWinApp app;
    CMorvaneDlg form;
};

TEST_F(AccessibilityTree, TheMainWindowReadsAsItShows) {
    form.SelectEntry(IDC_CLASS, kWarrior);
    DumpIfAsked("Morvane (main window)", ViewOf(form)->Window());

    const std::string level = std::to_string(kOpeningLevel);
    const Expected rows[] = {
        {IDC_CLASS, QAccessible::ComboBox, "Your class", "Warrior", {"Your Class:"}},
        {IDC_LEVEL_SPIN, QAccessible::SpinBox, "Character level", level, {"Your Level"}},
        {IDC_LEVEL, QAccessible::EditableText, "Current level", "", {}},
        {IDC_MANA_ITEMS, QAccessible::EditableText, "Mana from items", "0", {"+ Mana Items"}},
        {IDC_CHANCE_TO_HIT,
         QAccessible::EditableText,
         "Chance to hit, percent",
         form.GetDlgItemText(IDC_CHANCE_TO_HIT),
         {"% Chance to Hit"}},
        {IDC_CAP5,
         QAccessible::EditableText,
         "General skill cap at 5 per level",
         "",
         {"5 per level"}},
        // Nothing labels a button, which says what it does itself.
        {IDC_ABOUT, QAccessible::Button, "About Morvane", "", {}},
        {IDC_SIMULATE, QAccessible::Button, "Simulate", "", {}},
    };
    for (const Expected& row : rows) {
        ExpectReadAs(form, row);
    }

    // The spin tells its range, and follows the level however it moves: a step of the
    // user's, or a value a screen reader sets for the user.
    QAccessibleInterface* spin = NodeOf(form, IDC_LEVEL_SPIN);
    ASSERT_NE(spin, nullptr);
    QAccessibleValueInterface* range = spin->valueInterface();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->minimumValue().toInt(), kLowestLevel);
    EXPECT_EQ(range->maximumValue().toInt(), kHighestLevel);
    EXPECT_EQ(range->currentValue().toInt(), kOpeningLevel);
    form.StepSpin(IDC_LEVEL_SPIN, +1);
    EXPECT_EQ(range->currentValue().toInt(), kOpeningLevel + 1);
    EXPECT_EQ(Text(*spin, QAccessible::Value), std::to_string(kOpeningLevel + 1));
    range->setCurrentValue(30);
    EXPECT_EQ(form.m_spinLevel.GetPos(), 30);
    EXPECT_EQ(form.GetDlgItemText(IDC_LEVEL), "30");
    EXPECT_EQ(range->currentValue().toInt(), 30);

    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(form.m_spinLevel.GetPos(), 31);

    // The drop-down keeps its name whatever its entry, and opens its list on request.
    form.SelectEntry(IDC_CLASS, kWizard);
    QAccessibleInterface* classes = NodeOf(form, IDC_CLASS);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(Text(*classes, QAccessible::Name), "Your class");
    EXPECT_EQ(Text(*classes, QAccessible::Value), "Wizard");
    EXPECT_FALSE(classes->state().expanded);
    classes->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return classes->state().expanded; }));
    classes->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !classes->state().expanded; }));
}

TEST_F(AccessibilityTree, TheStatisticsWindowReadsAsItShows) {
    const TempFolder folder;
    std::ifstream shipped(std::filesystem::path(MORVANE_SOURCE_DIR) / "res" / "weapons.dat",
                          std::ios::binary);
    ASSERT_TRUE(shipped.good());
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    folder.Write("weapons.dat", bytes.str());
    OpenStatistics();
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    stats.Click(IDC_RUN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.IsWorking(); }, 30'000));
    stats.Click(IDC_RANK_WEAPONS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.IsWorking(); }, 60'000));
    QCoreApplication::processEvents();  // the ranking's rows are shown
    DumpIfAsked("Fight Statistics", ViewOf(stats)->Window());

    const Control& histogram = *stats.FindControl(IDC_HISTOGRAM);
    ASSERT_FALSE(histogram.text.empty());
    const Expected rows[] = {
        {IDC_FIGHTS, QAccessible::EditableText, "Number of fights", "1000", {"Fights:"}},
        {IDC_MEAN, QAccessible::EditableText, "Mean total damage", "", {"Mean:"}},
        {IDC_DAMAGE_PER_SECOND,
         QAccessible::EditableText,
         "Mean damage per second",
         "",
         {"Damage per second:"}},
        {IDC_HISTOGRAM, QAccessible::Chart, "Histogram of the totals", "", {}},
        {IDC_RANK_WEAPONS, QAccessible::Button, "Rank Weapons", "", {}},
        {IDC_RANKING, QAccessible::Table, "Weapon ranking", "", {}},
    };
    for (const Expected& row : rows) {
        ExpectReadAs(stats, row);
    }
    EXPECT_EQ(Text(*NodeOf(stats, IDC_HISTOGRAM), QAccessible::Description), histogram.text);

    // The ranking is a table of one column, sized in one call. Its children are its rows,
    // each a cell read with its columns apart, and nothing else: no header cells, no
    // scroll bars.
    QAccessibleInterface* list = NodeOf(stats, IDC_RANKING);
    ASSERT_NE(list, nullptr);
    const Control& ranking = *stats.FindControl(IDC_RANKING);
    ASSERT_GT(ranking.RowCount(), 1);
    ASSERT_EQ(list->childCount(), ranking.RowCount());
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), ranking.RowCount());
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->caption(), nullptr);
    EXPECT_EQ(table->cellAt(0, 1), nullptr);
    EXPECT_EQ(table->cellAt(ranking.RowCount(), 0), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);
    for (int row = 0; row < ranking.RowCount(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        QAccessibleInterface* child = list->child(row);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(RoleName(child->role()), RoleName(QAccessible::Cell));
        EXPECT_EQ(Text(*child, QAccessible::Name), ReadAloud(ranking.RowText(row)));
        EXPECT_EQ(list->indexOfChild(child), row);
        EXPECT_EQ(child->parent(), list);
        EXPECT_EQ(table->cellAt(row, 0), child);
        QAccessibleTableCellInterface* cell = child->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rowIndex(), row);
        EXPECT_EQ(cell->columnIndex(), 0);
        EXPECT_EQ(cell->rowExtent(), 1);
        EXPECT_EQ(cell->columnExtent(), 1);
        EXPECT_EQ(cell->table(), list);
        EXPECT_TRUE(cell->columnHeaderCells().isEmpty());
    }

    // The row the keys move to reads as the focused and selected one.
    QCoreApplication::processEvents();  // the form takes the keyboard back from the progress
    stats.SetActiveWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ViewOf(stats)->Window()));
    stats.MoveFocus(IDC_RANKING);
    QTest::keyClick(WidgetOf(stats, IDC_RANKING), Qt::Key_End);
    const int last = ranking.RowCount() - 1;
    ASSERT_EQ(ranking.curSel, last);
    const QAccessible::State state = list->child(last)->state();
    EXPECT_TRUE(state.focused);
    EXPECT_TRUE(state.selected);
    EXPECT_FALSE(state.offscreen);
    EXPECT_EQ(list->focusChild(), list->child(last));
    EXPECT_TRUE(list->child(0)->state().offscreen);
    EXPECT_FALSE(list->child(0)->state().selected);
    // The table tells of the same row, and of no other, as the selected one.
    EXPECT_EQ(table->selectedRows(), QList<int>{last});
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{list->child(last)});
    EXPECT_TRUE(table->isRowSelected(last));
    EXPECT_FALSE(table->isRowSelected(0));
    EXPECT_TRUE(list->child(last)->tableCellInterface()->isSelected());
    EXPECT_FALSE(list->child(0)->tableCellInterface()->isSelected());

    // A reader that selects a row moves the current row there, as the keys do.
    ASSERT_TRUE(table->selectRow(0));
    EXPECT_EQ(ranking.curSel, 0);
    EXPECT_EQ(table->selectedRows(), QList<int>{0});
    EXPECT_FALSE(table->selectRow(ranking.RowCount()));
    EXPECT_EQ(ranking.curSel, 0);
}

TEST_F(AccessibilityTree, TheWhatIfWindowReadsAsItShows) {
    OpenStatistics();
    form.m_pStatsDlg->Click(IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    CWhatIfDlg& whatIf = *form.m_pWhatIfDlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(whatIf)->Window()));
    whatIf.TypeText(IDC_FIGHTS_PER_POINT, "20");
    whatIf.Click(IDC_DRAW);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !whatIf.IsWorking(); }, 60'000));
    DumpIfAsked("What If", ViewOf(whatIf)->Window());

    const Expected rows[] = {
        {IDC_VARY, QAccessible::ComboBox, "What varies", "Level", {"Vary:"}},
        {IDC_FIGHTS_PER_POINT,
         QAccessible::EditableText,
         "Fights per point",
         "20",
         {"Fights per point:"}},
        {IDC_DRAW, QAccessible::Button, "Draw the curve", "", {}},
        {IDC_SWEEP_PROGRESS, QAccessible::ProgressBar, "Progress of the drawing", "1000", {}},
        {IDC_SWEEP_CHART, QAccessible::Chart, "Damage per second curve", "", {}},
        {IDC_SWEEP_READOUT, QAccessible::EditableText, "Point under the cursor", "", {}},
        {IDC_SWEEP_STATUS, QAccessible::EditableText, "What If status", "", {}},
    };
    for (const Expected& row : rows) {
        ExpectReadAs(whatIf, row);
    }
    // The chart says in words what it shows; the readout, a value display, says the point
    // under the cursor as its text, and follows the cursor.
    const Control& chart = *whatIf.FindControl(IDC_SWEEP_CHART);
    ASSERT_FALSE(chart.text.empty());
    EXPECT_EQ(Text(*NodeOf(whatIf, IDC_SWEEP_CHART), QAccessible::Description), chart.text);
    ASSERT_FALSE(whatIf.GetDlgItemText(IDC_SWEEP_READOUT).empty());
    EXPECT_EQ(ShownText(*NodeOf(whatIf, IDC_SWEEP_READOUT)),
              whatIf.GetDlgItemText(IDC_SWEEP_READOUT));
    whatIf.HoverChart(IDC_SWEEP_CHART, 0);
    EXPECT_TRUE(whatIf.GetDlgItemText(IDC_SWEEP_READOUT).starts_with("Level 1: "));
    EXPECT_EQ(ShownText(*NodeOf(whatIf, IDC_SWEEP_READOUT)),
              whatIf.GetDlgItemText(IDC_SWEEP_READOUT));
    EXPECT_TRUE(NodeOf(whatIf, IDC_SWEEP_CHART)->state().focusable);
}

TEST_F(AccessibilityTree, EveryLabelLabelsWhatItsTemplateSays) {
    OpenStatistics();
    form.m_pStatsDlg->Click(IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    struct Window {
        std::string_view name;
        CDialog* dialog;
    };
    const Window windows[] = {
        {"main window", &form},
        {"simulation window", form.m_pSimDlg},
        {"statistics window", form.m_pStatsDlg},
        {"What If window", form.m_pWhatIfDlg},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        ExpectLabelsAsTheTemplateSays(*window.dialog);
    }
    // The modal windows' labels name nothing: headings and notes.
    CAboutDlg about;
    CReadMeDlg readMe;
    CWeaponPickerDlg picker({"* 1-Handed Blunt Weapons", "6\t30\t 1\tBronze Mace"});
    const Window modals[] = {{"About", &about}, {"Read Me", &readMe}, {"Weapons", &picker}};
    for (const Window& window : modals) {
        SCOPED_TRACE(window.name);
        CDialog& dialog = *window.dialog;
        RunModal(dialog, [&](QtDialogView&) {
            ExpectLabelsAsTheTemplateSays(dialog);
            dialog.EndDialog(IDCANCEL);
        });
    }
}

// A label's "&" marks its mnemonic only where it names a control: the mnemonic then moves the
// focus there. A label that names none shows its text plain, whatever control comes next.
constexpr int kDamage = 3001;
constexpr int kNotes = 3002;
constexpr int kResearch = 3003;

const DialogTemplate& LabelsTemplate() {
    using K = ControlKind;
    constexpr std::uint32_t kEdit = kTabStop | kBorder | kAutoHScroll;
    static const DialogTemplate labels{
        901,
        "Labels",
        kDialogNoStyle,
        0,
        0,
        120,
        70,
        "MS Sans Serif",
        8,
        {{IDC_STATIC, K::Static, "&Damage:", kNoStyle, 5, 5, 40, 8, "", kDamage},
         {kDamage, K::Edit, "", kEdit, 50, 5, 40, 14, "Damage"},
         {IDC_STATIC, K::Static, "Fish && &Chips", kNoStyle, 5, 25, 44, 8},
         {kNotes, K::Edit, "", kEdit, 50, 25, 40, 14, "Notes"},
         {IDC_STATIC, K::Static, "R&D", kNoPrefix, 5, 45, 40, 8, "", kResearch},
         {kResearch, K::Edit, "", kEdit, 50, 45, 40, 14, "Research"}},
        {}};
    return labels;
}

class LabelMnemonics : public GuiTest {};

TEST_F(LabelMnemonics, OnlyALabelThatNamesAControlHasAMnemonic) {
    CDialog dialog(LabelsTemplate(), nullptr);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    QWidget* window = ViewOf(dialog)->Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto label = [&](int index) {
        return qobject_cast<QLabel*>(ViewOf(dialog)->ControlWidget(index));
    };

    struct Row {
        std::string_view name;
        int index;
        QWidget* buddy;
        std::string heard;  // the label's own name, as shown
    };
    const Row rows[] = {
        {"a mnemonic", 0, WidgetOf(dialog, kDamage), "Damage:"},
        {"a label that names nothing", 2, nullptr, "Fish & Chips"},
        {"an \"&\" shown as it is", 4, WidgetOf(dialog, kResearch), "R&D"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(label(row.index), nullptr);
        EXPECT_EQ(label(row.index)->buddy(), row.buddy);
        EXPECT_EQ(Text(*QAccessible::queryAccessibleInterface(label(row.index)), QAccessible::Name),
                  row.heard);
    }
    EXPECT_EQ(label(2)->text(), QStringLiteral("Fish & Chips"));

    dialog.MoveFocus(kNotes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(dialog.FocusId(), kDamage);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(dialog.FocusId(), kDamage);
    dialog.DestroyWindow();
}

}  // namespace
