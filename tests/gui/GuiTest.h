#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "views/qt/QtDialogView.h"
#include "views/qt/QtPlatform.h"

// The tests of the Qt view speak of its classes by their own names.
using namespace qt;

class QMenu;
class QPoint;
class QWidget;

// The platform of the GUI tests: real Qt windows, but message boxes are recorded instead of
// shown, and a modal dialog that no test closes fails the test instead of waiting for a user.
class GuiTestPlatform : public QtPlatform {
  public:
    struct Box {
        std::string caption;
        std::string text;
        MessageIcon icon;
        bool question = false;  // Yes and No, not OK
    };

    void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                        MessageIcon icon) override;
    // Records the question as a box and answers `answerYes`.
    bool AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                  MessageIcon icon) override;
    void RunModalLoop(CDialog& dialog) override;
    // The clock, or a fixed time while `fixedTime` is set: a simulation then plays the same
    // fight at every run.
    std::int64_t CalendarTimeSeconds() const override;
    // The boxes shown since the last call, oldest first.
    std::vector<Box> TakeMessageBoxes();

    std::optional<std::int64_t> fixedTime;
    bool answerYes = false;

  private:
    std::vector<Box> m_boxes;
};

GuiTestPlatform& TestPlatform();

// Base of every GUI test: a message box the test did not take fails it with its text, and
// the windows the kit closed are really gone before the next test.
class GuiTest : public testing::Test {
  protected:
    void TearDown() override;
};

QtDialogView* ViewOf(const CDialog& dialog);
// The widget of the first control with this id.
QWidget* WidgetOf(const CDialog& dialog, int id);
// Runs the dialog modally; `whileOpen` runs inside its modal loop and should end it.
int RunModal(CDialog& dialog, const std::function<void(QtDialogView&)>& whileOpen);
// Every widget shows what the kit holds for its control.
void ExpectViewMirrorsKit(const CDialog& dialog);

// While it lives, runs `inPopup` as soon as a popup menu is open; `inPopup` must close it.
class PopupWatch {
  public:
    explicit PopupWatch(std::function<void(QMenu&)> inPopup);
    bool Seen() const { return m_seen; }

  private:
    QTimer m_poll;
    bool m_seen = false;
    std::function<void(QMenu&)> m_inPopup;
};

// A right-click; Qt's test mouse does not make the context-menu event a real click makes.
void RightClick(QWidget* widget, const QPoint& pos);
