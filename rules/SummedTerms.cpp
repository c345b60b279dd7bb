/*
 * Reduces the visited pieces to a term count and the last term; a limit of 0 or less leaves both
 * 0.
 */
#include "rules/SummedTerms.h"

#include <cstdint>

SummedTerms SummedTermsBelow(double increment, double limit) {
    SummedTerms terms;
    const bool ends = VisitSummedPieces(increment, limit, [&](const SummedPiece& piece) {
        terms.count = piece.first + piece.count;
        terms.last = piece.Term(piece.count - 1);
    });
    if (!ends) {
        terms.count = INT64_MAX;
    }
    return terms;
}
