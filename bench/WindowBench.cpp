// lexivane-window-bench: the real main window on the offscreen platform,
// with the data built for the program.
//  - Keystroke to painted grid: the word box holds a prefix but its last
//    letter; that letter is typed (QTest::keyClick), then the grid is
//    rendered. Median and 99th percentile over repeated runs per prefix.
//  - Start to first painted window: this program started again as a child
//    that shows the window and reports its first paint; timed from the
//    start of the child to the report.
//  - Resident memory (VmRSS) of the window with German open after a search
//    for "con", measured before anything else runs in this process.
//  - Closing: a child shows the window, then asks it to close as the close
//    button does; timed from the request to the window hidden (close to
//    gone) and to the child's end as this process sees it (close to exit).
//    The child reports its times on the system's monotonic clock, which
//    both processes share.
//
//   lexivane-window-bench [--runs N] [--one-core-busy] [--only] [PREFIX...]
//
// PREFIXes are timed after the built-in ones (scripts/bench.sh passes the
// worst 3-letter prefix that the search benchmark found). --one-core-busy
// says that the caller keeps a core busy: the keystroke target is then a
// frame at 60 Hz instead of 120 Hz. --only times the keystroke for the
// PREFIXes given and nothing else, for a profiler: the timed part is
// TypeLastLetter, so that callgrind's --toggle-collect='*TypeLastLetter*'
// counts the keystroke and its paint alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BuiltInIndex.h"
#include "MainFormOptions.h"
#include "MainFrm.h"
#include "Measures.h"
#include "ResultGrid.h"

namespace {

using lexivane::bench::Percentile;
using lexivane::bench::ResidentMiB;

const char* const Prefixes[] = {"a",   "s",   "co",  "pr",    "go",    "con",  "pro",
                                "sub", "tra", "ove", "house", "inter", "under"};
const char* const FirstPaintFlag = "--first-paint";
const char* const CloseFlag = "--close";
constexpr int StartRuns = 9;

// Keystroke to painted within a frame: at 120 Hz on an idle machine, at
// 60 Hz with one core kept busy; the start, memory and closing limits.
constexpr double IdleFrameMillis = 1000.0 / 120.0;
constexpr double BusyFrameMillis = 1000.0 / 60.0;
constexpr double MaxStartMillis = 300.0;
constexpr double MaxResidentMiB = 64.0;
constexpr double MaxCloseToGoneMillis = 100.0;
constexpr double MaxCloseToExitMillis = 300.0;

// Milliseconds on the monotonic clock, the same in every process.
double MonotonicMillis() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TMainFormOptions GermanOptions(const QTemporaryDir& settings) {
    TMainFormOptions options;
    options.IndexImage = lexivane::BuiltInIndexImage();
    options.IndexImageOutlivesWindow = true;
    options.DataPath = QStringLiteral(LEXIVANE_BENCH_FILES_DIR "/");
    options.SettingsFile = settings.filePath(QStringLiteral("settings.ini"));
    QSettings store(options.SettingsFile, QSettings::IniFormat);
    store.setValue(QStringLiteral("Software/Lexivane/Language"), QStringLiteral("German"));
    store.sync();
    return options;
}

// Typing ends when the grid has been drawn with the rows.
void PaintGrid(TMainForm& form) {
    QCoreApplication::processEvents();
    form.VList->grab();
}

// The child: shows the window and reports its first paint on stdout.
int ReportFirstPaint(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    TMainForm form(GermanOptions(settings));
    struct PaintWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !reported) {
                reported = true;
                QTimer::singleShot(0, [] {
                    std::printf("painted\n");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
        bool reported = false;
    } watch;
    form.installEventFilter(&watch);
    form.show();
    return app.exec();
}

// The child for closing: once painted, asks the window to close and reports
// the request and the window's hiding; then ends as the program does when
// its last window closes.
int ReportClose(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    TMainForm form(GermanOptions(settings));
    struct CloseWatch : QObject {
        explicit CloseWatch(TMainForm& watched) : form(watched) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !closing) {
                closing = true;
                QTimer::singleShot(0, [this] {
                    std::printf("close %.3f\n", MonotonicMillis());
                    form.close();
                });
            } else if (event->type() == QEvent::Hide && closing) {
                std::printf("gone %.3f\n", MonotonicMillis());
                std::fflush(stdout);
            }
            return false;
        }
        TMainForm& form;
        bool closing = false;
    } watch(form);
    form.installEventFilter(&watch);
    form.show();
    return app.exec();
}

struct CloseTimes {
    double toGone = 0, toExit = 0;
};

double FieldAfter(const QByteArray& output, const char* name) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(name)) return line.mid(static_cast<int>(std::strlen(name))).toDouble();
    }
    return -1;
}

