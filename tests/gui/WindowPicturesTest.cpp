// Every window of the program on the real Qt platform, each opened as a user opens it and
// drawn with the same fight (the clock is fixed, so the seed is too). With MORVANE_PICTURES
// set to a folder, each window is also saved there as a picture named after its template,
// so two builds can be compared picture by picture (scripts/window-pictures.sh).

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/WinApp.h"

namespace {

constexpr std::int64_t kFixedTime = 1'700'000'000;

class WindowPictures : public GuiTest {
  protected:
    void SetUp() override { TestPlatform().fixedTime = kFixedTime; }
    void TearDown() override {
        TestPlatform().fixedTime.reset();
        GuiTest::TearDown();
    }

    // Draws the window and, when pictures are asked for, saves it as NAME.png.
    static void Picture(QWidget* window, const QString& name) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);  // every list has caught up with the kit and painted
        const QPixmap picture = window->grab();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        const QString folder = qEnvironmentVariable("MORVANE_PICTURES");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    // Opens a modal window with `open` and pictures it once it is shown, then closes it.
    static void PictureModal(int templateId, const QString& name,
                             const std::function<void()>& open) {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->objectName() == QString::number(templateId)) {
                    poll.stop();
                    seen = true;
                    Picture(window, name);
                    window->close();  // the close box
                    return;
                }
            }
        });
        poll.start(10);
        open();
        EXPECT_TRUE(seen) << name.toStdString();
    }

    static void Click(const CDialog& dialog, int id) {
        auto* button = qobject_cast<QPushButton*>(WidgetOf(dialog, id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(WindowPictures, EveryWindowOpensAndDraws) {
    const TempFolder folder;
    std::ifstream shipped(std::filesystem::path(MORVANE_SOURCE_DIR) / "res" / "weapons.dat",
                          std::ios::binary);
    ASSERT_TRUE(shipped.good());
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    folder.Write("weapons.dat", bytes.str());

    CWinApp app;
    CMorvaneDlg form;
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.ShowWindow(true);
    form.SelectEntry(IDC_CLASS, kWarrior);
    form.TypeText(IDC_RIGHT_DAMAGE, "20");
    form.TypeText(IDC_RIGHT_DELAY, "30");
    form.TypeText(IDC_MINUTES, "2");
    form.TypeText(IDC_DAMAGE1, "20");
    form.TypeText(IDC_DELAY1, "30");
    form.TypeText(IDC_DAMAGE2, "9");
    form.TypeText(IDC_DELAY2, "24");
    form.Click(IDC_CALCULATE_COMPARE);
    Picture(ViewOf(form)->Window(), QStringLiteral("main"));

    PictureModal(IDD_ABOUTBOX, QStringLiteral("about"), [&] { form.Click(IDC_ABOUT); });
    PictureModal(IDD_README, QStringLiteral("readme"), [&] { form.Click(IDC_README); });
    PictureModal(IDD_WEAPON_PICKER, QStringLiteral("picker"), [&] { form.Click(IDC_PICK_RIGHT); });

    Click(form, IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    Picture(ViewOf(*form.m_pSimDlg)->Window(), QStringLiteral("simulation"));

    Click(*form.m_pSimDlg, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    Picture(ViewOf(stats)->Window(), QStringLiteral("statistics-empty"));
    Click(stats, IDC_RUN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.IsWorking(); }, 30'000));
    Picture(ViewOf(stats)->Window(), QStringLiteral("statistics-run"));
    Click(stats, IDC_RANK_WEAPONS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.IsWorking(); }, 60'000));
    Picture(ViewOf(stats)->Window(), QStringLiteral("statistics-ranking"));

    Click(stats, IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    CWhatIfDlg& whatIf = *form.m_pWhatIfDlg;
    Picture(ViewOf(whatIf)->Window(), QStringLiteral("what-if-empty"));
    whatIf.TypeText(IDC_FIGHTS_PER_POINT, "50");
    Click(whatIf, IDC_DRAW);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !whatIf.IsWorking(); }, 60'000));
    Picture(ViewOf(whatIf)->Window(), QStringLiteral("what-if-level"));
}

}  // namespace
