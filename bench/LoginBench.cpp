// A whole login against the stand-in service on loopback (button press to logged-in view: the main window's
// creation with both counts and its designed 500 ms pause, the login request, the record update, both
// user-information requests, the catalogue and the member's software) beside the same seven requests sent back to
// back with httpGet. Reports both medians and their ratio, and the ratio without the fixed pause.
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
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
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace velmora;
using platform::Text;
using platform::operator""_gbk;
using Clock = std::chrono::steady_clock;

constexpr double kDesignedPauseMs = 500;

double medianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <class Work> double timedMs(const Work& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int run() {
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

    constexpr int kRounds = 15;
    std::vector<double> loginTimes;
    std::vector<double> requestTimes;
    for (int i = 0; i < kRounds; ++i) {
        const double login = wholeLogin();
        if (login < 0) {
            std::fprintf(stderr, "login failed\n");
            return 2;
        }
        loginTimes.push_back(login);
        requestTimes.push_back(backToBack());
    }
    const double loginMedian = medianMs(loginTimes);
    const double requestsMedian = medianMs(requestTimes);
    std::printf("whole login            median %8.2f ms\n", loginMedian);
    std::printf("seven requests         median %8.2f ms\n", requestsMedian);
    std::printf("ratio                  %.2f over %d rounds\n", loginMedian / requestsMedian, kRounds);
    std::printf("ratio without the main window's designed %.0f ms pause  %.2f\n", kDesignedPauseMs,
                (loginMedian - kDesignedPauseMs) / requestsMedian);
    service.stop();
    return 0;
}

} // namespace

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return platform::runApplication(argv[0], run);
}
