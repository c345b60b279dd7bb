// What a screen reader hears in the real windows: each control by the name its template
// gives it, no two alike in a window, and a value display's value as well as its name.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <memory>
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
#include "ui/WinApp.h"
#include "views/qt/SpinButtons.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// What Qt hands a screen reader, in UTF-8 like the kit's texts.
std::string Heard(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* iface = Accessible(widget);
    return iface != nullptr ? iface->text(text).toStdString() : std::string();
}

std::string HeardName(QWidget* widget) {
    return Heard(widget, QAccessible::Name);
}

// What a value display shows, read as text: a read-only text field's.
std::string HeardText(QWidget* widget) {
    QAccessibleInterface* iface = Accessible(widget);
    QAccessibleTextInterface* text = iface != nullptr ? iface->textInterface() : nullptr;
    return text != nullptr ? text->text(0, text->characterCount()).toStdString() : std::string();
}

// Letter case, runs of blanks and a closing colon are lost on a listener.
QString AsHeard(const std::string& name) {
    QString heard = QString::fromStdString(name).toCaseFolded().simplified();
    while (heard.endsWith(u':')) {
        heard.chop(1);
    }
    return heard;
}

// Every control's widget, and a spin's arrows, carry the name the template gives; each
// of those names is heard once in the window, labels and group boxes included, but for the
// label that names the control, which a screen reader reads with it.
void ExpectNamedAsTheTemplateSays(const CDialog& dialog) {
    QtDialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    struct Named {
        std::string name;
        std::string who;
        bool named;        // by the template, so it must be the only one
        int id;            // the control's
        int labelFor = 0;  // a label: the control it names
    };
    std::vector<Named> heard;
    const std::vector<Control>& controls = dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const std::string who = "control " + std::to_string(c.id) + " at " + std::to_string(i);
        SCOPED_TRACE(who);
        QWidget* widget = view->ControlWidget(static_cast<int>(i));
        ASSERT_NE(widget, nullptr);
        const std::string& expected = c.tmpl->accessibleName;
        const std::string name = HeardName(widget);
        if (!expected.empty()) {
            EXPECT_EQ(name, expected);
        }
        heard.push_back({name, who, !expected.empty(), c.id, c.tmpl->labelFor});
        if (auto* spin = qobject_cast<SpinButtons*>(widget)) {
            const std::string up = HeardName(spin->UpButton());
            const std::string down = HeardName(spin->DownButton());
            EXPECT_EQ(up, expected + " up");
            EXPECT_EQ(down, expected + " down");
            heard.push_back({up, who + " up arrow", true, c.id});
            heard.push_back({down, who + " down arrow", true, c.id});
        }
    }
    for (const Named& one : heard) {
        if (!one.named) {
            continue;
        }
        EXPECT_FALSE(AsHeard(one.name).isEmpty()) << one.who;
        for (const Named& other : heard) {
            if (&other != &one && other.labelFor != one.id) {
                EXPECT_NE(AsHeard(other.name), AsHeard(one.name))
                    << one.who << " (\"" << one.name << "\") sounds like " << other.who;
            }
        }
    }
}

class AccessibleNames : public GuiTest {
  protected:
    void OpenMainForm() {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_NE(ViewOf(form), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(form)->Window()));
    }

    CWinApp app;
    CMorvaneDlg form;
};

TEST_F(AccessibleNames, TheMainFormAndItsModelessWindowsNameEveryControl) {
    OpenMainForm();
    {
        SCOPED_TRACE("main form");
        ExpectNamedAsTheTemplateSays(form);
    }
    QTest::mouseClick(qobject_cast<QPushButton*>(WidgetOf(form, IDC_SIMULATE)), Qt::LeftButton);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    {
        SCOPED_TRACE("simulation window");
        ExpectNamedAsTheTemplateSays(*form.m_pSimDlg);
    }
    QTest::mouseClick(qobject_cast<QPushButton*>(WidgetOf(*form.m_pSimDlg, IDC_STATISTICS)),
                      Qt::LeftButton);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    {
        SCOPED_TRACE("statistics window");
        ExpectNamedAsTheTemplateSays(*form.m_pStatsDlg);
    }
    QTest::mouseClick(qobject_cast<QPushButton*>(WidgetOf(*form.m_pStatsDlg, IDC_WHAT_IF)),
                      Qt::LeftButton);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    {
        SCOPED_TRACE("What If window");
        ExpectNamedAsTheTemplateSays(*form.m_pWhatIfDlg);
    }
}

TEST_F(AccessibleNames, TheModalDialogsNameEveryControl) {
    struct Row {
        std::string_view name;
        std::function<std::unique_ptr<CDialog>()> make;
    };
    const Row rows[] = {
        {"About", [] { return std::make_unique<CAboutDlg>(); }},
        {"Read Me", [] { return std::make_unique<CReadMeDlg>(); }},
        {"Weapons",
         [] {
             return std::make_unique<CWeaponPickerDlg>(
                 std::vector<std::string>{"* 1-Handed Blunt Weapons", "6\t30\t 1\tBronze Mace"});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<CDialog> dialog = row.make();
        bool checked = false;
        RunModal(*dialog, [&](QtDialogView&) {
            ExpectNamedAsTheTemplateSays(*dialog);
            checked = true;
            dialog->EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(checked);
    }
}

// A named display is a read-only text field: its name is the template's, its text the value
// it shows, following it when the value changes, and nothing else carries the value. A label
// that names nothing keeps being heard by its text.
TEST_F(AccessibleNames, ValueDisplaysAreHeardWithTheirValue) {
    OpenMainForm();
    QWidget* level = WidgetOf(form, IDC_LEVEL);
    EXPECT_EQ(HeardName(level), "Current level");
    EXPECT_EQ(HeardText(level), "25");
    EXPECT_EQ(Heard(level, QAccessible::Description), "");
    EXPECT_TRUE(Accessible(level)->state().readOnly);
    EXPECT_FALSE(Accessible(level)->state().editable);

    auto* spin = qobject_cast<SpinButtons*>(WidgetOf(form, IDC_LEVEL_SPIN));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(HeardName(spin->UpButton()), "Character level up");
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(HeardName(level), "Current level");
    EXPECT_EQ(HeardText(level), "26");

    QLabel* caption = nullptr;
    for (QLabel* label : ViewOf(form)->Window()->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Your Level")) {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(HeardName(caption), "Your Level");

    QTest::mouseClick(qobject_cast<QPushButton*>(WidgetOf(form, IDC_SIMULATE)), Qt::LeftButton);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    QWidget* attacks = WidgetOf(*form.m_pSimDlg, IDC_NUMBER_OF_ATTACKS);
    EXPECT_EQ(HeardName(attacks), "Number of attacks");
    EXPECT_FALSE(form.m_pSimDlg->m_strNumberOfAttacks.empty());
    EXPECT_EQ(HeardText(attacks), form.m_pSimDlg->m_strNumberOfAttacks);
}

}  // namespace
