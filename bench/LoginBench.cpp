// A login's own work as a member meets it: the first login of a fresh process (「更换用户」 and 「登陆」 restart the
// program, so a member's login is always the first of its process). Each fresh process starts as the program starts,
// shows the login window, lets it stand while a member would fill it in (what the program does meanwhile on threads
// of its own goes on), then presses 「登陆」: a whole login against the stand-in service on loopback (the main
// window's creation with both counts, the login request, the record update, both user-information requests, the
// catalogue and the member's software, the view switch and the welcome notice), the main window's designed 500 ms
// pause passing at once, less the same seven requests sent back to back with httpGet afterwards in that process.
// The figure is the median over the fresh processes, with its spread, beside the goal; beside it, for information,
// the median of logins repeated in this one process, where every cache is warm. Exits 1 when the figure is over the
// goal. On the offscreen platform. Usage: login_bench [fresh processes] [repeated logins]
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
#include "startup/ProgramEntry.h"
#include "tools/devservice/DevService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::Text;
using platform::operator""_gbk;
using bench::median;
using bench::timedMs;

constexpr double kGoalMs = 15;
// From the login window's first paint to the press of 「登陆」: less than any member takes to fill in the window or
// even to reach the button when it comes filled in.
constexpr int kFillingInMs = 500;
constexpr char kFirstLoginSwitch[] = "--first-login";
constexpr char kFiguresTag[] = "first-login";

const Text kName("10001");
const Text kPassword("zs123456");

std::vector<Text> sevenRequests(const Text& base) {
    return {
        base + "/vpx/online_num.asp",
        base + "/vpx/list_num.asp",
        service::buildAddress(base, "/vpx/User.asp",
                              {{"type", "vlid"},
                               {"UserName", kName},
                               {"Password", service::hashPassword16(kPassword)},
                               {"Submit", "OK"}}),
        service::buildAddress(base, "/vpx/user_info_ec.asp", {{"typelog", "vlid"}, {"UserName", kName}}),
        service::buildAddress(base, "/vpx/user_info_ec.asp", {{"typelog", "name"}, {"UserName", "张三"_gbk}}),
        base + "/vpx/list_soft.asp",
        service::buildAddress(base, "/vpx/user_soft.asp", {{"soft_user", "张三"_gbk}}),
    };
}

double requestsBackToBack(const std::vector<Text>& requests) {
    return timedMs([&] {
        for (const Text& address : requests)
            platform::httpGet(address);
    });
}

double threadProcessorMs() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

struct LoginTime {
    double wallMs = -1;
    // The user-interface thread's own processor time: what a busy machine's waits for a processor leave out.
    double uiThreadMs = -1;
};

// Fills in the login window and presses 「登陆」; the time the press took, negative when no member was logged in
// by it.
LoginTime timedLogin(login::LoginWindow& loginWindow) {
    loginWindow.control(login::LoginControls::kNameBox).setText(kName);
    loginWindow.control(login::LoginControls::kPasswordBox).setText(kPassword);
    const double processorBefore = threadProcessorMs();
    const double ms = timedMs([&] { loginWindow.control(login::LoginControls::kLoginButton).click(); });
    const double processor = threadProcessorMs() - processorBefore;
    return app::memberState().loggedIn == 1 ? LoginTime{ms, processor} : LoginTime{};
}

// Presses 「登陆」 once the login window has been painted and has stood for the filling-in time, prints the login's
// time and that of its requests sent straight afterwards, and ends the process.
class FirstLoginProbe : public QObject {
public:
    explicit FirstLoginProbe(Text serviceAddress)
        : m_requests(sevenRequests(serviceAddress)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_pressScheduled && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_pressScheduled = true;
            QTimer::singleShot(kFillingInMs, this, [this] { pressLogin(); });
        }
        return false;
    }

private:
    void pressLogin() {
        auto* loginWindow = platform::findWindow<login::LoginWindow>();
        const LoginTime login = loginWindow ? timedLogin(*loginWindow) : LoginTime{};
        std::vector<double> requests;
        for (int i = 0; i < 5; ++i)
            requests.push_back(requestsBackToBack(m_requests));
        std::printf("%s %.3f %.3f %.3f\n", kFiguresTag, login.wallMs, median(requests), login.uiThreadMs);
        std::fflush(stdout);
        std::_Exit(login.wallMs < 0 ? 2 : 0);
    }

    std::vector<Text> m_requests;
    bool m_pressScheduled = false;
};

// One fresh process: the program as it starts, in `folder`, against the service at `address`.
int firstLoginProcess(char* programName, const std::string& address, const std::string& folder) {
    platform::setProgramFolder(Text::fromUtf8(folder));
    app::setSiteAddresses(Text(address), Text(address + "/forum"));
    const auto program = [&address] {
        bench::InstantPauses pauses;
        FirstLoginProbe probe{Text(address)};
        return startup::programEntry();
    };
    return platform::runApplication(programName, program, startup::startAhead);
}

