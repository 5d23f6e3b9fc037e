// Tests of the running-program marker: held while a copy runs, withdrawn
// when the last copy releases it, never waited on by a second copy, and
// dropped by the system when a process dies. The process cases start the
// real program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "RunningMarker.h"

class RunningMarkerTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir runtime;

    QString MarkerFile() const { return runtime.filePath(QStringLiteral("LexivaneMtx")); }

    bool Running() const {
        return RunningMarker::IsRunning(QStringLiteral("LexivaneMtx"), runtime.path());
    }

    // Starts the real program on the offscreen platform with the temporary
    // folder as its runtime and settings folder.
    void StartProgram(QProcess& process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(LEXIVANE_PROGRAM), QStringList());
        QVERIFY(process.waitForStarted());
    }

    // Whether the process has the marker file open (Linux: its fd links).
    bool HasMarkerOpen(const QProcess& process) const {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(process.processId()));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System)) {
            if (fd.symLinkTarget() == MarkerFile()) return true;
        }
        return false;
    }

    static void Terminate(QProcess& process) {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(30000));
    }

  private slots:
    void initTestCase() { QVERIFY(runtime.isValid()); }
    void init() { QVERIFY(!Running()); }

    void HeldWhileAliveAndWithdrawnOnRelease() {
        RunningMarker marker(QStringLiteral("LexivaneMtx"), runtime.path());
        QVERIFY(marker.IsHeld());
        QVERIFY(Running());
        QVERIFY(QFile::exists(MarkerFile()));
        marker.Release();
        QVERIFY(!marker.IsHeld());
        QVERIFY(!Running());
        QVERIFY(!QFile::exists(MarkerFile()));
        marker.Release();  // a second time does nothing
    }

    void TwoCopiesHoldItSideBySide() {
        RunningMarker first(QStringLiteral("LexivaneMtx"), runtime.path());
        RunningMarker second(QStringLiteral("LexivaneMtx"), runtime.path());
        QVERIFY(first.IsHeld());
        QVERIFY(second.IsHeld());
        first.Release();
        QVERIFY(Running());
        QVERIFY(QFile::exists(MarkerFile()));
        RunningMarker third(QStringLiteral("LexivaneMtx"), runtime.path());
        QVERIFY(third.IsHeld());
        second.Release();
        third.Release();
        QVERIFY(!Running());
        QVERIFY(!QFile::exists(MarkerFile()));
    }

    void AMarkerThatCannotBeMadeIsIgnored() {
        RunningMarker marker(QStringLiteral("LexivaneMtx"), runtime.filePath("no/such/folder"));
        QVERIFY(!marker.IsHeld());
        marker.Release();
        QVERIFY(!RunningMarker::IsRunning(QStringLiteral("LexivaneMtx"),
                                          runtime.filePath("no/such/folder")));
    }

    // A link planted in the marker's place was followed: the marker created
    // (and locked) whatever file it named.
    void ALinkInTheMarkersPlaceIsNotFollowed() {
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        QVERIFY(QFile::link(victim, MarkerFile()));
        {
            RunningMarker marker(QStringLiteral("LexivaneMtx"), runtime.path());
            QVERIFY(!marker.IsHeld());
        }
        QVERIFY(!QFile::exists(victim));
        QVERIFY(QFileInfo(MarkerFile()).isSymLink());
        QVERIFY(QFile::remove(MarkerFile()));
    }

    void TwoProgramsRunBesideEachOther() {
        QProcess first;
        QProcess second;
        StartProgram(first);
        QTRY_VERIFY_WITH_TIMEOUT(HasMarkerOpen(first), 30000);
        QVERIFY(Running());
        StartProgram(second);
        QTRY_VERIFY_WITH_TIMEOUT(HasMarkerOpen(second), 30000);
        QTest::qWait(500);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(second.state(), QProcess::Running);
        // The session ending stops the loop: exit code 0, marker still held
        // by the other copy.
        Terminate(first);
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(Running());
        // At the session's end the marker is left to the system: the lock
        // goes with the process, the file stays and marks nothing.
        Terminate(second);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!Running());
        QVERIFY(QFile::exists(MarkerFile()));
        QFile::remove(MarkerFile());
    }

    void TheSystemDropsTheMarkerOfAProgramThatDies() {
        QProcess program;
        StartProgram(program);
        QTRY_VERIFY_WITH_TIMEOUT(Running(), 30000);
        program.kill();
        QVERIFY(program.waitForFinished(30000));
        QVERIFY(!Running());
        QFile::remove(MarkerFile());
    }
};

QTEST_GUILESS_MAIN(RunningMarkerTest)
#include "RunningMarkerTest.moc"
