/*
 * Spreads a ranking's uncounted units over its remaining fights, round by round.
 */
#include "rules/RankingProgress.h"

std::int64_t RankingProgress::Total(std::int64_t candidates, std::int64_t count) {
    // At most 250,000 candidates of 1,000,000 fights: 2.6e14 units, far inside 64 bits.
    return candidates * count * kUnitsPerFight;
}

RankingProgress::RankingProgress(std::int64_t candidates, std::int64_t count)
    : m_unitsLeft(Total(candidates, count)) {}

std::int64_t RankingProgress::StartRound(std::int64_t fightsLeft) {
    // Rounds down so units never overrun: 10 units over 3 fights give 3 each, leaving 1 for Rest.
    m_unitsPerFight = fightsLeft > 0 ? m_unitsLeft / fightsLeft : 0;
    return m_unitsPerFight;
}

void RankingProgress::Played(std::int64_t fights) {
    m_unitsLeft -= fights * m_unitsPerFight;
}
