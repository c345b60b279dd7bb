#include <memory>

#include "forms/LogRows.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "numbers/NumberText.h"
#include "rules/SimulationEngine.h"

namespace {

std::string TooLongMessage() {
    return "This fight is too long to simulate: its log could run past " +
           FormatInt(static_cast<int>(kMaxLogLines)) + " lines. Please enter a shorter time.";
}

}  // namespace

SimulationInput CMorvaneDlg::SimulationInputFromFields() const {
    SimulationInput in;
    in.level = TextToInt(m_strLevel);
    in.rightDelay = m_nRightDelay;
    in.leftDelay = m_nLeftDelay;
    in.rightDamage = m_nRightDamage;
    in.leftDamage = m_nLeftDamage;
    in.doubleAttack = m_bDoubleAttack != 0;
    in.doubleAttackSkill = m_nDoubleAttackSkill;
    in.dualWield = m_bDualWield != 0;
    in.dualWieldSkill = m_nDualWieldSkill;
    in.chanceToHit = m_nChanceToHit;
    in.minutes = m_nMinutes;
    in.seconds = m_nSeconds;
    in.damageMultiplier = m_nDamageMultiplier;
    in.showTime = m_bShowTime != 0;
    return in;
}

void CMorvaneDlg::OnSimulate() {
    UpdateData(TRUE);
    const SimulationInput input = SimulationInputFromFields();
    // A run holds its whole log; one that might not fit is refused before it starts.
    if (MaxLogLines(input) > kMaxLogLines) {
        MessageBox(TooLongMessage(), MessageIcon::Information);
        return;
    }

    if (m_pSimDlg != nullptr) {
        m_pSimDlg->SetActiveWindow();
        m_pSimDlg->m_listLog.ResetContent();
    } else {
        auto* window = new CSimulationDlg(this);
        if (!window->Create()) {
            delete window;  // no window: nothing to show the run in
            return;
        }
        m_pSimDlg = window;
        m_pSimDlg->ShowWindow(true);
    }

    const auto seed = static_cast<std::uint32_t>(GetPlatform().CalendarTimeSeconds());
    SimulationResult result = RunSimulation(input, seed);

    CSimulationDlg& window = *m_pSimDlg;
    window.m_listLog.SetRows(std::make_shared<LogRows>(std::move(result.log)));
    const SimulationTotals& t = result.totals;
    window.m_strNumberOfAttacks = FormatInt(t.attackSteps);
    window.m_strTotalDamage = FormatInt(t.total);
    window.m_strPrimaryDamage = FormatInt(t.primary);
    window.m_strPrimaryDADamage = FormatInt(t.primaryDouble);
    window.m_strSecondaryDamage = FormatInt(t.secondary);
    window.m_strSecondaryDADamage = FormatInt(t.secondaryDouble);
    window.UpdateData(FALSE);
}
