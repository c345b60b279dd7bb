#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of the simulation log, kept compact (8 bytes) and turned into text only when it
// is shown: a fight of a day has millions of lines.
struct LogRecord {
    enum Kind : std::uint8_t { Blank, End, Time, Hit, Miss };
    enum Hand : std::uint8_t { Primary, PrimaryDouble, Secondary, SecondaryDouble };

    std::int32_t value;  // the tick of a time stamp, the damage of a hit
    Kind kind;
    Hand hand;
};
static_assert(sizeof(LogRecord) == 8);

// "You hit an enemy for 12 damage. (PDA)", "Time:  1:10.0", "End of Simulation." ...
std::string FormatLogLine(const LogRecord& record);

// "Time: %2d:%.1f" for a tick, with a leading zero below ten seconds.
std::string FormatTimeStamp(int tick);

using SimulationLog = std::vector<LogRecord>;
