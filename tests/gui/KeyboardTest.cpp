// The main form with real keys: the focus reaches the level spin with Tab and its keys step
// the level, digits-only edits judge whatever would be typed into them, and leaving the form
// for another window is leaving the skill edit that had the focus.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "ui/WinApp.h"

namespace {

// F1 opens the form's Read Me, as the program's application object does.
struct HelpApp : CWinApp {
    void OnHelp() override {
        if (auto* form = dynamic_cast<CMorvaneDlg*>(m_pMainWnd)) {
            form->OnReadMe();
        }
    }
};

class Keyboard : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_NE(ViewOf(form), nullptr);
        window = ViewOf(form)->Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A key pressed as a user presses it: to whichever widget has the keyboard.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no widget has the keyboard";
        QTest::keyClick(focused, key, modifiers);
    }

    QString LabelText(int id) const { return qobject_cast<QLabel*>(WidgetOf(form, id))->text(); }

    HelpApp app;
    CMorvaneDlg form;
    QWidget* window = nullptr;
};

TEST_F(Keyboard, TabFromTheClassListReachesTheLevelSpinAndItsKeysStepTheLevel) {
    QWidget* spin = WidgetOf(form, IDC_LEVEL_SPIN);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_CLASS));
    const QImage withoutFocus = spin->grab().toImage();
    Press(Qt::Key_Tab);
    ASSERT_EQ(form.FocusId(), IDC_LEVEL_SPIN);
    ASSERT_EQ(QApplication::focusWidget(), spin);
    EXPECT_NE(spin->grab().toImage(), withoutFocus) << "the spin shows no sign of its focus";

    struct Row {
        std::string_view name;
        Qt::Key key;
        int level;
        const char* cap5;  // the general cap the level step wrote for that level
    };
    const Row rows[] = {
        {"up", Qt::Key_Up, kOpeningLevel + 1, "135"},
        {"down", Qt::Key_Down, kOpeningLevel, "130"},
        {"page up", Qt::Key_PageUp, kOpeningLevel + 5, "155"},
        {"page down", Qt::Key_PageDown, kOpeningLevel, "130"},
        {"end", Qt::Key_End, kHighestLevel, "255"},
        {"page down from the top", Qt::Key_PageDown, kHighestLevel - 5, "230"},
        {"home", Qt::Key_Home, kLowestLevel, "10"},
        {"down at the bottom", Qt::Key_Down, kLowestLevel, "10"},
        {"page up from the bottom", Qt::Key_PageUp, kLowestLevel + 5, "35"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Press(row.key);
        EXPECT_EQ(form.m_spinLevel.GetPos(), row.level);
        EXPECT_EQ(form.m_strLevel, std::to_string(row.level));
        EXPECT_EQ(LabelText(IDC_LEVEL), QString::number(row.level));
        EXPECT_EQ(LabelText(IDC_CAP5), QString::fromUtf8(row.cap5));
        EXPECT_EQ(form.FocusId(), IDC_LEVEL_SPIN);
    }
    ExpectViewMirrorsKit(form);
}

