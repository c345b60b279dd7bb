/*
 * Sets up the main form, ties its fields to its controls and routes its messages to handlers.
 * Messages enter at OnMessage, which looks them up in the message map. Values travel through the
 * one list in DoDataExchange, so a field changed in code reaches the screen only with the next
 * write, UpdateData(FALSE). The form also keeps plain pointers to its simulation, statistics and
 * What If windows, which ClearSimDlg and StudyWindowGone set back to null.
 */
#include "forms/MorvaneDlg.h"

#include "forms/AboutDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "ui/DataExchange.h"
#include "ui/MessageMap.h"

namespace {

using Map = MessageMapEntry<CMorvaneDlg>;
using N = Notification;

// Each row ties a control's id and one notification to a member function; the kWindowMessage rows
// are for messages of the form itself. Right-hand delay and damage share one handler, so a change
// to either number is treated the same.
const Map kMessageMap[] = {
    {kWindowMessage, N::SysCommand, &CMorvaneDlg::OnSysCommand},
    {kWindowMessage, N::Paint, &CMorvaneDlg::OnPaint},
    {kWindowMessage, N::QueryDragIcon, &CMorvaneDlg::OnQueryDragIcon},
    {IDC_CLASS, N::SelChange, &CMorvaneDlg::OnSelchangeClass},
    {IDC_CALCULATE_MANA, N::Clicked, &CMorvaneDlg::OnCalculateMana},
    {IDC_CALCULATE_COMPARE, N::Clicked, &CMorvaneDlg::OnCalculateCompare},
    {IDC_ABOUT, N::Clicked, &CMorvaneDlg::OnAbout},
    {IDC_README, N::Clicked, &CMorvaneDlg::OnReadMe},
    {IDC_DOUBLE_ATTACK, N::Clicked, &CMorvaneDlg::OnDoubleAttack},
    {IDC_DUAL_WIELD, N::Clicked, &CMorvaneDlg::OnDualWield},
    {IDC_SIMULATE, N::Clicked, &CMorvaneDlg::OnSimulate},
    {IDC_LEVEL_SPIN, N::DeltaPos, &CMorvaneDlg::OnDeltaposLevel},
    {IDC_DUAL_WIELD_SKILL, N::KillFocus, &CMorvaneDlg::OnKillfocusDualWieldSkill},
    {IDC_DOUBLE_ATTACK_SKILL, N::KillFocus, &CMorvaneDlg::OnKillfocusDoubleAttackSkill},
    {IDC_PICK_RIGHT, N::Clicked, &CMorvaneDlg::OnPickRightHand},
    {IDC_PICK_LEFT, N::Clicked, &CMorvaneDlg::OnPickLeftHand},
    {IDC_PICK_WEAPON1, N::Clicked, &CMorvaneDlg::OnPickWeapon1},
    {IDC_PICK_WEAPON2, N::Clicked, &CMorvaneDlg::OnPickWeapon2},
    {IDC_RIGHT_DELAY, N::Update, &CMorvaneDlg::OnUpdateRightHand},
    {IDC_RIGHT_DAMAGE, N::Update, &CMorvaneDlg::OnUpdateRightHand},
    {IDC_EMAIL, N::Clicked, &CMorvaneDlg::OnEmail},
};

}  // namespace

CMorvaneDlg::CMorvaneDlg(CDialog* parent)
    : CDialog(MainFormTemplate(), parent), m_hIcon(IDR_MAINFRAME) {}

// The simulation window is not this form's to free: it frees itself when its window goes.
// The statistics and What If windows go first while the form is still whole, since their
// going stops their work and tells the form.
CMorvaneDlg::~CMorvaneDlg() {
    // Either pointer is null when its window is not open, or once StudyWindowGone has cleared it.
    if (m_pWhatIfDlg != nullptr) {
        m_pWhatIfDlg->DestroyWindow();
    }
    if (m_pStatsDlg != nullptr) {
        m_pStatsDlg->DestroyWindow();
    }
}

bool CMorvaneDlg::OnMessage(Message& message) {
    return DispatchMessageMap(*this, kMessageMap, message);
}

