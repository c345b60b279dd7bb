#pragma once

#include "rules/SimulationLog.h"
#include "ui/Control.h"

// The simulation log as list rows: each line is written out only when it is shown.
class LogRows : public ListRows {
  public:
    explicit LogRows(SimulationLog log) : m_log(std::move(log)) {}
    int Count() const override { return static_cast<int>(m_log.size()); }
    std::string Row(int index) const override {
        return FormatLogLine(m_log[static_cast<std::size_t>(index)]);
    }

  private:
    SimulationLog m_log;
};
