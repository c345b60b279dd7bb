#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/SimulationHost.h"
#include "forms/StudyHost.h"
#include "rules/SimulationEngine.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

class CSimulationDlg;
class CStatisticsDlg;
class CWhatIfDlg;
struct PickedWeapon;

// The main form: every input and every result of the four tools. Its fields are the
// program's whole working state, bound to the controls by the exchange list. MorvaneDlg.cpp
// holds the exchange list, the message map and the opening steps; the handlers live in one
// file per concern: MorvaneDlgClassLevel, -Mana, -Compare, -Skills, -Picks, -Simulate, -Help.
class CMorvaneDlg : public CDialog, public SimulationHost, public StudyHost {
  public:
    explicit CMorvaneDlg(CDialog* parent = nullptr);
    ~CMorvaneDlg() override;

    // What the simulation window asks of the form (SimulationHost).
    void ClearSimDlg() override;
    // The Fight Statistics window: opened, or brought to the front, by the simulation
    // window's Statistics button; forgotten when its window goes.
    void OpenStatistics() override;

    // What the Fight Statistics and What If windows ask of the form (StudyHost).
    using StudiedFight = ::StudiedFight;
    // The fight that last filled the simulation window.
    const StudiedFight* LastFight() const override { return m_lastFight ? &*m_lastFight : nullptr; }
    // The What If window: opened, or brought to the front, by the Fight Statistics window's
    // What If button.
    void OpenWhatIf() override;
    // Puts weapons into the hands as the right-hand and the left-hand Pick do, the right hand
    // first (a two-hander there closes the left hand and turns Dual Wield off as unticking it
    // does, its skill greyed and 0), and writes the form; nothing, and false, while a modal
    // window of the form's is open. A hand given nothing keeps its weapon.
    bool PutWeaponsInHands(const std::optional<PickedWeapon>& right,
                           const std::optional<PickedWeapon>& left) override;
    // The statistics or What If window is gone: the form forgets it.
    void StudyWindowGone(const CDialog* window) override;
    // Enables the mana inputs, the hand inputs and the two skill boxes the class allows.
    void SetSkillAvailability(int dualWield, int doubleAttack, int mana);
    // Mana at a level for the stat, items and class as they stand; reads no control.
    int ManaAtLevel(int level);
    // The fight the fields describe, as the last read left them.
    SimulationInput SimulationInputFromFields() const;

    // Fields, in declaration order.
    CSimulationDlg* m_pSimDlg = nullptr;
    CStatisticsDlg* m_pStatsDlg = nullptr;
    CWhatIfDlg* m_pWhatIfDlg = nullptr;
    std::optional<StudiedFight> m_lastFight;
    CSpinButtonCtrl m_spinLevel;
    CComboBox m_comboClass;
    int m_nTotalStat = 0;
    std::string m_strStatLabel;
    int m_nManaItems = 0;
    std::string m_strManaMinus1;
    std::string m_strLevelMinus1;
    std::string m_strManaMinus2;
    std::string m_strLevelMinus2;
    std::string m_strManaPlus1;
    std::string m_strLevelPlus1;
    std::string m_strManaPlus2;
    std::string m_strLevelPlus2;
    std::string m_strLevelCurrent;
    std::string m_strManaCurrent;
    int m_nRightDelay = 0;
    int m_nLeftDelay = 0;
    int m_nDelay1 = 0;
    int m_nDelay2 = 0;
    int m_nRightDamage = 0;
    int m_nLeftDamage = 0;
    int m_nDamage1 = 0;
    int m_nDamage2 = 0;
    std::string m_strRatio1;
    std::string m_strRatio2;
    std::string m_strVerdict;
    int m_nDoubleAttackSkill = 0;
    int m_nDualWieldSkill = 0;
    int m_bDoubleAttack = 0;
    int m_bDualWield = 0;
    int m_nChanceToHit = 0;
    std::string m_strCap4;
    std::string m_strCap5;
    std::string m_strLevel;
    std::string m_strDoubleAttackCap;
    std::string m_strDualWieldCap;
    int m_nMinutes = 0;
    int m_nSeconds = 0;
    int m_nDamageMultiplier = 0;
    int m_bShowTime = 0;
    HICON m_hIcon;
    // The hands of the weapon picked for the right hand, while the user has not changed the
    // right hand's numbers since; the Dual Wield warning asks about this hand only.
    int m_nRightHandHands = 0;

    // Handlers, reached through the message map.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnSelchangeClass();
    void OnCalculateMana();
    bool ShowManaTable();
    void OnCalculateCompare();
    void OnAbout();
    void OnReadMe();
    void OnDoubleAttack();
    void OnDualWield();
    void OnSimulate();
    void OnDeltaposLevel(NMUPDOWN* pNMUpDown, LRESULT* pResult);
    void OnKillfocusDualWieldSkill();
    void OnKillfocusDoubleAttackSkill();
    void OnPickRightHand();
    void OnPickLeftHand();
    void OnPickWeapon1();
    void OnPickWeapon2();
    void OnUpdateRightHand();
    void OnEmail();

    // Where a Pick puts the weapon chosen.
    enum class PickTarget { RightHand, LeftHand, Weapon1, Weapon2 };

  protected:
    void PickWeaponInto(PickTarget target);
    // The right-hand branch of a pick: the fields, and the two-handed rule.
    void TakeIntoRightHand(const PickedWeapon& weapon);
    // The left-hand branch: the fields, or the refusal of a two-hander.
    void TakeIntoLeftHand(const PickedWeapon& weapon);
    // Dual Wield unticked: its skill and the left hand's fields go grey, the skill to 0.
    void DualWieldOff();
    // The mana table's cells, columns level - 2 ... level + 2.
    std::array<std::string*, 5> LevelCells();
    std::array<std::string*, 5> ManaCells();
    void EmptyManaTable();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    bool OnMessage(Message& message) override;
};
