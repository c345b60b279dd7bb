#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/StudyHost.h"
#include "forms/WorkFollower.h"
#include "rules/FightStatistics.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingRounds.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The modeless Fight Statistics window: many fights of the fight that last filled the
// simulation window, from that run's seed, summed up in numbers and a histogram, and the
// weapons of weapons.dat ranked in the right hand, in the left hand or in both. The main form
// points to it without owning it, as it does the simulation window; it frees itself once its window
// is gone. The work runs on a thread of its own, which a WorkFollower follows.
class CStatisticsDlg : public CDialog {
  public:
    // Owned by `pParent` as every window; asks `host` for its fight and its hands.
    CStatisticsDlg(CDialog* pParent, StudyHost& host);
    ~CStatisticsDlg() override;

    BOOL Create();
    // A new run filled the simulation window: the results shown were of another fight, so
    // they go, and work on the old one stops.
    void FightChanged();
    bool IsWorking() const { return m_work.IsWorking(); }

    int m_nFights = 1000;
    CProgressCtrl m_progress;
    CHistogramCtrl m_histogram;
    CListBox m_listRanking;
    CComboBox m_comboRankHands;
    StudyHost& m_host;

    void OnRun();
    void OnCancelWork();
    void OnRankWeapons();
    void OnWhatIf();
    void OnSelchangeRankHands();
    void OnDblclkRanking();
    // The ranking's context menu: what a double-click does, by name.
    void OnContextMenuRanking();
    void OnCopy();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    bool OnMessage(Message& message) override;

  private:
    // What a run and a ranking that ended whole show, with the status that says which run
    // made it.
    void ShowRun(FightStatistics statistics, int fights, std::uint32_t seed);
    void ShowRankingRun(std::vector<RankedCandidate> ranking, int fights, std::uint32_t seed,
                        RankedHands hands, RankingNote note, const std::string& leftOut);
    void ShowStatistics(const FightStatistics& statistics);
    void ShowRanking(std::vector<RankedCandidate> ranking, RankedHands hands);
    // The hands the drop-down shows.
    RankedHands ChosenHands() const;
    // The weapons' head names the hands of the ranking shown, or, with none, of the choice.
    void ShowHeads();
    void ClearResults();
    void SetStatus(const std::string& text);
    // Says the status line's text: a refusal, or what Cancel left shown.
    void AnnounceStatus();
    // What the status says after Cancel: which run the results of the cancelled kind still
    // shown are, or that there are none.
    std::string CancelledRunStatus() const;
    std::string CancelledRankingStatus() const;

    // What the window shows: the last run's statistics and the last ranking, best first,
    // each with the words that say which run made it ("1000 fights from base seed N",
    // "1000 fights each").
    std::optional<FightStatistics> m_statistics;
    std::string m_statisticsRun;
    std::vector<RankedCandidate> m_ranking;
    RankedHands m_rankingHands = RankedHands::Right;  // the hands of the ranking shown
    std::string m_rankingFights;
    WorkFollower m_work;  // last: it goes first, and the work with it
};
