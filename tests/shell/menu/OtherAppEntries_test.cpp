// The companions list hands its addresses to the system browser as they stand, so the loader is
// the one place that keeps anything but a web address away from it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/Resources.h"
#include "shell/menu/OtherAppDialog.h"

namespace hm {
namespace {

nlohmann::json list(const std::string& url, int count = 1) {
    nlohmann::json apps = nlohmann::json::array();
    for (int i = 0; i < count; ++i) apps.push_back({{"Key", "K"}, {"TitleKey", "T"}, {"Url", url}});
    return {{"OtherApps", apps}};
}

TEST(OtherAppEntries, OnlyHttpsAddressesReachTheBrowser) {
    EXPECT_EQ(OtherAppDialog::ParseEntries(list("https://hatchmath.example/play/"), "f")[0].Url,
              "https://hatchmath.example/play/");
    EXPECT_EQ(OtherAppDialog::ParseEntries(list(""), "f")[0].Url, "");  // coming soon
    for (const char* url : {"file:///etc/passwd", "http://hatchmath.example/", "--help", "https://",
                            "https://a.example/ b", "javascript:alert(1)", "https://a.example/\"x"}) {
        try {
            OtherAppDialog::ParseEntries(list(url), "UiMenu/other_apps");
            ADD_FAILURE() << url << ": accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("UiMenu/other_apps: OtherApps[0].Url"), std::string::npos)
                << e.what();
        }
    }
}

TEST(OtherAppEntries, MoreEntriesThanTheCardHoldsAreRefused) {
    EXPECT_EQ(OtherAppDialog::ParseEntries(list("", OtherAppDialog::MAX_ENTRIES), "f").size(),
              OtherAppDialog::MAX_ENTRIES);
    EXPECT_THROW(OtherAppDialog::ParseEntries(list("", OtherAppDialog::MAX_ENTRIES + 1), "f"), DataError);
}

}  // namespace
}  // namespace hm
