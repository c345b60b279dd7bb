#include "forms/StatisticsDlg.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/ProgramWeaponFile.h"
#include "forms/StatisticsJob.h"
#include "forms/StatisticsText.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "numbers/NumberText.h"
#include "rules/WeaponList.h"
#include "ui/DataExchange.h"
#include "ui/Menu.h"
#include "ui/MessageMap.h"

namespace {

using Map = MessageMapEntry<CStatisticsDlg>;
using N = Notification;

const Map kMessageMap[] = {
    {IDC_RUN, N::Clicked, &CStatisticsDlg::OnRun},
    {IDC_CANCEL_WORK, N::Clicked, &CStatisticsDlg::OnCancelWork},
    {IDC_RANK_WEAPONS, N::Clicked, &CStatisticsDlg::OnRankWeapons},
    {IDC_WHAT_IF, N::Clicked, &CStatisticsDlg::OnWhatIf},
    {IDC_RANK_HANDS, N::SelChange, &CStatisticsDlg::OnSelchangeRankHands},
    {IDC_RANKING, N::DoubleClicked, &CStatisticsDlg::OnDblclkRanking},
    {IDC_RANKING, N::ContextMenu, &CStatisticsDlg::OnContextMenuRanking},
    {kWindowMessage, N::Copy, &CStatisticsDlg::OnCopy},
};

constexpr int kMinFights = 1;
constexpr int kMaxFights = 1'000'000;

// The result controls, in the order of ResultTexts.
constexpr int kResultIds[kResultValues] = {
    IDC_MEAN,   IDC_INTERVAL, IDC_DEVIATION,        IDC_SMALLEST,
    IDC_MEDIAN, IDC_LARGEST,  IDC_DAMAGE_PER_SECOND};

// The list's columns: DPS, interval, damage/delay, name; wide enough for a pair's
// "10/24 + 11/28".
const std::vector<int> kRankingTabStops = {32, 64, 116};

// The drop-down's entries, in the order of the template's.
constexpr RankedHands kHandsByEntry[] = {RankedHands::Right, RankedHands::Left, RankedHands::Both};

std::optional<PickedWeapon> Picked(const std::optional<ListedWeapon>& weapon) {
    if (!weapon) {
        return std::nullopt;
    }
    return PickedWeapon{weapon->damage, weapon->delay, weapon->hands};
}

}  // namespace

CStatisticsDlg::CStatisticsDlg(CMorvaneDlg* pParent)
    : CDialog(StatisticsTemplate(), pParent), m_pParent(pParent) {}

// Joins the work's thread, if the window went some way that did not already.
CStatisticsDlg::~CStatisticsDlg() = default;

// Created hidden: the caller shows it.
BOOL CStatisticsDlg::Create() {
    return CDialog::Create();
}

bool CStatisticsDlg::OnMessage(Message& message) {
    if (message.code == N::Timer && message.command == kWorkTimer) {
        OnWorkTimer();
        return true;
    }
    return DispatchMessageMap(*this, kMessageMap, message);
}

void CStatisticsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_HISTOGRAM, m_histogram);
    DDX_Control(pDX, IDC_RANKING, m_listRanking);
    DDX_Control(pDX, IDC_RANK_HANDS, m_comboRankHands);
    DDX_Text(pDX, IDC_FIGHTS, m_nFights);
    DDV_MinMaxInt(pDX, m_nFights, kMinFights, kMaxFights);
}

BOOL CStatisticsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_listRanking.SetTabStops(kRankingTabStops);
    m_comboRankHands.SetCurSel(0);
    ShowHeads();
    m_progress.SetRange32(0, kProgressSteps);
    EnableControl(IDC_CANCEL_WORK, false);
    EnableControl(IDC_PROGRESS, false);
    return TRUE;
}

