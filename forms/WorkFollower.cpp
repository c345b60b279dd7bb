/*
 * Drives a window's controls through one piece of background work at a time. Begin takes the work
 * and starts a timer; its messages come in through OnMessage to Tick, which moves the bar and
 * calls End once the job has ended, while Stop calls the same End early to cancel. Whether m_work
 * is set is the state that tells running from idle.
 */
#include "forms/WorkFollower.h"

#include <new>

WorkFollower::WorkFollower(CDialog& window, CProgressCtrl& bar, Controls controls)
    : m_window(window), m_bar(bar), m_controls(std::move(controls)) {}

void WorkFollower::Prepare() {
    m_bar.SetRange32(0, kProgressSteps);
    m_window.EnableControl(m_controls.cancel, false);
    m_window.EnableControl(m_controls.progress, false);
}

void WorkFollower::Begin(std::unique_ptr<Followed> work, int startedBy, const std::string& status,
                         Words words) {
    m_work = std::move(work);
    m_startedBy = startedBy;
    m_words = std::move(words);
    // The focus is read before any control changes, since the changes below can move it.
    const int focus = m_window.FocusId();
    bool startFocused = false;
    for (int id : m_controls.starts) {
        startFocused = startFocused || focus == id;
    }
    // Cancel is enabled before it is given the keyboard, and the start buttons are disabled only
    // after that.
    m_window.EnableControl(m_controls.cancel, true);
    m_window.EnableControl(m_controls.progress, true);
    m_bar.SetPos(0);
    if (startFocused) {
        m_window.GotoDlgCtrl(m_controls.cancel);  // a disabled button would hold the keyboard
    }
    for (int id : m_controls.starts) {
        m_window.EnableControl(id, false);
    }
    SetStatus(status);
    m_window.SetTimer(kWorkTimer, kWorkTimerMilliseconds);
}

bool WorkFollower::OnMessage(const Message& message) {
    if (message.code != Notification::Timer || message.command != kWorkTimer) {
        return false;
    }
    Tick();
    return true;
}

void WorkFollower::Tick() {
    // Drop leaves the timer running, so a tick can find no work; it then ends the timer.
    if (!IsWorking()) {
        m_window.KillTimer(kWorkTimer);
        return;
    }
    const JobProgress& job = m_work->Job();
    const std::int64_t total = job.Total();
    // Multiplied before the integer division, which would otherwise give 0 until the end: 250 of
    // 2000 done gives 250 * 1000 / 2000 = 125 steps. A total of 0 shows an empty bar.
    m_bar.SetPos(total > 0 ? static_cast<int>(job.Done() * kProgressSteps / total) : 0);
    if (job.Ended()) {
        End(false);
    }
}

void WorkFollower::End(bool cancel) {
    m_window.KillTimer(kWorkTimer);
    // Waits for the thread. The ending owns the result and the window's callback, so the job can
    // be freed at once, and IsWorking is already false when a message box or callback runs below.
    const Ending ending = m_work->Finish(cancel);
    m_work.reset();
    const Words words = std::exchange(m_words, Words{});

    const bool cancelFocused = m_window.FocusId() == m_controls.cancel;
    // Begin's order in reverse: a start button must be enabled before the keyboard returns to it,
    // and Cancel is disabled last.
    for (int id : m_controls.starts) {
        m_window.EnableControl(id, true);
    }
    if (cancelFocused) {
        m_window.GotoDlgCtrl(m_startedBy);
    }
    m_window.EnableControl(m_controls.cancel, false);
    m_window.EnableControl(m_controls.progress, false);

    if (ending.error) {
        m_bar.SetPos(0);
        SetStatus("");
        ShowWorkFailure(m_window, ending.error, words.fewer);
        return;
    }
    if (ending.cancelled) {
        m_bar.SetPos(0);
        SetStatus(words.cancelled ? words.cancelled() : "");
        return;
    }
    m_bar.SetPos(kProgressSteps);
    ending.show();
}

void WorkFollower::Stop() {
    if (IsWorking()) {
        End(true);
    }
}

void WorkFollower::Drop() {
    // Touches no control, as the window may already be gone; destroying the job cancels it and
    // joins its thread.
    m_work.reset();
}

void WorkFollower::SetStatus(const std::string& text) {
    m_window.SetDlgItemText(m_controls.status, text);
}

void ShowWorkFailure(CDialog& window, const std::exception_ptr& error, const std::string& what) {
    try {
        // Rethrowing is how the type held by an exception_ptr is found; `error` must not be null.
        // bad_alloc is caught ahead of std::exception, its base, which would otherwise take it.
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        window.MessageBox(
            "There is not enough memory to play these fights. Please enter fewer " + what + ".",
            MessageIcon::Stop);
    } catch (const std::exception& failure) {
        window.MessageBox(
            std::string("Error: the fights could not be played: ") + failure.what() + ".",
            MessageIcon::Stop);
    } catch (...) {
        window.MessageBox("Error: the fights could not be played.", MessageIcon::Stop);
    }
}
