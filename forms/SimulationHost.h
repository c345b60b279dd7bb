#pragma once

// What the simulation window asks of the window that hosts it (the main form): to open the
// Fight Statistics window, and to forget the simulation window when it goes. It knows its
// host by this alone.
class SimulationHost {
  public:
    // Opens the Fight Statistics window, or brings it to the front.
    virtual void OpenStatistics() = 0;
    // The simulation window is gone (from its PostNcDestroy): the host no longer points to it.
    virtual void ClearSimDlg() = 0;

  protected:
    ~SimulationHost() = default;
};
