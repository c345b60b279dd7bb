// The What If window on the real Qt platform, opened from the Fight Statistics window over a
// real simulation: its curves are drawn by work the window's Qt timer follows to its end, the
// chart's cursor moves with the keys and the mouse and writes the readout, greyed choices
// cannot be chosen, Ctrl+C reaches the clipboard, and the chart's picture is the kit's layout.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest/QTest>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/SpinSteps.h"
#include "ui/WinApp.h"
#include "views/qt/ChartWidget.h"

namespace {

constexpr int kFewFights = 20;
constexpr int kManyFights = 100'000;  // the most the window takes: long enough to cancel

// The drop-down's entries.
constexpr int kLevel = 0;
constexpr int kDoubleAttack = 1;
constexpr int kDualWield = 2;
constexpr int kChanceToHit = 3;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class WhatIfWindowView : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(form)->Window()));
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "20");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.TypeText(IDC_MINUTES, "2");
    }

    // A warrior at level 50 who double attacks and fights with two weapons: every choice can
    // vary.
    void TwoWeapons() {
        StepSpinTo(form, IDC_LEVEL_SPIN, 50);
        form.Click(IDC_DOUBLE_ATTACK);
        form.Click(IDC_DUAL_WIELD);
        form.TypeText(IDC_LEFT_DAMAGE, "9");
        form.TypeText(IDC_LEFT_DELAY, "25");
    }

    // Simulates the fight, opens its statistics and from there the What If window.
    void Open() {
        Click(form, IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        Click(*form.m_pSimDlg, IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*form.m_pStatsDlg)->Window()));
        Click(*form.m_pStatsDlg, IDC_WHAT_IF);
        ASSERT_NE(form.m_pWhatIfDlg, nullptr);
        whatIf = form.m_pWhatIfDlg;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*whatIf)->Window()));
        Activate();
        combo = qobject_cast<QComboBox*>(WidgetOf(*whatIf, IDC_VARY));
        chart = dynamic_cast<ChartWidget*>(WidgetOf(*whatIf, IDC_SWEEP_CHART));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(chart, nullptr);
    }

    // Brings the window to the front and waits until it has the keyboard.
    void Activate() {
        QWidget* window = ViewOf(*whatIf)->Window();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            if (window->isActiveWindow()) {
                return true;
            }
            whatIf->SetActiveWindow();
            return false;
        }));
    }

    // The mouse moves to `pos` on the chart, as the window system reports it.
    void MoveMouse(const QPoint& pos) {
        QWidget* window = ViewOf(*whatIf)->Window();
        QTest::mouseMove(window->windowHandle(), chart->mapTo(window, pos));
    }

    static void Click(const CDialog& dialog, int id) {
        auto* button = qobject_cast<QPushButton*>(WidgetOf(dialog, id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The entry chosen with the keys on the drop-down, as a user does.
    void Choose(int entry) {
        whatIf->MoveFocus(IDC_VARY);
        ASSERT_EQ(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < entry; ++i) {
            QTest::keyClick(combo, Qt::Key_Down);
        }
        ASSERT_EQ(whatIf->m_comboVary.GetCurSel(), entry);
    }

    // Types the fights per point and clicks Draw.
    void StartDrawing(int fights) {
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*whatIf, IDC_FIGHTS_PER_POINT));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(fights));
        ASSERT_EQ(whatIf->GetDlgItemText(IDC_FIGHTS_PER_POINT), std::to_string(fights));
        Click(*whatIf, IDC_DRAW);
    }

    // Draws a curve of a few fights a point, to its end.
    void Draw() {
        StartDrawing(kFewFights);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !whatIf->IsWorking(); }, 60'000));
        ASSERT_FALSE(Chart().chartPoints.empty()) << whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
    }

    const Control& Chart() const { return *whatIf->FindControl(IDC_SWEEP_CHART); }
    std::string Readout() const { return whatIf->GetDlgItemText(IDC_SWEEP_READOUT); }

    // A pixel inside the plot on the column of point `point`.
    QPoint OnPoint(int point) const {
        const ChartLayout layout = chart->Layout();
        return QPoint(layout.line.at(static_cast<std::size_t>(point)).x,
                      (layout.plot.top + layout.plot.bottom) / 2);
    }

    CWinApp app;
    CMorvaneDlg form;
    CWhatIfDlg* whatIf = nullptr;
    QComboBox* combo = nullptr;
    ChartWidget* chart = nullptr;
};