// One list serves every exchange, so a new bound control needs its line here as well as its field.
// The first two lines bind control objects, the others carry values.
void CMorvaneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEVEL_SPIN, m_spinLevel);
    DDX_Control(pDX, IDC_CLASS, m_comboClass);
    DDX_Text(pDX, IDC_TOTAL_STAT, m_nTotalStat);
    DDX_Text(pDX, IDC_STAT_LABEL, m_strStatLabel);
    DDX_Text(pDX, IDC_MANA_ITEMS, m_nManaItems);
    DDX_Text(pDX, IDC_MANA_MINUS1, m_strManaMinus1);
    DDX_Text(pDX, IDC_LEVEL_MINUS1, m_strLevelMinus1);
    DDX_Text(pDX, IDC_MANA_MINUS2, m_strManaMinus2);
    DDX_Text(pDX, IDC_LEVEL_MINUS2, m_strLevelMinus2);
    DDX_Text(pDX, IDC_MANA_PLUS1, m_strManaPlus1);
    DDX_Text(pDX, IDC_LEVEL_PLUS1, m_strLevelPlus1);
    DDX_Text(pDX, IDC_MANA_PLUS2, m_strManaPlus2);
    DDX_Text(pDX, IDC_LEVEL_PLUS2, m_strLevelPlus2);
    DDX_Text(pDX, IDC_LEVEL_CURRENT, m_strLevelCurrent);
    DDX_Text(pDX, IDC_MANA_CURRENT, m_strManaCurrent);
    DDX_Text(pDX, IDC_RIGHT_DELAY, m_nRightDelay);
    DDX_Text(pDX, IDC_LEFT_DELAY, m_nLeftDelay);
    DDX_Text(pDX, IDC_DELAY1, m_nDelay1);
    DDX_Text(pDX, IDC_DELAY2, m_nDelay2);
    DDX_Text(pDX, IDC_RIGHT_DAMAGE, m_nRightDamage);
    DDX_Text(pDX, IDC_LEFT_DAMAGE, m_nLeftDamage);
    DDX_Text(pDX, IDC_DAMAGE1, m_nDamage1);
    DDX_Text(pDX, IDC_DAMAGE2, m_nDamage2);
    DDX_Text(pDX, IDC_RATIO1, m_strRatio1);
    DDX_Text(pDX, IDC_RATIO2, m_strRatio2);
    DDX_Text(pDX, IDC_VERDICT, m_strVerdict);
    DDX_Text(pDX, IDC_DOUBLE_ATTACK_SKILL, m_nDoubleAttackSkill);
    DDX_Text(pDX, IDC_DUAL_WIELD_SKILL, m_nDualWieldSkill);
    DDX_Check(pDX, IDC_DOUBLE_ATTACK, m_bDoubleAttack);
    DDX_Check(pDX, IDC_DUAL_WIELD, m_bDualWield);
    DDX_Text(pDX, IDC_CHANCE_TO_HIT, m_nChanceToHit);
    // Stands after the exchange of the same field, so that on a read it checks the number just
    // taken from the control: 1 and 100 pass, 0 and 101 do not.
    DDV_MinMaxInt(pDX, m_nChanceToHit, 1, 100);
    DDX_Text(pDX, IDC_CAP4, m_strCap4);
    DDX_Text(pDX, IDC_CAP5, m_strCap5);
    DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    DDX_Text(pDX, IDC_DOUBLE_ATTACK_CAP, m_strDoubleAttackCap);
    DDX_Text(pDX, IDC_DUAL_WIELD_CAP, m_strDualWieldCap);
    DDX_Text(pDX, IDC_MINUTES, m_nMinutes);
    DDX_Text(pDX, IDC_SECONDS, m_nSeconds);
    DDX_Text(pDX, IDC_DAMAGE_MULTIPLIER, m_nDamageMultiplier);
    DDX_Check(pDX, IDC_SHOW_TIME, m_bShowTime);
}

BOOL CMorvaneDlg::OnInitDialog() {
    // Has to come first: SetRange and SetPos below need the spin attached to its control.
    CDialog::OnInitDialog();  // the first write, which also attaches the spin and the list

    // With FALSE, GetSystemMenu gives the window's own copy of the menu, which may be changed.
    // Without a menu or a text for the item, nothing is added, not even the separator.
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        const std::string aboutMenu = LoadResourceString(IDS_ABOUTBOX);
        if (!aboutMenu.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu);
        }
    }
    // The same icon serves as the large one (TRUE) and the small one (FALSE).
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_pSimDlg = nullptr;
    m_pStatsDlg = nullptr;
    EmptyManaTable();
    m_strCap4 = "104";
    m_strCap5 = "130";
    m_nSeconds = 0;
    m_nMinutes = 2;
    m_nChanceToHit = 55;
    m_nDamageMultiplier = 2;
    m_spinLevel.SetRange(1, 50);
    // Eleven inputs start greyed: both skills with their boxes, the mana inputs and button, and
    // the numbers of both hands.
    for (int id : {IDC_DUAL_WIELD, IDC_DUAL_WIELD_SKILL, IDC_DOUBLE_ATTACK, IDC_DOUBLE_ATTACK_SKILL,
                   IDC_TOTAL_STAT, IDC_MANA_ITEMS, IDC_CALCULATE_MANA, IDC_RIGHT_DAMAGE,
                   IDC_RIGHT_DELAY, IDC_LEFT_DAMAGE, IDC_LEFT_DELAY}) {
        EnableControl(id, false);
    }
    // Shows the opening values set above, which until now were only in the fields.
    UpdateData(FALSE);
    // Set before the write, the "25" would be lost, as the exchange would put the still empty
    // m_strLevel into the level display.
    m_spinLevel.SetPos(25);  // the spin shows "25" in the level display
    m_strLevel = "25";       // after the write, so field and display agree
    SetWindowText("Morvane " + ProgramVersion());
    return TRUE;
}

// Only forgets the window; nothing is closed or freed here.
void CMorvaneDlg::ClearSimDlg() {
    m_pSimDlg = nullptr;
}

// Compares addresses and never looks into the window, so it can be told of one that is already
// being torn down. A window that is neither of the two changes nothing.
void CMorvaneDlg::StudyWindowGone(const CDialog* window) {
    if (window == m_pStatsDlg) {
        m_pStatsDlg = nullptr;
    }
    if (window == m_pWhatIfDlg) {
        m_pWhatIfDlg = nullptr;
    }
}

void CMorvaneDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing: 0xF063 counts as 0xF060. The About item's id must therefore have those bits zero,
    // or it would never match.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        // All other commands, such as moving or closing the window, must go on to the base class
        // to take effect.
        CDialog::OnSysCommand(nID, lParam);
    }
}

// The window system draws m_hIcon, the window's icon, for a minimised window; the form
// has nothing of its own to paint.
void CMorvaneDlg::OnPaint() {}

// Hands out the icon that OnInitDialog gave the window; the form keeps hold of it.
HICON CMorvaneDlg::OnQueryDragIcon() {
    return m_hIcon;
}
