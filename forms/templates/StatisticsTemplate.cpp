#include "forms/StatisticsText.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

DialogTemplate MakeStatistics() {
    constexpr std::uint32_t kValue = kCenter | kCenterVertically | kSunken;
    constexpr std::uint32_t kLabel = kRightAlign | kCenterVertically;
    // The window's inner width: the progress, the status, the results' group, the histogram
    // and the list span it.
    constexpr int kWidth = 286, kRight = 7 + kWidth;
    // The results sit in two columns of a label and its value, read row by row. The studied
    // fight ran with its log, so a total is at most 13 digits (1,759,218,532,352); the widest
    // figure is the interval of the mean, up to 0.98 times that: each value box holds
    // "± " and 13 digits with a decimal.
    constexpr int kLabel1 = 12, kValue1 = 60;
    constexpr int kLabel2 = 152, kValue2 = 200;
    constexpr int kLabelW = 44, kValueW = 86;
    // The status takes three lines: a ranking's counts beside the rows of the list it left
    // out wrap onto the third.
    constexpr int kStatusH = 26;
    constexpr int kDown = kStatusH - 17;
    constexpr int kRowA = 63 + kDown, kRowB = 77 + kDown, kRowC = 91 + kDown, kRowD = 105 + kDown;
    // What stands below the results moves down by their fourth row.
    constexpr int kBelow = 14 + kDown;
    // The heads over the list are those of the copied ranking, of the right hand until a
    // ranking names its hands.
    const auto heads = RankingHeads(RankedHands::Right);
    // Template order is the tab order and the stacking order.
    std::vector<ControlTemplate> c = {
        {IDC_STATIC, K::Static, "Fights:", kLabel, 7, 7, 26, 14, "", IDC_FIGHTS},
        {IDC_FIGHTS, K::Edit, "", kTabStop | kBorder | kAutoHScroll | kDigitsOnly, 36, 7, 45, 14,
         "Number of fights"},
        {IDC_RUN, K::PushButton, "Run", kTabStop | kDefaultButton, 88, 7, 50, 14, "Run the fights"},
        {IDC_CANCEL_WORK, K::PushButton, "Cancel", kTabStop, 144, 7, 50, 14,
         "Cancel the work in progress"},
        {IDC_WHAT_IF, K::PushButton, "What If...", kTabStop, kRight - 61, 7, 61, 14,
         "What If: damage per second as the level or a skill varies"},
        {IDC_PROGRESS, K::ProgressBar, "", kNoStyle, 7, 26, kWidth, 8, "Progress of the work"},
        // The longest status wraps rather than being cut.
        {IDC_STATISTICS_STATUS, K::Static, "", kWordWrap, 7, 34, kWidth, kStatusH,
         "Statistics status"},
        {IDC_STATIC, K::GroupBox, "Total damage of one fight", kNoStyle, 7, 51 + kDown, kWidth,
         56 + kBelow - kDown},
        {IDC_STATIC, K::Static, "Mean:", kLabel, kLabel1, kRowA, kLabelW, 8, "", IDC_MEAN},
        {IDC_MEAN, K::Static, "", kValue, kValue1, kRowA, kValueW, 8, "Mean total damage"},
        {IDC_STATIC, K::Static, "Interval:", kLabel, kLabel2, kRowA, kLabelW, 8, "", IDC_INTERVAL},
        {IDC_INTERVAL, K::Static, "", kValue, kValue2, kRowA, kValueW, 8,
         "95 per cent interval of the mean"},
        {IDC_STATIC, K::Static, "Deviation:", kLabel, kLabel1, kRowB, kLabelW, 8, "",
         IDC_DEVIATION},
        {IDC_DEVIATION, K::Static, "", kValue, kValue1, kRowB, kValueW, 8,
         "Standard deviation of the totals"},
        {IDC_STATIC, K::Static, "Smallest:", kLabel, kLabel2, kRowB, kLabelW, 8, "", IDC_SMALLEST},
        {IDC_SMALLEST, K::Static, "", kValue, kValue2, kRowB, kValueW, 8, "Smallest total damage"},
        {IDC_STATIC, K::Static, "Median:", kLabel, kLabel1, kRowC, kLabelW, 8, "", IDC_MEDIAN},
        {IDC_MEDIAN, K::Static, "", kValue, kValue1, kRowC, kValueW, 8, "Median total damage"},
        {IDC_STATIC, K::Static, "Largest:", kLabel, kLabel2, kRowC, kLabelW, 8, "", IDC_LARGEST},
        {IDC_LARGEST, K::Static, "", kValue, kValue2, kRowC, kValueW, 8, "Largest total damage"},
        {IDC_STATIC, K::Static, "Damage per second:", kLabel, kLabel1, kRowD, kValue2 - 4 - kLabel1,
         8, "", IDC_DAMAGE_PER_SECOND},
        {IDC_DAMAGE_PER_SECOND, K::Static, "", kValue, kValue2, kRowD, kValueW, 8,
         "Mean damage per second"},
        {IDC_HISTOGRAM, K::Histogram, "", kNoStyle, 7, 113 + kBelow, kWidth, 64,
         "Histogram of the totals"},
        {IDC_RANK_WEAPONS, K::PushButton, "Rank Weapons", kTabStop, 7, 183 + kBelow, 60, 14,
         "Rank Weapons"},
        {IDC_STATIC, K::Static, "Rank:", kLabel, 72, 183 + kBelow, 24, 14, "", IDC_RANK_HANDS},
        // Not sorted: the entries stand in the order of the hands.
        {IDC_RANK_HANDS, K::DropDownList, "", kTabStop | kVerticalScroll, 98, 183 + kBelow, 80, 60,
         "Hands to rank"},
        // The column heads stand over the list's tab stops; the weapons' head names the hands
        // of the ranking shown.
        {IDC_STATIC, K::Static, heads[0], kNoStyle, 9, 202 + kBelow, 28, 8},
        {IDC_STATIC, K::Static, heads[1], kNoStyle, 41, 202 + kBelow, 30, 8},
        {IDC_STATIC, K::Static, heads[2], kNoStyle, 73, 202 + kBelow, 40, 8},
        {IDC_RANKING_WEAPONS_HEAD, K::Static, heads[3], kNoStyle, 125, 202 + kBelow,
         kRight - 6 - 125, 8},
        {IDC_RANKING, K::ListBox, "", kBorder | kTabStop | kVerticalScroll | kNotify | kUseTabStops,
         7, 211 + kBelow, kWidth, 56, "Weapon ranking"},
        {IDCANCEL, K::PushButton, "Close", kTabStop, kRight - 50, 273 + kBelow, 50, 14, "Close"},
    };
    return DialogTemplate{IDD_STATISTICS,
                          "Fight Statistics",
                          kDialogCentered,
                          0,
                          0,
                          kRight + 7,
                          293 + kBelow,
                          "MS Sans Serif",
                          8,
                          std::move(c),
                          {{IDC_RANK_HANDS, {"Right hand", "Left hand", "Both hands"}}}};
}

}  // namespace

const DialogTemplate& StatisticsTemplate() {
    static const DialogTemplate statistics = MakeStatistics();
    return statistics;
}
