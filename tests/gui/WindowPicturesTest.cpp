// Every window of the program on the real Qt platform, each opened as a user opens it and
// drawn with the same fight (the clock is fixed, so the seed is too). With MORVANE_PICTURES
// set to a folder, each window is also saved there as a picture named after its template,
// so two builds can be compared picture by picture (scripts/window-pictures.sh).

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtMath>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "support/TempFolder.h"
#include "ui/WinApp.h"
#include "views/qt/GroupFrame.h"

namespace {

constexpr std::int64_t kFixedTime = 1'700'000'000;

class WindowPictures : public GuiTest {
  protected:
    void SetUp() override { TestPlatform().fixedTime = kFixedTime; }
    void TearDown() override {
        TestPlatform().fixedTime.reset();
        GuiTest::TearDown();
    }

    // A window drawn whole at its scale (the pictures are taken at 1, 1.5 and 2): every
    // list's frame line shows on all four sides, and every one-line label shows its text
    // whole, inside the group frame it stands in and clear of its line, over no other control.
    static void ExpectWhole(QWidget* window, const QImage& picture, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        const auto placeOf = [window](const QWidget* widget) {
            return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        };
        std::vector<QRect> groups;
        std::vector<QRect> inputs;
        for (QWidget* widget : widgets) {
            if (!widget->isVisible() || widget->parentWidget() != window) {
                continue;
            }
            if (dynamic_cast<qt::GroupFrame*>(widget) != nullptr) {
                groups.push_back(placeOf(widget));
            } else if (qobject_cast<QLabel*>(widget) == nullptr) {
                inputs.push_back(placeOf(widget));
            }
        }
        const QRgb background = window->palette().color(QPalette::Window).rgb();
        for (QWidget* widget : widgets) {
            if (!widget->isVisible() || widget->parentWidget() != window) {
                continue;
            }
            const QRect place = placeOf(widget);
            if (auto* list = qobject_cast<QAbstractItemView*>(widget);
                list != nullptr && list->frameWidth() > 0) {
                ExpectFrameLine(picture, place, background);
            }
            auto* label = qobject_cast<QLabel*>(widget);
            if (label == nullptr || label->text().isEmpty() || label->wordWrap() ||
                label->frameWidth() > 0) {
                continue;
            }
            const std::string text = label->text().toStdString();
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(needed, label->contentsRect().width()) << text << " is cut";
            for (const QRect& group : groups) {
                if (group.contains(place.center())) {
                    EXPECT_GE(place.left(), group.left() + 2) << text << " touches its group";
                    EXPECT_LE(place.right(), group.right() - 2) << text << " touches its group";
                }
            }
            for (const QRect& input : inputs) {
                if (!input.contains(place.center())) {
                    EXPECT_FALSE(input.intersects(place)) << text << " runs over a control";
                }
            }
        }
    }

    // The frame line of a list at `place` (logical pixels) shows at a quarter, half and three
    // quarters along each side: within the outer logical pixel and the device pixel after
    // it, a pixel darker than the window's background.
    static void ExpectFrameLine(const QImage& picture, const QRect& place, QRgb background) {
        const qreal ratio = picture.devicePixelRatio();
        const QRect device(qFloor(place.left() * ratio), qFloor(place.top() * ratio),
                           qCeil(place.width() * ratio), qCeil(place.height() * ratio));
        // The line is one logical pixel, drawn on the outermost one or just inside it.
        const int span = qCeil(ratio) + 1;
        const auto darker = [&](int x, int y) {
            return picture.rect().contains(x, y) &&
                   qGray(picture.pixel(x, y)) + 16 < qGray(background);
        };
        for (int quarter = 1; quarter <= 3; ++quarter) {
            const int x = device.left() + device.width() * quarter / 4;
            const int y = device.top() + device.height() * quarter / 4;
            const struct {
                const char* side;
                QPoint outer;
                QPoint inward;
            } sides[] = {
                {"left", {device.left(), y}, {1, 0}},
                {"right", {device.left() + device.width() - 1, y}, {-1, 0}},
                {"top", {x, device.top()}, {0, 1}},
                {"bottom", {x, device.top() + device.height() - 1}, {0, -1}},
            };
            for (const auto& side : sides) {
                bool shown = false;
                for (int step = 0; step <= span && !shown; ++step) {
                    const QPoint at = side.outer + side.inward * step;
                    shown = darker(at.x(), at.y());
                }
                EXPECT_TRUE(shown) << "a list's frame is lost on its " << side.side << " at "
                                   << quarter << " quarters";
            }
        }
    }

    // Draws the window and, when pictures are asked for, saves it as NAME.png.
    static void Picture(QWidget* window, const QString& name) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);  // every list has caught up with the kit and painted
        const QPixmap picture = window->grab();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        ExpectWhole(window, picture.toImage(), name);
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
