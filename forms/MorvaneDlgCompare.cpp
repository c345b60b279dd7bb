#include "forms/MorvaneDlg.h"
#include "forms/SpokenValues.h"
#include "forms/templates/Resource.h"
#include "rules/WeaponCompare.h"

namespace {

// Said when neither weapon has both its damage and its delay: the boxes then show nothing.
const char* const kNoRatioAnnouncement = "No damage ratio: a weapon needs its damage and delay.";

}  // namespace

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
    const std::string spoken =
        SpokenSentences(SpokenValues(*this, {IDC_RATIO1, IDC_RATIO2}), m_strVerdict);
    Announce(spoken.empty() ? kNoRatioAnnouncement : spoken);
}
