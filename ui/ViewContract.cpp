#include "ui/ViewContract.h"

bool ViewContract::Forward(int index, const std::function<void()>& action) {
    if (m_updating > 0) {
        return false;  // the kit's own writes never come back as the user's input
    }
    const LiveToken token = Token();
    const int outer = m_forwarding;
    m_forwarding = index;
    action();
    if (!token.IsLive()) {
        return false;  // the action closed the window: nothing here exists any more
    }
    m_forwarding = outer;
    return true;
}

bool ViewContract::AskCatchUp(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_catchUpPending.size() ||
        m_catchUpPending[static_cast<std::size_t>(index)]) {
        return false;
    }
    m_catchUpPending[static_cast<std::size_t>(index)] = true;
    return true;
}

bool ViewContract::TakeCatchUp(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_catchUpPending.size() ||
        !m_catchUpPending[static_cast<std::size_t>(index)]) {
        return false;
    }
    m_catchUpPending[static_cast<std::size_t>(index)] = false;
    return true;
}
