// The main window with a big catalogue: 10,000 made-up products more than the stand-in service's own, spread over
// the six category menus and all in one menu, beside the stand-in's own catalogue as the reference. Each run is a
// process of its own (so that its peak memory is its own) against the stand-in service in another, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise. Per run: the longest stall of the user-interface thread while the
// catalogue loads and fills the menus (as at a login, the category tab still hidden), the switch to the logged-in
// view, the "刷新服务" command from its click until the window has repainted, and the process's peak memory.
// Prints the medians beside their goals and exits 1 when a 10,000-product figure misses one.
// Usage: catalog_bench [runs]
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "bench/InstantPauses.h"
#include "bench/Measure.h"
#include "bench/ServiceProcess.h"
#include "bench/StallProbe.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SoftwareLists.h"
#include "platform/files/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "service/Reply.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace velmora;
using platform::Text;

struct Figures {
    double loadStallMs = 0;
    double switchMs = 0;
    double refreshMs = 0;
    double requestsMs = 0;
    double refreshOwnMs = 0;
    double refreshStallMs = 0;
    double peakMb = 0;
};

// Every figure, in the order the client prints them and the table shows them.
struct Row {
    const char* what;
    double Figures::*figure;
    const char* goalText;
    double goal;
    bool goalIncluded;
};
constexpr Row kRows[] = {
    {"longest stall, load and fill", &Figures::loadStallMs, "< 16 ms", 16, false},
    {"switch to the logged-in view", &Figures::switchMs, "< 16 ms", 16, false},
    {"refresh, click to repainted", &Figures::refreshMs, "", 0, false},
    {"  its two requests alone", &Figures::requestsMs, "", 0, false},
    {"  the client's own part", &Figures::refreshOwnMs, "< 100 ms", 100, false},
    {"longest stall, refresh", &Figures::refreshStallMs, "< 16 ms", 16, false},
    {"peak memory (MB)", &Figures::peakMb, "<= 60", 60, true},
};
constexpr char kFiguresTag[] = "figures";

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One run of the client, in this process.
int client(const std::string& address) {
    bench::InstantPauses pauses;
    QTemporaryDir folder;
    platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
    app::setSiteAddresses(Text(address), Text(address + "/forum"));
    platform::WindowManager::instance().setQuitWhenLastWindowGone(false);
    app::ColorScheme::write(0x00fff6eb, 0x00fffbf7, 0x00c6a487);
    app::MemberState& member = app::memberState();
    member.serverBase = Text(address);
    member.loginType = 1;
    member.userName = Text::fromUtf8("张三");

    auto* window = platform::loadWindow<mainwindow::MainWindow>();
    if (!window)
        return 2;
    Figures figures;
    figures.loadStallMs = bench::timeOnUiThread([] { mainwindow::loadSoftwareLists(); }).longestStallMs;
    figures.switchMs = bench::timeOnUiThread([window] {
                           window->showLoggedInView();
                           settle();
                       }).totalMs;
    QAction* refresh = platform::qtMenuAction(*window, "MenuRefreshServices");
    const auto refreshing = [refresh] {
        refresh->trigger();
        settle();
    };
    figures.refreshMs = bench::timedMs(refreshing);
    figures.peakMb = peakMegabytes();
    // The refresh's two requests sent straight: the part of it that is the service's and the wire's.
    figures.requestsMs = bench::timedMs([&address] {
        service::fetchReply(Text(address + "/vpx/list_soft.asp"));
        service::fetchReply(Text(address + "/vpx/user_soft.asp?soft_user=") + app::memberState().userName);
    });
    figures.refreshOwnMs = figures.refreshMs - figures.requestsMs;
    figures.refreshStallMs = bench::timeOnUiThread(refreshing).longestStallMs;
    platform::WindowManager::instance().destroyAll();
    if (app::softwareCatalog().count() == 0)
        return 2;
    std::printf("%s", kFiguresTag);
    for (const Row& row : kRows)
        std::printf(" %.3f", figures.*row.figure);
    std::printf("\n");
    return 0;
}

struct Scenario {
    const char* name;
    QStringList serviceSwitches;
    std::vector<Figures> runs;
};

std::optional<Figures> runClient(const std::string& address) {
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {"--client", QString::fromStdString(address)});
    if (!run.waitForFinished(300000) || run.exitCode() != 0)
        return std::nullopt;
    Figures f;
    const std::string out = run.readAllStandardOutput().toStdString();
    const std::size_t at = out.find(std::string(kFiguresTag) + " ");
    if (at == std::string::npos)
        return std::nullopt;
    const char* cursor = out.c_str() + at + std::strlen(kFiguresTag);
    for (const Row& row : kRows) {
        char* end = nullptr;
        f.*row.figure = std::strtod(cursor, &end);
        if (end == cursor)
            return std::nullopt;
        cursor = end;
    }
    return f;
}

double median(const std::vector<Figures>& runs, double Figures::*figure) {
    std::vector<double> values;
    for (const Figures& run : runs)
        values.push_back(run.*figure);
    return bench::median(std::move(values));
}

int parent(int runs) {
    std::vector<Scenario> scenarios = {
        {"stand-in's own", {}, {}},
        {"+10,000, six menus", {"--products", "10000"}, {}},
        {"+10,000, one menu", {"--products", "10000", "--one-category"}, {}},
    };
    for (Scenario& scenario : scenarios) {
        QProcess service;
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const std::optional<std::string> address = bench::startService(service, scenario.serviceSwitches);
        if (!address) {
            std::fprintf(stderr, "catalog_bench: the stand-in service did not start\n");
            return 2;
        }
        for (int run = 0; run < runs; ++run) {
            const std::optional<Figures> figures = runClient(*address);
            service.readAllStandardOutput();
            if (!figures) {
                std::fprintf(stderr, "catalog_bench: a client run failed (%s)\n", scenario.name);
                return 2;
            }
            scenario.runs.push_back(*figures);
        }
        service.terminate();
        service.waitForFinished();
    }

    std::printf("catalog_bench: medians of %d runs, each a process of its own (ms unless said)\n", runs);
    std::printf("%-30s %-9s %15s %19s %18s\n", "", "goal", scenarios[0].name, scenarios[1].name, scenarios[2].name);
    bool missed = false;
    for (const Row& row : kRows) {
        std::printf("%-30s %-9s %15.1f", row.what, row.goalText, median(scenarios[0].runs, row.figure));
        for (std::size_t big = 1; big < scenarios.size(); ++big) {
            const double value = median(scenarios[big].runs, row.figure);
            const bool met = row.goal == 0 || (row.goalIncluded ? value <= row.goal : value < row.goal);
            missed = missed || !met;
            std::printf(" %*.1f%s", big == 1 ? 13 : 12, value, met ? "      " : " MISSED");
        }
        std::printf("\n");
    }
    return missed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--client") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::string address = argv[2];
        return platform::runApplication(argv[0], [&address] { return client(address); });
    }
    QCoreApplication application(argc, argv);
    return parent(argc > 1 ? std::max(1, std::atoi(argv[1])) : 5);
}
