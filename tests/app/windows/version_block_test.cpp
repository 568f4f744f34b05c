// Reads this program's own resources, which come from the same script as those of
// quendal-linearization.exe, the way Explorer's properties page and the loader read them.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quendal {
namespace {

std::vector<char> ownVersionInfo() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
        return {};
    }
    return block;
}

std::wstring stringValue(std::vector<char>& block, const std::wstring& name) {
    const std::wstring query = L"\\StringFileInfo\\040904E4\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) {
        return L"(none)";
    }
    return static_cast<const wchar_t*>(value);
}

std::string resourceText(const wchar_t* name, const wchar_t* type) {
    HRSRC resource = FindResourceW(nullptr, name, type);
    if (resource == nullptr) {
        return {};
    }
    const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
    return std::string(data, SizeofResource(nullptr, resource));
}

TEST(VersionBlock, FixedPartsHoldTheFileAndProductVersions) {
    std::vector<char> block = ownVersionInfo();
    ASSERT_FALSE(block.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(3, 1));  // 1.3
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));  // .0.1
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(1, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionBlock, OneUsEnglishStringTableInCodePage1252NamesProductAndMaker) {
    std::vector<char> block = ownVersionInfo();
    ASSERT_FALSE(block.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 2 * sizeof(WORD));
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);

    EXPECT_EQ(stringValue(block, L"ProductName"), L"Quendal Extended Linearization");
    EXPECT_EQ(stringValue(block, L"CompanyName"), L"Marrowick");
    EXPECT_EQ(stringValue(block, L"FileVersion"), L"1.3.0.1");
    EXPECT_EQ(stringValue(block, L"ProductVersion"), L"1.1");
    EXPECT_EQ(stringValue(block, L"OriginalFilename"), L"quendal-linearization.exe");
}

TEST(Manifest, AsksForCommonControls6AndTheInvokingUsersRights) {
    const std::string manifest = resourceText(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

TEST(Manifest, AsksForEachMonitorsDpi) {
    const std::string manifest = resourceText(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
}

TEST(Icon, ComesInEverySizeTheShellAsksFor) {
    // A group icon starts with reserved, type and count words.
    const std::string group = resourceText(L"IDI_ICON1", MAKEINTRESOURCEW(14));
    ASSERT_GE(group.size(), 3 * sizeof(WORD));
    WORD header[3] = {};
    std::memcpy(header, group.data(), sizeof header);
    EXPECT_EQ(header[1], 1);  // an icon, not a cursor
    EXPECT_EQ(header[2], 6);  // 16, 24, 32, 48, 64 and 256 pixels
}

}  // namespace
}  // namespace quendal
