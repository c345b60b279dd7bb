#pragma once

#include <string>

// The folder a save dialog opens in: the user's documents folder the first time, then the
// folder of the file last saved, for as long as the program runs. Paths are UTF-8.
class SaveFolder {
  public:
    // `documents` is the system's documents folder ("" when it has none: the dialog's own
    // choice).
    std::string StartIn(const std::string& documents) const;
    // The user chose this file to save to; "" (cancelled) changes nothing.
    void Saved(const std::string& file);

  private:
    std::string m_last;
};
