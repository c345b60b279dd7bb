/*
 * Turns compact log records into display text, each line built from its own record alone.
 */
#include "rules/SimulationLog.h"

#include <cstdio>

#include "numbers/NumberText.h"

namespace {
// Indexed by LogRecord::Hand, so the order here must match that enum.
const char* const kHandTags[] = {"(P)", "(PDA)", "(S)", "(SDA)"};
}

std::string FormatTimeStamp(int tick) {
    const int minutes = tick / 600;
    // Ten ticks make a second: tick 700 gives 1 minute and 10.0 seconds, tick 605 gives 1 and 0.5,
    // padded to 00.5.
    const double seconds = (tick - 600 * minutes) / 10.0;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Time: %2d:%s", minutes, seconds >= 10 ? "" : "0");
    return prefix + FormatFixed(seconds, 1);
}

std::string FormatLogLine(const LogRecord& record) {
    switch (record.kind) {
        case LogRecord::Blank:
            return {};
        case LogRecord::End:
            return "End of Simulation.";
        case LogRecord::Time:
            return FormatTimeStamp(record.value);
        case LogRecord::Hit:
            return "You hit an enemy for " + FormatInt(record.value) + " damage. " +
                   kHandTags[record.hand];
        case LogRecord::Miss:
            return std::string("You missed! ") + kHandTags[record.hand];
    }
    return {};
}
