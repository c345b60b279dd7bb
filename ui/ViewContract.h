#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// What every view of a dialog does the same way between the kit and its native window, kept
// in one place so the views cannot drift apart:
// - the user's input goes to the kit only as a user action, and never while the view copies
//   the kit's state into its native controls (the kit's own writes never come back as input);
// - a token tells a live window from one that a user action has just closed;
// - a list that a handler fills row by row catches up once, after the handler.
// A view holds one and calls it from its input and from its copying of the kit's state.
class ViewContract {
  public:
    class Updating;

    // Tells whether the view that gave it is still there.
    class LiveToken {
      public:
        bool IsLive() const { return *m_live; }

      private:
        friend class ViewContract;
        explicit LiveToken(std::shared_ptr<const bool> live) : m_live(std::move(live)) {}
        std::shared_ptr<const bool> m_live;
    };

    explicit ViewContract(std::size_t controls) : m_catchUpPending(controls, false) {}
    ~ViewContract() { *m_live = false; }
    ViewContract(const ViewContract&) = delete;
    ViewContract& operator=(const ViewContract&) = delete;

    LiveToken Token() const { return LiveToken(m_live); }
    bool IsUpdatingFromKit() const { return m_updating > 0; }

    // Hands the user's input on the control at `index` (-1: on the window) to the kit:
    // `action` calls one of the kit's user actions. Nothing is handed on while the view copies
    // the kit's state. True when the action ran and the window is still there: the view then
    // shows the control's state again, in case the kit refused the input or changed it
    // otherwise. False otherwise; after an action that closed the window, the view is gone.
    bool Forward(int index, const std::function<void()>& action);
    // The control whose input is being handed to the kit: its changes come from the user.
    bool IsFromUserInput(int index) const { return index >= 0 && index == m_forwarding; }

    // The control at `index` changed and catches up later, once: true for the first change
    // since it last caught up, when the view is to schedule the catch-up.
    bool AskCatchUp(int index);
    // The catch-up the view scheduled is due: true when one was asked for since the last.
    bool TakeCatchUp(int index);

  private:
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
    std::vector<bool> m_catchUpPending;
    int m_updating = 0;     // > 0 while the kit's state is copied into the native controls
    int m_forwarding = -1;  // the control whose user input is being handed to the kit
};

// Marks the kit-to-native copying for as long as it lives.
class ViewContract::Updating {
  public:
    explicit Updating(ViewContract& contract) : m_contract(contract) { ++m_contract.m_updating; }
    ~Updating() { --m_contract.m_updating; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

  private:
    ViewContract& m_contract;
};
