// The program's entry. It announces that the program runs, creates the
// application and the main window over the index image built into the
// program, runs the event loop until the window closes, withdraws the
// announcement, and only then destroys the window, so the window's destroy
// handler runs after the marker is gone. When the session ends under the
// program, the window is destroyed and the marker left to the system, which
// drops it with the process.
//
// A word to look up (or --selection, --clipboard) goes to the window this
// user already has open, and then the program ends at once; without such a
// window it opens its own with the word typed in. Every window listens for
// words from later copies (LookupChannel.h).
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "BuiltInIndex.h"
#include "CommandLine.h"
#include "LookupChannel.h"
#include "MainFrm.h"
#include "PrivateFolder.h"
#include "ProgramCommandLine.h"
#include "RequestedText.h"
#include "RunningMarker.h"
#include "SessionEnd.h"

namespace {

// The arguments after the program's name that Qt left, as UTF-8.
std::vector<std::string> ProgramArguments() {
    std::vector<std::string> args;
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        args.push_back(arg.toUtf8().toStdString());
    }
    return args;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> given = lexivane::Utf8Arguments(argc, argv);
    const std::vector<std::string> args(given.begin() + (given.empty() ? 0 : 1), given.end());
    if (const auto answered = lexivane::AnswerProgramHelpOrVersion(args)) return *answered;
    CatchSessionEnd();
    RunningMarker marker;
    Application application(argc, argv);
    QuitLoopOnSessionEnd(application);
    lexivane::LookupRequest request;
    if (const auto ended = lexivane::ReadProgramCommandLine(ProgramArguments(), request)) {
        return *ended;
    }
    const std::optional<QString> text = RequestedText(request);
    const QString channel = LookupChannelAddress();
    if (text && HandOverToRunningWindow(*text, channel)) return 0;
    // Without a channel no copy reaches another: said once by the copy that
    // would have handed its word over, and by the window.
    const std::string noChannel = channel.isEmpty() ? lexivane::PrivateFolderProblem() : "";
    if (text && !noChannel.empty()) {
        std::fprintf(stderr, "lexivane: no word reaches an open window, as %s; opening one\n",
                     noChannel.c_str());
    }

    TMainFormOptions options;
    options.IndexImage = lexivane::BuiltInIndexImage();
    options.IndexImageOutlivesWindow = true;
    auto mainForm = std::make_unique<TMainForm>(options);
    LookupServer lookups(channel);
    QObject::connect(&lookups, &LookupServer::textHandedOver, mainForm.get(),
                     &TMainForm::TypeHandedOverText);
    mainForm->show();
    if (text) mainForm->TypeHandedOverText(*text);
    if (!noChannel.empty()) mainForm->HandOverUnavailable(QString::fromStdString(noChannel));
    application.exec();
    if (SessionEnded()) {
        mainForm.reset();
        marker.LeaveToSystem();
        return 0;
    }
    marker.Release();
    mainForm.reset();
    return 0;
}
