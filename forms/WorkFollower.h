#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/StatisticsJob.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// Follows the background work of a window: a timer moves the window's progress bar while the
// work runs; the buttons that start work are greyed and Cancel is open meanwhile; the keyboard
// goes to Cancel when a start button held it, and back to that button when Cancel holds it at
// the end; the status line says what runs, and after Cancel which results are still shown. At
// the end the window is handed what the work made, once, on the user-interface thread: the
// window only starts work and shows results. However the window goes, the work is cancelled and its
// thread joined first (a job's destructor does both).
class WorkFollower {
  public:
    // The timer that follows the work, and how often it looks.
    static constexpr UINT kWorkTimer = 1;
    static constexpr UINT kWorkTimerMilliseconds = 50;
    // The progress bar's range: tenths of a per cent.
    static constexpr int kProgressSteps = 1000;

    // The window's controls the follower drives: its Cancel button, its progress bar, its
    // status line and the buttons that start work.
    struct Controls {
        int cancel;
        int progress;
        int status;
        std::vector<int> starts;
    };
    // What the window says of a piece of work: what to enter fewer of when memory runs out
    // ("fights"), and the status after Cancel (which results are still shown), asked then.
    struct Words {
        std::string fewer;
        std::function<std::string()> cancelled;
    };

    WorkFollower(CDialog& window, CProgressCtrl& bar, Controls controls);

    // The controls as they are between pieces of work; from the window's OnInitDialog.
    void Prepare();
    bool IsWorking() const { return m_work != nullptr; }

    // Follows `job`, started by the button `startedBy`, saying `status` while it runs; `show`
    // gets what it made when it ends whole.
    template <class Result>
    void Follow(std::unique_ptr<StatisticsJob<Result>> job, int startedBy,
                const std::string& status, Words words,
                std::function<void(std::type_identity_t<Result>)> show) {
        Begin(std::make_unique<FollowedJob<Result>>(std::move(job), std::move(show)), startedBy,
              status, std::move(words));
    }

    // The timer's message: moves the bar, and ends the work once it has ended. False for any
    // other message.
    bool OnMessage(const Message& message);
    // Cancels the work running, if any: the window keeps the results it shows.
    void Stop();
    // Drops the work without a word, for a window that goes.
    void Drop();

  private:
    // How a piece of work ended: an error, a cancel, or the showing of what it made.
    struct Ending {
        std::exception_ptr error;
        bool cancelled = false;
        std::function<void()> show;
    };
    // A job of any result, as the follower sees it.
    class Followed {
      public:
        virtual ~Followed() = default;
        virtual JobProgress& Job() = 0;
        // Waits for the thread, after asking the work to stop when `cancel`.
        virtual Ending Finish(bool cancel) = 0;
    };
    template <class Result>
    class FollowedJob final : public Followed {
      public:
        FollowedJob(std::unique_ptr<StatisticsJob<Result>> job, std::function<void(Result)> show)
            : m_job(std::move(job)), m_show(std::move(show)) {}
        JobProgress& Job() override { return *m_job; }
        Ending Finish(bool cancel) override {
            if (cancel) {
                m_job->Cancel();
            }
            JobOutcome<Result> outcome = m_job->Finish();
            if (outcome.error) {
                return {outcome.error, false, {}};
            }
            if (cancel || !outcome.result) {
                // What the work made never shows, even when it ended as Cancel was pressed.
                return {nullptr, true, {}};
            }
            // Called once: the result moves on to the window, a ranking's rows uncopied.
            return {nullptr, false, [show = m_show, result = std::move(*outcome.result)]() mutable {
                        show(std::move(result));
                    }};
        }

      private:
        std::unique_ptr<StatisticsJob<Result>> m_job;
        std::function<void(Result)> m_show;
    };

    void Begin(std::unique_ptr<Followed> work, int startedBy, const std::string& status,
               Words words);
    void Tick();
    void End(bool cancel);
    void SetStatus(const std::string& text);

    CDialog& m_window;
    CProgressCtrl& m_bar;
    Controls m_controls;
    std::unique_ptr<Followed> m_work;
    int m_startedBy = 0;
    Words m_words;
};

// Tells the user, over `window`, why the work stopped with `error`: memory ran out (and then
// to enter fewer of `what`, such as "fights"), or what else went wrong.
void ShowWorkFailure(CDialog& window, const std::exception_ptr& error, const std::string& what);
