#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A folder of its own for the running test, made the current folder while it lives, and
// removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder() : m_previous(std::filesystem::current_path()) {
        const auto* test = ::testing::UnitTest::GetInstance();
        m_path = std::filesystem::temp_directory_path() /
                 ("morvane-test-" + std::to_string(test->random_seed()) + "-" +
                  test->current_test_info()->test_suite_name() + "-" +
                  test->current_test_info()->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~TempFolder() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes a file at a path inside the folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, const std::string& bytes) const {
        std::filesystem::create_directories((m_path / relative).parent_path());
        std::ofstream(m_path / relative, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
