/*
 * Stands in for a windowing platform by answering each request at once, without a user. It is the
 * installed platform from construction to destruction. Messages and questions go to standard
 * error, so an unexpected one shows without stopping the run.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "ui/Dialog.h"
#include "ui/Platform.h"

// No windows: the kit alone, as the program runs it, without a display.
class BenchPlatform : public Platform {
  public:
    BenchPlatform() { SetPlatform(this); }
    // Clears whichever platform is installed by then, so the lifetimes of two must not overlap.
    ~BenchPlatform() override { SetPlatform(nullptr); }
    std::string ProgramName() const override { return "Morvane"; }
    void ShowMessageBox(CDialog*, const std::string&, const std::string& text,
                        MessageIcon) override {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
    }
    bool AskYesNo(CDialog*, const std::string&, const std::string& text, MessageIcon) override {
        std::fprintf(stderr, "unexpected question: %s\n", text.c_str());
        return false;
    }
    std::unique_ptr<DialogView> CreateView(CDialog&) override { return nullptr; }
    // Cancels straight away, since no input could ever end the loop.
    void RunModalLoop(CDialog& dialog) override { dialog.EndDialog(IDCANCEL); }
    bool OpenUrl(const std::string&) override { return false; }
    // A fixed time keeps results independent of the day they run.
    std::int64_t CalendarTimeSeconds() const override { return 1'700'000'000; }
    UINT TrackPopupMenu(CDialog&, const CMenu&) override { return 0; }
    bool CopyTextToClipboard(const std::string&) override { return false; }

  protected:
    std::string AskSaveFileNameIn(CDialog&, const std::string&, const std::string&,
                                  const std::string&) override {
        return {};
    }
};