TEST_F(WhatIfWindowView, EveryChoiceDrawsItsCurveAndThePictureIsTheKits) {
    TwoWeapons();
    Open();
    ExpectViewMirrorsKit(*whatIf);  // no curve yet: an empty chart
    EXPECT_TRUE(Chart().chartPoints.empty());

    struct Row {
        int entry;
        std::string name;
        double first;
        double last;  // 0: a skill's cap, more than 50 at this level
        // The studied fight is one of the curve's points; an odd chance to hit lies between
        // two, and the cursor starts on none.
        bool studiedPoint;
    };
    ASSERT_EQ(std::stoi(form.GetDlgItemText(IDC_CHANCE_TO_HIT)) % 2, 1);
    const Row rows[] = {
        {kLevel, "Level", 1, 50, true},
        {kDoubleAttack, "Double attack skill", 0, 0, true},
        {kDualWield, "Dual wield skill", 0, 0, true},
        {kChanceToHit, "Chance to hit", 0, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.entry);
        EXPECT_EQ(combo->currentText().toStdString(), row.name);
        Draw();
        const std::vector<ChartPoint>& points = Chart().chartPoints;
        EXPECT_EQ(points.front().x, row.first);
        if (row.last > 0) {
            EXPECT_EQ(points.back().x, row.last);
        } else {
            EXPECT_GT(points.back().x, 50);
        }
        EXPECT_GT(points.back().mean, 0);
        const std::string status = whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
        EXPECT_EQ(status.rfind(row.name + ", " + std::to_string(points.size()) +
                                   " points, 20 fights each from base seed ",
                               0),
                  0u)
            << status;
        // The cursor starts on the studied fight, and the readout says so; with no point of
        // it (an odd chance to hit), on the nearest value, compared with it.
        ASSERT_GE(Chart().chartCursor, 0);
        EXPECT_TRUE(Readout().starts_with(row.name + " ")) << Readout();
        EXPECT_TRUE(
            Readout().ends_with(row.studiedPoint ? "(the studied fight)" : " the studied fight)"))
            << Readout();
        EXPECT_FALSE(WidgetOf(*whatIf, IDC_CANCEL_SWEEP)->isEnabled());
        auto* bar = qobject_cast<QProgressBar*>(WidgetOf(*whatIf, IDC_SWEEP_PROGRESS));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), bar->maximum());
        ExpectViewMirrorsKit(*whatIf);  // the curve, its marker and the cursor
    }
}

// A warrior who neither double attacks nor wields two weapons has no skill to vary: the
// skills' entries show greyed, and neither the keys nor the mouse choose them. Once the
// studied fight has the skill, its entry can be chosen.
TEST_F(WhatIfWindowView, AGreyedChoiceCannotBeChosen) {
    Open();
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(model, nullptr);
    const auto enabled = [&] {
        std::vector<bool> flags;
        for (int i = 0; i < combo->count(); ++i) {
            flags.push_back(model->item(i)->isEnabled());
        }
        return flags;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));

    Choose(kLevel);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kChanceToHit);
    EXPECT_EQ(combo->currentIndex(), kChanceToHit);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kLevel);
    EXPECT_EQ(combo->currentIndex(), kLevel);

    // A click on a greyed row of the open list chooses nothing.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QRect greyed = list->visualRect(model->index(kDoubleAttack, 0));
    ASSERT_TRUE(greyed.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, greyed.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kLevel);
    EXPECT_EQ(combo->currentIndex(), kLevel);
    combo->hidePopup();

    // A new fight with double attack: its entry is there to choose.
    form.Click(IDC_DOUBLE_ATTACK);
    Click(form, IDC_SIMULATE);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true}));
    Activate();
    Choose(kLevel);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kDoubleAttack);
    ExpectViewMirrorsKit(*whatIf);
}

