#include "forms/StatisticsDlg.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "forms/PickedWeapon.h"
#include "forms/ProgramWeaponFile.h"
#include "forms/SpokenValues.h"
#include "forms/StatisticsJob.h"
#include "forms/StatisticsText.h"
#include "forms/TookWeaponsText.h"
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

CStatisticsDlg::CStatisticsDlg(CDialog* pParent, StudyHost& host)
    : CDialog(StatisticsTemplate(), pParent),
      m_host(host),
      m_work(*this, m_progress,
             {IDC_CANCEL_WORK, IDC_PROGRESS, IDC_STATISTICS_STATUS, {IDC_RUN, IDC_RANK_WEAPONS}}) {}

// Joins the work's thread, if the window went some way that did not already.
CStatisticsDlg::~CStatisticsDlg() = default;

// Created hidden: the caller shows it.
BOOL CStatisticsDlg::Create() {
    return CDialog::Create();
}

bool CStatisticsDlg::OnMessage(Message& message) {
    return m_work.OnMessage(message) || DispatchMessageMap(*this, kMessageMap, message);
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
    m_work.Prepare();
    return TRUE;
}

void CStatisticsDlg::OnRun() {
    const StudiedFight* fight = m_host.LastFight();
    if (IsWorking() || fight == nullptr || !UpdateData(TRUE)) {
        return;
    }
    const int fights = m_nFights;
    const std::uint32_t seed = fight->seed;
    m_work.Follow(StartStatistics(fight->input, seed, fights, StatisticsThreads()), IDC_RUN,
                  "Playing " + CountText(fights, "fight", "fights") + "...",
                  {"fights", [this] { return CancelledRunStatus(); }},
                  [this, fights, seed](FightStatistics statistics) {
                      ShowRun(std::move(statistics), fights, seed);
                  });
}

// Reads weapons.dat as a Pick does, with the same messages when there is no list to read.
void CStatisticsDlg::OnRankWeapons() {
    const StudiedFight* fight = m_host.LastFight();
    if (IsWorking() || fight == nullptr || !UpdateData(TRUE)) {
        return;
    }
    const RankedHands hands = ChosenHands();
    if (hands == RankedHands::Left && !fight->input.dualWield) {
        SetStatus("Dual wield is off in the studied fight: the left hand does not swing.");
        AnnounceStatus();
        return;
    }
    std::optional<WeaponFile> read = ReadProgramWeaponFileFollowed();
    if (!read) {
        SetStatus(CancelledRankingStatus());
        AnnounceStatus();
        return;
    }
    WeaponFile& file = *read;
    if (ShowWhyNoWeaponList(*this, file)) {
        return;
    }
    const std::int64_t candidates = CandidateCount(fight->input, file.rows, hands);
    if (candidates > kMaxCandidates) {
        MessageBox("The weapon list makes " + GroupedInt(candidates) +
                       " pairs and weapons to rank, more than " + GroupedInt(kMaxCandidates) +
                       ".\nPlease rank one hand, or a shorter list.",
                   MessageIcon::Exclamation);
        return;
    }
    RankingPlan plan = PlanRanking(fight->input, file.rows, hands);
    const std::string leftOut =
        plan.leftOutRows > 0 ? LeftOutRowsText(plan.leftOutRows, file.path.filename().string())
                             : "";
    if (plan.candidates.empty()) {
        const bool anyWeapon = std::any_of(file.rows.begin(), file.rows.end(), IsRankableRow);
        MessageBox(anyWeapon ? "The weapon list holds no one-handed weapon for the left hand.\n" +
                                   ShownFilePath(file.path) + " has two-handed weapons only."
                   : plan.leftOutRows > 0 ? "The weapon list holds no weapon to rank.\n" + leftOut
                                          : "The weapon list holds no weapon to rank.\n" +
                                                ShownFilePath(file.path) + " has no weapon rows.",
                   MessageIcon::Exclamation);
        return;
    }
    const RankingNote note = plan.note;
    const int fights = m_nFights;
    const std::uint32_t seed = fight->seed;
    m_work.Follow(StartRanking(std::move(plan.candidates), seed, fights, StatisticsThreads()),
                  IDC_RANK_WEAPONS,
                  "Ranking the weapons, " + CountText(fights, "fight", "fights") + " each...",
                  {"fights", [this] { return CancelledRankingStatus(); }},
                  [this, fights, seed, hands, note, leftOut](std::vector<RankedCandidate> ranking) {
                      ShowRankingRun(std::move(ranking), fights, seed, hands, note, leftOut);
                  });
}

RankedHands CStatisticsDlg::ChosenHands() const {
    const int entry = m_comboRankHands.GetCurSel();
    return entry >= 0 && entry < static_cast<int>(std::size(kHandsByEntry)) ? kHandsByEntry[entry]
                                                                            : RankedHands::Right;
}

