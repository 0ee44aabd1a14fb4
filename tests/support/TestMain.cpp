// Every test program runs with a QApplication, offscreen, and with its own
// temporary configuration and data folders, so no test touches the user's.

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Qt keeps a quit asked for while its loop does not run (as a test's quit
// request is spent) and ends every later loop with it at once, nested ones
// too. One run of the loop after each test spends it, together with what the
// test left waiting, so the next test starts on a loop of its own.
class SpendWhatATestLeavesWaiting : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

} // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SpendWhatATestLeavesWaiting);
    return RUN_ALL_TESTS();
}
