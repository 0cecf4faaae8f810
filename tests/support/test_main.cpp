// Test entry point: a Qt application object on the offscreen platform, then GoogleTest.

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QtMessageHandler vorherige = nullptr;
bool sperreNachTestende = false;

// A test that removes its folder while the client in it is still open leaves the client's lock
// to be given up later, when the file beside it is gone: Qt warns then. That fails the test
// running at the time, or the test program when the lock goes at its exit.
void Meldung(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("Could not remove our own lock file"))) {
        if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
            ADD_FAILURE() << "a client of this or an earlier test was still open when its folder was removed: "
                          << text.toStdString();
        else
            sperreNachTestende = true;
    }
    vorherige(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    vorherige = qInstallMessageHandler(Meldung);
    // Runs after the program's own statics are gone, the open client's lock among them.
    std::atexit([] {
        if (sperreNachTestende) {
            std::fputs("FAIL: a client was still open when its test removed its folder\n", stderr);
            // exit() may not run again from inside an exit handler; an abort still fails the run.
            std::abort();
        }
    });
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    // Keep the tests' settings and per-user files away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    // Each test program gets a settings folder of its own: CTest runs them side by side.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
