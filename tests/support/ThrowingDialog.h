#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Dialog.h"

// A small window whose "Run" handler throws while `throws` holds, for the views' tests of an
// exception that escapes a handler. Every click of "Run" and every change of the name is
// noted in `log`, so a test sees that the window goes on answering.
class ThrowingDialog : public CDialog {
  public:
    enum : int { kName = 10, kRun = 11 };
    static constexpr const char* kReason = "the weapon list changed under the ranking";

    ThrowingDialog() : CDialog(Template(), nullptr) {}

    bool throws = true;
    std::vector<std::string> log;

  protected:
    bool OnMessage(Message& message) override {
        if (message.id == kRun && message.code == Notification::Clicked) {
            log.push_back("run");
            if (throws) {
                throw std::runtime_error(kReason);
            }
            return true;
        }
        if (message.id == kName && message.code == Notification::Update) {
            log.push_back("name " + GetDlgItemText(kName));
            return true;
        }
        return false;
    }

  private:
    static const DialogTemplate& Template() {
        using K = ControlKind;
        static const DialogTemplate t{
            903,
            "Throwing",
            kDialogNoStyle,
            20,
            20,
            120,
            50,
            "MS Sans Serif",
            8,
            {
                {kName, K::Edit, "", kTabStop | kBorder, 5, 5, 60, 14, "Name"},
                {kRun, K::PushButton, "Run", kTabStop, 5, 25, 40, 14},
            },
            {}};
        return t;
    }
};