TEST_F(WhatIfWindowView, CancelDuringALongDrawKeepsThePreviousCurve) {
    Open();
    Draw();
    const std::vector<ChartPoint> previous = Chart().chartPoints;
    const std::string previousText = Chart().text;

    StartDrawing(kManyFights);
    ASSERT_TRUE(whatIf->IsWorking());
    auto* bar = qobject_cast<QProgressBar*>(WidgetOf(*whatIf, IDC_SWEEP_PROGRESS));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > bar->minimum(); }, 30'000));
    ASSERT_TRUE(whatIf->IsWorking());
    EXPECT_FALSE(WidgetOf(*whatIf, IDC_DRAW)->isEnabled());
    Click(*whatIf, IDC_CANCEL_SWEEP);

    EXPECT_FALSE(whatIf->IsWorking());
    ASSERT_EQ(Chart().chartPoints.size(), previous.size());
    for (std::size_t i = 0; i < previous.size(); ++i) {
        EXPECT_EQ(Chart().chartPoints[i].mean, previous[i].mean) << "point " << i;
    }
    EXPECT_EQ(Chart().text, previousText);
    const std::string status = whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
    EXPECT_TRUE(status.starts_with(
        "Cancelled; the curve shown is the previous one: Level, 50 points, 20 fights each"))
        << status;
    EXPECT_EQ(bar->value(), bar->minimum());
    // The keyboard was on Cancel, which is greyed now: it is on Draw again.
    EXPECT_TRUE(WidgetOf(*whatIf, IDC_DRAW)->isEnabled());
    EXPECT_FALSE(WidgetOf(*whatIf, IDC_CANCEL_SWEEP)->isEnabled());
    EXPECT_EQ(whatIf->FocusId(), IDC_DRAW);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*whatIf, IDC_DRAW));
    ExpectViewMirrorsKit(*whatIf);
}

TEST_F(WhatIfWindowView, TheKeysMoveTheCursorAndTheReadoutFollows) {
    Open();
    Draw();
    ASSERT_EQ(Chart().chartPoints.size(), 50u);
    ASSERT_EQ(Chart().chartCursor, 24);  // the studied fight's level, 25
    auto* readout = qobject_cast<QLabel*>(WidgetOf(*whatIf, IDC_SWEEP_READOUT));
    ASSERT_NE(readout, nullptr);

    // Tab from Draw passes the greyed Cancel and reaches the chart, which shows the focus.
    whatIf->MoveFocus(IDC_DRAW);
    const QImage unfocused = chart->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(whatIf->FocusId(), IDC_SWEEP_CHART);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    EXPECT_NE(chart->grab().toImage(), unfocused) << "the focus does not show";
    ExpectViewMirrorsKit(*whatIf);  // the frame keeps off the chart's own pixels

    struct Row {
        Qt::Key key;
        int cursor;
        std::string readout;  // how it starts
    };
    const Row rows[] = {
        {Qt::Key_Home, 0, "Level 1: "},    {Qt::Key_Left, 0, "Level 1: "},
        {Qt::Key_Right, 1, "Level 2: "},   {Qt::Key_End, 49, "Level 50: "},
        {Qt::Key_Right, 49, "Level 50: "}, {Qt::Key_Left, 48, "Level 49: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.readout + " after key " + std::to_string(row.key));
        QTest::keyClick(chart, row.key);
        EXPECT_EQ(Chart().chartCursor, row.cursor);
        EXPECT_EQ(chart->cursor, row.cursor);
        EXPECT_TRUE(Readout().starts_with(row.readout)) << Readout();
        EXPECT_NE(Readout().find(" damage per second ("), std::string::npos) << Readout();
        EXPECT_TRUE(Readout().ends_with(" over the studied fight)")) << Readout();
        EXPECT_EQ(readout->text().toStdString(), Readout());
    }
    ExpectViewMirrorsKit(*whatIf);

    // Left and Right in an edit move its own cursor, not the chart's.
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*whatIf, IDC_FIGHTS_PER_POINT));
    ASSERT_NE(edit, nullptr);
    whatIf->MoveFocus(IDC_FIGHTS_PER_POINT);
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(Chart().chartCursor, 48);
}

