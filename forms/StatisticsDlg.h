#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/FightStatistics.h"
#include "rules/WeaponRanking.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

class CMorvaneDlg;
class StatisticsJob;

// The modeless Fight Statistics window: many fights of the fight that last filled the
// simulation window, from that run's seed, summed up in numbers and a histogram, and the
// weapons of weapons.dat ranked in the right hand, in the left hand or in both. The main form
// points to it without owning it, as it does the simulation window; it frees itself once its window
// is gone. The work runs on a thread of its own behind a progress bar that a timer moves; whichever
// way the window goes, the work is cancelled and its thread joined first.
class CStatisticsDlg : public CDialog {
  public:
    explicit CStatisticsDlg(CMorvaneDlg* pParent);
    ~CStatisticsDlg() override;

    BOOL Create();
    // A new run filled the simulation window: the results shown were of another fight, so
    // they go, and work on the old one stops.
    void FightChanged();
    bool IsWorking() const { return m_job != nullptr; }

    // The timer that follows the work, and how often it looks.
    static constexpr UINT kWorkTimer = 1;
    static constexpr UINT kWorkTimerMilliseconds = 50;
    // The progress bar's range: tenths of a per cent.
    static constexpr int kProgressSteps = 1000;

    int m_nFights = 1000;
    CProgressCtrl m_progress;
    CHistogramCtrl m_histogram;
    CListBox m_listRanking;
    CComboBox m_comboRankHands;
    CMorvaneDlg* m_pParent;

    void OnRun();
    void OnCancelWork();
    void OnRankWeapons();
    void OnWhatIf();
    void OnSelchangeRankHands();
    void OnDblclkRanking();
    // The ranking's context menu: what a double-click does, by name.
    void OnContextMenuRanking();
    void OnCopy();
    void OnWorkTimer();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    bool OnMessage(Message& message) override;

  private:
    enum class Work { Statistics, Ranking };
    void StartWork(std::unique_ptr<StatisticsJob> job, Work work, const std::string& status);
    // Joins the job's thread, puts the controls back as they are between runs and shows
    // what the work made; `cancel` stops it first and drops what it made.
    void EndWork(bool cancel);
    void StopWork();  // cancels the work running, keeping the results shown
    void ShowStatistics(const FightStatistics& statistics);
    void ShowRanking(std::vector<RankedCandidate> ranking, RankedHands hands);
    // The hands the drop-down shows.
    RankedHands ChosenHands() const;
    // The weapons' head names the hands of the ranking shown, or, with none, of the choice.
    void ShowHeads();
    void ClearResults();
    void SetStatus(const std::string& text);
    // What the status says after Cancel: which run the results of the cancelled kind still
    // shown are, or that there are none.
    std::string CancelledStatus(Work cancelled) const;

    std::unique_ptr<StatisticsJob> m_job;
    Work m_work = Work::Statistics;
    int m_workFights = 0;          // the fights per weapon of the work running
    std::uint32_t m_workSeed = 0;  // its base seed
    // What the window shows: the last run's statistics and the last ranking, best first,
    // each with the words that say which run made it ("1000 fights from base seed N",
    // "1000 fights each").
    std::optional<FightStatistics> m_statistics;
    std::string m_statisticsRun;
    std::vector<RankedCandidate> m_ranking;
    RankedHands m_rankingHands = RankedHands::Right;  // the hands of the ranking shown
    RankedHands m_workHands = RankedHands::Right;     // the hands of the ranking running
    RankingNote m_workNote = RankingNote::None;
    std::string m_rankingFights;
};
