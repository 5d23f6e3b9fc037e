// The registry helpers under a key of their own in HKEY_CURRENT_USER: a
// round trip of ordinary, empty and non-ASCII values, the stored type, a
// missing key or value giving the default and its error code, a machine
// that cannot be reached, and the 64-bit view.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Registry.h"

namespace lexivane {
namespace {

class RegistryTest : public ::testing::Test {
  protected:
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Wide(Key)); }

    static const wchar_t* Wide(const std::u16string& text) {
        return reinterpret_cast<const wchar_t*>(text.c_str());
    }

    std::u16string Read(const std::u16string& name, REGSAM extra = 0) {
        return RegReadString(u"", HKEY_CURRENT_USER, extra, Key, name, u"<default>");
    }

    const std::u16string Key = u"Software\\LexivaneTest" + [] {
        const std::string n = std::to_string(std::random_device()());
        return std::u16string(n.begin(), n.end());
    }();
};

TEST_F(RegistryTest, ValuesRoundTrip) {
    const std::u16string values[] = {u"German", u"", u"Fran\u00e7ais \u03bb\u65e5\u672c",
                                     u"\U0001F600 outside the BMP"};
    for (const std::u16string& value : values) {
        EXPECT_EQ(RegWriteString(u"", HKEY_CURRENT_USER, 0, Key, u"Language", value),
                  ERROR_SUCCESS);
        EXPECT_EQ(Read(u"Language"), value);
    }
}

// The helper passes two bytes a character and no NUL; the system itself
// adds a NUL it finds right after the data, so the stored size is not
// checked here.
TEST_F(RegistryTest, StoredAsRegSz) {
    ASSERT_EQ(RegWriteString(u"", HKEY_CURRENT_USER, 0, Key, u"Language", u"Dutch"), ERROR_SUCCESS);
    DWORD type = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Wide(Key), L"Language", RRF_RT_ANY, &type, nullptr,
                           nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST_F(RegistryTest, ReadStopsAtTheFirstNul) {
    const std::u16string withNul(u"Spanish\0junk", 12);
    ASSERT_EQ(RegWriteString(u"", HKEY_CURRENT_USER, 0, Key, u"Language", withNul), ERROR_SUCCESS);
    EXPECT_EQ(Read(u"Language"), u"Spanish");
}

TEST_F(RegistryTest, MissingKeyOrValueGivesDefaultAndSetsLastError) {
    SetLastError(0);
    EXPECT_EQ(Read(u"Language"), u"<default>");  // no key yet
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    ASSERT_EQ(RegWriteString(u"", HKEY_CURRENT_USER, 0, Key, u"Other", u"x"), ERROR_SUCCESS);
    SetLastError(0);
    EXPECT_EQ(Read(u"Language"), u"<default>");  // key, no value
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(RegistryTest, UnreachableMachineFailsBothWays) {
    const std::u16string machine = u"\\\\no-such-machine.invalid";
    const LONG written = RegWriteString(machine, HKEY_CURRENT_USER, 0, Key, u"Language", u"German");
    EXPECT_NE(written, ERROR_SUCCESS);
    SetLastError(0);
    EXPECT_EQ(RegReadString(machine, HKEY_CURRENT_USER, 0, Key, u"Language", u"<default>"),
              u"<default>");
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    // Nothing was written to the local registry instead.
    EXPECT_EQ(Read(u"Language"), u"<default>");
}

TEST_F(RegistryTest, SixtyFourBitViewRoundTrips) {
    ASSERT_EQ(RegWriteString(u"", HKEY_CURRENT_USER, KEY_WOW64_64KEY, Key, u"Language", u"Italian"),
              ERROR_SUCCESS);
    EXPECT_EQ(Read(u"Language", KEY_WOW64_64KEY), u"Italian");
    EXPECT_EQ(Read(u"Language"), u"Italian");  // a 64-bit program's own view
}

}  // namespace
}  // namespace lexivane