// The What If window belongs to the main form, so it outlives this one.
void CStatisticsDlg::OnWhatIf() {
    m_host.OpenWhatIf();
}

void CStatisticsDlg::OnSelchangeRankHands() {
    ShowHeads();
}

void CStatisticsDlg::ShowHeads() {
    const RankedHands hands = m_ranking.empty() ? ChosenHands() : m_rankingHands;
    SetDlgItemText(IDC_RANKING_WEAPONS_HEAD, RankingHeads(hands)[3]);
}

void CStatisticsDlg::ShowRun(FightStatistics statistics, int fights, std::uint32_t seed) {
    ShowStatistics(statistics);
    m_statisticsRun =
        CountText(fights, "fight", "fights") + " from base seed " + std::to_string(seed);
    SetStatus(m_statisticsRun + ".");
    Announce(SpokenValues(*this, {IDC_MEAN, IDC_INTERVAL, IDC_DAMAGE_PER_SECOND}));
}

void CStatisticsDlg::ShowRankingRun(std::vector<RankedCandidate> ranking, int fights,
                                    std::uint32_t seed, RankedHands hands, RankingNote note,
                                    const std::string& leftOut) {
    const auto ranked = static_cast<int>(ranking.size());
    const auto stopped = static_cast<int>(std::count_if(
        ranking.begin(), ranking.end(), [](const RankedCandidate& row) { return !row.complete; }));
    ShowRanking(std::move(ranking), hands);
    m_rankingFights = CountText(fights, "fight", "fights") + " each";
    const bool pairs = hands == RankedHands::Both && note != RankingNote::OneHandersAlone;
    std::string status = (pairs ? CountText(ranked, "weapon or pair", "weapons and pairs")
                                : CountText(ranked, "weapon", "weapons")) +
                         " ranked, " + m_rankingFights;
    if (note == RankingNote::OneHandersAlone) {
        // The seed is the studied fight's, as for every run of the window; the note needs its
        // room.
        status = "Dual wield is off in the studied fight: one-handers ranked alone. " + status;
    } else if (leftOut.empty()) {
        // The rows left out need the seed's room.
        status += " from base seed " + std::to_string(seed);
    }
    if (stopped > 0) {
        status += "; " + GroupedInt(stopped) + " far behind stopped early";
    }
    status += ".";
    if (!leftOut.empty()) {
        status += " " + leftOut;
    }
    SetStatus(status);
    // The best row, its columns read one after another.
    std::string best = m_ranking.empty() ? "" : RankingRowText(m_ranking.front());
    std::replace(best.begin(), best.end(), '\t', ' ');
    Announce(SpokenSentences(GetDlgItemText(IDC_STATISTICS_STATUS),
                             best.empty() ? "" : "Best: " + best));
}

// Cancel keeps what the window showed, so the status says which run that is. Every run of the
// window plays from the studied fight's seed, so a ranking is told from another by its fights
// alone; its line stays short enough for the status to show it whole.
std::string CStatisticsDlg::CancelledRankingStatus() const {
    return m_ranking.empty()
               ? "Cancelled; there is no ranking yet."
               : "Cancelled; the ranking shown is the previous one: " + m_rankingFights + ".";
}

std::string CStatisticsDlg::CancelledRunStatus() const {
    return m_statistics
               ? "Cancelled; the results shown are the previous run's: " + m_statisticsRun + "."
               : "Cancelled; there are no results yet.";
}

// The user's Cancel says which results are still shown; a window that goes, or a new fight,
// stops the work without a word.
void CStatisticsDlg::OnCancelWork() {
    if (IsWorking()) {
        m_work.Stop();
        AnnounceStatus();
    }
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

void CStatisticsDlg::AnnounceStatus() {
    Announce(GetDlgItemText(IDC_STATISTICS_STATUS));
}

void CStatisticsDlg::FightChanged() {
    // Whatever the window showed or was working on was of the old fight.
    const bool hadSomething = IsWorking() || m_statistics || !m_ranking.empty() ||
                              !GetDlgItemText(IDC_STATISTICS_STATUS).empty();
    m_work.Stop();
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
    if (m_host.PutWeaponsInHands(Picked(row.right), Picked(row.left))) {
        // The main form changed out of sight of the keyboard: the user hears what went where.
        const std::string took = TookWeaponsText(row.right, row.left);
        SetStatus(took);
        Announce(took);
    }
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
    m_work.Stop();
    DestroyWindow();
}

// However the window went (its own Close, or with the main form), the work stops first and
// the form forgets the window.
void CStatisticsDlg::PostNcDestroy() {
    m_work.Drop();
    m_host.StudyWindowGone(this);
    delete this;
}