void CStatisticsDlg::OnRun() {
    const CMorvaneDlg::StudiedFight* fight = m_pParent->LastFight();
    if (IsWorking() || fight == nullptr || !UpdateData(TRUE)) {
        return;
    }
    std::unique_ptr<StatisticsJob> job;
    try {
        job = StatisticsJob::StartStatistics(fight->input, fight->seed, m_nFights,
                                             StatisticsThreads());
    } catch (const std::exception& error) {
        MessageBox(std::string("Error: the fights could not start: ") + error.what() + ".",
                   MessageIcon::Stop);
        return;
    }
    m_workSeed = fight->seed;
    StartWork(std::move(job), Work::Statistics,
              "Playing " + CountText(m_nFights, "fight", "fights") + "...");
}

// Reads weapons.dat as a Pick does, with the same messages when there is no list to read.
void CStatisticsDlg::OnRankWeapons() {
    const CMorvaneDlg::StudiedFight* fight = m_pParent->LastFight();
    if (IsWorking() || fight == nullptr || !UpdateData(TRUE)) {
        return;
    }
    const RankedHands hands = ChosenHands();
    if (hands == RankedHands::Left && !fight->input.dualWield) {
        SetStatus("Dual wield is off in the studied fight: the left hand does not swing.");
        return;
    }
    WeaponFile file = ReadProgramWeaponFile();
    if (ShowWhyNoWeaponList(*this, file)) {
        return;
    }
    const std::int64_t candidates = CandidateCount(fight->input, file.rows, hands);
    if (candidates > kMaxCandidates) {
        MessageBox("The weapon list makes " + std::to_string(candidates) +
                       " pairs and weapons to rank, more than " + std::to_string(kMaxCandidates) +
                       ".\nPlease rank one hand, or a shorter list.",
                   MessageIcon::Exclamation);
        return;
    }
    RankingPlan plan = PlanRanking(fight->input, file.rows, hands);
    if (plan.candidates.empty()) {
        const bool anyWeapon = !std::all_of(file.rows.begin(), file.rows.end(), IsSectionRow);
        MessageBox(anyWeapon ? "The weapon list holds no one-handed weapon for the left hand.\n" +
                                   ShownFilePath(file.path) + " has two-handed weapons only."
                             : "The weapon list holds no weapon to rank.\n" +
                                   ShownFilePath(file.path) + " has no weapon rows.",
                   MessageIcon::Exclamation);
        return;
    }
    const RankingNote note = plan.note;
    std::unique_ptr<StatisticsJob> job;
    try {
        job = StatisticsJob::StartRanking(std::move(plan.candidates), fight->seed, m_nFights,
                                          StatisticsThreads());
    } catch (const std::exception& error) {
        MessageBox(std::string("Error: the ranking could not start: ") + error.what() + ".",
                   MessageIcon::Stop);
        return;
    }
    m_workSeed = fight->seed;
    m_workHands = hands;
    m_workNote = note;
    StartWork(std::move(job), Work::Ranking,
              "Ranking the weapons, " + CountText(m_nFights, "fight", "fights") + " each...");
}

RankedHands CStatisticsDlg::ChosenHands() const {
    const int entry = m_comboRankHands.GetCurSel();
    return entry >= 0 && entry < static_cast<int>(std::size(kHandsByEntry)) ? kHandsByEntry[entry]
                                                                            : RankedHands::Right;
}

// The What If window belongs to the main form, so it outlives this one.
void CStatisticsDlg::OnWhatIf() {
    m_pParent->OpenWhatIf();
}

void CStatisticsDlg::OnSelchangeRankHands() {
    ShowHeads();
}

void CStatisticsDlg::ShowHeads() {
    const RankedHands hands = m_ranking.empty() ? ChosenHands() : m_rankingHands;
    SetDlgItemText(IDC_RANKING_WEAPONS_HEAD, RankingHeads(hands)[3]);
}

void CStatisticsDlg::StartWork(std::unique_ptr<StatisticsJob> job, Work work,
                               const std::string& status) {
    m_job = std::move(job);
    m_work = work;
    m_workFights = m_nFights;
    const bool startedByKeyboardOrClick = FocusId() == IDC_RUN || FocusId() == IDC_RANK_WEAPONS;
    EnableControl(IDC_CANCEL_WORK, true);
    EnableControl(IDC_PROGRESS, true);
    m_progress.SetPos(0);
    if (startedByKeyboardOrClick) {
        GotoDlgCtrl(IDC_CANCEL_WORK);  // a disabled button would hold the keyboard
    }
    EnableControl(IDC_RUN, false);
    EnableControl(IDC_RANK_WEAPONS, false);
    SetStatus(status);
    SetTimer(kWorkTimer, kWorkTimerMilliseconds);
}

