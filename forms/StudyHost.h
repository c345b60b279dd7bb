#pragma once

#include <cstdint>
#include <optional>

#include "rules/SimulationEngine.h"

class CDialog;
struct PickedWeapon;

// The fight that last filled the simulation window, which the Fight Statistics and What If
// windows study: its input as read from the form and its seed.
struct StudiedFight {
    SimulationInput input;
    std::uint32_t seed = 0;
    int classIndex = 0;  // the class chosen, whose rules the What If window's curves keep
};

// What the Fight Statistics and What If windows ask of the window that hosts them (the main
// form): the fight they study, the What If window, the hands their rows go to, and to be
// forgotten when they go. They know their host by this alone.
class StudyHost {
  public:
    // Null before the first run.
    virtual const StudiedFight* LastFight() const = 0;
    // Opens the What If window, or brings it to the front.
    virtual void OpenWhatIf() = 0;
    // Puts weapons into the hands as the main form's Picks do, the right hand first; a hand
    // given nothing keeps its weapon. False when the form takes no input now (a window of its
    // own is open) and nothing changed.
    virtual bool PutWeaponsInHands(const std::optional<PickedWeapon>& right,
                                   const std::optional<PickedWeapon>& left) = 0;
    // `window` is gone (from its PostNcDestroy): the host no longer points to it.
    virtual void StudyWindowGone(const CDialog* window) = 0;

  protected:
    ~StudyHost() = default;
};
