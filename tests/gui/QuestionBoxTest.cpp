// The Qt platform's Yes/No question: a real QMessageBox with Yes and No, answered by mouse and
// by key.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <string_view>

#include "gui/GuiTest.h"
#include "views/qt/QtPlatform.h"

namespace {

// Puts the same question four times and compares the boolean returned with the answer given by a
// click or a key. Each round queues a timer callback first, because the call under test returns
// only once the box is closed. The callback checks the open box and then answers it, which lets
// the call return.
class QuestionBoxTest : public GuiTest {};

TEST_F(QuestionBoxTest, AsksWithYesAndNoAndGivesTheAnswer) {
    enum class Answer { ClickYes, ClickNo, Enter, Escape };
    struct Row {
        std::string_view name;
        Answer answer;
        bool yes;
    };
    const Row rows[] = {
        {"Yes clicked", Answer::ClickYes, true},
        {"No clicked", Answer::ClickNo, false},
        {"Enter takes Yes, the default", Answer::Enter, true},
        {"Escape is No", Answer::Escape, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool seen = false;
        // The callback captures locals by reference, which holds because it runs while AskYesNo is
        // still waiting in this round of the loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Morvane"));
            EXPECT_EQ(box->text(), QStringLiteral("The log has 1000001 lines. Copy it all?"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // The Enter row depends on this: Return sent to the box presses its default button,
            // giving true.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            switch (row.answer) {
                case Answer::ClickYes:
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                    break;
                case Answer::ClickNo:
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                    break;
                case Answer::Enter:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Answer::Escape:
                    // No button is clicked here; Escape closes the box and the call must still
                    // give false.
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
            }
        });
        QtPlatform platform;
        EXPECT_EQ(platform.AskYesNo(nullptr, "Morvane", "The log has 1000001 lines. Copy it all?",
                                    MessageIcon::Exclamation),
                  row.yes);
        EXPECT_TRUE(seen);
    }
}

}  // namespace
