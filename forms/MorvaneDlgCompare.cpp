#include "forms/MorvaneDlg.h"
#include "rules/WeaponCompare.h"

// A refused read has shown its message: the ratios and the verdict stay as they are.
void CMorvaneDlg::OnCalculateCompare() {
    if (!UpdateData(TRUE)) {
        return;
    }
    CompareTexts texts = CompareWeapons(m_nDamage1, m_nDelay1, m_nDamage2, m_nDelay2);
    m_strRatio1 = std::move(texts.ratio1);
    m_strRatio2 = std::move(texts.ratio2);
    m_strVerdict = std::move(texts.verdict);
    UpdateData(FALSE);
    Announce(m_strVerdict);
}