void CStatisticsDlg::OnWorkTimer() {
    if (!IsWorking()) {
        KillTimer(kWorkTimer);
        return;
    }
    m_progress.SetPos(ProgressPosition(*m_job, kProgressSteps));
    if (m_job->Ended()) {
        EndWork(false);
    }
}

void CStatisticsDlg::EndWork(bool cancel) {
    KillTimer(kWorkTimer);
    const Work work = m_work;
    if (cancel) {
        m_job->Cancel();
    }
    StatisticsJob::Outcome outcome = m_job->Finish();
    m_job.reset();
    if (cancel) {
        // What the work made never shows, even when it ended as Cancel was pressed.
        outcome = StatisticsJob::Outcome{};
        outcome.cancelled = true;
    }

    const bool cancelFocused = FocusId() == IDC_CANCEL_WORK;
    EnableControl(IDC_RUN, true);
    EnableControl(IDC_RANK_WEAPONS, true);
    if (cancelFocused) {
        GotoDlgCtrl(work == Work::Ranking ? IDC_RANK_WEAPONS : IDC_RUN);
    }
    EnableControl(IDC_CANCEL_WORK, false);
    EnableControl(IDC_PROGRESS, false);

    if (outcome.error) {
        m_progress.SetPos(0);
        SetStatus("");
        ShowWorkFailure(*this, outcome.error, "fights");
        return;
    }
    if (outcome.cancelled) {
        m_progress.SetPos(0);
        SetStatus(CancelledStatus(work));
        return;
    }
    m_progress.SetPos(kProgressSteps);
    const std::string seed = std::to_string(m_workSeed);
    if (outcome.statistics) {
        ShowStatistics(*outcome.statistics);
        m_statisticsRun = CountText(m_workFights, "fight", "fights") + " from base seed " + seed;
        SetStatus(m_statisticsRun + ".");
    } else if (outcome.ranking) {
        const auto ranked = static_cast<int>(outcome.ranking->size());
        const auto stopped = static_cast<int>(
            std::count_if(outcome.ranking->begin(), outcome.ranking->end(),
                          [](const RankedCandidate& row) { return !row.complete; }));
        ShowRanking(std::move(*outcome.ranking), m_workHands);
        m_rankingFights = CountText(m_workFights, "fight", "fights") + " each";
        const bool pairs =
            m_workHands == RankedHands::Both && m_workNote != RankingNote::OneHandersAlone;
        std::string status = (pairs ? CountText(ranked, "weapon or pair", "weapons and pairs")
                                    : CountText(ranked, "weapon", "weapons")) +
                             " ranked, " + m_rankingFights;
        if (m_workNote == RankingNote::OneHandersAlone) {
            // The seed is the studied fight's, as for every run of the window; the note
            // needs its room.
            status = "Dual wield is off in the studied fight: one-handers ranked alone. " + status;
        } else {
            status += " from base seed " + seed;
        }
        if (stopped > 0) {
            status += "; " + FormatInt(stopped) + " far behind stopped early";
        }
        SetStatus(status + ".");
    }
}

// Cancel keeps what the window showed, so the status says which run that is. Every run of the
// window plays from the studied fight's seed, so a ranking is told from another by its fights
// alone; its line stays short enough for the status to show it whole.
std::string CStatisticsDlg::CancelledStatus(Work cancelled) const {
    if (cancelled == Work::Ranking) {
        return m_ranking.empty()
                   ? "Cancelled; there is no ranking yet."
                   : "Cancelled; the ranking shown is the previous one: " + m_rankingFights + ".";
    }
    return m_statistics
               ? "Cancelled; the results shown are the previous run's: " + m_statisticsRun + "."
               : "Cancelled; there are no results yet.";
}