struct LoginFigures {
    double loginMs;
    double requestsMs;
    double uiThreadMs;
};

std::optional<LoginFigures> runFreshProcess(const std::string& address, const QString& folder) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {kFirstLoginSwitch, QString::fromStdString(address), folder});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const std::string out = process.readAllStandardOutput().toStdString();
    LoginFigures figures{};
    const std::size_t at = out.find(std::string(kFiguresTag) + " ");
    if (at == std::string::npos || std::sscanf(out.c_str() + at + std::strlen(kFiguresTag), "%lf %lf %lf",
                                               &figures.loginMs, &figures.requestsMs, &figures.uiThreadMs) != 3)
        return std::nullopt;
    return figures;
}

// The logins repeated in this process: the median of the whole logins and of their requests sent straight.
std::optional<LoginFigures> repeatedLogins(const std::string& address, int rounds) {
    bench::InstantPauses pauses;
    QTemporaryDir folder;
    platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
    app::setSiteAddresses(Text(address), Text(address + "/forum"));
    auto& windows = platform::WindowManager::instance();
    windows.setQuitWhenLastWindowGone(false);
    const std::vector<Text> requests = sevenRequests(Text(address));
    std::vector<double> loginTimes;
    std::vector<double> requestTimes;
    std::vector<double> uiThreadTimes;
    for (int i = 0; i < rounds; ++i) {
        auto* loginWindow = platform::loadWindow<login::LoginWindow>();
        const LoginTime login = loginWindow ? timedLogin(*loginWindow) : LoginTime{};
        windows.destroyAll();
        app::memberState() = {};
        if (login.wallMs < 0)
            return std::nullopt;
        loginTimes.push_back(login.wallMs);
        uiThreadTimes.push_back(login.uiThreadMs);
        requestTimes.push_back(requestsBackToBack(requests));
    }
    return LoginFigures{median(loginTimes), median(requestTimes), median(uiThreadTimes)};
}

int run(int freshProcesses, int rounds) {
    auto data = devservice::ServiceData::load(VELMORA_DEVSERVICE_DATA);
    if (!data)
        return 2;
    devservice::DevService service(std::move(*data));
    if (!service.start(0))
        return 2;
    const std::string address = service.serviceAddress();

    // One program folder for every fresh process, as a member's: the first run, not counted, makes its files.
    QTemporaryDir folder;
    std::vector<double> own;
    std::vector<double> firstLogins;
    std::vector<double> firstRequests;
    std::vector<double> firstUiThread;
    for (int i = 0; i <= freshProcesses; ++i) {
        const std::optional<LoginFigures> figures = runFreshProcess(address, folder.path());
        if (!figures) {
            std::fprintf(stderr, "login_bench: a fresh process did not log in\n");
            return 2;
        }
        if (i == 0)
            continue;
        firstLogins.push_back(figures->loginMs);
        firstRequests.push_back(figures->requestsMs);
        firstUiThread.push_back(figures->uiThreadMs);
        own.push_back(figures->loginMs - figures->requestsMs);
    }
    const std::optional<LoginFigures> warm = repeatedLogins(address, rounds);
    service.stop();
    if (!warm) {
        std::fprintf(stderr, "login_bench: a repeated login failed\n");
        return 2;
    }

    const double figure = median(own);
    const bool met = figure <= kGoalMs;
    std::printf("login_bench: the first login of %d fresh processes, each pressed %d ms after its login window shows;"
                " %d logins repeated in one process\n",
                freshProcesses, kFillingInMs, rounds);
    std::printf("%-48s %10s %10s\n", "medians (ms)", "first", "repeated");
    std::printf("%-48s %10.2f %10.2f\n", "whole login, its designed pause passing at once", median(firstLogins),
                warm->loginMs);
    std::printf("%-48s %10.2f %10.2f\n", "its seven requests back to back", median(firstRequests), warm->requestsMs);
    std::printf("%-48s %10.2f %10.2f\n", "the login's own work", figure, warm->loginMs - warm->requestsMs);
    std::printf("%-48s %10.2f %10.2f\n", "for information: the UI thread's processor time", median(firstUiThread),
                warm->uiThreadMs);
    std::printf("first login's own work: median %.2f ms (%.2f to %.2f over the processes), goal <= %.0f ms%s\n", figure,
                *std::min_element(own.begin(), own.end()), *std::max_element(own.begin(), own.end()), kGoalMs,
                met ? "" : "  MISSED");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::string(argv[1]) == kFirstLoginSwitch)
        return firstLoginProcess(argv[0], argv[2], argv[3]);
    const int freshProcesses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 25;
    return platform::runApplication(argv[0], [=] { return run(freshProcesses, rounds); });
}
