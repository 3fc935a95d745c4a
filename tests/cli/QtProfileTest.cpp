#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/QtProfile.h"

namespace {

// QSettings fixes its location at first use, so the settings home is set before any
// QSettings of this process exists (nothing else in this binary uses one in-process).
class QtProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "k7tprofile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = std::filesystem::canonical(pattern);
        setenv("XDG_CONFIG_HOME", m_home.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(m_home); }

    std::filesystem::path SettingsFile() const { return m_home / "Ozra" / "PR-K7T.ini"; }

private:
    std::filesystem::path m_home;
};

TEST_F(QtProfileTest, SectionsAndEntriesRoundTripThroughTheIniFile)
{
    {
        k7t::QtProfile profile;
        EXPECT_EQ(profile.FileName().toStdString(), SettingsFile().string());
        profile.WriteInt("CommPort", "PortNumber", 3);
        profile.WriteString("CommPort", "Device3", "/dev/ttyACM0");
        profile.WriteString("Settings", "MakerReserveCode", "OTHER");
        EXPECT_TRUE(profile.Sync());
    }
    std::ifstream in(SettingsFile());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[CommPort]\nDevice3=/dev/ttyACM0\nPortNumber=3\n"), std::string::npos) << text.str();

    const k7t::QtProfile again;
    EXPECT_EQ(again.GetInt("CommPort", "PortNumber", 1), 3);
    EXPECT_EQ(again.GetString("CommPort", "Device3", ""), "/dev/ttyACM0");
    EXPECT_EQ(again.GetString("Settings", "MakerReserveCode", "KESTREL"), "OTHER");
    // Absent entries and text where a number belongs give the fallback.
    EXPECT_EQ(again.GetInt("CommPort", "Nothing", 7), 7);
    EXPECT_EQ(again.GetInt("CommPort", "Device3", 9), 9);
    EXPECT_EQ(again.GetString("Model", "ModelVer", "none"), "none");
}

}  // namespace
