// A handler that throws, in the real Qt windows: the kit's dispatch shows the Qt platform's
// real message box over the window, and the window goes on answering its user.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "gui/GuiTest.h"
#include "support/ThrowingDialog.h"

namespace {

constexpr int kName = ThrowingDialog::kName;
constexpr int kRun = ThrowingDialog::kRun;

// The GUI tests' platform, but with the Qt platform's real message boxes, for as long as it
// is the platform.
class RealBoxes : public GuiTestPlatform {
  public:
    RealBoxes() { SetPlatform(this); }
    ~RealBoxes() override { SetPlatform(&TestPlatform()); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                        MessageIcon icon) override {
        QtPlatform::ShowMessageBox(owner, caption, text, icon);
    }
};

class EscapedErrorView : public GuiTest {};

TEST_F(EscapedErrorView, AThrowingHandlerShowsTheBoxAndTheWindowGoesOn) {
    ThrowingDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(true);
    QWidget* window = ViewOf(dlg)->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    RealBoxes platform;

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle().toStdString(), platform.ProgramName());
        EXPECT_EQ(box->text().toStdString(), EscapedErrorText(ThrowingDialog::kReason));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->parentWidget(), window);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(dlg, kRun), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(dlg.log, std::vector<std::string>{"run"});

    // The window answers: typing reaches the kit, and the button its handler.
    dlg.throws = false;
    dlg.log.clear();
    auto* name = qobject_cast<QLineEdit*>(WidgetOf(dlg, kName));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "Ax");
    QTest::mouseClick(WidgetOf(dlg, kRun), Qt::LeftButton);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"name A", "name Ax", "run"}));
    EXPECT_EQ(dlg.GetDlgItemText(kName), "Ax");
    ExpectViewMirrorsKit(dlg);
}

}  // namespace