CloseTimes CloseMillis(const QString& program) {
    std::vector<double> gone, exited;
    for (int i = 0; i < StartRuns; ++i) {
        QProcess child;
        child.start(program, {QString::fromLatin1(CloseFlag)});
        child.waitForFinished(10000);
        const double end = MonotonicMillis();
        const QByteArray output = child.readAllStandardOutput();
        const double close = FieldAfter(output, "close ");
        gone.push_back(FieldAfter(output, "gone ") - close);
        exited.push_back(end - close);
    }
    return {Percentile(gone, 0.5), Percentile(exited, 0.5)};
}

double StartToFirstPaintMillis(const QString& program) {
    std::vector<double> times;
    for (int i = 0; i < StartRuns; ++i) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(program, {QString::fromLatin1(FirstPaintFlag)});
        while (child.waitForReadyRead(10000)) {
            if (child.readAllStandardOutput().contains("painted")) break;
        }
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        child.waitForFinished(10000);
    }
    return Percentile(times, 0.5);
}

// The timed part of a keystroke: the letter typed and the grid painted.
// Not inlined, so that a profiler can count it alone.
[[gnu::noinline]] void TypeLastLetter(TMainForm& form, char letter) {
    QTest::keyClick(form.EditWord, letter);
    PaintGrid(form);
}

struct KeystrokeTimes {
    int rows = 0;
    double median = 0, p99 = 0;
};

KeystrokeTimes TimeKeystroke(TMainForm& form, const QString& prefix, int runs) {
    const QString before = prefix.left(prefix.size() - 1);
    const char last = prefix.back().toLatin1();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        form.EditWord->setText(before);
        PaintGrid(form);
        clock.start();
        TypeLastLetter(form, last);
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return {form.VList->model()->rowCount(), Percentile(times, 0.5), Percentile(times, 0.99)};
}

struct Arguments {
    int runs = 50;
    bool oneCoreBusy = false;
    bool only = false;
    std::vector<QString> prefixes;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    arguments.only = std::any_of(argv + 1, argv + argc,
                                 [](const char* arg) { return std::strcmp(arg, "--only") == 0; });
    if (!arguments.only) {
        for (const char* prefix : Prefixes)
            arguments.prefixes.push_back(QString::fromLatin1(prefix));
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            arguments.runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--one-core-busy") == 0) {
            arguments.oneCoreBusy = true;
        } else if (argv[i][0] != '-') {
            const QString prefix = QString::fromLocal8Bit(argv[i]);
            auto& known = arguments.prefixes;
            if (std::find(known.begin(), known.end(), prefix) == known.end())
                known.push_back(prefix);
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], FirstPaintFlag) == 0) return ReportFirstPaint(argc, argv);
        if (std::strcmp(argv[i], CloseFlag) == 0) return ReportClose(argc, argv);
    }
    const Arguments arguments = ParseArguments(argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir settings;
    TMainForm form(GermanOptions(settings));
    form.show();
    QTest::keyClicks(form.EditWord, QStringLiteral("con"));
    PaintGrid(form);
    const double resident = ResidentMiB();

    std::printf("Window, German, offscreen: keystroke to painted grid over %d runs\n\n",
                arguments.runs);
    std::printf("%-8s %7s %11s %11s\n", "prefix", "rows", "median ms", "p99 ms");
    double worstP99 = 0;
    for (const QString& prefix : arguments.prefixes) {
        const KeystrokeTimes times = TimeKeystroke(form, prefix, arguments.runs);
        std::printf("%-8s %7d %11.2f %11.2f\n", qPrintable(prefix), times.rows, times.median,
                    times.p99);
        worstP99 = std::max(worstP99, times.p99);
    }
    if (arguments.only) return 0;
    const QString self = QCoreApplication::applicationFilePath();
    const double start = StartToFirstPaintMillis(self);
    const CloseTimes close = CloseMillis(self);
    std::printf("\nStart to first painted window: %.1f ms (median of %d)\n", start, StartRuns);
    std::printf("Close to window gone: %.1f ms; close to process ended: %.1f ms (medians of %d)\n",
                close.toGone, close.toExit, StartRuns);
    std::printf("Resident memory after a search for \"con\": %.1f MiB\n", resident);
    const double frame = arguments.oneCoreBusy ? BusyFrameMillis : IdleFrameMillis;
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf(
        "\nTargets: keystroke p99 at most %.1f ms (%s): %s; start at most %.0f ms: %s; "
        "memory at most %.0f MiB: %s; close to gone at most %.0f ms: %s; close to exit at "
        "most %.0f ms: %s\n",
        frame, arguments.oneCoreBusy ? "one core busy" : "idle", verdict(worstP99 <= frame),
        MaxStartMillis, verdict(start <= MaxStartMillis), MaxResidentMiB,
        verdict(resident <= MaxResidentMiB), MaxCloseToGoneMillis,
        verdict(close.toGone <= MaxCloseToGoneMillis), MaxCloseToExitMillis,
        verdict(close.toExit <= MaxCloseToExitMillis));
    return 0;
}