TEST_F(WhatIfWindowView, TheMouseMovesTheCursorAndAClickTakesTheFocus) {
    Open();
    Draw();
    whatIf->MoveFocus(IDC_VARY);

    MoveMouse(OnPoint(10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Chart().chartCursor == 10; }, 2'000));
    EXPECT_TRUE(Readout().starts_with("Level 11: ")) << Readout();
    EXPECT_EQ(whatIf->FocusId(), IDC_VARY);  // hovering leaves the focus where it is

    // Left of the plot there is no point: the cursor stays.
    MoveMouse(QPoint(chart->Layout().plot.left - 3, OnPoint(0).y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(Chart().chartCursor, 10);

    QTest::mouseClick(chart, Qt::LeftButton, {}, OnPoint(30));
    EXPECT_EQ(Chart().chartCursor, 30);
    EXPECT_TRUE(Readout().starts_with("Level 31: ")) << Readout();
    EXPECT_EQ(whatIf->FocusId(), IDC_SWEEP_CHART);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    ExpectViewMirrorsKit(*whatIf);
}

TEST_F(WhatIfWindowView, CtrlCCopiesTheCurve) {
    Open();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "before") << "no curve, nothing copied";

    Draw();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    const std::vector<std::string> lines = Lines(clipboard->text().toStdString());
    const std::vector<ChartPoint>& points = Chart().chartPoints;
    ASSERT_EQ(lines.size(), points.size() + 1);
    EXPECT_EQ(lines[0], "Level\tMean total\tDamage per second\t\u00b1 95 %");
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(lines[i + 1].starts_with(std::to_string(static_cast<int>(points[i].x)) + "\t"))
            << lines[i + 1];
    }
    // The readout's damage per second is the copied one's, at the cursor's point.
    const std::string row = lines[static_cast<std::size_t>(Chart().chartCursor) + 1];
    const std::size_t third = row.find('\t', row.find('\t') + 1) + 1;
    const std::string dps = row.substr(third, row.find('\t', third) - third);
    EXPECT_NE(Readout().find(": " + dps + " "), std::string::npos) << Readout() << " / " << row;
}

// A level curve and then a skill curve of a warrior who fights with two weapons, each as a
// player sees it with the cursor on the studied fight. With MORVANE_SCREENSHOT set to a file
// name, both pictures of the window are also saved there side by side
// (scripts/screenshot-what-if.sh).
TEST_F(WhatIfWindowView, ShowsALevelCurveAndThenASkillCurve) {
    constexpr int kPictureFights = 200;
    TwoWeapons();
    Open();
    QWidget* window = ViewOf(*whatIf)->Window();
    std::vector<QImage> pictures;
    for (const int entry : {kLevel, kDualWield}) {
        Choose(entry);
        StartDrawing(kPictureFights);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !whatIf->IsWorking(); }, 120'000));
        const std::string name = combo->currentText().toStdString();
        EXPECT_TRUE(whatIf->GetDlgItemText(IDC_SWEEP_STATUS)
                        .starts_with(name + ", " + std::to_string(Chart().chartPoints.size()) +
                                     " points, 200 fights each"))
            << whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
        EXPECT_TRUE(Readout().starts_with(name + " ")) << Readout();
        EXPECT_TRUE(Readout().ends_with("(the studied fight)")) << Readout();
        ExpectViewMirrorsKit(*whatIf);
        QTest::qWait(200);  // the last frame is drawn
        pictures.push_back(window->grab().toImage());
        ASSERT_FALSE(pictures.back().isNull());
    }
    EXPECT_NE(pictures[0], pictures[1]);

    if (const char* file = std::getenv("MORVANE_SCREENSHOT")) {
        constexpr int kGap = 16;
        const QSize one = pictures[0].size();
        QImage both(one.width() * 2 + kGap, one.height(), QImage::Format_RGB32);
        both.fill(window->palette().color(QPalette::Window));
        QPainter painter(&both);
        painter.drawImage(0, 0, pictures[0]);
        painter.drawImage(one.width() + kGap, 0, pictures[1]);
        painter.end();
        EXPECT_TRUE(both.save(QString::fromLocal8Bit(file)));
    }
}

TEST_F(WhatIfWindowView, EscapeClosesTheWindowEvenWhileItDraws) {
    Open();
    StartDrawing(kManyFights);
    ASSERT_TRUE(whatIf->IsWorking());
    QElapsedTimer closing;
    closing.start();
    QTest::keyClick(chart, Qt::Key_Escape);
    EXPECT_EQ(form.m_pWhatIfDlg, nullptr);
    EXPECT_LT(closing.elapsed(), 1000);
    QTest::qWait(100);  // no tick of the gone window's timer may arrive
}

}  // namespace
