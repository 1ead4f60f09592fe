// A login's own work: a whole login against the stand-in service on loopback (button press to logged-in view: the
// main window's creation with both counts, the login request, the record update, both user-information requests,
// the catalogue and the member's software, the view switch and the welcome notice), with the main window's designed
// 500 ms pause passing at once, less the same seven requests sent back to back with httpGet. Prints both medians and
// their difference beside the goal, and exits 1 when it is over it. Usage: login_bench [rounds]
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "bench/InstantPauses.h"
#include "bench/Measure.h"
#include "login/LoginWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/Paths.h"
#include "platform/net/Http.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowManager.h"
#include "service/Address.h"
#include "service/PasswordDigest.h"
#include "tools/devservice/DevService.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace velmora;
using platform::Text;
using platform::operator""_gbk;
using bench::median;
using bench::timedMs;

constexpr double kGoalMs = 8;

int run(int rounds) {
    bench::InstantPauses pauses;
    QTemporaryDir folder;
    platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
    auto data = devservice::ServiceData::load(VELMORA_DEVSERVICE_DATA);
    if (!data)
        return 2;
    devservice::DevService service(std::move(*data));
    if (!service.start(0))
        return 2;
    app::setSiteAddresses(Text(service.serviceAddress()), Text(service.forumAddress()));
    auto& windows = platform::WindowManager::instance();
    windows.setQuitWhenLastWindowGone(false);

    const Text base(service.serviceAddress());
    const Text name("10001");
    const Text password("zs123456");
    const std::vector<Text> sevenRequests = {
        base + "/vpx/online_num.asp",
        base + "/vpx/list_num.asp",
        service::buildAddress(
            base, "/vpx/User.asp",
            {{"type", "vlid"}, {"UserName", name}, {"Password", service::hashPassword16(password)}, {"Submit", "OK"}}),
        service::buildAddress(base, "/vpx/user_info_ec.asp", {{"typelog", "vlid"}, {"UserName", name}}),
        service::buildAddress(base, "/vpx/user_info_ec.asp", {{"typelog", "name"}, {"UserName", "张三"_gbk}}),
        base + "/vpx/list_soft.asp",
        service::buildAddress(base, "/vpx/user_soft.asp", {{"soft_user", "张三"_gbk}}),
    };

    const auto wholeLogin = [&] {
        auto* loginWindow = platform::loadWindow<login::LoginWindow>();
        loginWindow->control(login::LoginControls::kNameBox).setText(name);
        loginWindow->control(login::LoginControls::kPasswordBox).setText(password);
        const double ms = timedMs([&] { loginWindow->control(login::LoginControls::kLoginButton).click(); });
        if (app::memberState().loggedIn != 1)
            return -1.0;
        windows.destroyAll();
        app::memberState() = {};
        return ms;
    };
    const auto backToBack = [&] {
        return timedMs([&] {
            for (const Text& address : sevenRequests)
                platform::httpGet(address);
        });
    };

    std::vector<double> loginTimes;
    std::vector<double> requestTimes;
    for (int i = 0; i < rounds; ++i) {
        const double login = wholeLogin();
        if (login < 0) {
            std::fprintf(stderr, "login failed\n");
            return 2;
        }
        loginTimes.push_back(login);
        requestTimes.push_back(backToBack());
    }
    const double loginMedian = median(loginTimes);
    const double requestsMedian = median(requestTimes);
    const double own = loginMedian - requestsMedian;
    std::printf("login_bench: medians of %d rounds\n", rounds);
    std::printf("whole login, its designed pause passing at once  %8.2f ms\n", loginMedian);
    std::printf("its seven requests back to back                  %8.2f ms\n", requestsMedian);
    std::printf("the login's own work                             %8.2f ms  (goal <= %.0f ms)%s\n", own, kGoalMs,
                own <= kGoalMs ? "" : "  MISSED");
    service.stop();
    return own <= kGoalMs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return platform::runApplication(argv[0], [rounds] { return run(rounds); });
}
