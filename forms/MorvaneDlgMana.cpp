#include "forms/MorvaneDlg.h"
#include "forms/SpokenValues.h"
#include "forms/templates/Resource.h"
#include "numbers/NumberText.h"
#include "rules/ClassRules.h"
#include "rules/Mana.h"

std::array<std::string*, 5> CMorvaneDlg::LevelCells() {
    return {&m_strLevelMinus2, &m_strLevelMinus1, &m_strLevelCurrent, &m_strLevelPlus1,
            &m_strLevelPlus2};
}

std::array<std::string*, 5> CMorvaneDlg::ManaCells() {
    return {&m_strManaMinus2, &m_strManaMinus1, &m_strManaCurrent, &m_strManaPlus1,
            &m_strManaPlus2};
}

int CMorvaneDlg::ManaAtLevel(int level) {
    return ManaAt(m_nTotalStat, m_nManaItems, IsHybridClass(m_comboClass.GetCurSel()), level);
}

// "Calculate" says the mana at the level; a level step only redraws the table, as the spin
// itself says the new level.
void CMorvaneDlg::OnCalculateMana() {
    if (ShowManaTable()) {
        Announce(SpokenValues(*this, {IDC_LEVEL_CURRENT, IDC_MANA_CURRENT}));
    }
}

// Also the recalculation after a level step. A refused read has shown its message: the table
// keeps what it shows. False when the table was not made.
bool CMorvaneDlg::ShowManaTable() {
    if (!UpdateData(TRUE)) {
        return false;
    }
    // Only a class with mana at this level has the stat input open.
    if (!IsControlEnabled(IDC_TOTAL_STAT)) {
        return false;
    }
    const int level = TextToInt(m_strLevel);
    if (level < 1 || level > 50) {
        return false;
    }
    const auto columns =
        ManaTable(level, IsHybridClass(m_comboClass.GetCurSel()), m_nTotalStat, m_nManaItems);
    const auto levelCells = LevelCells();
    const auto manaCells = ManaCells();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        *levelCells[i] = columns[i].level;
        *manaCells[i] = columns[i].mana;
    }
    UpdateData(FALSE);
    return true;
}