void CStatisticsDlg::StopWork() {
    if (IsWorking()) {
        EndWork(true);
    }
}

void CStatisticsDlg::OnCancelWork() {
    StopWork();
}

void CStatisticsDlg::ShowStatistics(const FightStatistics& statistics) {
    m_statistics = statistics;
    const auto texts = ResultTexts(statistics);
    for (int i = 0; i < kResultValues; ++i) {
        SetDlgItemText(kResultIds[i], texts[static_cast<std::size_t>(i)]);
    }
    m_histogram.SetData(std::vector<int>(statistics.bins.begin(), statistics.bins.end()),
                        FormatInt(statistics.smallest), FormatInt(statistics.largest),
                        HistogramSummary(statistics));
}

void CStatisticsDlg::ShowRanking(std::vector<RankedCandidate> ranking, RankedHands hands) {
    m_ranking = std::move(ranking);
    m_rankingHands = hands;
    m_listRanking.ResetContent();
    for (const RankedCandidate& row : m_ranking) {
        m_listRanking.AddString(RankingRowText(row));
    }
    ShowHeads();
}

void CStatisticsDlg::ClearResults() {
    m_statistics.reset();
    m_statisticsRun.clear();
    m_ranking.clear();
    m_rankingFights.clear();
    for (int id : kResultIds) {
        SetDlgItemText(id, "");
    }
    m_histogram.Clear();
    m_listRanking.ResetContent();
    ShowHeads();
    m_progress.SetPos(0);
}

void CStatisticsDlg::SetStatus(const std::string& text) {
    SetDlgItemText(IDC_STATISTICS_STATUS, text);
}

void CStatisticsDlg::FightChanged() {
    // Whatever the window showed or was working on was of the old fight.
    const bool hadSomething = IsWorking() || m_statistics || !m_ranking.empty() ||
                              !GetDlgItemText(IDC_STATISTICS_STATUS).empty();
    StopWork();
    ClearResults();
    SetStatus(hadSomething ? "The studied fight changed: run again." : "");
}

// A double-click, Enter or the list's menu hands the selected row's weapons to the main
// form's hands, as the Picks there do.
void CStatisticsDlg::OnDblclkRanking() {
    const int index = m_listRanking.GetCurSel();
    if (index < 0 || index >= static_cast<int>(m_ranking.size())) {
        return;
    }
    const RankingCandidate& row = m_ranking[static_cast<std::size_t>(index)].candidate;
    m_pParent->PutWeaponsInHands(Picked(row.right), Picked(row.left));
}

void CStatisticsDlg::OnContextMenuRanking() {
    const int index = m_listRanking.GetCurSel();
    const bool chosen = index >= 0 && index < static_cast<int>(m_ranking.size());
    const RankedCandidate* row = chosen ? &m_ranking[static_cast<std::size_t>(index)] : nullptr;
    const RankedHands hands = m_ranking.empty() ? ChosenHands() : m_rankingHands;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | (chosen ? 0 : MF_GRAYED), ID_RANKING_USE,
                    RankingUseEntry(hands, row));
    if (GetPlatform().TrackPopupMenu(*this, menu) == ID_RANKING_USE) {
        OnDblclkRanking();
    }
}

void CStatisticsDlg::OnCopy() {
    const std::string text =
        StatisticsCopyText(m_statistics ? &*m_statistics : nullptr, m_ranking, m_rankingHands);
    if (text.empty()) {
        return;
    }
    if (!GetPlatform().CopyTextToClipboard(text)) {
        MessageBox("Error: the clipboard could not take the text.", MessageIcon::Stop);
    }
}

// Close, Escape and the close box all end here.
void CStatisticsDlg::OnCancel() {
    StopWork();
    DestroyWindow();
}

// However the window went (its own Close, or with the main form), the work stops first and
// the form forgets the window.
void CStatisticsDlg::PostNcDestroy() {
    m_job.reset();
    m_pParent->ClearStatisticsDlg(this);
    delete this;
}