// A digits-only edit takes the digits of whatever would be typed into it, and nothing else;
// an edit for any text takes it all.
TEST_F(Keyboard, DigitsOnlyEditsJudgeWhateverWouldBeTyped) {
    using Input = std::function<void(QWidget*)>;
    const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text) {
        return Input([=](QWidget* edit) {
            QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
            QApplication::sendEvent(edit, &press);
        });
    };
    // An input method composes (a dead key shows first), then commits its text.
    const auto compose = [](const QString& preedit, const QString& commit) {
        return Input([=](QWidget* edit) {
            QInputMethodEvent composing(preedit, {});
            QApplication::sendEvent(edit, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(commit);
            QApplication::sendEvent(edit, &committed);
        });
    };
    struct Row {
        std::string_view name;
        int id;
        Input input;
        const char* expected;  // the edit held "12" before
    };
    const Row rows[] = {
        {"a plain letter", IDC_DAMAGE1, key(Qt::Key_Q, Qt::NoModifier, "q"), "12"},
        {"a letter with Alt held", IDC_DAMAGE1, key(Qt::Key_A, Qt::AltModifier, "a"), "12"},
        {"AltGr as Ctrl+Alt", IDC_DAMAGE1,
         key(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@"), "12"},
        {"a digit with Alt held", IDC_DAMAGE1, key(Qt::Key_7, Qt::AltModifier, "7"), "127"},
        {"a dead-key composition", IDC_DAMAGE1, compose(QStringLiteral("\u00b4"), "\u00e9"), "12"},
        {"an input method's letters", IDC_DELAY1, compose("ab", "ab"), "12"},
        {"an input method's digits", IDC_DELAY1, compose("34", "34"), "1234"},
        {"an input method's digits among letters", IDC_DELAY1, compose("5x6", "5x6"), "1256"},
        {"an edit for any text", IDC_MINUTES, compose(QStringLiteral("\u00b4"), "\u00e9"),
         "12\u00e9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(form, row.id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12"));
        ASSERT_EQ(form.GetDlgItemText(row.id), "12");
        row.input(edit);
        EXPECT_EQ(form.GetDlgItemText(row.id), row.expected);
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.expected));
    }
}

TEST_F(Keyboard, LeavingTheFormForTheReadMeChecksTheFocusedSkillOnce) {
    // A warrior at level 20, with the keys alone: the class by its first letter, then the
    // level from the top.
    Press(Qt::Key_W);
    ASSERT_EQ(form.m_comboClass.GetCurSel(), kWarrior);
    Press(Qt::Key_Tab);
    Press(Qt::Key_End);
    for (int level = kHighestLevel; level > 20; level -= 5) {
        Press(Qt::Key_PageDown);
    }
    ASSERT_EQ(form.m_strLevel, "20");
    QTest::mouseClick(WidgetOf(form, IDC_DOUBLE_ATTACK), Qt::LeftButton);
    auto* skill = qobject_cast<QLineEdit*>(WidgetOf(form, IDC_DOUBLE_ATTACK_SKILL));
    ASSERT_EQ(skill->text(), QStringLiteral("105"));  // the cap at level 20
    QTest::mouseClick(skill, Qt::LeftButton);
    skill->selectAll();
    QTest::keyClicks(skill, QStringLiteral("106"));
    ASSERT_EQ(form.FocusId(), IDC_DOUBLE_ATTACK_SKILL);
    ASSERT_TRUE(TestPlatform().TakeMessageBoxes().empty());

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("Read Me opened " + std::to_string(round) + " times");
        std::vector<GuiTestPlatform::Box> whileReadMeOpen;
        QTimer::singleShot(0, [&] {
            QWidget* readMe = QApplication::activeModalWidget();
            ASSERT_NE(readMe, nullptr);
            EXPECT_EQ(readMe->objectName(), QString::number(IDD_README));
            EXPECT_TRUE(QTest::qWaitForWindowActive(readMe));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.IsWindowActive(); }));
            QCoreApplication::processEvents();
            whileReadMeOpen = TestPlatform().TakeMessageBoxes();
            QTest::mouseClick(readMe->findChild<QPushButton*>(QString::number(IDOK)),
                              Qt::LeftButton);
        });
        Press(Qt::Key_F1);
        ASSERT_EQ(whileReadMeOpen.size(), 1u);
        EXPECT_EQ(whileReadMeOpen[0].text,
                  "Warning: Double Attack Skill is greater than the current cap for your level.");
        // Back in the form, the edit has the keyboard again, and says nothing more.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.IsWindowActive(); }));
        EXPECT_EQ(QApplication::focusWidget(), skill);
        EXPECT_EQ(skill->text(), QStringLiteral("106"));
        EXPECT_TRUE(TestPlatform().TakeMessageBoxes().empty());
    }
}

}  // namespace
