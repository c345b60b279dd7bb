// A long fight on the real Qt platform: it runs behind a progress window while every window
// keeps drawing, and Cancel ends it at once.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

// Counts the paint events a window gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Waits, with the events flowing, until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

class LongFightTest : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_NE(ViewOf(form), nullptr);
        window = ViewOf(form)->Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The longest fight that runs, over two thousand million steps, with the left hand
        // due in every one of them and a dual wield roll that never passes (a monk of level 1
        // with no dual wield skill): seconds of work that log next to nothing.
        form.SelectEntry(IDC_CLASS, kMonk);
        for (int level = 25; level > 1; --level) {
            form.StepSpin(IDC_LEVEL_SPIN, -1);
        }
        ASSERT_EQ(form.GetDlgItemText(IDC_LEVEL), "1");
        form.TypeText(IDC_RIGHT_DAMAGE, "12");
        form.TypeText(IDC_RIGHT_DELAY, "999999999");
        form.Click(IDC_DUAL_WIELD);
        form.TypeText(IDC_DUAL_WIELD_SKILL, "0");
        form.TypeText(IDC_LEFT_DAMAGE, "5");
        form.TypeText(IDC_LEFT_DELAY, "1");
        form.TypeText(IDC_MINUTES, "3579139");
        form.TypeText(IDC_SECONDS, "24");
    }

    CWinApp app;
    CMorvaneDlg form;
    QWidget* window = nullptr;
};

TEST_F(LongFightTest, ShowsItsProgressAndCancelEndsTheRunAtOnce) {
    struct Row {
        std::string_view name;
        void (*cancel)(QProgressDialog&);
    };
    const Row rows[] = {
        {"its Cancel button",
         [](QProgressDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton);
         }},
        {"Escape", [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool shown = false;
        QElapsedTimer sinceCancel;
        QTimer::singleShot(0, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(progress, nullptr);
            shown = true;
            EXPECT_TRUE(progress->isModal());
            EXPECT_EQ(progress->parentWidget(), window);
            EXPECT_EQ(progress->windowTitle().toStdString(), TestPlatform().ProgramName());
            EXPECT_EQ(progress->labelText(), QStringLiteral("Simulating the fight..."));
            auto* bar = progress->findChild<QProgressBar*>();
            auto* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(bar, nullptr);
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
            EXPECT_EQ(bar->maximum(), 100);
            // Every part has a name of its own for a screen reader.
            const QSet<QString> names = {progress->accessibleName(), bar->accessibleName(),
                                         cancel->accessibleName()};
            EXPECT_EQ(names.size(), 3);
            EXPECT_FALSE(names.contains(QString()));

            // The run goes on, the per cent done grows, and the main form still draws.
            EXPECT_TRUE(WaitFor([bar] { return bar->value() > 0; }, 30'000));
            PaintCounter counter;
            window->installEventFilter(&counter);
            window->update();
            EXPECT_TRUE(WaitFor([&counter] { return counter.paints > 0; }, 5'000));
            window->removeEventFilter(&counter);

            sinceCancel.start();
            row.cancel(*progress);
        });
        QTest::mouseClick(WidgetOf(form, IDC_SIMULATE), Qt::LeftButton);
        ASSERT_TRUE(shown);
        EXPECT_LT(sinceCancel.elapsed(), 1000) << "ms from Cancel to the end of the run";
        EXPECT_EQ(form.m_pSimDlg, nullptr) << "a cancelled run opens no window";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), window);
    }
}

}  // namespace
