// The weapon picker on the real Qt platform: it opens with the keyboard in its list, on the
// first weapon, and a long list is read behind the progress window, whose Cancel leaves the
// form as it was.

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/WinApp.h"

namespace {

const char* const kList =
    "; test list\n"
    "* 1-Handed Blunt Weapons\n"
    "Bronze Mace, 6, 30, 1\n"
    "Oak Cudgel, 5, 27, 1\n"
    "* Bows\n"
    "Ash Shortbow, 5, 40, 2\n";
enum ListRow : int { kBluntHeader, kBronzeMace, kOakCudgel, kBowsHeader, kAshShortbow, kListRows };

class WeaponPickerView : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_NE(ViewOf(form), nullptr);
        window = ViewOf(form)->Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        form.SelectEntry(IDC_CLASS, kWarrior);
    }

    // Runs `inPicker` on the picker's list once the picker is open and its list has the
    // keyboard; `inPicker` must close the picker.
    void WhenThePickerOpens(std::function<void(CDialog&, QAbstractItemView&)> inPicker) {
        watch.setInterval(10);
        watch.callOnTimeout([this, inPicker] {
            CDialog* picker = form.ModalChild();
            if (picker == nullptr || picker->Template().id != IDD_WEAPON_PICKER) {
                return;
            }
            watch.stop();
            auto* list = qobject_cast<QAbstractItemView*>(WidgetOf(*picker, IDC_WEAPON_LIST));
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([list] { return QApplication::focusWidget() == list; }))
                << "the keyboard is not in the list";
            QTest::qWait(0);  // the list's catch-up with the kit
            opened = true;
            inPicker(*picker, *list);
        });
        watch.start();
    }

    TempFolder folder;
    CWinApp app;
    CMorvaneDlg form;
    QWidget* window = nullptr;
    QTimer watch;
    bool opened = false;
};

TEST_F(WeaponPickerView, OpensWithTheKeyboardOnTheFirstWeaponAndTheKeysPick) {
    folder.Write("weapons.dat", kList);
    WhenThePickerOpens([](CDialog& picker, QAbstractItemView& list) {
        EXPECT_EQ(list.model()->rowCount(), kListRows);
        EXPECT_EQ(list.currentIndex().row(), kBronzeMace);
        EXPECT_EQ(picker.FocusId(), IDC_WEAPON_LIST);
        ExpectViewMirrorsKit(picker);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(picker.FindControl(IDC_WEAPON_LIST)->curSel, kOakCudgel);
        QTest::keyClick(&list, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(form, IDC_PICK_WEAPON1), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_DELAY1), "27");
    EXPECT_EQ(form.ModalChild(), nullptr);
}

// A Quick Jump makes its header the list's current row: back in the list, Enter there does
// nothing and Down goes to the section's first weapon.
TEST_F(WeaponPickerView, AQuickJumpLeavesTheKeysOnItsSection) {
    folder.Write("weapons.dat", kList);
    WhenThePickerOpens([](CDialog& picker, QAbstractItemView& list) {
        QTest::mouseClick(WidgetOf(picker, IDC_JUMP_BOWS), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to Cancel
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // back in the list
        ASSERT_EQ(QApplication::focusWidget(), &list);
        QTest::qWait(0);
        EXPECT_EQ(list.currentIndex().row(), kBowsHeader);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_FALSE(picker.IsModalEnded()) << "Enter on a section's row closed the picker";
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::qWait(0);
        EXPECT_EQ(picker.FindControl(IDC_WEAPON_LIST)->curSel, kAshShortbow);
        EXPECT_EQ(list.currentIndex().row(), kAshShortbow);
        QTest::keyClick(&list, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(form, IDC_PICK_WEAPON1), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_DELAY1), "40");
}

// A list large enough to read behind the progress window: Cancel (its button, or Escape)
// opens no picker and leaves what the user typed in the form; left to run, the reading ends
// in the picker, with every row.
TEST_F(WeaponPickerView, ALongListIsReadBehindTheProgressWindowWithCancel) {
    std::string list = "* 1-Handed Blunt Weapons\r\n";
    int rows = 1;
    while (list.size() <= 17 * 1024 * 1024) {
        list += "Mace " + std::to_string(rows++) + ", 6, 30, 1\r\n";
    }
    folder.Write("weapons.dat", list);

    const struct {
        const char* name;
        void (*cancel)(QProgressDialog&);
    } cancels[] = {
        {"its Cancel button",
         [](QProgressDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton);
         }},
        {"Escape", [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.name);
        QTest::keyClicks(qobject_cast<QLineEdit*>(WidgetOf(form, IDC_DAMAGE1)), "7");
        const std::string typed = form.GetDlgItemText(IDC_DAMAGE1);
        bool shown = false;
        QElapsedTimer sinceCancel;
        QTimer::singleShot(0, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(progress, nullptr);
            shown = true;
            EXPECT_EQ(progress->parentWidget(), window);
            EXPECT_EQ(progress->labelText(), QStringLiteral("Reading the weapon list..."));
            ASSERT_NE(progress->findChild<QProgressBar*>(), nullptr);
            sinceCancel.start();
            cancel.cancel(*progress);
        });
        QTest::mouseClick(WidgetOf(form, IDC_PICK_WEAPON1), Qt::LeftButton);
        ASSERT_TRUE(shown);
        EXPECT_LT(sinceCancel.elapsed(), 1000) << "ms from Cancel to the end of the reading";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a picker opened";
        EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), typed) << "the form was written";
        EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(form, IDC_DAMAGE1))->text().toStdString(),
                  typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), window);
    }

    WhenThePickerOpens([rows](CDialog&, QAbstractItemView& shown) {
        EXPECT_EQ(shown.model()->rowCount(), rows);
        EXPECT_EQ(shown.currentIndex().row(), 1);
        QTest::keyClick(&shown, Qt::Key_End);
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(form, IDC_PICK_WEAPON1), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "6");
}

}  // namespace
